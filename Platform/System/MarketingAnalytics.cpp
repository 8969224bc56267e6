/*
 * Records what the application reports in members guarded by one mutex, and hands out copies of
 * them. Some setters overwrite a value, others append to a list; events, synced identifiers and
 * targeting locations go through keepRecent, which bounds them. Link decoration and targeting
 * answers are built from what setDecoration and setLocationContent stored earlier. Callbacks run
 * or are queued only after the mutex is released, so they may call the service again.
 */
#include "Platform/System/MarketingAnalytics.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <utility>

namespace platform {

namespace {

// Adds a record, forgetting the oldest beyond the kept number.
template <typename Record>
void keepRecent(std::vector<Record>& records, Record record) {
    // With 256 records held, the first is erased before the new one is added, so the size stays
    // 256 and the order stays oldest first. The caller must hold mutex_.
    if (records.size() >= MarketingAnalytics::kKeptRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}

} // namespace

MarketingAnalytics& MarketingAnalytics::shared() {
    // Built on the first call; the language makes that initialisation happen once even when
    // threads race to it.
    static MarketingAnalytics service;
    return service;
}

void MarketingAnalytics::setLogLevelDebug() {
    std::lock_guard lock(mutex_);
    debug_ = true;
}

void MarketingAnalytics::configureWithEnvironmentId(const std::string& environmentId) {
    std::lock_guard lock(mutex_);
    // Appended without a check for duplicates: the same id given twice is listed twice, in call
    // order.
    environmentIds_.push_back(environmentId);
}

void MarketingAnalytics::updateConfiguration(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    configuration_[key] = value;
}

void MarketingAnalytics::registerExtensions(std::vector<std::string> names) {
    std::lock_guard lock(mutex_);
    // Each call adds one inner list, so the names stay grouped by registration.
    extensions_.push_back(std::move(names));
}

void MarketingAnalytics::start(const std::function<void()>& started) {
    {
        // The lock ends with this block: std::mutex is not recursive, so a callback that called
        // starts() under it would deadlock.
        std::lock_guard lock(mutex_);
        ++starts_;
    }
    if (started) started();
}

void MarketingAnalytics::lifecycleStart(Variables additionalData) {
    std::lock_guard lock(mutex_);
    keepRecent(events_, Event{"lifecycle", "", std::move(additionalData)});
}

void MarketingAnalytics::setAppGroup(const std::string& appGroup) {
    std::lock_guard lock(mutex_);
    appGroup_ = appGroup;
}

void MarketingAnalytics::trackState(const std::string& name, Variables data) {
    std::lock_guard lock(mutex_);
    keepRecent(events_, Event{"state", name, std::move(data)});
}

void MarketingAnalytics::trackAction(const std::string& name, Variables data) {
    std::lock_guard lock(mutex_);
    keepRecent(events_, Event{"action", name, std::move(data)});
}

void MarketingAnalytics::trackDeepLink(const std::string& url) {
    std::lock_guard lock(mutex_);
    keepRecent(events_, Event{"deepLink", url, {}});
}

void MarketingAnalytics::syncIdentifier(const std::string& type, const std::string& identifier, bool) {
    std::lock_guard lock(mutex_);
    keepRecent(synced_, type + "=" + identifier);
}

void MarketingAnalytics::setAdvertisingIdentifier(const std::string& identifier) {
    std::lock_guard lock(mutex_);
    advertisingId_ = identifier;
}

void MarketingAnalytics::appendVisitorInfo(const std::string& url,
                                           const std::function<void(std::optional<std::string>)>& completion) {
    std::optional<std::string> decoration;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock, so the completion can run without it and may even call
        // setDecoration.
        decoration = decoration_;
    }
    if (decoration && completion) {
        // With the decoration "a=1", "page" becomes "page?a=1" and "page?x=2" becomes
        // "page?x=2&a=1".
        completion(url + (url.find('?') == std::string::npos ? "?" : "&") + *decoration);
    }
}

void MarketingAnalytics::setDecoration(std::optional<std::string> query) {
    std::lock_guard lock(mutex_);
    decoration_ = std::move(query);
}

void MarketingAnalytics::retrieveLocationContent(std::vector<TargetingRequest> requests) {
    std::shared_ptr<DispatchQueue> queue;
    std::vector<std::pair<std::function<void(std::optional<std::string>)>, std::string>> answers;
    {
        std::lock_guard lock(mutex_);
        // Chosen once for the whole batch; a later setTargetingAnswerQueue affects only later
        // calls.
        queue = answerQueue_ ? answerQueue_ : DispatchQueue::main();
        for (auto& request : requests) {
            keepRecent(targetingRequests_, request.location);
            auto held = locationContent_.find(request.location);
            // Held content wins even when it is empty, so that location is answered with no text,
            // not with the default. The text is fixed here: changing the content before the answer
            // runs does not alter it.
            answers.emplace_back(std::move(request.answer),
                                 held != locationContent_.end() ? held->second : request.defaultContent);
        }
    }
    for (auto& [answer, content] : answers) {
        // A request without a callback has still been recorded above.
        if (!answer) continue;
        queue->async([answer = std::move(answer), content = std::move(content)] {
            answer(content.empty() ? std::nullopt : std::optional<std::string>(content));
        });
    }
}

void MarketingAnalytics::setLocationContent(const std::string& location, std::optional<std::string> content) {
    std::lock_guard lock(mutex_);
    if (content) {
        locationContent_[location] = std::move(*content);
    } else {
        // Once erased, the location falls back to each request's default, unlike an empty text,
        // which stays held.
        locationContent_.erase(location);
    }
}

void MarketingAnalytics::setTargetingAnswerQueue(std::shared_ptr<DispatchQueue> queue) {
    std::lock_guard lock(mutex_);
    answerQueue_ = std::move(queue);
}

std::vector<std::string> MarketingAnalytics::targetingRequests() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released, so the caller can read it while other threads
    // add records.
    return targetingRequests_;
}

bool MarketingAnalytics::debugLogging() const {
    std::lock_guard lock(mutex_);
    return debug_;
}
std::vector<std::string> MarketingAnalytics::environmentIds() const {
    std::lock_guard lock(mutex_);
    return environmentIds_;
}
std::map<std::string, std::string> MarketingAnalytics::configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}
std::vector<std::vector<std::string>> MarketingAnalytics::extensionRegistrations() const {
    std::lock_guard lock(mutex_);
    return extensions_;
}
int MarketingAnalytics::starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}
std::string MarketingAnalytics::appGroup() const {
    std::lock_guard lock(mutex_);
    return appGroup_;
}
std::vector<MarketingAnalytics::Event> MarketingAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}
std::vector<std::string> MarketingAnalytics::syncedIdentifiers() const {
    std::lock_guard lock(mutex_);
    return synced_;
}
std::string MarketingAnalytics::advertisingIdentifier() const {
    std::lock_guard lock(mutex_);
    return advertisingId_;
}

} // namespace platform
