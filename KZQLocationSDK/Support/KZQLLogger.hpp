#pragma once

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace kzq {

// Log levels; any other number is printed as INFO.
inline constexpr unsigned KZQLLogLevelDebug = 0;
inline constexpr unsigned KZQLLogLevelInfo = 1;
inline constexpr unsigned KZQLLogLevelWarn = 2;
inline constexpr unsigned KZQLLogLevelError = 3;

// Posted on the default notification centre for each printed entry; the user
// info "entry" holds {"level", "date" (seconds since 1970), "message"}. It is
// posted without an object: the log is one for the whole process, so there is
// no sender for a listener to tell apart.
inline constexpr const char* KZQLLoggerNewEntryNotificationKey = "KZQLLoggerNewEntryNotificationKey";
inline constexpr const char* KZQLLoggerNewEntryUserInfoKey = "entry";

// Made with a level, date and message, a level and message, or nothing: the
// constructors below, in that order of fullness.
struct KZQLLogEntry {
    KZQLLogEntry();  // INFO, now, no message
    KZQLLogEntry(unsigned level, std::string message);
    KZQLLogEntry(unsigned level, platform::TimePoint date, std::string message);

    unsigned level;
    platform::TimePoint date;
    std::string message;
};

// The framework's one log. Every message is kept in a history of the latest
// 250 (for a diagnostic host); in debug mode messages at or above the print
// threshold are also written to the system log as "lsdk [LEVEL] message" and
// announced by notification. Messages never carry coordinates, network names
// or upload bodies: the callers leave them out. Thread-safe.
// The history is handed out as a copy taken under its lock, never as the live
// list: a reader walking the live list would race every thread that logs. No
// helper finds the visible screen or dismisses a mail composer: no screen of
// the application shows or mails the log, so such helpers would have no caller.
class KZQLLogger {
public:
    static constexpr std::size_t kHistoryLimit = 250;

    static KZQLLogger& sharedInstance();

    // Adds the message at the level.
    static void addLog(std::string message, unsigned level);
    // The message of these pieces, written over the history's oldest entry
    // once the history is full, so that a line that is not printed costs no
    // text of its own.
    static void addLog(unsigned level, std::initializer_list<std::string_view> pieces);
    // Logs "KZQLLogger debugMode: 1|0" at DEBUG after the change.
    static void setDebugMode(bool debugMode);
    static bool isDebugMode();
    static unsigned logLevel();
    static void setLogLevel(unsigned level);
    // A copy of the history, oldest first: the history is a ring written
    // under its lock by every thread that logs, so the live list cannot be
    // handed out without a reader seeing it change under it.
    static std::vector<KZQLLogEntry> logEntries();
    // "DEBUG", "INFO", "WARN", "ERROR"; nothing for another number.
    static std::optional<std::string> stringWithLogLevel(unsigned level);
    // One line per entry, oldest first: "<date> [LEVEL]: message\n".
    static std::string logsText();

    // Threshold 0 prints DEBUG, WARN and ERROR (not INFO); 2 WARN and ERROR;
    // 3 ERROR; 1 and any other value everything.
    bool shouldPrintForLevel(unsigned level) const;
    // The level's name; "INFO" for another number.
    std::string getPrefixForLevel(unsigned level) const;
    // The messages of the history, each followed by "\n".
    std::string getLogs() const;
    // The device's hardware identifier.
    std::string deviceType() const;
    // No helpers of a diagnostic screen (finding the visible view controller,
    // dismissing a mail composer that sent the log): the framework shows
    // nothing and nothing in this program hosts
    // such a screen, so no caller could reach them; logsText() is the text
    // such a host would mail.

private:
    KZQLLogger() = default;

    // The entry that takes the next message; called under historyMutex_.
    KZQLLogEntry& nextEntry();

    std::atomic<bool> debugMode_{false};
    std::atomic<unsigned> level_{KZQLLogLevelInfo};
    mutable std::mutex historyMutex_;
    // The latest kHistoryLimit entries: while it
    // fills, oldest first; once full, a ring whose oldest entry is at oldest_.
    std::vector<KZQLLogEntry> history_;
    std::size_t oldest_ = 0;
};

// Each takes its message already built by the caller, not a format and its
// arguments: a text that came from outside (a server's answer, a network's
// name) can then never be read as a format, and no argument list can fail to
// match its format.
void LogWithLevel(unsigned level, std::string message);
void KZQLLogD(std::string message);
void KZQLLog(std::string message);
void KZQLLogW(std::string message);
void KZQLLogE(std::string message);
// A DEBUG line of these pieces (KZQLLogger::addLog).
void KZQLLogDPieces(std::initializer_list<std::string_view> pieces);

} // namespace kzq
