#include "Rizirara/Data/Support/ContactUs/ContactUsRepositoryImpl.hpp"

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Support/ContactUs/ContactUsDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::CacheNames;

ContactUsRepositoryImpl::ContactUsRepositoryImpl()
    : ContactUsRepositoryImpl(std::make_shared<ContactUsDataStoreNetwork>()) {}

ContactUsRepositoryImpl::ContactUsRepositoryImpl(std::shared_ptr<ContactUsDataStore> contactUsDataStore)
    : contactUsDataStore(std::move(contactUsDataStore)) {}

std::shared_ptr<CallbackReasonsEntity> ContactUsRepositoryImpl::getCachedCallbackReasons(const std::string& language,
                                                                                         bool getExpiredContent) {
    auto body = GatewayCache::loadContentDocument(CacheNames::callbackReasons, language, getExpiredContent);
    return body ? CallbackReasonsEntity::parse(*body) : nullptr;
}

void ContactUsRepositoryImpl::getReasons(const std::string& language, ReasonsBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    if (auto fresh = getCachedCallbackReasons(language, false)) {
        if (success) success(fresh);
        return;
    }
    runThroughStatusBlock(showStatusBlock, [store = contactUsDataStore, language, success, failure] {
        store->getReasons(
            language,
            [language, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
                if (response) GatewayCache::saveContentDocument(CacheNames::callbackReasons, language, *response);
                auto reasons = CallbackReasonsEntity::parse(response ? response->data : std::string());
                if (!reasons) {
                    if (failure) failure(RepositoryErrors::internal());
                    return;
                }
                if (success) success(reasons);
            },
            [language, success, failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (auto stale = getCachedCallbackReasons(language, true)) {
                    if (success) success(stale);
                    return;
                }
                if (failure) failure(RepositoryErrors::gateway(error));
            });
    });
}

void ContactUsRepositoryImpl::isEarlyLifeUser(BoolBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    GatewayWrite::run(
        [store = contactUsDataStore](auto sent, auto failed) { store->isEarlyLifeUser(std::move(sent), std::move(failed)); },
        [success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
            auto json = veltro::BaseEntity::parseJSON(response ? response->data : std::string());
            bool listOfObjects = json && json->is_array();
            if (listOfObjects) {
                for (const auto& element : *json) listOfObjects = listOfObjects && element.is_object();
            }
            if (!listOfObjects) {
                RepositoryErrors::logUndecodable("isEarlyLifeUser(_:failure:showStatusBlock:)");
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            // An empty list has no first user and so no flag.
            if (json->empty() || !(*json)[0].contains("earlyLifeUser") || !(*json)[0]["earlyLifeUser"].is_boolean()) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            if (success) success((*json)[0]["earlyLifeUser"].get<bool>());
        },
        failure, showStatusBlock);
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

ContactUsInteractor::ContactUsInteractor() : ContactUsInteractor(std::make_shared<ContactUsRepositoryImpl>()) {}

ContactUsInteractor::ContactUsInteractor(std::shared_ptr<ContactUsRepository> contactUsRepository)
    : contactUsRepository(std::move(contactUsRepository)) {}

void ContactUsInteractor::isEarlyLifeUser(ContactUsRepository::BoolBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    kept->isEarlyLifeUser([kept, success](bool value) { if (success) success(value); }, std::move(failure),
                          std::move(showStatusBlock));
}

void ContactUsInteractor::getPTN(ContactUsRepository::TextBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    kept->getPTN([kept, success](std::string ptn) { if (success) success(std::move(ptn)); }, std::move(failure),
                 std::move(showStatusBlock));
}

void ContactUsInteractor::submitCallback(const std::string& ptn, const std::string& intent,
                                         std::optional<std::string> callbackNumber,
                                         ContactUsRepository::BoolBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    kept->submitCallback(ptn, intent, std::move(callbackNumber),
                         [kept, success](bool value) { if (success) success(value); }, std::move(failure),
                         std::move(showStatusBlock));
}

void ContactUsInteractor::getReasons(ContactUsRepository::ReasonsBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    kept->getReasons(veltro::VeltroCommonUtils::getDeviceLocale(),
                     [kept, success](auto reasons) { if (success) success(reasons); }, std::move(failure),
                     std::move(showStatusBlock));
}

} // namespace rizirara
