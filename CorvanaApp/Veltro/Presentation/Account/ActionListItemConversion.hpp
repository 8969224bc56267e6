#pragma once

#include <memory>

namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

// The application's one conversion of a server action-list row into a row of
// the list-row kit, shown in the kit's LIST_ROW_CELL_03 in style 3.
std::shared_ptr<veltroui::ListRowItem> createActionListItem(const rizirara::ActionListItem& item);

} // namespace veltro
