#include "Platform/System/UserDefaults.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/PropertyList.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#ifndef VELTRO_BUNDLE_IDENTIFIER
#define VELTRO_BUNDLE_IDENTIFIER "com.veltro.myveltro"
#endif

namespace platform {
namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::shared_ptr<UserDefaults>>& registry() {
    static std::map<std::string, std::shared_ptr<UserDefaults>> stores;
    return stores;
}

std::optional<double> numberFromText(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin < end && text[begin] == '+') ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    if (ec != std::errc() || ptr != text.data() + end || begin == end) {
        return std::nullopt;
    }
    return value;
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

std::optional<double> numberOf(const PropertyValue& v) {
    if (const auto* b = v.asBool()) return *b ? 1.0 : 0.0;
    if (const auto* i = v.asInteger()) return static_cast<double>(*i);
    if (const auto* d = v.asDouble()) return *d;
    if (const auto* s = v.asString()) return numberFromText(*s);
    return std::nullopt;
}

} // namespace

std::string UserDefaults::standardSuiteName() {
    return VELTRO_BUNDLE_IDENTIFIER;
}

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    return suite(standardSuiteName());
}

std::shared_ptr<UserDefaults> UserDefaults::suite(const std::string& name) {
    // The store file is <name>.plist, so the name must be a plain file name.
    if (!AppContainer::isPlainFileName(name) || name.size() > 255 - 6) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& store = registry()[name];
    if (!store) {
        store = std::make_shared<UserDefaults>(AppContainer::preferencesDirectory() / (name + ".plist"));
    }
    return store;
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {}

void UserDefaults::loadLocked() const {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    // A missing or unreadable file is an empty store.
    if (auto bytes = AtomicFile::read(file_)) {
        if (auto root = PropertyList::parse(*bytes); root && root->isDictionary()) {
            values_ = *root->asDictionary();
        }
    }
}

bool UserDefaults::persistLocked() {
    auto bytes = PropertyList::toBinary(PropertyValue(values_));
    dirty_ = !(bytes && AppContainer::ensureDirectory(file_.parent_path()) && AtomicFile::write(file_, *bytes));
    return !dirty_;
}

bool UserDefaults::set(const std::string& key, PropertyValue value) {
    // A value without a stored form (text that is not UTF-8) is refused, so
    // that it cannot keep the rest of the store from being written.
    if (!PropertyList::toBinary(PropertyDictionary{{key, value}})) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    values_.insert_or_assign(key, std::move(value));
    persistLocked();
    return true;
}

void UserDefaults::removeObject(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    if (values_.erase(key) > 0 || dirty_) {
        persistLocked();
    }
}

std::optional<PropertyValue> UserDefaults::object(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool UserDefaults::boolForKey(const std::string& key) const {
    auto v = object(key);
    if (!v) return false;
    if (const auto* s = v->asString()) {
        if (equalsIgnoringCase(*s, "yes") || equalsIgnoringCase(*s, "true")) return true;
    }
    auto n = numberOf(*v);
    return n && *n != 0.0;
}

std::int64_t UserDefaults::integerForKey(const std::string& key) const {
    auto v = object(key);
    if (!v) return 0;
    if (const auto* i = v->asInteger()) return *i;
    auto n = numberOf(*v);
    // Truncates toward zero; values past the integer range give 0.
    constexpr double kLimit = 9.2233720368547748e18;
    if (!n || !std::isfinite(*n) || *n >= kLimit || *n < -kLimit) return 0;
    return static_cast<std::int64_t>(*n);
}

double UserDefaults::doubleForKey(const std::string& key) const {
    auto v = object(key);
    if (!v) return 0;
    auto n = numberOf(*v);
    return n ? *n : 0.0;
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    auto v = object(key);
    if (!v) return std::nullopt;
    if (const auto* s = v->asString()) return *s;
    if (const auto* i = v->asInteger()) return std::to_string(*i);
    if (const auto* d = v->asDouble()) {
        char buffer[64];
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return ec == std::errc() ? std::optional<std::string>(std::string(buffer, ptr)) : std::nullopt;
    }
    if (const auto* b = v->asBool()) return std::string(*b ? "1" : "0");
    return std::nullopt;
}

std::optional<TimePoint> UserDefaults::dateForKey(const std::string& key) const {
    auto v = object(key);
    if (v && v->isDate()) return *v->asDate();
    return std::nullopt;
}

std::optional<std::string> UserDefaults::dataForKey(const std::string& key) const {
    auto v = object(key);
    if (v && v->isData()) return v->asData()->bytes;
    return std::nullopt;
}

std::optional<PropertyDictionary> UserDefaults::dictionaryForKey(const std::string& key) const {
    auto v = object(key);
    if (v && v->isDictionary()) return *v->asDictionary();
    return std::nullopt;
}

std::optional<PropertyArray> UserDefaults::arrayForKey(const std::string& key) const {
    auto v = object(key);
    if (v && v->isArray()) return *v->asArray();
    return std::nullopt;
}

PropertyDictionary UserDefaults::dictionaryRepresentation() const {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    return values_;
}

bool UserDefaults::synchronize() {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    return dirty_ ? persistLocked() : true;
}

} // namespace platform
