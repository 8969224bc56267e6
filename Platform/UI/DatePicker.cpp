/*
 * Keeps a picker's date within optional bounds, starting from the clock's current time; changing
 * either bound passes the stored date through the clamp again.
 */
#include "Platform/UI/DatePicker.hpp"

namespace platform {

DatePicker::DatePicker(Rect frame) : Control(frame), date_(Clock::current()->now()) {}

void DatePicker::setMode(Mode mode) { assign(mode_, mode); }

// The maximum is applied last, so it wins if the bounds cross: minimum 10 and maximum 5 give 5.
TimePoint DatePicker::clamp(TimePoint date) const {
    if (minimum_ && date < *minimum_) date = *minimum_;
    if (maximum_ && date > *maximum_) date = *maximum_;
    return date;
}

void DatePicker::setDate(TimePoint date, bool) { assign(date_, clamp(date)); }

void DatePicker::setMinimumDate(std::optional<TimePoint> date) {
    minimum_ = date;
    setDate(date_);
}

void DatePicker::setMaximumDate(std::optional<TimePoint> date) {
    maximum_ = date;
    setDate(date_);
}

} // namespace platform
