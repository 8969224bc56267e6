/*
 * Saves calendar events as iCalendar files and keeps the access state that decides whether saving
 * is allowed. save() checks access, derives a file name from title and start, renders the document
 * through iCalendar(), writes it, then records the path and tells the listener. Access state and
 * last path belong to each store under its own mutex, while the listener is shared by the process
 * under a separate one. Text is escaped before it is folded, so the limit of 75 octets applies to
 * the escaped form.
 */
#include "Platform/Calendar/SystemEventStore.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/Text/StringTable.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

std::mutex& saveListenerMutex() {
    static std::mutex mutex;
    return mutex;
}

// The reference is to shared state, so it is read or replaced only with saveListenerMutex() held.
std::function<void(const std::filesystem::path&)>& saveListener() {
    static auto* listener = new std::function<void(const std::filesystem::path&)>;
    return *listener;
}

CalendarAccess calendarAccessSetting() {
    const char* value = std::getenv("VELTRO_CALENDAR_ACCESS");
    // A string_view must not be built from a null pointer, so an unset variable becomes "" and
    // ends as notAsked. The comparison is exact: "Granted" also means notAsked.
    const std::string_view setting = value ? value : "";
    if (setting == "granted") return CalendarAccess::granted;
    if (setting == "denied") return CalendarAccess::denied;
    return CalendarAccess::notAsked;
}

std::string icsStamp(TimePoint time) {
    // Locale, zone and calendar are fixed so that the device's settings do not alter the stamp.
    // The literal Z declares UTC, so the zone must stay UTC; the 1970 epoch gives
    // 19700101T000000Z.
    static const DateFormatter formatter("yyyyMMdd'T'HHmmss'Z'", std::string(Locale::posix), "UTC", "gregorian");
    return formatter.format(time);
}

// Backslash, semicolon and comma escaped, line breaks as "\n".
std::string icsEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\n': out += "\\n"; break;
        // Dropping the carriage return makes "\r\n" yield one escaped break, the same as a lone
        // "\n".
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

// A content line folded after 75 octets, never inside a UTF-8 sequence.
std::string icsFolded(const std::string& line) {
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        // A sequence cut short at the end of the text is clamped to the bytes that are left, which
        // keeps i within the line.
        length = std::min(length, line.size() - i);
        if (width + length > 75) {
            out += "\r\n ";
            // The space that marks a continuation counts towards its width. A line of 80 ASCII
            // characters becomes 75 octets, then the space and the other 5.
            width = 1;
        }
        out.append(line, i, length);
        width += length;
        i += length;
    }
    return out + "\r\n";
}

// A file name of the title's letters and digits and the start.
std::string icsFileName(const CalendarEvent& event) {
    std::string name;
    for (char c : event.title) {
        // std::isalnum() is undefined for negative values, which a plain char can hold for bytes
        // above 0x7F.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) name += c;
        else if (!name.empty() && name.back() != '-') name += '-';
        if (name.size() >= 40) break;
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    // A run of other characters has become one dash, with none kept at either end: "Lunch, 2 pm!"
    // gives "Lunch-2-pm". A title without letters or digits leaves nothing, hence the fixed name.
    if (name.empty()) name = "event";
    return name + "-" + icsStamp(event.startDate) + ".ics";
}

} // namespace

SystemEventStore::SystemEventStore() : access_(calendarAccessSetting()) {}

CalendarAccess SystemEventStore::accessStatus() const {
    std::lock_guard lock(mutex_);
    return access_;
}

void SystemEventStore::requestAccess(std::function<void(bool granted)> completion) {
    bool granted = false;
    {
        std::lock_guard lock(mutex_);
        if (access_ == CalendarAccess::notAsked) access_ = CalendarAccess::granted;
        granted = access_ == CalendarAccess::granted;
    }
    if (!completion) return;
    DispatchQueue::global()->async([completion = std::move(completion), granted] { completion(granted); });
}

// The desktop's calendar, named in the device's language.
std::string SystemEventStore::defaultCalendarForNewEvents() const { return StringTable::text("Desktop.Event.DefaultCalendar"); }

bool SystemEventStore::save(const CalendarEvent& event) {
    // accessStatus() locks mutex_ itself, so save() must not hold it here.
    if (accessStatus() != CalendarAccess::granted) return false;
    const auto file = AppContainer::documentsDirectory() / icsFileName(event);
    // The error_code overload does not throw, and its result is dropped because the write below
    // decides success.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!AtomicFile::write(file, iCalendar(event, makeUUID()))) return false;
    {
        std::lock_guard lock(mutex_);
        // Reached only after a successful write, so a failed save leaves the previous path in
        // place.
        lastSaved_ = file;
    }
    std::function<void(const std::filesystem::path&)> listener;
    {
        std::lock_guard lock(saveListenerMutex());
        // The listener is copied under the lock and called without it, so it may itself call
        // setSaveListener() without deadlock.
        listener = saveListener();
    }
    if (listener) listener(file);
    return true;
}

void SystemEventStore::setSaveListener(std::function<void(const std::filesystem::path& file)> listener) {
    std::lock_guard lock(saveListenerMutex());
    saveListener() = std::move(listener);
}

std::optional<std::filesystem::path> SystemEventStore::lastSavedFile() const {
    std::lock_guard lock(mutex_);
    return lastSaved_;
}

std::string SystemEventStore::iCalendar(const CalendarEvent& event, const std::string& uid) {
    std::string document = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Veltro//Calendar//EN\r\nBEGIN:VEVENT\r\n";
    document += icsFolded("UID:" + uid);
    document += icsFolded("DTSTAMP:" + icsStamp(event.startDate));
    document += icsFolded("DTSTART:" + icsStamp(event.startDate));
    document += icsFolded("DTEND:" + icsStamp(event.endDate));
    document += icsFolded("SUMMARY:" + icsEscaped(event.title));
    // An absent value gives no line at all, whereas a present but empty one gives the bare
    // property name.
    if (event.location) document += icsFolded("LOCATION:" + icsEscaped(*event.location));
    if (event.notes) document += icsFolded("DESCRIPTION:" + icsEscaped(*event.notes));
    if (!event.calendar.empty()) document += icsFolded("CATEGORIES:" + icsEscaped(event.calendar));
    document += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return document;
}

} // namespace platform
