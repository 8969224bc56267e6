#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"

#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

std::shared_ptr<veltroui::ListRowItem> ActionListItemRow::createActionListItem(const rizirara::ActionListItem& item) {
    auto row = createActionListItemWithoutSubTitle(item);
    row->subTitle = item.itemText;
    return row;
}

std::shared_ptr<veltroui::ListRowItem> ActionListItemRow::createActionListItemWithoutSubTitle(
    const rizirara::ActionListItem& item) {
    veltroui::ListRowItem::Params params;
    params.id = item.id;
    params.title = item.itemTitle;
    params.imageName = item.itemImage;
    params.action = item.itemAction;
    params.actionURI = item.itemActionUri;
    params.extra = item.itemActionUriExtra;
    params.type = item.itemType;
    params.rolesAllowed = item.userRoles;
    params.analyticsId = item.analyticsId;
    params.minAppVersion = item.minAppVersion;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier;
    params.style = veltroui::ListRowStyle::style3;
    return veltroui::ListRowItem::make(std::move(params));
}

} // namespace veltro
