/*
 * Keeps a pointer to the host in force, which is not owned and must outlive its use; null restores
 * quiet_host.
 */
#include "engine/host.h"

#include <chrono>

int32_t Host::clock_seconds() {
    using namespace std::chrono;
    return static_cast<int32_t>(
        duration_cast<seconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
Host quiet_host;
Host* current_host = &quiet_host;
}  // namespace

Host& host() {
    return *current_host;
}

void set_host(Host* h) {
    current_host = h ? h : &quiet_host;
}
