#include "Rizirara/Data/ReportAnIssue/IssueConfirmation/IssueConfirmationDataStoreLocal.hpp"

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace rizirara {

namespace {

struct Row {
    const char* id;
    veltro::WebViewEndPoint (*page)();
    const char* titleKey;
    const char* icon;
};

constexpr Row kRows[] = {
    {"Connectivity", &veltro::WebViewEndPoint::supportConnectivity, "Support.Connectivity", "icon-connectivity"},
    {"Device", &veltro::WebViewEndPoint::supportDevice, "Support.Device", "icon-device"},
    {"International", &veltro::WebViewEndPoint::supportInternational, "Support.International",
     "icon-international"},
};

} // namespace

std::string IssueConfirmationDataStoreLocal::rowsDocument() {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Row& row : kRows) {
        rows.push_back({
            {"id", row.id},
            {"actionType", "webview"},
            {"actionUri", row.page().endpointString()},
            {"actionUriExtra", ""},
            {"title", veltro::getLocalizedString(row.titleKey)},
            {"icon", row.icon},
            {"analyticsId", ""},
        });
    }
    // Configured paths and translations are outside text: never let one
    // malformed character stop the rows from being written.
    return rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void IssueConfirmationDataStoreLocal::getExtraSelfHelp(ItemsBlock success,
                                                       veltro::ConnectionManager::FailureBlock) {
    std::vector<std::shared_ptr<ActionListItem>> items;
    if (auto decoded = veltro::BaseEntity::parse<std::vector<std::shared_ptr<ActionListItem>>>(rowsDocument())) {
        items = std::move(*decoded);
    } else {
        // Writing the rows cannot fail here, so the one road to an empty list
        // is rows the item reader refuses: that is logged, so that a broken
        // row shows in QA rather than only as a missing section.
        RepositoryErrors::logUndecodable("getExtraSelfHelp(_:failure:)");
    }
    if (success) success(std::move(items));
}

} // namespace rizirara
