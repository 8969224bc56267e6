#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"


#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace kzq {
namespace {

// A configuration file is a few kilobytes; an answer beyond this is no configuration.
constexpr std::size_t kMaximumConfigBytes = 1024 * 1024;

constexpr const char* kOlderSavedKey = "KZQConfigManagerLastConfig";
constexpr const char* kBaseURLKey = "baseURL";

struct Section {
    const char* name;
    KZQDataType type;
};

constexpr Section kSections[] = {
    {KZQConfigManagerLocationDataConfigSectionName, KZQDataType::locationData},
    {KZQConfigManagerDeviceAndUserDataConfigSectionName, KZQDataType::deviceAndUser},
    {KZQConfigManagerUserActivitiesDataConfigSectionName, KZQDataType::userActivities},
};

std::shared_ptr<platform::DispatchQueue> answerQueue() {
    return platform::DispatchQueue::global(platform::QualityOfService::utility);
}

} // namespace

std::shared_ptr<KZQConfigManager> KZQConfigManager::sharedInstance() {
    static const auto* manager = new std::shared_ptr<KZQConfigManager>(make());  // never destroyed
    return *manager;
}

std::shared_ptr<KZQConfigManager> KZQConfigManager::make(std::shared_ptr<platform::UserDefaults> userDefaults,
                                                         std::shared_ptr<platform::HttpTransport> transport,
                                                         KZQEndpointPolicy policy) {
    auto manager = std::make_shared<KZQConfigManager>(
        Passkey{}, userDefaults ? std::move(userDefaults) : platform::UserDefaults::standard(), std::move(transport),
        std::move(policy));
    manager->cleanupUserDefaults();
    manager->loadConfigFromUserDefaults();
    return manager;
}

KZQConfigManager::KZQConfigManager(Passkey, std::shared_ptr<platform::UserDefaults> userDefaults,
                                   std::shared_ptr<platform::HttpTransport> transport, KZQEndpointPolicy policy)
    : userDefaults_(std::move(userDefaults)), transport_(std::move(transport)), policy_(std::move(policy)) {}

std::shared_ptr<platform::HttpTransport> KZQConfigManager::transport() const {
    return transport_ ? transport_ : platform::HttpTransport::shared();
}

void KZQConfigManager::cleanupUserDefaults() {
    userDefaults_->removeObject(kOlderSavedKey);
}

void KZQConfigManager::loadConfigFromUserDefaults() {
    auto saved = userDefaults_->stringForKey(KZQConfigManagerLastConfigUserDefaultsKey);
    if (!saved) {
        return;
    }
    auto document = veltro::JSONParser::parse(*saved);
    if (!document || !document->is_object()) {
        userDefaults_->removeObject(KZQConfigManagerLastConfigUserDefaultsKey);
        return;
    }
    KZQLLog("Loading a saved config...");
    parseConfigFromDict(*document, nullptr);
}

// ---- Download

void KZQConfigManager::getConfigWithCompletion(Completion completion) {
    std::uint64_t id = 0;
    double timeout = 0;
    {
        std::lock_guard lock(mutex_);
        if (active_) {
            KZQLLog("Config request is in progress. Ignoring another config request attempt.");
            return;
        }
        id = nextRequestId_++;
        active_ = Request{id, 0, false};
        timeout = timeout_;
    }
    auto url = configURL();
    if (!url) {
        if (claim(id)) {
            handleError(KZQError{KZQURLErrorDomain, platform::HttpError::badURL, "No base URL is stored."},
                        "Config file failed", completion);
            finish(id);
        }
        return;
    }
    KZQLLog("Config file requested: " + *url);

    platform::HttpRequest request;
    request.method = "GET";
    request.url = *url;
    request.timeoutSeconds = timeout;
    request.maximumBodyBytes = kMaximumConfigBytes;
    std::weak_ptr<KZQConfigManager> weak = weak_from_this();
    auto task = transport()->send(
        std::move(request),
        [weak, id, completion](platform::HttpResult result) {
            auto self = weak.lock();
            if (!self || !self->claim(id)) {
                return;  // abandoned after its time-out
            }
            KZQLLogD("ConfigManager: got response");
            if (auto* failure = std::get_if<platform::HttpError>(&result)) {
                self->handleError(KZQError::fromHttpError(*failure), "Config file failed", completion);
            } else {
                const auto& answer = std::get<platform::HttpResponse>(result);
                KZQLLogD("ConfigManager response:\n" + answer.body);
                // An error status is a failed download even when its body is JSON:
                // the server's error answer is no configuration, and applying it
                // would collect and send on settings nobody gave.
                if (answer.status < 200 || answer.status > 299) {
                    self->handleError(KZQError::httpStatus(answer.status), "Config file failed", completion);
                } else {
                    auto parsed = veltro::JSONParser::read(answer.body);
                    if (!parsed || !parsed.value.is_object()) {
                        const std::string why = parsed ? "The configuration is not a JSON object." : parsed.message;
                        self->handleError(KZQError{"KZQConfigManagerErrorDomain", 1, why},
                                          "Configuration update failed", completion);
                    } else {
                        self->setCurrentConfig(parsed.value);
                        self->parseConfigFromDict(parsed.value, completion);
                    }
                }
            }
            self->finish(id);
        },
        answerQueue());
    {
        std::lock_guard lock(mutex_);
        if (active_ && active_->id == id) {
            active_->task = task;
        }
    }
    // A transport that never answers must not hold up the next refresh.
    answerQueue()->asyncAfter(timeout + 1.0, [weak, id, completion] {
        if (auto self = weak.lock()) {
            self->abandon(id, completion);
        }
    });
}

bool KZQConfigManager::claim(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (!active_ || active_->id != id || active_->claimed) {
        return false;
    }
    active_->claimed = true;
    return true;
}

void KZQConfigManager::finish(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (active_ && active_->id == id) {
        active_.reset();
    }
}

void KZQConfigManager::abandon(std::uint64_t id, const Completion& completion) {
    std::uint64_t task = 0;
    {
        std::lock_guard lock(mutex_);
        if (!active_ || active_->id != id || active_->claimed) {
            return;
        }
        active_->claimed = true;
        task = active_->task;
    }
    transport()->cancel(task);
    handleError(KZQError{KZQURLErrorDomain, platform::HttpError::timedOut, "The request timed out."},
                "Config file failed", completion);
    finish(id);
}

bool KZQConfigManager::requestInProgress() const {
    std::lock_guard lock(mutex_);
    return active_.has_value();
}

void KZQConfigManager::handleError(const KZQError& error, const std::string& message, const Completion& completion) {
    KZQLLogE(message + ": " + error.description + " (" + error.domain + " " + std::to_string(error.code) + ")");
    {
        std::lock_guard lock(mutex_);
        configs_.clear();
    }
    setCurrentConfig(std::nullopt);
    if (completion) {
        completion(false, error.description);
        announce(false, error);
    }
}

// ---- Applying

void KZQConfigManager::parseConfigFromDict(const nlohmann::json& document, const Completion& completion) {
    std::map<KZQDataType, std::shared_ptr<const KZQDataTypeConfiguration>> configs;
    const KZQEndpointPolicy policy = endpointPolicy();
    for (const auto& section : kSections) {
        auto it = document.find(section.name);
        if (it == document.end() || !it->is_object()) {
            continue;
        }
        auto config = std::make_shared<KZQDataTypeConfiguration>(section.type, &document);
        const auto& endpoint = config->collectionEndpoint();
        if (!endpoint) {
            KZQLLogW(kzqDataTypeToString(section.type) + ": no collection endpoint; the type stays disabled.");
            continue;
        }
        if (auto refusal = policy.refusal(*endpoint)) {
            KZQLLogW(kzqDataTypeToString(section.type) + ": collection endpoint refused (" + *refusal +
                     "); the type stays disabled.");
            continue;
        }
        configs[section.type] = std::move(config);
    }
    {
        std::lock_guard lock(mutex_);
        configs_ = std::move(configs);
    }
    KZQLLogD("Configuration updated successfully:\n" + currentConfigPrettyPrintedWithOffset("  "));
    if (completion) {
        completion(true, std::nullopt);
    }
    announce(true, std::nullopt);
}

void KZQConfigManager::announce(bool success, const std::optional<KZQError>& error) {
    for (const auto& observer : observers_.snapshot()) {
        (*observer)(success);
    }
    platform::Notification notification{success ? KZQConfigManagerSuccessNotification
                                                : KZQConfigManagerErrorNotification};
    if (error) {
        notification.userInfo[KZQConfigManagerErrorNotificationErrorKey] = error->toJson();
    }
    notification.object = weak_from_this().lock();
    platform::NotificationCenter::defaultCenter()->post(notification);
}

KZQConfigManager::Token KZQConfigManager::addObserver(Observer observer) {
    return observers_.add(std::move(observer));
}

void KZQConfigManager::removeObserver(Token token) {
    observers_.remove(token);
}

// ---- Reading

std::shared_ptr<const KZQDataTypeConfiguration> KZQConfigManager::configForDataType(KZQDataType type) const {
    std::lock_guard lock(mutex_);
    auto it = configs_.find(type);
    return it == configs_.end() ? nullptr : it->second;
}

std::optional<std::string> KZQConfigManager::configURL() const {
    auto base = platform::UserDefaults::standard()->stringForKey(kBaseURLKey);
    if (!base || base->empty()) {
        return std::nullopt;
    }
    return *base + kDocumentPath;
}

std::string KZQConfigManager::currentConfigPrettyPrintedWithOffset(const std::string& prefix) const {
    std::string text = prefix + "Current config:\n" + prefix + "prioritiesURL: " + prioritiesEndpoint().value_or("");
    for (const auto& section : kSections) {
        auto config = configForDataType(section.type);
        text += "\n" + (config ? config->toStringWithOffset(prefix)
                               : prefix + kzqDataTypeToString(section.type) + ": disabled\n");
    }
    return text;
}

std::optional<nlohmann::json> KZQConfigManager::currentConfig() const {
    std::lock_guard lock(mutex_);
    if (!current_) {
        return std::nullopt;
    }
    return *current_;
}

void KZQConfigManager::setCurrentConfig(const std::optional<nlohmann::json>& document) {
    {
        std::lock_guard lock(mutex_);
        current_ = document ? std::make_shared<const nlohmann::json>(*document) : nullptr;
    }
    if (document) {
        userDefaults_->setString(KZQConfigManagerLastConfigUserDefaultsKey, document->dump());
    } else {
        userDefaults_->removeObject(KZQConfigManagerLastConfigUserDefaultsKey);
    }
}

std::optional<std::string> KZQConfigManager::prioritiesEndpoint() const {
    std::lock_guard lock(mutex_);
    return prioritiesEndpoint_;
}

void KZQConfigManager::setPrioritiesEndpoint(std::optional<std::string> endpoint) {
    std::lock_guard lock(mutex_);
    prioritiesEndpoint_ = std::move(endpoint);
}

std::string KZQConfigManager::appIdentifier() const {
    {
        std::lock_guard lock(mutex_);
        if (appIdentifier_ && !appIdentifier_->empty()) {
            return *appIdentifier_;
        }
    }
    auto info = platform::DeviceInfo::current().infoDictionary;
    auto it = info.find("CFBundleIdentifier");
    return it == info.end() ? std::string() : it->second;
}

void KZQConfigManager::setAppIdentifier(std::optional<std::string> identifier) {
    std::lock_guard lock(mutex_);
    appIdentifier_ = std::move(identifier);
}

std::optional<std::string> KZQConfigManager::appSubscriberId() const {
    std::lock_guard lock(mutex_);
    return appSubscriberId_;
}

void KZQConfigManager::setAppSubscriberId(std::optional<std::string> subscriberId) {
    std::lock_guard lock(mutex_);
    appSubscriberId_ = std::move(subscriberId);
}

KZQEndpointPolicy KZQConfigManager::endpointPolicy() const {
    std::lock_guard lock(mutex_);
    return policy_;
}

void KZQConfigManager::setEndpointPolicy(KZQEndpointPolicy policy) {
    std::lock_guard lock(mutex_);
    policy_ = std::move(policy);
}

double KZQConfigManager::requestTimeout() const {
    std::lock_guard lock(mutex_);
    return timeout_;
}

void KZQConfigManager::setRequestTimeout(double seconds) {
    std::lock_guard lock(mutex_);
    timeout_ = seconds;
}

} // namespace kzq
