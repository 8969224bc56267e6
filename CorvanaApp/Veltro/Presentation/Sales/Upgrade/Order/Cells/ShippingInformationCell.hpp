#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/AddressInformationCell.hpp"

namespace veltro {

// The shipping row of the checkout (nib "ShippingInformationCell"): shipping
// speed, recipient and address under the heading, or the incomplete notice.
// In a table it shows a ShippingInformationRowItem.
class ShippingInformationCell : public AddressInformationCell {
public:
    static constexpr const char* kNibName = "ShippingInformationCell";
    static constexpr double kCompleteBottom = 78;

    ShippingInformationCell();
    static std::shared_ptr<ShippingInformationCell> make();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    // The city's bottom constraint: the layout is code, so what is
    // left of it is the one thing the presentations change, whether it holds.
    bool cityBottomActive() const { return secondBottomActive(); }

    // Fills the row from a ShippingInformationRowItem (texts first, then the
    // presentation the item asks for); a row of another kind changes nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
};

} // namespace veltro
