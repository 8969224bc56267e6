#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/PropertyList.hpp"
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

namespace rizirara {

namespace {

constexpr const char* kEntryIdKey = "queueEntryId";
constexpr const char* kAccountKey = "queuedAccountId";
constexpr const char* kLineKey = "queuedSubscriberId";
constexpr const char* kSessionKindKey = "queuedSessionKind";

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
    if (value.is_number_integer()) return static_cast<long long>(value.get<std::int64_t>());
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return std::string();
}

bool connected() { return veltro::DataConnectionResolver::sharedInstance().isConnectedToInternet(); }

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

} // namespace

SubmitQueue::SubmitQueue() = default;

SubmitQueue::~SubmitQueue() = default;

void SubmitQueue::loadLocked() const {
    if (loaded_) return;
    loaded_ = true;
    auto data = platform::UserDefaults::standard()->dataForKey(kStoreKey);
    if (!data) return;
    auto document = platform::PropertyList::parse(*data);
    const platform::PropertyArray* array = document ? document->asArray() : nullptr;
    if (!array) return;
    for (const auto& element : *array) {
        if (!element.isDictionary()) continue;
        nlohmann::json json = veltro::jsonFromProperty(element);
        auto report = veltro::BaseEntity::parse<SubmitIssueEntity>(json.dump());
        if (!report) continue;  // an entry that does not read is dropped at the next save
        auto text = [&json](const char* key) {
            return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
        };
        std::string entryId = text(kEntryIdKey);
        if (entryId.empty()) entryId = platform::makeUUID();
        appendLocked(Entry{entryId, report, Owner{text(kAccountKey), text(kLineKey), text(kSessionKindKey)}});
    }
}

void SubmitQueue::appendLocked(Entry entry) const {
    stored_.push_back(platform::PropertyList::EncodedElement::encode(storedForm(entry)));
    entries_.push_back(std::move(entry));
}

template <typename Predicate>
std::size_t SubmitQueue::eraseLocked(Predicate drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (drop(entries_[i])) continue;
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            stored_[kept] = std::move(stored_[i]);
        }
        ++kept;
    }
    const std::size_t dropped = entries_.size() - kept;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    stored_.erase(stored_.begin() + static_cast<std::ptrdiff_t>(kept), stored_.end());
    return dropped;
}

void SubmitQueue::saveQueueLocked() const {
    std::vector<platform::PropertyList::EncodedElement> elements;
    elements.reserve(stored_.size());
    for (const auto& element : stored_) {
        if (!element) return;  // a list that does not encode leaves the former value in place
        elements.push_back(*element);
    }
    if (auto bytes = platform::PropertyList::toBinary(elements)) {
        platform::UserDefaults::standard()->setData(kStoreKey, std::move(*bytes));
    }
}

void SubmitQueue::clearOldIssuesLocked() {
    const auto today = platform::Clock::current()->now();
    eraseLocked([&today](const Entry& entry) {
        auto day = veltro::toDate(entry.report->reportedDateTime.substr(0, 10));
        // A day that does not read counts as today; a future day stays.
        return day && veltro::daysBetweenDates(*day, today) > MAX_HOLD;
    });
}

void SubmitQueue::reloadStoredQueue() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
    entries_.clear();
    stored_.clear();
}

void SubmitQueue::push(std::shared_ptr<SubmitIssueEntity> report, Owner owner) {
    if (!report) return;
    onMain([self = shared_from_this(), report, owner] {
        bool running;
        {
            std::lock_guard lock(self->mutex_);
            self->loadLocked();
            self->appendLocked(Entry{platform::makeUUID(), report, owner});
            self->saveQueueLocked();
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
        if (isSubmitting_) return;
        isSubmitting_ = true;
        loadLocked();
        clearOldIssuesLocked();
        saveQueueLocked();
    }
    submitNext();
}

void SubmitQueue::finishRun() {
    std::lock_guard lock(mutex_);
    isSubmitting_ = false;
}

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
    loadLocked();
    if (eraseLocked([&entryId](const Entry& entry) { return entry.entryId == entryId; }) > 0) saveQueueLocked();
}

void SubmitQueue::dropReportsSignedInFor(const std::string& accountId) {
    std::lock_guard lock(mutex_);
    loadLocked();
    const auto dropped = eraseLocked([&accountId](const Entry& entry) {
        return entry.owner.sessionKind == "LOGIN" && entry.owner.accountId == accountId;
    });
    if (dropped > 0) saveQueueLocked();
}

void SubmitQueue::keepTryingToSubmit() {
    onMain([self = shared_from_this()] {
        std::lock_guard lock(self->mutex_);
        if (self->timer_ && self->timer_->isValid()) return;
        std::weak_ptr<SubmitQueue> weak = self;
        self->timer_ = platform::Timer::scheduled(self->initialWait_ * 3600, true, [weak](platform::Timer& timer) {
            if (auto queue = weak.lock()) queue->advanceTimerAndSubmitIssue(timer);
        });
    });
}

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
        if (!entries_.empty()) {
            entries_.erase(entries_.begin());
            stored_.erase(stored_.begin());
        }
        saveQueueLocked();
        timer.invalidate();
        return;
    }
    timer.setFireIn(initialWait_ * 3600);
}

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
