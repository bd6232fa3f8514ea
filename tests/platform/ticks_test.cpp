/*
 * Checks that tick_count advances in milliseconds across a short sleep.
 */
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(Ticks, CountMillisecondsForward) {
    const uint32_t before = tick_count();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const uint32_t after = tick_count();
    // Unsigned subtraction gives the right elapsed time even if the counter wraps between the
    // readings.
    EXPECT_GE(static_cast<uint32_t>(after - before), 30u);
    EXPECT_LT(static_cast<uint32_t>(after - before), 60'000u);  // not counting in microseconds
}

}  // namespace
