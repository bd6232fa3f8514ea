#pragma once
// MS-DOS date and time as ZIP headers and setup scripts hold them: the date in the high 16
// bits (years from 1980, month, day), the time in the low 16 bits (hours, minutes, seconds / 2),
// in local time.
#include <cstdint>
#include <ctime>
#include <optional>

namespace installer {

// No value for a date or time that does not exist (month 0, hour 24, ...).
std::optional<std::time_t> DosDateTimeToTime(uint32_t dos);
// Times before 1980 give the first DOS date.
uint32_t TimeToDosDateTime(std::time_t time);

}  // namespace installer
