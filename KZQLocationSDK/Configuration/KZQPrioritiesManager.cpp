#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"

#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Support/KZQError.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/URLSchemeProbe.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"

namespace kzq {
namespace {

// A priorities file is a few kilobytes; an answer beyond this is none.
constexpr std::size_t kMaximumPrioritiesBytes = 1024 * 1024;

constexpr const char* kProbeHost = "probe";

std::string trimmed(const std::string& line) {
    const char* blanks = " \t\r\n\f\v";
    auto first = line.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

std::string joined(const std::vector<std::string>& schemes) {
    std::string text = "(";
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        text += (i == 0 ? "" : ", ") + schemes[i];
    }
    return text + ")";
}

} // namespace

std::shared_ptr<KZQPrioritiesManager> KZQPrioritiesManager::make(std::shared_ptr<KZQConfigManager> configManager,
                                                                 std::shared_ptr<platform::UserDefaults> userDefaults,
                                                                 std::shared_ptr<platform::HttpTransport> transport,
                                                                 std::shared_ptr<platform::URLSchemeProbe> probe) {
    return std::make_shared<KZQPrioritiesManager>(
        Passkey{}, configManager ? std::move(configManager) : KZQConfigManager::sharedInstance(),
        userDefaults ? std::move(userDefaults) : platform::UserDefaults::standard(), std::move(transport),
        std::move(probe));
}

KZQPrioritiesManager::KZQPrioritiesManager(Passkey, std::shared_ptr<KZQConfigManager> configManager,
                                           std::shared_ptr<platform::UserDefaults> userDefaults,
                                           std::shared_ptr<platform::HttpTransport> transport,
                                           std::shared_ptr<platform::URLSchemeProbe> probe)
    : userDefaults_(std::move(userDefaults)),
      transport_(std::move(transport)),
      probe_(std::move(probe)),
      configManager_(std::move(configManager)) {}

std::shared_ptr<platform::HttpTransport> KZQPrioritiesManager::transport() const {
    return transport_ ? transport_ : platform::HttpTransport::shared();
}

std::shared_ptr<platform::URLSchemeProbe> KZQPrioritiesManager::probe() const {
    return probe_ ? probe_ : platform::URLSchemeProbe::shared();
}

void KZQPrioritiesManager::updatePrioritiesListWithCompletion(Completion completion) {
    auto endpoint = configManager()->prioritiesEndpoint();
    auto url = endpoint ? veltro::HttpURL::parse(*endpoint) : std::nullopt;
    // Only an http or https link is fetched: any other (a file on this
    // device, a bare name) counts as no link, with the same clearing.
    if (!url || !url->isWebURL()) {
        const std::string reason = "priorities URL not present.";
        cleanPriorities(reason);
        if (completion) {
            completion(std::nullopt, reason);
        }
        return;
    }
    const std::string address = url->absoluteString();
    KZQLLogD("Priorities: updating the priorities file using URL: " + address);
    platform::HttpRequest request;
    request.method = "GET";
    request.url = address;
    request.timeoutSeconds = kRequestTimeout;
    request.maximumBodyBytes = kMaximumPrioritiesBytes;
    std::weak_ptr<KZQPrioritiesManager> weak = weak_from_this();
    transport()->send(
        std::move(request),
        [weak, address, completion](platform::HttpResult result) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            std::optional<KZQError> error;
            if (auto* failure = std::get_if<platform::HttpError>(&result)) {
                error = KZQError::fromHttpError(*failure);
            } else if (const auto& answer = std::get<platform::HttpResponse>(result);
                       answer.status < 200 || answer.status > 299) {
                // An error page is not a list of schemes.
                error = KZQError::httpStatus(answer.status);
            }
            if (error) {
                self->cleanPriorities("error while requesting the priorities file from URL " + address + ": " +
                                      error->description + " (" + std::to_string(error->code) + ")");
                if (completion) {
                    completion(std::nullopt, error->description);
                }
                return;
            }
            auto schemes = self->parseHigherPrioritySchemesFromData(std::get<platform::HttpResponse>(result).body);
            self->setHigherPriorityUrlSchemes(schemes);
            KZQLLogD("Priorities: higher priority schemes: " + joined(schemes));
            if (completion) {
                completion(schemes, std::nullopt);
            }
        },
        platform::DispatchQueue::global(platform::QualityOfService::utility));
}

bool KZQPrioritiesManager::areHigherPriorityAppsInstalled() const {
    auto schemes = higherPriorityUrlSchemes();
    if (!schemes) {
        return false;
    }
    auto prober = probe();
    for (const auto& scheme : *schemes) {
        if (prober->canOpenURL(scheme + "://" + kProbeHost)) {
            KZQLLogD("Priorities: app is installed for URL scheme: " + scheme);
            return true;
        }
    }
    return false;
}

void KZQPrioritiesManager::cleanPriorities(const std::string& reason) {
    KZQLLog("Priorities: clear priorities: " + reason);
    setHigherPriorityUrlSchemes(std::nullopt);
}

std::vector<std::string> KZQPrioritiesManager::parseHigherPrioritySchemesFromData(const std::string& data) const {
    const auto own = urlSchemesThisAppCanOpen();
    const auto queryable = urlSchemesThisAppCanRequest();
    std::vector<std::string> schemes;
    // A file that is not UTF-8 text has no lines to read.
    if (!platform::Unicode::isValidUTF8(data)) {
        return schemes;
    }
    std::size_t start = 0;
    while (start <= data.size()) {
        auto end = data.find('\n', start);
        if (end == std::string::npos) {
            end = data.size();
        }
        const std::string line = trimmed(data.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (own.count(line) != 0) {
            break;
        }
        if (queryable.count(line) != 0) {
            schemes.push_back(line);
        } else {
            KZQLLogW("Priorities: please, add '" + line +
                     "' to your info.plist file under the LSApplicationQueriesSchemes key.");
        }
    }
    return schemes;
}

std::set<std::string> KZQPrioritiesManager::urlSchemesThisAppCanOpen() const {
    return probe()->ownSchemes();
}

std::set<std::string> KZQPrioritiesManager::urlSchemesThisAppCanRequest() const {
    return probe()->queryableSchemes();
}

std::optional<std::vector<std::string>> KZQPrioritiesManager::higherPriorityUrlSchemes() const {
    std::lock_guard lock(mutex_);
    if (!schemes_) {
        if (auto saved = userDefaults_->arrayForKey(kSavedSchemesKey)) {
            std::vector<std::string> schemes;
            for (const auto& entry : *saved) {
                if (const auto* scheme = entry.asString()) {
                    schemes.push_back(*scheme);
                }
            }
            schemes_ = std::move(schemes);
        }
    }
    return schemes_;
}

void KZQPrioritiesManager::setHigherPriorityUrlSchemes(std::optional<std::vector<std::string>> schemes) {
    std::lock_guard lock(mutex_);
    schemes_ = schemes;
    if (!schemes) {
        userDefaults_->removeObject(kSavedSchemesKey);
    } else {
        platform::PropertyArray saved;
        for (const auto& scheme : *schemes) {
            saved.push_back(platform::PropertyValue(scheme));
        }
        userDefaults_->set(kSavedSchemesKey, platform::PropertyValue(std::move(saved)));
    }
    // Written at once: the list is set on the download's thread, and the
    // store's own write would wait for the main queue's next turn, which a
    // process ending first never reaches.
    userDefaults_->synchronize();
}

std::shared_ptr<KZQConfigManager> KZQPrioritiesManager::configManager() const {
    std::lock_guard lock(mutex_);
    return configManager_;
}

void KZQPrioritiesManager::setConfigManager(std::shared_ptr<KZQConfigManager> configManager) {
    std::lock_guard lock(mutex_);
    configManager_ = configManager ? std::move(configManager) : KZQConfigManager::sharedInstance();
}

} // namespace kzq
