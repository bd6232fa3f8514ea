/*
 * Cutting the steady clock's milliseconds to 32 bits makes the count wrap.
 */
#include "platform/ticks.h"

#include <chrono>

uint32_t tick_count() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
