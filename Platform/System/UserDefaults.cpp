#include "Platform/System/UserDefaults.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/PropertyList.hpp"
#include "Platform/System/SystemLog.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#ifndef VELTRO_BUNDLE_IDENTIFIER
#define VELTRO_BUNDLE_IDENTIFIER "com.veltro.myveltro"
#endif

namespace platform {
namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

// Never destroyed: the shared stores are written at exit by writeAtExit,
// which may run before or after any other static goes.
std::map<std::string, std::shared_ptr<UserDefaults>>& registry() {
    static auto* stores = new std::map<std::string, std::shared_ptr<UserDefaults>>;
    return *stores;
}

// Set once the process is exiting: the system log may be gone by then, so
// reports go to standard error.
std::atomic<bool> exiting{false};

void report(const std::string& message) {
    if (exiting.load()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    SystemLog::write(message);
}

void writeAtExit() {
    exiting.store(true);
    UserDefaults::synchronizeAll();
}

// The exit write reaches only what is never destroyed (the registry, its
// lock and the stores), so where it falls among the other statics' clean-up
// does not matter.
void registerExitWrite() {
    static const bool registered = [] {
        (void)registryMutex();
        (void)registry();
        return std::atexit(writeAtExit) == 0;
    }();
    (void)registered;
}

// The queue that writes the stores' files, one after the other in the order
// the writes were handed to it. Never destroyed: it may still run during exit.
const std::shared_ptr<DispatchQueue>& fileWriter() {
    static auto* queue = new std::shared_ptr<DispatchQueue>(DispatchQueue::makeSerial("preferences-writer"));
    return *queue;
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
    registerExitWrite();
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& store = registry()[name];
    if (!store) {
        store = std::make_shared<UserDefaults>(AppContainer::preferencesDirectory() / (name + ".plist"));
    }
    return store;
}

bool UserDefaults::synchronizeAll() {
    std::vector<std::shared_ptr<UserDefaults>> stores;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        for (const auto& [name, store] : registry()) stores.push_back(store);
    }
    bool all = true;
    for (const auto& store : stores) {
        all = store->synchronize() && all;
    }
    return all;
}

struct UserDefaults::State {
    explicit State(std::filesystem::path f) : file(std::move(f)), pendingFile(file.string() + ".pending") {}

    const std::filesystem::path file;
    // While a turn's write is on its way to the disk, its content also waits
    // beside the store as a plain copy (replaced atomically, not flushed): a
    // process killed or crashing meanwhile finds it at its next start. Only
    // the store's own file is flushed, so a machine that loses power finds
    // that file whole (and the copy, if left, unreadable or whole).
    const std::filesystem::path pendingFile;
    // The content the copy holds (0: none of this run); taken after `mutex`
    // and `fileMutex`, never before them.
    std::mutex pendingMutex;
    std::uint64_t pendingGeneration = 0;
    std::mutex mutex;
    bool loaded = false;
    PropertyDictionary values;
    // Changes not handed to a write yet.
    bool dirty = false;
    // The loop that will run the pending write, while one is posted.
    std::weak_ptr<RunLoop> writeScheduledOn;
    // An unreadable file that could not be moved aside yet: writing would destroy it.
    bool unreadableInPlace = false;
    // Counts the changes; the file holds the content as of writtenGeneration.
    std::uint64_t generation = 0;
    // Changed under `mutex`; read also without it (keepPending).
    std::atomic<std::uint64_t> writtenGeneration{0};
    // Held while the file is being written, by the writer queue or by
    // synchronize(); taken before `mutex`, never while holding it.
    std::mutex fileMutex;

    void loadLocked() {
        if (loaded) {
            return;
        }
        loaded = true;
        loadFileLocked();
        loadPendingLocked();
    }

    void loadFileLocked() {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(file, ec);
        if (ec || !std::filesystem::is_regular_file(status)) {
            return;  // no store yet (anything else in its place makes writes fail)
        }
        if (auto bytes = AtomicFile::read(file)) {
            if (auto root = PropertyList::parse(*bytes); root && root->isDictionary()) {
                values = std::move(*root->asDictionary());
                return;
            }
        }
        unreadableInPlace = true;
        moveUnreadableAsideLocked();
    }

    // Changes that an earlier process handed to the disk and never saw
    // flushed: newer than the store's file, so they are the content, still to
    // be written.
    void loadPendingLocked() {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(pendingFile, ec))) return;
        if (auto bytes = AtomicFile::read(pendingFile)) {
            if (auto root = PropertyList::parse(*bytes); root && root->isDictionary()) {
                values = std::move(*root->asDictionary());
                dirty = true;
                ++generation;
                std::lock_guard<std::mutex> lock(pendingMutex);
                pendingGeneration = generation;
                return;
            }
        }
        // Left so only by a power loss: the store's file holds what was flushed.
        std::filesystem::remove(pendingFile, ec);
    }

    // Keeps the content as of `version` beside the store until its write has
    // reached the disk; quick (no flush), for the main queue.
    void keepPending(const std::optional<std::string>& bytes, std::uint64_t version) {
        if (!bytes || !AppContainer::ensureDirectory(pendingFile.parent_path())) return;
        std::lock_guard<std::mutex> lock(pendingMutex);
        // A write made meanwhile by synchronize() on another thread holds newer content.
        if (version <= writtenGeneration.load()) return;
        AtomicWriteOptions plain;
        plain.durable = false;
        if (AtomicFile::write(pendingFile, *bytes, plain)) pendingGeneration = version;
    }

    // The store's file holds the content as of `version`: a copy of that or older content goes.
    void dropPending(std::uint64_t version) {
        std::lock_guard<std::mutex> lock(pendingMutex);
        if (pendingGeneration == 0 || pendingGeneration > version) return;
        std::error_code ec;
        std::filesystem::remove(pendingFile, ec);
        pendingGeneration = 0;
    }

    bool moveUnreadableAsideLocked() {
        if (auto kept = AtomicFile::moveAside(file, ".unreadable")) {
            unreadableInPlace = false;
            report("UserDefaults: the unreadable store " + file.string() + " was kept as " + kept->string() +
                   "; the store starts empty");
            return true;
        }
        report("UserDefaults: the unreadable store " + file.string() +
               " cannot be moved aside; changes are kept in memory only");
        return false;
    }

    // The content as of now, for a write; marks the changes as handed over.
    std::optional<std::string> takeContentLocked() {
        dirty = false;
        return PropertyList::toBinary(PropertyValue(values));
    }

    // Writes `bytes`, the content as of `version`, unless the file already
    // holds that or later content. Called with `fileMutex` held and `mutex` not.
    bool writeFile(const std::optional<std::string>& bytes, std::uint64_t version) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (version <= writtenGeneration) return true;
            if (unreadableInPlace && !moveUnreadableAsideLocked()) {
                dirty = true;
                return false;
            }
        }
        const bool written = bytes && AppContainer::ensureDirectory(file.parent_path()) && AtomicFile::write(file, *bytes);
        std::lock_guard<std::mutex> lock(mutex);
        if (!written) {
            // Kept in memory; the next write (or synchronize()) tries again.
            dirty = true;
            report("UserDefaults: could not write " + file.string() + "; changes are kept in memory");
            return false;
        }
        writtenGeneration.store(std::max(writtenGeneration.load(), version));
        return true;
    }

    // writeFile, then the copy of what is now on the disk goes. With `fileMutex` held.
    bool writeFileAndDropPending(const std::optional<std::string>& bytes, std::uint64_t version) {
        if (!writeFile(bytes, version)) return false;
        std::uint64_t written = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            written = writtenGeneration;
        }
        dropPending(written);
        return true;
    }

    // Writes the current content at once, after any write on its way.
    bool writeNow() {
        std::lock_guard<std::mutex> writing(fileMutex);
        std::optional<std::string> bytes;
        std::uint64_t version = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            loadLocked();
            if (!dirty && generation <= writtenGeneration) return true;
            bytes = takeContentLocked();
            version = generation;
        }
        return writeFileAndDropPending(bytes, version);
    }
};

UserDefaults::UserDefaults(std::filesystem::path file) : file_(file), state_(std::make_shared<State>(std::move(file))) {}

UserDefaults::~UserDefaults() { state_->writeNow(); }

void UserDefaults::scheduleWrite() {
    auto loop = RunLoop::main();
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->dirty || state_->writeScheduledOn.lock() == loop) {
            return;  // nothing to write, or a write is already coming in this turn
        }
        state_->writeScheduledOn = loop;
    }
    // At the end of the turn the content is handed to the writer queue, so
    // that waiting for the disk never holds up the main queue.
    loop->post([weak = std::weak_ptr<State>(state_)] {
        auto state = weak.lock();
        if (!state) return;
        std::optional<std::string> bytes;
        std::uint64_t version = 0;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->writeScheduledOn.reset();
            if (!state->dirty) return;
            bytes = state->takeContentLocked();
            version = state->generation;
        }
        state->keepPending(bytes, version);
        fileWriter()->async([state, bytes = std::move(bytes), version] {
            std::lock_guard<std::mutex> writing(state->fileMutex);
            state->writeFileAndDropPending(bytes, version);
        });
    });
}

bool UserDefaults::set(const std::string& key, PropertyValue value) {
    // A value without a stored form (text that is not UTF-8) is refused, so
    // that it cannot keep the rest of the store from being written.
    if (!PropertyList::toBinary(PropertyDictionary{{key, value}})) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->loadLocked();
        auto it = state_->values.find(key);
        if (it != state_->values.end() && it->second == value) {
            return true;  // already stored: nothing to write
        }
        state_->values.insert_or_assign(key, std::move(value));
        state_->dirty = true;
        ++state_->generation;
    }
    scheduleWrite();
    return true;
}

void UserDefaults::removeObject(const std::string& key) {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->loadLocked();
        if (state_->values.erase(key) == 0) {
            return;
        }
        state_->dirty = true;
        ++state_->generation;
    }
    scheduleWrite();
}

std::optional<PropertyValue> UserDefaults::object(const std::string& key) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->loadLocked();
    auto it = state_->values.find(key);
    if (it == state_->values.end()) {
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
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->loadLocked();
    return state_->values;
}

bool UserDefaults::synchronize() { return state_->writeNow(); }

} // namespace platform
