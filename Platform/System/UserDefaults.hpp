#pragma once

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/PropertyValue.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// A persistent key-value store, as the phone's user defaults: the standard
// store of the application and named suites (application-group stores).
//
// Each store is one binary property list, preferencesDirectory()/<name>.plist
// (the standard store is named after the bundle identifier), read on first use
// and rewritten atomically with mode 0600 on every change, so nothing waits for
// a flush. Thread-safe.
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

    // An independent store over `file`. The shared objects come from standard()
    // and suite(); this is for reading a store file afresh (tests, tools).
    explicit UserDefaults(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    // Stores the value and writes the store. Returns false, and leaves the key
    // as it was, for a value that has no stored form (text, or a key, that is
    // not UTF-8). A failed write keeps the value in memory; synchronize() retries.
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

    // Writes the store again when an earlier write failed; true when the file
    // holds the current content.
    bool synchronize();

private:
    void loadLocked() const;
    bool persistLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable PropertyDictionary values_;
    bool dirty_ = false;
};

} // namespace platform
