/*
 * Does calendar arithmetic with one ICU calendar that is set up in the constructor and reused by
 * each calculation. ICU calendars are changed even by a query, since the time has to be set first,
 * so the methods that use it hold the mutex throughout. TimePoint values are converted to ICU's
 * milliseconds on the way in and back on the way out. If ICU can't create the calendar, the object
 * stays invalid and the calculations return nothing.
 */
#include "Platform/Text/Calendar.hpp"

#include <mutex>

#include "Platform/Text/IcuBridge.hpp"
#include "Platform/Text/Locale.hpp"

namespace platform {

// Lives behind a pointer, which lets Calendar be moved although a mutex cannot be.
struct Calendar::Impl {
    mutable std::mutex mutex;
    std::unique_ptr<icu::Calendar> calendar;
};

Calendar::Calendar(const std::string& localeId,
                   const std::string& timeZoneId,
                   const std::optional<std::string>& calendar)
    : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    // createInstance takes ownership of the time zone, hence the release().
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(
        IcuBridge::makeTimeZone(timeZoneId).release(), IcuBridge::makeLocale(localeId, calendar), status));
    if (U_FAILURE(status) || !cal) {
        return;
    }
    // ICU honours the skipped-time option only in lenient mode. With clocks going from 02:00 to
    // 03:00, 02:30 becomes 03:00; a time that occurs twice means its first occurrence. Lenient
    // mode also rolls fields over, so date() checks them itself.
    cal->setLenient(true);
    cal->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    cal->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    impl_->calendar = std::move(cal);
}

Calendar Calendar::current() {
    return Calendar(Locale::currentIdentifier(), Clock::current()->timeZoneId());
}

Calendar::~Calendar() = default;
Calendar::Calendar(Calendar&&) noexcept = default;
Calendar& Calendar::operator=(Calendar&&) noexcept = default;

bool Calendar::isValid() const {
    // A moved-from object has no impl_, so it counts as invalid too.
    return impl_ && impl_->calendar != nullptr;
}

std::optional<DateComponents> Calendar::components(TimePoint time) const {
    if (!isValid()) {
        return std::nullopt;
    }
    std::lock_guard lock(impl_->mutex);
    icu::Calendar& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(IcuBridge::toUDate(time), status);
    DateComponents c;
    c.era = cal.get(UCAL_ERA, status);
    c.year = cal.get(UCAL_YEAR, status);
    // ICU counts months from 0; date() takes the 1 off again.
    c.month = cal.get(UCAL_MONTH, status) + 1;
    c.day = cal.get(UCAL_DATE, status);
    c.hour = cal.get(UCAL_HOUR_OF_DAY, status);
    c.minute = cal.get(UCAL_MINUTE, status);
    c.second = cal.get(UCAL_SECOND, status);
    c.millisecond = cal.get(UCAL_MILLISECOND, status);
    // One check is enough: ICU calls do nothing once the status holds an error.
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return c;
}

std::optional<TimePoint> Calendar::date(const DateComponents& c) const {
    if (!isValid()) {
        return std::nullopt;
    }
    std::lock_guard lock(impl_->mutex);
    icu::Calendar& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    // Range-check the fields against this calendar instead of letting them roll over.
    const int months = cal.getMaximum(UCAL_MONTH) + 1;
    if (c.month < 1 || c.month > months || c.day < 1 || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
        c.minute > 59 || c.second < 0 || c.second > 59 || c.millisecond < 0 || c.millisecond > 999) {
        return std::nullopt;
    }
    // Drops the fields left by the previous call, which would otherwise mix with the new ones.
    cal.clear();
    if (c.era) {
        cal.set(UCAL_ERA, *c.era);
    }
    cal.set(UCAL_YEAR, c.year);
    cal.set(UCAL_MONTH, c.month - 1);
    // Day 1 exists in every month, so the maximum asked for next belongs to the requested month.
    // For February 2023 it is 28, and day 29 is refused.
    cal.set(UCAL_DATE, 1);
    if (c.day > cal.getActualMaximum(UCAL_DATE, status)) {
        return std::nullopt;
    }
    cal.set(UCAL_DATE, c.day);
    cal.set(UCAL_HOUR_OF_DAY, c.hour);
    cal.set(UCAL_MINUTE, c.minute);
    cal.set(UCAL_SECOND, c.second);
    cal.set(UCAL_MILLISECOND, c.millisecond);
    const UDate result = cal.getTime(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return IcuBridge::fromUDate(result);
}

// Must not hold the mutex itself: components() and date() each lock it, and it is not recursive.
std::optional<TimePoint> Calendar::startOfDay(TimePoint time) const {
    auto c = components(time);
    if (!c) {
        return std::nullopt;
    }
    c->hour = c->minute = c->second = c->millisecond = 0;
    return date(*c);
}

std::optional<TimePoint> Calendar::addingMonths(TimePoint time, int months) const {
    if (!isValid()) {
        return std::nullopt;
    }
    std::lock_guard lock(impl_->mutex);
    icu::Calendar& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    const auto micros = time.time_since_epoch().count();
    // Keep the fraction of a millisecond that ICU's millisecond time drops.
    const auto subMillis = ((micros % 1000) + 1000) % 1000;
    // For -1500 microseconds the fraction is 500, never negative, so ICU gets exactly -2
    // milliseconds and the 500 are added back at the end.
    cal.setTime(IcuBridge::toUDate(time - std::chrono::microseconds(subMillis)), status);
    cal.add(UCAL_MONTH, months, status);
    const UDate result = cal.getTime(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return IcuBridge::fromUDate(result) + std::chrono::microseconds(subMillis);
}

std::optional<int> Calendar::wholeDaysBetween(TimePoint from, TimePoint to) const {
    return daysBetween(from, to, false);
}

std::optional<int> Calendar::elapsedDays(TimePoint from, TimePoint to) const {
    return daysBetween(from, to, true);
}

// From Monday 18:00 to Wednesday 09:00 gives 2 by calendar days, but 1 by wall clock, because the
// second day is not complete.
std::optional<int> Calendar::daysBetween(TimePoint from, TimePoint to, bool wallClock) const {
    if (!isValid()) {
        return std::nullopt;
    }
    std::lock_guard lock(impl_->mutex);
    icu::Calendar& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(IcuBridge::toUDate(from), status);
    int32_t days = 0;
    if (wallClock) {
        days = cal.fieldDifference(IcuBridge::toUDate(to), UCAL_DATE, status);
    } else {
        // The Julian day number is counted on the local calendar day.
        const int32_t first = cal.get(UCAL_JULIAN_DAY, status);
        cal.setTime(IcuBridge::toUDate(to), status);
        days = cal.get(UCAL_JULIAN_DAY, status) - first;
    }
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return days;
}

} // namespace platform
