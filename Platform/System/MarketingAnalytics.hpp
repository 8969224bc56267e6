#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DispatchQueue;

// The marketing-analytics service of the device. The desktop has none: this
// stand-in keeps what the application hands it (configuration, extensions,
// start, page and action events, deep links, visitor identity) so that it can
// be looked at, and answers link decoration with a scriptable decoration.
// The records a session adds to with every screen (events, targeting
// locations asked, identifiers synced) keep their most recent kKeptRecords
// entries each: the device's service sends them on and keeps none.
// Thread-safe.
class MarketingAnalytics {
public:
    using Variables = std::map<std::string, std::string>;
    struct Event {
        std::string kind;  // "state", "action", "lifecycle" or "deepLink"
        std::string name;  // state or action name, or the link
        Variables data;
    };

    // The process's service (one per process; tests get a fresh one per test process).
    static MarketingAnalytics& shared();

    static constexpr std::size_t kKeptRecords = 256;

    void setLogLevelDebug();
    void configureWithEnvironmentId(const std::string& environmentId);
    void updateConfiguration(const std::string& key, const std::string& value);
    void registerExtensions(std::vector<std::string> names);
    // Starts the service; `started` runs at once.
    void start(const std::function<void()>& started);
    void lifecycleStart(Variables additionalData = {});
    void setAppGroup(const std::string& appGroup);
    void trackState(const std::string& name, Variables data);
    void trackAction(const std::string& name, Variables data);
    void trackDeepLink(const std::string& url);
    void syncIdentifier(const std::string& type, const std::string& identifier, bool authenticated);
    void setAdvertisingIdentifier(const std::string& identifier);
    // Calls `completion` with the link decorated by the visitor identifiers,
    // at once when a decoration is set (setDecoration), else never.
    void appendVisitorInfo(const std::string& url, const std::function<void(std::optional<std::string>)>& completion);

    // Query text added by appendVisitorInfo ("a=1&b=2"); none: no answer.
    void setDecoration(std::optional<std::string> query);

    // --- Targeting ---
    // One request for the content of a targeting location.
    struct TargetingRequest {
        std::string location;
        std::string defaultContent;
        std::function<void(std::optional<std::string>)> answer;
    };
    // Answers each request once, later, on the answer queue (the main queue
    // unless set): with the location's content, else the request's default
    // content; an empty text is answered as no text.
    void retrieveLocationContent(std::vector<TargetingRequest> requests);
    // The content the targeting service holds for a location (none: nothing held).
    void setLocationContent(const std::string& location, std::optional<std::string> content);
    // The queue the answers come on (nullptr: the main queue).
    void setTargetingAnswerQueue(std::shared_ptr<DispatchQueue> queue);
    // The locations asked so far (the most recent ones), in order.
    std::vector<std::string> targetingRequests() const;

    // What it was handed so far.
    bool debugLogging() const;
    std::vector<std::string> environmentIds() const;
    std::map<std::string, std::string> configuration() const;
    std::vector<std::vector<std::string>> extensionRegistrations() const;
    int starts() const;
    std::string appGroup() const;
    std::vector<Event> events() const;
    std::vector<std::string> syncedIdentifiers() const;  // "type=identifier"
    std::string advertisingIdentifier() const;

private:
    mutable std::mutex mutex_;
    bool debug_ = false;
    std::vector<std::string> environmentIds_;
    std::map<std::string, std::string> configuration_;
    std::vector<std::vector<std::string>> extensions_;
    int starts_ = 0;
    std::string appGroup_;
    std::vector<Event> events_;
    std::vector<std::string> synced_;
    std::string advertisingId_;
    std::optional<std::string> decoration_;
    std::map<std::string, std::string> locationContent_;
    std::shared_ptr<DispatchQueue> answerQueue_;
    std::vector<std::string> targetingRequests_;
};

} // namespace platform
