#pragma once

#include "Platform/Calendar/EventStore.hpp"

#include <mutex>

namespace platform {

// A scriptable calendar for tests: the access state is set, a request while
// not asked is answered with the scripted answer (granted unless told) and
// settles the state; saved events are recorded, nothing is written.
class FakeEventStore final : public EventStore {
public:
    explicit FakeEventStore(CalendarAccess access = CalendarAccess::notAsked) : access_(access) {}

    CalendarAccess accessStatus() const override;
    void requestAccess(std::function<void(bool granted)> completion) override;
    std::string defaultCalendarForNewEvents() const override { return kCalendarName; }
    bool save(const CalendarEvent& event) override;

    void setAccess(CalendarAccess access);
    // The answer a request gives while not asked.
    void setAnswerWhenAsked(bool granted);
    int accessRequests() const;
    std::vector<CalendarEvent> savedEvents() const;

    static constexpr const char* kCalendarName = "Test calendar";

private:
    mutable std::mutex mutex_;
    CalendarAccess access_;
    bool answerWhenAsked_ = true;
    int requests_ = 0;
    std::vector<CalendarEvent> saved_;
};

} // namespace platform
