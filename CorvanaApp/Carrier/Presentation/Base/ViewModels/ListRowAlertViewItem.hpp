#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>

namespace veltro {

// An inline alert row, drawn as the kit's alert banner.
class ListRowAlertViewItem : public veltroui::ListRowItem {
public:
    explicit ListRowAlertViewItem(Params params);
    static std::shared_ptr<ListRowAlertViewItem> make(Params params) {
        return std::make_shared<ListRowAlertViewItem>(std::move(params));
    }

    // The fixed height of every alert row: the kit's banner height.
    static double cellHt();
};

} // namespace veltro
