#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Configuration/KZQEndpointPolicy.hpp"
#include "KZQLocationSDK/Support/KZQError.hpp"
#include "Platform/System/ObserverList.hpp"

namespace platform {
class UserDefaults;
class HttpTransport;
}

namespace kzq {

inline constexpr const char* KZQConfigManagerSuccessNotification = "KZQConfigManagerSuccessNotification";
inline constexpr const char* KZQConfigManagerErrorNotification = "KZQConfigManagerErrorNotification";
inline constexpr const char* KZQConfigManagerErrorNotificationErrorKey = "error";
inline constexpr const char* KZQConfigManagerLastConfigUserDefaultsKey = "KZQConfigManagerLastConfig-1.3";
inline constexpr const char* KZQConfigManagerLocationDataConfigSectionName = "locationDataConfig";
inline constexpr const char* KZQConfigManagerDeviceAndUserDataConfigSectionName = "deviceAndUserDataConfig";
inline constexpr const char* KZQConfigManagerUserActivitiesDataConfigSectionName = "userActivitiesDataConfig";

// Downloads the collection configuration from the content server, keeps the
// last good document for the next process and announces every outcome.
//
// A data type is configured only when the document has its section (an
// object) and names an upload endpoint the endpoint policy allows; every
// other type is disabled (no configuration), as are all types until a first
// document arrives, rather than taking their defaults until then and for a
// type without a section: the defaults name no endpoint, so a type collected under
// them would fill the store with records that have nowhere to go, and nothing
// is collected before the carrier's document asks for it. A download fails on a transport error, on an answer
// outside 2xx (an error page is never applied) and on a body that is not a
// JSON object; a failure disables every type and forgets the saved document.
// A download that has not answered within its time-out is abandoned, so it
// never blocks later refreshes.
//
// Outcomes reach the observers added here and are also posted on the default
// notification centre with the manager as the object, both on the thread that
// handled the answer.
class KZQConfigManager : public std::enable_shared_from_this<KZQConfigManager> {
    struct Passkey {};

public:
    using Completion = std::function<void(bool success, std::optional<std::string> errorDescription)>;
    // Told of each applied document (true) and each reported failure (false).
    using Observer = std::function<void(bool success)>;
    using Token = std::uint64_t;

    static constexpr const char* kDocumentPath = "/content/app/i18n/veltro/any/ios-prod/en_us.json";
    static constexpr double kDefaultRequestTimeout = 30.0;

    // The process's manager over the standard user defaults and the shared transport.
    static std::shared_ptr<KZQConfigManager> sharedInstance();
    // A manager over its own store (nullptr: the standard user defaults) and
    // transport (nullptr: the shared one at each request). Made, it removes
    // the older saved key and applies the saved document, if any.
    static std::shared_ptr<KZQConfigManager> make(std::shared_ptr<platform::UserDefaults> userDefaults = nullptr,
                                                  std::shared_ptr<platform::HttpTransport> transport = nullptr,
                                                  KZQEndpointPolicy policy = KZQEndpointPolicy::fromBuildSettings());
    KZQConfigManager(Passkey, std::shared_ptr<platform::UserDefaults> userDefaults,
                     std::shared_ptr<platform::HttpTransport> transport, KZQEndpointPolicy policy);

    // Starts a download unless one is under way (then the completion is
    // never called). The completion may be empty.
    void getConfigWithCompletion(Completion completion);
    bool requestInProgress() const;

    // The configuration of type 1, 2 or 3 (location, device and user, user
    // activities), nothing for a disabled
    // type or another number.
    // It is handed out const: every data manager of the type shares the one
    // object, and a change made through one would reach the others unchecked
    // by the setters' bounds. The steps of loading (the saved document, the
    // defaults, the old key's cleanup, an error's handling) are private.
    std::shared_ptr<const KZQDataTypeConfiguration> configForDataType(KZQDataType type) const;
    // "baseURL" of the standard user defaults followed by kDocumentPath.
    std::optional<std::string> configURL() const;
    std::string currentConfigPrettyPrintedWithOffset(const std::string& prefix) const;

    // The last downloaded document (nothing until a download succeeds);
    // setting it saves it for the next process, and setting nothing (as a
    // failed download does) removes the saved one.
    std::optional<nlohmann::json> currentConfig() const;
    void setCurrentConfig(const std::optional<nlohmann::json>& document);

    std::optional<std::string> prioritiesEndpoint() const;
    void setPrioritiesEndpoint(std::optional<std::string> endpoint);
    // Nothing or empty reads as the application's bundle identifier.
    std::string appIdentifier() const;
    void setAppIdentifier(std::optional<std::string> identifier);
    std::optional<std::string> appSubscriberId() const;
    void setAppSubscriberId(std::optional<std::string> subscriberId);

    // Given to make() and read-only: the saved document is read from it as the
    // manager is made, and a store changed afterwards would not hold it.
    const std::shared_ptr<platform::UserDefaults>& userDefaults() const { return userDefaults_; }
    KZQEndpointPolicy endpointPolicy() const;
    void setEndpointPolicy(KZQEndpointPolicy policy);
    double requestTimeout() const;
    void setRequestTimeout(double seconds);

    Token addObserver(Observer observer);
    void removeObserver(Token token);

    // Applies a document: every type disabled, then each type whose section
    // is an object and whose endpoint is allowed gets its configuration;
    // then the completion (true) and the success announcement.
    void parseConfigFromDict(const nlohmann::json& document, const Completion& completion);

private:
    struct Request {
        std::uint64_t id = 0;
        std::uint64_t task = 0;
        bool claimed = false;
    };

    void cleanupUserDefaults();
    void loadConfigFromUserDefaults();
    // Takes no document URL: an error's handling would never read it.
    void handleError(const KZQError& error, const std::string& message, const Completion& completion);
    void abandon(std::uint64_t id, const Completion& completion);
    bool claim(std::uint64_t id);
    void finish(std::uint64_t id);
    void announce(bool success, const std::optional<KZQError>& error);
    std::shared_ptr<platform::HttpTransport> transport() const;

    const std::shared_ptr<platform::UserDefaults> userDefaults_;
    const std::shared_ptr<platform::HttpTransport> transport_;

    mutable std::mutex mutex_;
    KZQEndpointPolicy policy_;
    double timeout_ = kDefaultRequestTimeout;
    std::optional<Request> active_;
    std::uint64_t nextRequestId_ = 1;
    std::map<KZQDataType, std::shared_ptr<const KZQDataTypeConfiguration>> configs_;
    std::shared_ptr<const nlohmann::json> current_;
    std::optional<std::string> prioritiesEndpoint_;
    std::optional<std::string> appIdentifier_;
    std::optional<std::string> appSubscriberId_;
    platform::ObserverList<Observer> observers_;
};

} // namespace kzq
