#include "KZQLocationSDK/Sending/KZQSendManager.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/KZQVersion.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/DeviceInfo.hpp"

namespace kzq {

std::shared_ptr<KZQSendManager> KZQSendManager::make(std::shared_ptr<platform::HttpTransport> transport,
                                                     KZQEndpointPolicy policy) {
    return std::make_shared<KZQSendManager>(Passkey{}, std::move(transport), std::move(policy));
}

KZQSendManager::KZQSendManager(Passkey, std::shared_ptr<platform::HttpTransport> transport, KZQEndpointPolicy policy)
    : transport_(std::move(transport)), policy_(std::move(policy)) {}

std::shared_ptr<platform::HttpTransport> KZQSendManager::transport() const {
    return transport_ ? transport_ : platform::HttpTransport::shared();
}

void KZQSendManager::sendRecords(const std::vector<std::shared_ptr<KZQRecord>>& records,
                                 const KZQDataTypeConfiguration& configuration, Completion completion) {
    const auto& endpoint = configuration.collectionEndpoint();
    if (!endpoint || endpoint->empty()) {
        KZQLLogW("Send failed: endpoint not found.");
        completion(false, KZQError{KZQSendManagerErrorDomain, KZQSendManagerErrorCodeNoEndpoint, "No endpoint."});
        return;
    }
    std::optional<std::string> refusal;
    {
        std::lock_guard lock(mutex_);
        refusal = policy_.refusal(*endpoint);
    }
    if (refusal) {
        KZQLLogW("Send refused: the endpoint is not allowed (" + *refusal + ").");
        completion(false, KZQError{KZQSendManagerErrorDomain, KZQSendManagerErrorCodeEndpointNotAllowed,
                                   "The endpoint is not allowed: " + *refusal});
        return;
    }
    std::string body;
    try {
        body = requestDictWithRecords(records).dump();
    } catch (const nlohmann::json::exception& error) {
        KZQLLogW(std::string("Send failed: couldn't serialize JSON: ") + error.what());
        completion(false, KZQError{KZQSendManagerErrorDomain, 3, error.what()});
        return;
    }
    // The debug line names what is sent, not the envelope itself: the envelope
    // holds the subscriber's identifier and their locations, which a log (kept
    // on the device and read by diagnostic hosts) must not carry in clear.
    if (KZQLLogger::isDebugMode()) {
        KZQLLogD("For sending: " + std::to_string(records.size()) + " " +
                 kzqDataTypeToString(configuration.dataType()) + " records.");
    }

    platform::HttpRequest request;
    request.method = "POST";
    request.url = *endpoint;
    // The body is named as JSON, as every JSON request of the program's
    // transport is; unnamed, a server that reads a body by its type would take
    // it as the transport's default kind.
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    // The answer is a short acknowledgement.
    request.maximumBodyBytes = 64 * 1024;
    KZQLLog("Start send locations data to " + *endpoint);
    const std::size_t count = records.size();
    std::weak_ptr<KZQSendManager> weak = weak_from_this();
    transport()->send(
        std::move(request),
        [weak, count, completion = std::move(completion)](platform::HttpResult result) {
            auto self = weak.lock();
            if (auto* failure = std::get_if<platform::HttpError>(&result)) {
                if (self) {
                    self->setLastSendStatus("error");
                }
                auto error = KZQError::fromHttpError(*failure);
                KZQLLogW("Send failed: request failed: " + std::to_string(error.code) + " \u2013 " +
                         error.description);
                completion(false, error);
                return;
            }
            const auto& answer = std::get<platform::HttpResponse>(result);
            if (answer.status < 200 || answer.status > 299) {
                if (self) {
                    self->setLastSendStatus("error");
                }
                KZQLLogW("Send failed: request failed: " + std::to_string(answer.status) + " \u2013 HTTP error");
                completion(false, KZQError::httpStatus(answer.status));
                return;
            }
            if (self) {
                self->setLastSendStatus("sent " + std::to_string(count) + " records");
            }
            KZQLLog("Sent " + std::to_string(count) + " records successfully.");
            completion(true, std::nullopt);
        },
        platform::DispatchQueue::global(platform::QualityOfService::utility));
}

nlohmann::json KZQSendManager::requestDictWithRecords(const std::vector<std::shared_ptr<KZQRecord>>& records) const {
    nlohmann::json ids = {{"producerConfigVersion", kProducerConfigVersion}};
    const auto info = platform::DeviceInfo::current().infoDictionary;
    if (auto name = info.find("CFBundleName"); name != info.end()) {
        ids["producerPackageName"] = name->second;
    }
    return {
        {"producerName", kProducerName},
        {"producerVersion", sdkVersion()},
        {"platform", "iOS"},
        {"postSentTimeStamp", std::to_string(KZQFormat::wholeSeconds(platform::Clock::current()->now()))},
        {"producerIds", ids},
        {"producerEvents", producerEventsWithRecords(records)},
    };
}

nlohmann::json KZQSendManager::producerEventsWithRecords(const std::vector<std::shared_ptr<KZQRecord>>& records) const {
    nlohmann::json events = nlohmann::json::array();
    for (const auto& record : records) {
        if (record) {
            events.push_back(record->dictForSending());
        }
    }
    return events;
}

std::optional<std::string> KZQSendManager::lastSendStatus() const {
    std::lock_guard lock(mutex_);
    return lastSendStatus_;
}

void KZQSendManager::setLastSendStatus(std::optional<std::string> status) {
    std::lock_guard lock(mutex_);
    lastSendStatus_ = std::move(status);
}

void KZQSendManager::setEndpointPolicy(KZQEndpointPolicy policy) {
    std::lock_guard lock(mutex_);
    policy_ = std::move(policy);
}

} // namespace kzq
