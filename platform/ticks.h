// Milliseconds from a monotonic clock, wrapping at 2^32 like the system tick counter the
// game's timing code was written against: only differences between two readings mean anything.
#pragma once

#include <cstdint>

uint32_t tick_count();
