#pragma once

#include <memory>

namespace rizirara {
class ActionListItem;
}

namespace veltroui {
class ListRowItem;
}

namespace veltro {

// A server-driven row as the list-row tables show it. A class of statics
// taking the row first, rather than a conversion on the server row itself:
// the row is the domain's (Rizirara), which does not depend on the
// list-row kit, so the conversion lives here in the presentation.
class ActionListItemRow {
public:
    // A new item of the row's id, texts, image, action, sign-in kind, roles,
    // analytics id and minimum version, shown in LIST_ROW_CELL_03 in style3 (a
    // row that leads on). Texts go as they are: a server's empty subtitle stays
    // an empty text.
    static std::shared_ptr<veltroui::ListRowItem> createActionListItem(const rizirara::ActionListItem& item);
    // The same row without the server's subtitle.
    static std::shared_ptr<veltroui::ListRowItem> createActionListItemWithoutSubTitle(
        const rizirara::ActionListItem& item);
};

} // namespace veltro
