/*
 * Copies a server action-list row field by field into a list-row item, fixing the cell template
 * and the style itself so that the rows made here share one look.
 */
#include "CorvanaApp/Veltro/Presentation/Account/ActionListItemConversion.hpp"

#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

// The identifier and style do not depend on `item`; the other fields are passed on without checks
// or defaults. The designated initializers have to keep the order in which the target declares its
// members, so a new field must be inserted at its matching place.
std::shared_ptr<veltroui::ListRowItem> createActionListItem(const rizirara::ActionListItem& item) {
    return veltroui::ListRowItem::make({.id = item.id,
                                        .title = item.itemTitle,
                                        .subTitle = item.itemText,
                                        .imageName = item.itemImage,
                                        .action = item.itemAction,
                                        .actionURI = item.itemActionUri,
                                        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier,
                                        .style = veltroui::listRowStyleAtPosition(3),
                                        .extra = item.itemActionUriExtra,
                                        .type = item.itemType,
                                        .rolesAllowed = item.userRoles,
                                        .analyticsId = item.analyticsId,
                                        .minAppVersion = item.minAppVersion});
}

} // namespace veltro
