#include "Rizirara/Data/ActionList/ActionListDataStoreNetwork.hpp"

#include <utility>

#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

void ActionListDataStoreNetwork::getActionList(const std::string& language, const std::string& appVersion,
                                               const std::string& deviceModel, const std::string& osVersion,
                                               const std::string& campaignId,
                                               veltro::ConnectionManager::SuccessBlock success,
                                               veltro::ConnectionManager::FailureBlock failure) {
    auto request = createActionListRequest(language, appVersion, deviceModel, osVersion, campaignId);
    veltro::showDebugMessage("aem-url=" + request->requestURL);
    // Through the content server's manager, so with its 30-second time-out
    // rather than the base manager's 45: the rows are one more page of that
    // server, and every page of it is bounded alike.
    std::make_shared<veltro::AemConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                  std::move(failure));
}

std::shared_ptr<veltro::ConnectionRequest> ActionListDataStoreNetwork::createActionListRequest(
    const std::string& language, const std::string& appVersion, const std::string& deviceModel,
    const std::string& osVersion, const std::string& campaignId) {
    const auto endpoint = veltro::AemEndPoint::actionStrings(language, appVersion, deviceModel, osVersion, campaignId);
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace rizirara
