#include "KZQLocationSDK/Support/KZQLLogger.hpp"

#include <array>
#include <chrono>

#include <nlohmann/json.hpp>

#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

namespace kzq {
namespace {

constexpr std::array<const char*, 4> kLevelNames{"DEBUG", "INFO", "WARN", "ERROR"};

double secondsSince1970(platform::TimePoint date) {
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

} // namespace

KZQLLogEntry::KZQLLogEntry() : KZQLLogEntry(KZQLLogLevelInfo, std::string()) {}

KZQLLogEntry::KZQLLogEntry(unsigned level, std::string message)
    : KZQLLogEntry(level, platform::Clock::currentNow(), std::move(message)) {}

KZQLLogEntry::KZQLLogEntry(unsigned level, platform::TimePoint date, std::string message)
    : level(level), date(date), message(std::move(message)) {}

KZQLLogger& KZQLLogger::sharedInstance() {
    // Never destroyed: threads may log during static destruction.
    static auto* logger = new KZQLLogger();
    return *logger;
}

KZQLLogEntry& KZQLLogger::nextEntry() {
    if (history_.size() < kHistoryLimit) {
        return history_.emplace_back();
    }
    KZQLLogEntry& entry = history_[oldest_];
    oldest_ = (oldest_ + 1) % kHistoryLimit;
    return entry;
}

void KZQLLogger::addLog(unsigned level, std::initializer_list<std::string_view> pieces) {
    auto& logger = sharedInstance();
    if (logger.debugMode_ && logger.shouldPrintForLevel(level)) {
        std::string message;
        for (const auto piece : pieces) {
            message.append(piece);
        }
        addLog(std::move(message), level);
        return;
    }
    const auto date = platform::Clock::currentNow();
    std::lock_guard lock(logger.historyMutex_);
    KZQLLogEntry& entry = logger.nextEntry();
    entry.level = level;
    entry.date = date;
    // The text the entry held keeps its room for the new one.
    entry.message.clear();
    for (const auto piece : pieces) {
        entry.message.append(piece);
    }
}

void KZQLLogger::addLog(std::string message, unsigned level) {
    auto& logger = sharedInstance();
    KZQLLogEntry entry(level, std::move(message));
    // An entry that is not printed goes into the history whole; one that is
    // printed is copied there and printed from here.
    const bool printed = logger.debugMode_ && logger.shouldPrintForLevel(level);
    {
        std::lock_guard lock(logger.historyMutex_);
        if (printed) {
            logger.nextEntry() = entry;
        } else {
            logger.nextEntry() = std::move(entry);
        }
    }
    if (!printed) {
        return;
    }
    platform::SystemLog::write("lsdk [" + logger.getPrefixForLevel(level) + "] " + entry.message);
    nlohmann::json info = {
        {"level", entry.level}, {"date", secondsSince1970(entry.date)}, {"message", entry.message}};
    // Posted without an object: the logger's class would be the object, and
    // a C++ class is no object to point at; observers listen by
    // the name alone, which only this log posts.
    platform::NotificationCenter::defaultCenter()->post(
        platform::Notification{KZQLLoggerNewEntryNotificationKey, {{KZQLLoggerNewEntryUserInfoKey, info}}});
}

void KZQLLogger::setDebugMode(bool debugMode) {
    sharedInstance().debugMode_ = debugMode;
    KZQLLogD(std::string("KZQLLogger debugMode: ") + (debugMode ? "1" : "0"));
}

bool KZQLLogger::isDebugMode() {
    return sharedInstance().debugMode_;
}

unsigned KZQLLogger::logLevel() {
    return sharedInstance().level_;
}

void KZQLLogger::setLogLevel(unsigned level) {
    sharedInstance().level_ = level;
}

std::vector<KZQLLogEntry> KZQLLogger::logEntries() {
    auto& logger = sharedInstance();
    std::lock_guard lock(logger.historyMutex_);
    std::vector<KZQLLogEntry> entries;
    entries.reserve(logger.history_.size());
    const auto oldest = logger.history_.begin() + static_cast<std::ptrdiff_t>(logger.oldest_);
    entries.insert(entries.end(), oldest, logger.history_.end());
    entries.insert(entries.end(), logger.history_.begin(), oldest);
    return entries;
}

std::optional<std::string> KZQLLogger::stringWithLogLevel(unsigned level) {
    if (level < kLevelNames.size()) {
        return kLevelNames[level];
    }
    return std::nullopt;
}

std::string KZQLLogger::logsText() {
    platform::DateFormatter formatter("yyyy-MM-dd HH:mm:ss.SSS Z", platform::Locale::currentIdentifier(),
                                      platform::Clock::current()->timeZoneId());
    std::string text;
    for (const auto& entry : logEntries()) {
        text += formatter.format(entry.date) + " [" + stringWithLogLevel(entry.level).value_or("(null)") +
                "]: " + entry.message + "\n";
    }
    return text;
}

bool KZQLLogger::shouldPrintForLevel(unsigned level) const {
    switch (level_.load()) {
        case KZQLLogLevelDebug: return level != KZQLLogLevelInfo;
        case KZQLLogLevelWarn: return level == KZQLLogLevelWarn || level == KZQLLogLevelError;
        case KZQLLogLevelError: return level == KZQLLogLevelError;
        default: return true;
    }
}

std::string KZQLLogger::getPrefixForLevel(unsigned level) const {
    return stringWithLogLevel(level).value_or("INFO");
}

std::string KZQLLogger::getLogs() const {
    std::string text;
    std::lock_guard lock(historyMutex_);
    for (std::size_t i = 0; i < history_.size(); ++i) {
        text += history_[(oldest_ + i) % history_.size()].message;
        text += '\n';
    }
    return text;
}

std::string KZQLLogger::deviceType() const {
    return platform::DeviceInfo::current().hardwareMachine;
}

void LogWithLevel(unsigned level, std::string message) {
    KZQLLogger::addLog(std::move(message), level);
}

void KZQLLogD(std::string message) { LogWithLevel(KZQLLogLevelDebug, std::move(message)); }
void KZQLLog(std::string message) { LogWithLevel(KZQLLogLevelInfo, std::move(message)); }
void KZQLLogW(std::string message) { LogWithLevel(KZQLLogLevelWarn, std::move(message)); }
void KZQLLogE(std::string message) { LogWithLevel(KZQLLogLevelError, std::move(message)); }
void KZQLLogDPieces(std::initializer_list<std::string_view> pieces) { KZQLLogger::addLog(KZQLLogLevelDebug, pieces); }

} // namespace kzq
