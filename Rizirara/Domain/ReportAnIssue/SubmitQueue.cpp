/*
 * Keeps network-problem reports on disk until they are sent, one at a time in queue order. push
 * stores a report and starts a run; the run drops reports past MAX_HOLD, then submitNext sends an
 * entry, removes it and goes on until none fits the current account. A failure other than
 * Support_Issue_Error ends the run and leaves the entry for the retry timer. entries_ and files_
 * match index by index and are guarded by mutex_, which callers of the methods ending in Locked
 * must already hold.
 */
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/PropertyList.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/ReportAnIssue/Repository/ZidizadeExperienceRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/SupportIssueError.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Settings/DictionaryFromPlist.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

namespace rizirara {

namespace {

constexpr const char* kEntryIdKey = "queueEntryId";
constexpr const char* kAccountKey = "queuedAccountId";
constexpr const char* kLineKey = "queuedSubscriberId";
constexpr const char* kSessionKindKey = "queuedSessionKind";
// A queued report's file: its sequence number, of kSequenceDigits digits, and this.
constexpr const char* kReportFileSuffix = ".plist";
constexpr std::size_t kSequenceDigits = 16;

// A JSON value of a report as a property value (objects, arrays, text,
// Booleans and numbers are all a report holds).
platform::PropertyValue propertyFromJSON(const nlohmann::json& value) {
    if (value.is_object()) {
        platform::PropertyDictionary dictionary;
        for (const auto& [key, member] : value.items()) dictionary.emplace(key, propertyFromJSON(member));
        return dictionary;
    }
    if (value.is_array()) {
        platform::PropertyArray array;
        for (const auto& element : value) array.push_back(propertyFromJSON(element));
        return array;
    }
    if (value.is_boolean()) return value.get<bool>();
    // Integers are tested before is_number, which is true for them as well; the other way round 3
    // would be stored as 3.0.
    if (value.is_number_integer()) return static_cast<long long>(value.get<std::int64_t>());
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    // Null ends up here: a property list has no null, so it is stored as empty text.
    return std::string();
}

bool connected() { return veltro::DataConnectionResolver::sharedInstance().isConnectedToInternet(); }

// Work runs at once when the caller is already on the main thread, so a caller must not hold
// mutex_ if the work locks it.
void onMain(std::function<void()> work) {
    if (platform::DispatchQueue::isMainThread()) {
        work();
    } else {
        platform::DispatchQueue::main()->async(std::move(work));
    }
}

} // namespace

SubmitQueue::Owner SubmitQueue::Owner::current(std::string accountId, std::string subscriberId) {
    const bool signedIn = veltro::SessionRepository::sharedInstance()->isLoggedIn();
    return Owner{std::move(accountId), std::move(subscriberId), signedIn ? "LOGIN" : "MAG"};
}

// The queue must be owned by a shared_ptr, as here: push and the sending methods call
// shared_from_this, which throws without one.
const std::shared_ptr<SubmitQueue>& SubmitQueue::sharedInstance() {
    static const std::shared_ptr<SubmitQueue> instance = std::make_shared<SubmitQueue>();
    return instance;
}

namespace {

// An entry as an element of the stored list: the report's keys and the queue's own.
platform::PropertyValue storedForm(const SubmitQueue::Entry& entry) {
    nlohmann::json json = entry.report->encode();
    json[kEntryIdKey] = entry.entryId;
    json[kAccountKey] = entry.owner.accountId;
    json[kLineKey] = entry.owner.subscriberId;
    json[kSessionKindKey] = entry.owner.sessionKind;
    return propertyFromJSON(json);
}

// The entry a stored element holds; nullopt for one that is not a report. An
// element without an entry id gets `madeId`.
std::optional<SubmitQueue::Entry> entryFromStored(const platform::PropertyValue& element,
                                                  const std::function<std::string()>& madeId) {
    if (!element.isDictionary()) return std::nullopt;
    nlohmann::json json = veltro::jsonFromProperty(element);
    auto report = veltro::BaseEntity::parse<SubmitIssueEntity>(json.dump());
    if (!report) return std::nullopt;
    auto text = [&json](const char* key) {
        // A missing or non-text key reads as empty text; submitNext later fills an empty account
        // or line from the session.
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
    };
    std::string entryId = text(kEntryIdKey);
    if (entryId.empty()) entryId = madeId();
    return SubmitQueue::Entry{entryId, report, SubmitQueue::Owner{text(kAccountKey), text(kLineKey), text(kSessionKindKey)}};
}

// An id in the form of makeUUID() made from the element's place in a list and its bytes.
std::string idFromContent(std::size_t index, const std::string& bytes) {
    // Hashing the place together with the bytes gives an unchanged element the same id on each
    // load, while equal reports at places 0 and 1 get different ones.
    const std::string digest = platform::hex(platform::sha256(std::to_string(index) + ":" + bytes)).substr(0, 32);
    std::string id;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // i counts digest characters, so the dashes split the 32 of them into groups of 8, 4, 4, 4
        // and 12, 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) id.push_back('-');
        id.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(digest[i]))));
    }
    return id;
}

} // namespace

SubmitQueue::SubmitQueue() = default;

SubmitQueue::~SubmitQueue() = default;

std::filesystem::path SubmitQueue::storeFolder() {
    return platform::UserDefaults::standard()->file().parent_path() / kStoreKey;
}

// Reads the stored reports on first use and again after reloadStoredQueue. The files come before
// the list in the defaults, so that entries taken from the list get higher numbers and ids already
// queued are recognised.
void SubmitQueue::loadLocked() const {
    if (loaded_) return;
    loaded_ = true;
    nextSequence_ = 1;
    const auto folder = storeFolder();
    std::error_code error;
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> files;
    // With an error code passed in, a folder that does not exist yet gives an empty iteration
    // instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        const std::string stem = item.path().stem().string();
        const bool reportFile = item.path().extension() == kReportFileSuffix && stem.size() == kSequenceDigits &&
                                std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (reportFile) {
            files.emplace_back(std::stoull(stem), item.path());
        } else if (name.find(".tmp-") != std::string::npos) {
            std::filesystem::remove(item.path(), error);  // a write a crash cut short
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& [sequence, file] : files) {
        // Set before the file is read, so the number of a dropped file is passed over too: after
        // files 3 and 7 the next is 8.
        nextSequence_ = sequence + 1;
        auto bytes = platform::AtomicFile::read(file);
        auto element = bytes ? platform::PropertyList::parse(*bytes) : std::nullopt;
        auto entry = element ? entryFromStored(*element, [] { return platform::makeUUID(); }) : std::nullopt;
        if (!entry) {
            platform::SystemLog::write("A saved network-problem report did not read and was dropped: " + file.string());
            std::filesystem::remove(file, error);
            continue;
        }
        entries_.push_back(std::move(*entry));
        files_.push_back(file);
    }
    auto defaults = platform::UserDefaults::standard();
    if (auto data = defaults->dataForKey(kStoreKey)) {
        // The list stays in the defaults until every entry newly taken from it has a file;
        // otherwise the next load tries again and skips the ids already queued.
        if (takeInDefaultsListLocked(*data)) defaults->removeObject(kStoreKey);
    }
}

bool SubmitQueue::takeInDefaultsListLocked(const std::string& data) const {
    auto document = platform::PropertyList::parse(data);
    const platform::PropertyArray* array = document ? document->asArray() : nullptr;
    if (!array) return true;  // a list that does not read holds nothing that could be sent
    bool written = true;
    for (std::size_t index = 0; index < array->size(); ++index) {
        const auto& element = (*array)[index];
        auto entry = entryFromStored(element, [&] {
            auto bytes = platform::PropertyList::toBinary(element);
            return idFromContent(index, bytes ? *bytes : std::string());
        });
        if (!entry) continue;  // an entry that does not read is dropped
        const bool known = std::any_of(entries_.begin(), entries_.end(),
                                       [&entry](const Entry& queued) { return queued.entryId == entry->entryId; });
        if (known) continue;
        appendLocked(std::move(*entry));
        written = written && !files_.back().empty();
    }
    return written;
}

void SubmitQueue::appendLocked(Entry entry) const {
    std::filesystem::path file;
    auto bytes = platform::PropertyList::toBinary(storedForm(entry));
    std::error_code error;
    if (bytes && platform::AppContainer::ensureDirectory(storeFolder(), &error)) {
        std::string name = std::to_string(nextSequence_++);
        // Zeros pad the number to the 16 digits loadLocked looks for: 42 becomes 0000000000000042.
        // min keeps the unsigned subtraction from wrapping if a number were longer.
        name.insert(0, kSequenceDigits - std::min(kSequenceDigits, name.size()), '0');
        file = storeFolder() / (name + kReportFileSuffix);
        platform::AtomicWriteOptions options;
        options.durable = false;
        if (!platform::AtomicFile::write(file, *bytes, options, &error)) file.clear();
    }
    if (file.empty()) {
        // Still sent from memory in this process.
        platform::SystemLog::write("A network-problem report could not be saved: " +
                                   (bytes ? error.message() : std::string("it has no stored form")));
    }
    entries_.push_back(std::move(entry));
    // An empty path is pushed as well, since otherwise the two lists would no longer match by
    // index. It also tells takeInDefaultsListLocked that saving failed.
    files_.push_back(std::move(file));
}

// Removes the entries that drop picks, with their files, keeps the order of the rest and returns
// how many went. With A, B, C and B dropped, C moves into slot 1, kept ends at 2, the tail is cut
// and 1 is returned. drop is called once per entry from the front, which
// advanceTimerAndSubmitIssue relies on.
template <typename Predicate>
std::size_t SubmitQueue::eraseLocked(Predicate drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (drop(entries_[i])) {
            std::error_code error;
            if (!files_[i].empty()) std::filesystem::remove(files_[i], error);
            continue;
        }
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            files_[kept] = std::move(files_[i]);
        }
        ++kept;
    }
    const std::size_t dropped = entries_.size() - kept;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(kept), files_.end());
    return dropped;
}

// Reads the first ten characters of the report's time as its day. A report exactly MAX_HOLD days
// old stays; one day more and it goes.
void SubmitQueue::clearOldIssuesLocked() {
    const auto today = platform::Clock::current()->now();
    eraseLocked([&today](const Entry& entry) {
        auto day = veltro::toDate(entry.report->reportedDateTime.substr(0, 10));
        // A day that does not read counts as today; a future day stays.
        return day && veltro::daysBetweenDates(*day, today) > MAX_HOLD;
    });
}

// Forgets the queue in memory only: the files stay and the next use reads them anew. An entry that
// has no file does not come back.
void SubmitQueue::reloadStoredQueue() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
    entries_.clear();
    files_.clear();
}

// Loading comes before appending so that the new file is numbered after the stored ones.
// isSubmitting_ is read under the same lock as the append: either the active run still finds the
// entry, or it has ended and a new one starts here, after the lock is released because startOnMain
// takes it again.
void SubmitQueue::push(std::shared_ptr<SubmitIssueEntity> report, Owner owner) {
    if (!report) return;
    onMain([self = shared_from_this(), report, owner] {
        bool running;
        {
            std::lock_guard lock(self->mutex_);
            self->loadLocked();
            self->appendLocked(Entry{platform::makeUUID(), report, owner});
            running = self->isSubmitting_;
        }
        if (!running) self->startSubmitting();
    });
}

void SubmitQueue::startSubmitting() {
    ++starts_;
    onMain([self = shared_from_this()] { self->startOnMain(); });
}

void SubmitQueue::startOnMain() {
    if (!connected()) {
        keepTryingToSubmit();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Test and set share one lock, so two starts cannot lead to two runs sending the same
        // entry.
        if (isSubmitting_) return;
        isSubmitting_ = true;
        loadLocked();
        clearOldIssuesLocked();
    }
    submitNext();
}

void SubmitQueue::finishRun() {
    std::lock_guard lock(mutex_);
    isSubmitting_ = false;
}

// Sends the first entry that fits the current account; its callbacks carry the run on. The entry
// is copied because the list may change while the request is under way, and it is found again by
// id, not by position.
void SubmitQueue::submitNext() {
    std::optional<Entry> next;
    {
        std::lock_guard lock(mutex_);
        loadLocked();
        const std::string account = AccountsInteractor().getCurrentAccountId();
        for (const auto& entry : entries_) {
            // Reports of another account wait for a session of that account.
            if (entry.owner.accountId.empty() || entry.owner.accountId == account) {
                next = entry;
                break;
            }
        }
        if (!next) {
            isSubmitting_ = false;
            return;
        }
    }
    auto repository = std::make_shared<ZidizadeExperienceRepositoryImpl>();
    auto self = shared_from_this();
    const std::string entryId = next->entryId;
    // An entry stored without its account or line goes under the session's.
    repository->submitSummary(
        next->report, next->owner.accountId.empty() ? AccountsInteractor().getCurrentAccountId() : next->owner.accountId,
        next->owner.subscriberId.empty() ? SubscribersInteractorImpl().getCurrentSubscriberId() : next->owner.subscriberId,
        [self, repository, entryId] {
            self->removeEntry(entryId);
            self->submitNext();
        },
        [self, repository, entryId](std::shared_ptr<ErrorEntity> error) {
            // Support_Issue_Error is final for this entry: it is dropped and the run goes on.
            // After another error, or a null one, the entry stays, and the timer or a later start
            // takes it up again.
            if (error && error->code == std::string(veltro::rawValue(veltro::SupportIssueError::Support_Issue_Error))) {
                self->removeEntry(entryId);
                self->submitNext();
                return;
            }
            self->finishRun();
            self->keepTryingToSubmit();
        },
        [](std::function<void()> work) { work(); });
}

void SubmitQueue::removeEntry(const std::string& entryId) {
    std::lock_guard lock(mutex_);
    // reloadStoredQueue may have emptied the memory during the request; without loading again, the
    // entry's file would stay and be sent a second time.
    loadLocked();
    eraseLocked([&entryId](const Entry& entry) { return entry.entryId == entryId; });
}

void SubmitQueue::dropReportsSignedInFor(const std::string& accountId) {
    std::lock_guard lock(mutex_);
    loadLocked();
    eraseLocked([&accountId](const Entry& entry) {
        return entry.owner.sessionKind == "LOGIN" && entry.owner.accountId == accountId;
    });
}

void SubmitQueue::keepTryingToSubmit() {
    onMain([self = shared_from_this()] {
        std::lock_guard lock(self->mutex_);
        if (self->timer_ && self->timer_->isValid()) return;
        std::weak_ptr<SubmitQueue> weak = self;
        // initialWait_ is in hours and the timer takes seconds, so a wait of 1 gives 3600. The
        // block holds the queue weakly because the queue owns the timer.
        self->timer_ = platform::Timer::scheduled(self->initialWait_ * 3600, true, [weak](platform::Timer& timer) {
            if (auto queue = weak.lock()) queue->advanceTimerAndSubmitIssue(timer);
        });
    });
}

// Runs at each firing of the retry timer. With a connection the timer gives way to a run; without
// one the wait doubles, so 1 hour would become 2, then 4. The lock is taken only after the first
// branch, since the run locks mutex_ itself.
void SubmitQueue::advanceTimerAndSubmitIssue(platform::Timer& timer) {
    if (connected()) {
        timer.invalidate();
        startSubmitting();
        return;
    }
    std::lock_guard lock(mutex_);
    initialWait_ *= 2;
    if (initialWait_ >= MAX_HOLD * 24) {
        loadLocked();
        // The lambda answers true on its first call and false afterwards, so only the entry at the
        // front goes once the wait reaches MAX_HOLD days, counted in hours.
        eraseLocked([first = true](const Entry&) mutable { return std::exchange(first, false); });
        timer.invalidate();
        return;
    }
    timer.setFireIn(initialWait_ * 3600);
}

// The list is a copy, but its report pointers still lead to the queue's own report objects.
std::vector<SubmitQueue::Entry> SubmitQueue::storedEntries() const {
    std::lock_guard lock(mutex_);
    loadLocked();
    return entries_;
}

bool SubmitQueue::isSubmitting() const {
    std::lock_guard lock(mutex_);
    return isSubmitting_;
}

double SubmitQueue::initialWait() const {
    std::lock_guard lock(mutex_);
    return initialWait_;
}

bool SubmitQueue::hasRetryTimer() const {
    std::lock_guard lock(mutex_);
    return timer_ && timer_->isValid();
}

} // namespace rizirara
