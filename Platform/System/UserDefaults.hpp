#pragma once

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/PropertyValue.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A persistent key-value store, as the phone's user defaults: the standard
// store of the application and named suites (application-group stores).
//
// Each store is one binary property list, preferencesDirectory()/<name>.plist
// (the standard store is named after the bundle identifier), read on first
// use. Changes take effect in memory at once; the file is rewritten atomically
// (mode 0600) by one write per main-queue turn, however many changes the turn
// made: at the end of the turn the content is handed to a writer queue, which
// writes the stores' files one after the other off the main queue (the main
// queue never waits for the disk). Until its write has reached the disk, a
// turn's content also waits beside the store as "<name>.plist.pending", put
// there at the end of the turn without a flush: a process killed or crashing
// meanwhile has it read back at the next start, as when the turn's write was
// made on the main queue. synchronize() writes at once, after any write on its
// way. Pending changes of the shared stores are written when the process
// exits, those of other stores when they are destroyed.
//
// A file that exists but does not read as a store is kept: it is renamed to
// "<name>.plist.unreadable" (then "-2", "-3" ... when taken) and logged, and
// the store starts empty. Thread-safe.
class UserDefaults {
public:
    // The application's standard store (one object per process).
    static std::shared_ptr<UserDefaults> standard();
    // The store of that suite, the same object for the same name in a process;
    // nullptr when the name is not a plain file name (empty, "/", ".." ...).
    // The bundle identifier names the standard store, so it gives standard().
    static std::shared_ptr<UserDefaults> suite(const std::string& name);

    // The bundle identifier that names the standard store.
    static std::string standardSuiteName();

    // Writes the pending changes of every store made by standard() and suite();
    // true when all of them were written. Runs by itself at exit.
    static bool synchronizeAll();

    // An independent store over `file`. The shared objects come from standard()
    // and suite(); this is for reading a store file afresh (tests, tools).
    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Stores the value and schedules the write of the store. Returns false, and
    // leaves the key as it was, for a value that has no stored form (text, or
    // a key, that is not UTF-8; nesting deeper than a property list allows).
    // A failed write is logged, keeps the value in memory and is tried again
    // at the next write; synchronize() reports it.
    bool set(const std::string& key, PropertyValue value);
    bool setBool(const std::string& key, bool value) { return set(key, PropertyValue(value)); }
    bool setInteger(const std::string& key, std::int64_t value) { return set(key, PropertyValue(static_cast<long long>(value))); }
    bool setDouble(const std::string& key, double value) { return set(key, PropertyValue(value)); }
    bool setString(const std::string& key, std::string value) { return set(key, PropertyValue(std::move(value))); }
    bool setDate(const std::string& key, TimePoint value) { return set(key, PropertyValue(value)); }
    bool setData(const std::string& key, std::string bytes) { return set(key, PropertyValue::data(std::move(bytes))); }
    void removeObject(const std::string& key);

    std::optional<PropertyValue> object(const std::string& key) const;

    // Typed reads. Numbers convert into one another; Booleans read as 1 / 0;
    // text reads as a number when it is one ("12", "2.5") and as true when it
    // is "YES"/"true" (any case) or a non-zero number. Anything else gives the
    // default (false, 0, nullopt).
    bool boolForKey(const std::string& key) const;
    std::int64_t integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    // Text, or the decimal form of a number; nullopt for other kinds.
    std::optional<std::string> stringForKey(const std::string& key) const;
    std::optional<TimePoint> dateForKey(const std::string& key) const;
    std::optional<std::string> dataForKey(const std::string& key) const;
    std::optional<PropertyDictionary> dictionaryForKey(const std::string& key) const;
    std::optional<PropertyArray> arrayForKey(const std::string& key) const;

    PropertyDictionary dictionaryRepresentation() const;

    // Writes pending changes now; true when the file holds the current content.
    bool synchronize();

private:
    struct State;

    void scheduleWrite();

    std::filesystem::path file_;
    std::shared_ptr<State> state_;
};

} // namespace platform
