#include "Rizirara/Data/Care/CareContentRepositoryImpl.hpp"

#include <type_traits>
#include <utility>
#include <vector>

#include "Rizirara/Data/Care/CareContentDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

namespace {

using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;

// A content-server document filed under `language`, the language its request
// is made in; without one, under the language the data store asks in when the
// work sends.
template <typename T>
CachedGatewayRead<std::shared_ptr<T>> contentRead(veltro::CacheNames name, std::string keySuffix,
                                                  std::optional<std::string> language, bool servesExpired, Send send) {
    CachedGatewayRead<std::shared_ptr<T>> read;
    read.name = name;
    read.keySuffix = std::move(keySuffix);
    read.kind = veltro::ApiType::AEM;
    read.language = std::move(language);
    read.servesExpired = servesExpired;
    read.undecodableLog.reset();
    read.requiresSession = false;
    read.send = std::move(send);
    if constexpr (std::is_constructible_v<T, const veltro::Decoder&>) {
        read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<T>> {
            if (auto record = veltro::BaseEntity::parse<T>(body)) return record;
            return std::nullopt;
        };
    }
    return read;
}

} // namespace

CareContentRepositoryImpl::CareContentRepositoryImpl()
    : CareContentRepositoryImpl(std::make_shared<CareContentDataStoreNetwork>()) {}

CareContentRepositoryImpl::CareContentRepositoryImpl(std::shared_ptr<CareContentDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void CareContentRepositoryImpl::getCampaignContent(CampaignContentBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    auto read = contentRead<CampaignContentEntity>(
        veltro::CacheNames::campaign, "", std::nullopt, true,
        [store = dataStore](auto sent, auto failed) { store->getCampaignContent(std::move(sent), std::move(failed)); });
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void CareContentRepositoryImpl::getIssues(IssuesBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) {
    const auto language = veltro::VeltroCommonUtils::getDeviceLocale();
    auto read = contentRead<ZidizadeContentEntity>(
        veltro::CacheNames::zidizadeIssues, language, language, true,
        [store = dataStore, language](auto sent, auto failed) {
            store->getIssues(language, std::move(sent), std::move(failed));
        });
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void CareContentRepositoryImpl::getCareContent(CareContentBlock success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    auto read = contentRead<CareContentEntity>(
        veltro::CacheNames::careContent, "", std::nullopt, false,
        [store = dataStore](auto sent, auto failed) { store->getCareContent(std::move(sent), std::move(failed)); });
    read.undecodableLog = std::string("Could not create entity");
    read.function = "getCareContent(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<CareContentEntity>> {
        if (auto record = CareContentEntity::parse(body)) return record;
        return std::nullopt;
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void CareContentRepositoryImpl::getATSTExclusions(ATSTExclusionsBlock success, FailureBlock failure,
                                                  ShowStatusBlock showStatusBlock) {
    const auto language = veltro::VeltroCommonUtils::getDeviceLocale();
    auto read = contentRead<ATSTExclusionsEntity>(
        veltro::CacheNames::ATSTexclusions, "", language, true,
        [store = dataStore](auto sent, auto failed) { store->getATSTExclusions(std::move(sent), std::move(failed)); });
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<ATSTExclusionsEntity>> {
        auto lists = veltro::BaseEntity::parse<std::vector<std::shared_ptr<ATSTExclusionsEntity>>>(body);
        if (!lists || lists->empty() || !lists->front()) return std::nullopt;
        return lists->front();
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
