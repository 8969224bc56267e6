#pragma once

#include "Platform/Calendar/EventStore.hpp"

#include <filesystem>
#include <functional>
#include <mutex>

namespace platform {

// The desktop's calendar. Its access state is a setting of the platform,
// VELTRO_CALENDAR_ACCESS ("granted", "denied"; anything else: not asked); a
// request while not asked grants access for the rest of the run. A saved event
// is written as an iCalendar file (".ics") into the documents folder, where
// the desktop's calendar can import it.
class SystemEventStore final : public EventStore {
public:
    SystemEventStore();

    CalendarAccess accessStatus() const override;
    void requestAccess(std::function<void(bool granted)> completion) override;
    std::string defaultCalendarForNewEvents() const override;
    bool save(const CalendarEvent& event) override;

    // The file a saved event went to.
    std::optional<std::filesystem::path> lastSavedFile() const;
    // Hears the file of each event saved from now on (a program without a
    // window says where it went); nullptr stops it.
    static void setSaveListener(std::function<void(const std::filesystem::path& file)> listener);

    // The event as an iCalendar document (UTC times, text escaped, lines of
    // at most 75 octets folded).
    static std::string iCalendar(const CalendarEvent& event, const std::string& uid);

private:
    mutable std::mutex mutex_;
    CalendarAccess access_;
    std::optional<std::filesystem::path> lastSaved_;
};

} // namespace platform
