#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace veltroui {
class CarrierAlertView;
}

namespace veltro {

// The row of a ListRowAlertViewItem: the kit's alert banner with the item's
// texts and icon, on the item's colour (white without one). A reused cell
// shows only the banner of its latest row.
class ListRowAlertViewTableViewCell : public veltroui::ListRowTableViewCell {
public:
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

    std::shared_ptr<veltroui::CarrierAlertView> alertView() const { return alertView_; }

private:
    void removeAlertView();

    std::shared_ptr<veltroui::CarrierAlertView> alertView_;
};

} // namespace veltro
