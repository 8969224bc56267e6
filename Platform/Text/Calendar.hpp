#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

// Calendar fields of a point in time. `year` is the year within `era`; an
// absent era means the calendar's default (AD in the Gregorian calendar, the
// current era in the Japanese one).
struct DateComponents {
    std::optional<int> era{};
    int year = 0;
    int month = 0;   // 1...12 (13 in calendars with a leap month)
    int day = 0;     // 1...31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Calendar arithmetic in a locale's calendar and a time zone. A day that
// starts inside a skipped hour (a daylight-saving change at midnight) starts
// at the first moment that exists. One object may be used from several threads.
class Calendar {
public:
    Calendar(const std::string& localeId,
             const std::string& timeZoneId,
             const std::optional<std::string>& calendar = std::nullopt);
    // The device's calendar: Locale::currentIdentifier() and
    // Clock::current()->timeZoneId(), read now.
    static Calendar current();

    ~Calendar();
    Calendar(Calendar&&) noexcept;
    Calendar& operator=(Calendar&&) noexcept;

    bool isValid() const;

    std::optional<DateComponents> components(TimePoint time) const;
    // The moment of the given wall time; fields out of range give nothing.
    std::optional<TimePoint> date(const DateComponents& components) const;
    // The first moment of the calendar day of `time`.
    std::optional<TimePoint> startOfDay(TimePoint time) const;
    // `months` calendar months later (earlier when negative), keeping the time
    // of day; a day the target month lacks becomes its last day.
    std::optional<TimePoint> addingMonths(TimePoint time, int months) const;
    // Whole calendar days from the day of `from` to the day of `to`; times of
    // day play no part, and a 23- or 25-hour day counts as one.
    std::optional<int> wholeDaysBetween(TimePoint from, TimePoint to) const;
    // The days of the difference from `from` to `to` on the wall clock: the
    // most calendar days that can be added to `from` (keeping its time of
    // day, so a 23- or 25-hour day counts as one) without passing `to`;
    // negative when `to` is earlier.
    std::optional<int> elapsedDays(TimePoint from, TimePoint to) const;

private:
    // Whole calendar days (wholeDaysBetween), or the days of the wall-clock
    // difference (elapsedDays).
    std::optional<int> daysBetween(TimePoint from, TimePoint to, bool wallClock) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
