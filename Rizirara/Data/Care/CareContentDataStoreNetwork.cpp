#include "Rizirara/Data/Care/CareContentDataStoreNetwork.hpp"

#include <memory>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

namespace {

void get(const veltro::AemEndPoint& endpoint, CareContentDataStore::SuccessBlock success,
         CareContentDataStore::FailureBlock failure) {
    std::make_shared<veltro::AemConnectionManager>()->sendRequest(
        veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), std::move(success),
        std::move(failure));
}

} // namespace

void CareContentDataStoreNetwork::getIssues(const std::string& language, SuccessBlock success, FailureBlock failure) {
    get(veltro::AemEndPoint::zidizadeIssueTypes(language), std::move(success), std::move(failure));
}

void CareContentDataStoreNetwork::getCareContent(SuccessBlock success, FailureBlock failure) {
    get(veltro::AemEndPoint::careContent(veltro::VeltroCommonUtils::getDeviceLocale()), std::move(success),
        std::move(failure));
}

void CareContentDataStoreNetwork::getCampaignContent(SuccessBlock success, FailureBlock failure) {
    get(veltro::AemEndPoint::CampaignContent(veltro::VeltroCommonUtils::getDeviceLocale()), std::move(success),
        std::move(failure));
}

void CareContentDataStoreNetwork::getATSTExclusions(SuccessBlock success, FailureBlock failure) {
    get(veltro::AemEndPoint::ATSTExclusions(), std::move(success), std::move(failure));
}

} // namespace rizirara
