/*
 * Declares the content-server source of the action-list document, which turns five plain values
 * into one request and keeps no state of its own.
 */
#pragma once

#include <memory>

#include "Rizirara/Data/ActionList/ActionListDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

namespace rizirara {

// GET of the document through a new content-server manager.
class ActionListDataStoreNetwork : public ActionListDataStore {
public:
    ActionListDataStoreNetwork() = default;

    // Device and language values come in as arguments rather than being looked up here, so the
    // caller can use the same language for its cache entry and for the request.
    void getActionList(const std::string& language, const std::string& appVersion, const std::string& deviceModel,
                       const std::string& osVersion, const std::string& campaignId,
                       veltro::ConnectionManager::SuccessBlock success,
                       veltro::ConnectionManager::FailureBlock failure) override;

private:
    // Only builds the request and sends nothing; static because it depends on its arguments alone.
    static std::shared_ptr<veltro::ConnectionRequest> createActionListRequest(const std::string& language,
                                                                              const std::string& appVersion,
                                                                              const std::string& deviceModel,
                                                                              const std::string& osVersion,
                                                                              const std::string& campaignId);
};

} // namespace rizirara
