#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace veltro {

// The shopping intent's table: the two title labels of every line row in the
// cell title font, medium weight; other cells keep their look.
class ShoppingIntentTableViewManager : public ListRowTableViewManager {
public:
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>& item) override;
};

} // namespace veltro
