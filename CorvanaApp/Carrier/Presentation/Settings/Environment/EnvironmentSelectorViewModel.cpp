#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewModel.hpp"

#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

EnvironmentSelectorViewModel::EnvironmentSelectorViewModel() {
    auto environment = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    if (!environment) return;
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    for (const auto& link : environment->apiList) {
        const std::string kind(rawValue(link.apiType));
        items.push_back(veltroui::ListRowItem::make(
            {.id = kind,
             .title = kind,
             .subTitle = link.baseUrl,
             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_02.identifier,
             .style = veltroui::ListRowStyle::style1}));
    }
    // The button speaks the desktop's language, as the page's title and the
    // Settings row that opens it do; the links above are the servers' own.
    items.push_back(veltroui::ListRowButtonItem::make(
        {.id = kChangeEnvironmentId,
         .title = getLocalizedString("Settings.Environment.Change"),
         .action = rizirara::Action::SELF,
         .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier}));
    listRowSections.emplace_back(environment->label, std::move(items));
}

} // namespace veltro
