#pragma once

#include "Platform/Dispatch/Clock.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the user allowed this application to do with the calendar.
enum class CalendarAccess { notAsked, granted, denied };

// One appointment of the calendar.
struct CalendarEvent {
    std::string title;
    std::optional<std::string> notes;
    std::optional<std::string> location;
    TimePoint startDate;
    TimePoint endDate;
    // The calendar the event goes into.
    std::string calendar;
};

// The device's calendar: its access state and the events saved into it. The
// application asks for access before it makes an event; saving is the user's
// act in the event editor (EventEditViewController).
class EventStore {
public:
    virtual ~EventStore() = default;

    virtual CalendarAccess accessStatus() const = 0;
    // Asks for access to events. The answer comes on a global queue, never
    // within the call; a request while not asked yet is settled for good.
    virtual void requestAccess(std::function<void(bool granted)> completion) = 0;
    // The calendar proposed for new events.
    virtual std::string defaultCalendarForNewEvents() const = 0;
    // Saves the event; false (nothing kept) without access or when it could not be written.
    virtual bool save(const CalendarEvent& event) = 0;

    // The process's calendar: SystemEventStore unless another was installed.
    static std::shared_ptr<EventStore> shared();
    // Installs a calendar for the whole process (tests); nullptr restores the system one.
    static void setShared(std::shared_ptr<EventStore> store);
};

} // namespace platform
