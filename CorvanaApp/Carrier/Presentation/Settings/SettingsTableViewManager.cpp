#include "CorvanaApp/Carrier/Presentation/Settings/SettingsTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltro {

void SettingsTableViewManager::styleCell(veltroui::ListRowTableViewCell& cell,
                                         const std::shared_ptr<veltroui::ListRowItem>& item) {
    ListRowTableViewManager::styleCell(cell, item);
    if (!item) return;
    if (item->action == rizirara::Action::SELF) {
        cell.setSelectionStyle(platform::TableViewCell::SelectionStyle::none);
        cell.setUserInteractionEnabled(false);
    }
    if (item->actionURI == std::string(SettingsPresenterImpl::kAboutInfo)) cell.setUserInteractionEnabled(true);
}

} // namespace veltro
