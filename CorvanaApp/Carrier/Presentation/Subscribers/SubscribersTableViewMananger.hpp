#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace veltro {

// The line switcher's table: the current line carries a checkmark.
class SubscribersTableViewMananger : public ListRowTableViewManager {
public:
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>& item) override;
};

} // namespace veltro
