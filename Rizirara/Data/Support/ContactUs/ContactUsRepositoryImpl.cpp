#include "Rizirara/Data/Support/ContactUs/ContactUsRepositoryImpl.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Support/ContactUs/ContactUsDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

using veltro::CacheNames;

ContactUsRepositoryImpl::ContactUsRepositoryImpl()
    : ContactUsRepositoryImpl(std::make_shared<ContactUsDataStoreNetwork>()) {}

ContactUsRepositoryImpl::ContactUsRepositoryImpl(std::shared_ptr<ContactUsDataStore> contactUsDataStore)
    : contactUsDataStore(std::move(contactUsDataStore)) {}

void ContactUsRepositoryImpl::getReasons(const std::string& language, ReasonsBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    // One copy per language, kept for the content-server lifetime. Only an
    // answer that reads replaces it, so the copy read before answers an
    // unreadable answer or a failed download, expired or not: storing the
    // unreadable answer first would throw the last good list away and leave
    // the call-back screen without reasons until a good download came.
    // The cache look (a fresh copy first, any copy after a failure) is the
    // shared read's own, as for every cached read of the domain.
    CachedGatewayRead<std::shared_ptr<CallbackReasonsEntity>> read;
    read.name = CacheNames::callbackReasons;
    read.keySuffix = language;
    read.kind = veltro::ApiType::AEM;
    read.language = language;
    read.expiredOnFailure = true;
    read.keepsExpired = true;
    read.requiresSession = false;
    read.function = "getReasons(_:success:failure:showStatusBlock:)";
    read.undecodableLog = std::nullopt;
    read.undecodableError = veltro::ErrorConstants::error_INTERNAL;
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<CallbackReasonsEntity>> {
        if (auto reasons = CallbackReasonsEntity::parse(body)) return reasons;
        return std::nullopt;
    };
    read.send = [store = contactUsDataStore, language](veltro::ConnectionManager::SuccessBlock sent,
                                                       veltro::ConnectionManager::FailureBlock failed) {
        store->getReasons(language, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

// No screen asks this today: the call-back screen loads only the line's number
// and the reasons. It is kept for the support screens that single out a new
// customer, and asks the gateway every time.
void ContactUsRepositoryImpl::isEarlyLifeUser(BoolBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    GatewayWrite::run(
        [store = contactUsDataStore](auto sent, auto failed) { store->isEarlyLifeUser(std::move(sent), std::move(failed)); },
        [success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
            auto users = getJSONDict(response ? response->data : std::string());
            if (!users) {
                RepositoryErrors::logUndecodable("isEarlyLifeUser(_:failure:showStatusBlock:)");
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            // An empty list has no first user and so no flag.
            if (users->empty() || !users->front().contains("earlyLifeUser") ||
                !users->front()["earlyLifeUser"].is_boolean()) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            if (success) success(users->front()["earlyLifeUser"].get<bool>());
        },
        failure, showStatusBlock);
}

std::optional<std::vector<nlohmann::json>> ContactUsRepositoryImpl::getJSONDict(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<nlohmann::json> objects;
    objects.reserve(json->size());
    for (auto& element : *json) {
        if (!element.is_object()) return std::nullopt;
        objects.push_back(std::move(element));
    }
    return objects;
}

void ContactUsRepositoryImpl::getPTN(TextBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    contactUsDataStore->getPTN(std::move(success), std::move(failure), std::move(showStatusBlock));
}

void ContactUsRepositoryImpl::submitCallback(const std::string& ptn, const std::string& intent,
                                             std::optional<std::string> callbackNumber, BoolBlock success,
                                             FailureBlock failure, ShowStatusBlock showStatusBlock) {
    contactUsDataStore->submitCallback(
        ptn, intent, std::move(callbackNumber), std::move(success),
        [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(RepositoryErrors::gateway(error));
        },
        std::move(showStatusBlock));
}

} // namespace rizirara
