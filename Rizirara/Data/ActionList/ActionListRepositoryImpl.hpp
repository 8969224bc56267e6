#pragma once

#include "Rizirara/Domain/ActionList/ActionListRepository.hpp"

namespace rizirara {

// The document of the device's language from the disk cache ("actionLists",
// content-server lifetime, kept apart by language), else from the content
// server for this application version, device model and system version. When
// a refresh fails or does not decode, a stored document is served even when it
// has expired. Stateless. The cache read of the document is
// CachedGatewayRead's, the one cache road every
// repository shares, so it is not written here again.
class ActionListRepositoryImpl : public ActionListRepository {
public:
    ActionListRepositoryImpl() = default;

    void getActionList(ActionListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
