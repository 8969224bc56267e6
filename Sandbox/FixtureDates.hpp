#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Dispatch/Clock.hpp"

namespace sandbox {

// The account documents are written as of one day (the fixtures' day); a run
// moves each of their dates by the days from that day to the run's day, so a
// bill due in twelve days is due twelve days after the day the Sandbox starts,
// whatever that day is. Dates are texts "yyyy-MM-dd", alone or at the start of
// a time stamp ("yyyy-MM-ddTHH:mm:ssZ"); every other text stays as written.
class FixtureDates {
public:
    // No shift: every date stays as written.
    FixtureDates() = default;
    // `writtenOn` is "yyyy-MM-dd"; `runDay` is read as a UTC day. A text that
    // is no date shifts nothing.
    FixtureDates(const std::string& writtenOn, platform::TimePoint runDay);

    // The text with its leading date moved; any other text unchanged.
    std::string shifted(const std::string& text) const;
    // Every text of the document, at any depth, through shifted().
    void shiftAll(nlohmann::json& document) const;
    // The run's day, "yyyy-MM-dd" (the fixtures' day without a shift).
    std::string runDay() const;
    int days() const { return days_; }

    // The day of a "yyyy-MM-dd" text as days since 1970-01-01; nothing for
    // any other text or a day that does not exist.
    static std::optional<int> dayNumber(const std::string& text);
    static std::string dateText(int dayNumber);

private:
    int days_ = 0;
    std::optional<int> writtenOn_;
};

} // namespace sandbox
