/*
 * Fetches the action-list document through the shared cached read. The device values are collected
 * first, then the read is filled in with its cache settings and closures, and run comes last
 * because it works from those fields.
 */
#include "Rizirara/Data/ActionList/ActionListRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/ActionList/ActionListDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

namespace {

// The campaign sent with each request; callers can't choose another.
constexpr const char* kCampaignId = "all";

} // namespace

void ActionListRepositoryImpl::getActionList(ActionListBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    using Utils = veltro::VeltroCommonUtils;
    // One value serves both the cache entry and the request, so a document isn't filed under a
    // language it wasn't asked for.
    const std::string language = Utils::getDeviceLocale();
    const std::string appVersion = Utils::getApplicationVersion();
    const std::string deviceModel = Utils::getAemDeviceModel();
    const std::string osVersion = Utils::getOSVersion();

    CachedGatewayRead<std::shared_ptr<ActionListEntity>> read;
    read.name = veltro::CacheNames::actionLists;
    // No suffix is needed, as the language set below separates the entries; the other device
    // values go only into the request.
    read.keySuffix = "";
    read.kind = veltro::ApiType::AEM;
    read.language = language;
    read.expiredOnFailure = true;
    read.requiresSession = false;
    // The document is only read once decoded (every screen takes its tabs'
    // rows from it), so the screens share the record of unchanged bytes.
    read.sharesDecodedValue = true;
    read.function = "getActionList(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<ActionListEntity>> {
        if (auto list = veltro::BaseEntity::parse<ActionListEntity>(body)) return list;
        return std::nullopt;
    };
    read.send = [language, appVersion, deviceModel, osVersion](veltro::ConnectionManager::SuccessBlock sent,
                                                                veltro::ConnectionManager::FailureBlock failed) {
        // The data store is made only when the read calls this closure.
        std::make_shared<ActionListDataStoreNetwork>()->getActionList(language, appVersion, deviceModel, osVersion,
                                                                      kCampaignId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
