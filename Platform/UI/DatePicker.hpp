#pragma once

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Control.hpp"

#include <optional>

namespace platform {

// Picks a date, a time or both; a user's pick sends valueChanged.
class DatePicker : public Control {
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };

    explicit DatePicker(Rect frame = {});

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    TimePoint date() const { return date_; }
    // Clamped to the minimum and maximum dates; sends nothing.
    void setDate(TimePoint date, bool animated = false);
    std::optional<TimePoint> minimumDate() const { return minimum_; }
    void setMinimumDate(std::optional<TimePoint> date);
    std::optional<TimePoint> maximumDate() const { return maximum_; }
    void setMaximumDate(std::optional<TimePoint> date);

protected:
    double contentHeight(double) const override { return 216.0; }

private:
    TimePoint clamp(TimePoint date) const;
    Mode mode_ = Mode::dateAndTime;
    TimePoint date_;
    std::optional<TimePoint> minimum_;
    std::optional<TimePoint> maximum_;
};

} // namespace platform
