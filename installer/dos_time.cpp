/*
 * Converts between time_t and the packed 32-bit DOS date and time, read as local time in both
 * directions.
 */
#include "installer/dos_time.h"

namespace installer {

std::optional<std::time_t> DosDateTimeToTime(uint32_t dos) {
    std::tm parts{};
    // The field counts from 1980 and tm_year from 1900, so 40 becomes 120, the year 2020.
    parts.tm_year = static_cast<int>(dos >> 25) + 80;
    parts.tm_mon = static_cast<int>((dos >> 21) & 15) - 1;
    parts.tm_mday = static_cast<int>((dos >> 16) & 31);
    parts.tm_hour = static_cast<int>((dos >> 11) & 31);
    parts.tm_min = static_cast<int>((dos >> 5) & 63);
    parts.tm_sec = static_cast<int>(dos & 31) * 2;
    // Lets mktime work out whether daylight saving applies.
    parts.tm_isdst = -1;
    static constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes the table, since a zero month field gives -1.
    if (parts.tm_mon < 0 || parts.tm_mon > 11 || parts.tm_mday < 1 ||
        parts.tm_mday > kDaysInMonth[parts.tm_mon] || parts.tm_hour > 23 || parts.tm_min > 59 ||
        parts.tm_sec > 59) {
        return std::nullopt;
    }
    return std::mktime(&parts);
}

uint32_t TimeToDosDateTime(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    // Years before 1980 do not fit the format and become 1 January 1980, 00:00.
    if (parts.tm_year < 80) return (1u << 21) | (1u << 16);
    // Seconds are stored halved, so 37 is kept as 18 and reads back as 36.
    return (uint32_t(parts.tm_year - 80) << 25) | (uint32_t(parts.tm_mon + 1) << 21) |
           (uint32_t(parts.tm_mday) << 16) | (uint32_t(parts.tm_hour) << 11) |
           (uint32_t(parts.tm_min) << 5) | uint32_t(parts.tm_sec / 2);
}

}  // namespace installer
