#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class ImageView;
}

namespace veltro {

// The row of one payment method in the payment-method choice lists: its
// name, brand image, number line and expiry line, with the check mark when
// the row is the chosen one. It shows only what its select-payment item
// carries; a reused cell keeps nothing of an earlier row.
class SelectPaymentTableViewCell : public veltroui::ListRowTableViewCell, public SingleSelectCell {
public:
    static constexpr const char* kNibName = "SelectPaymentTableViewCell";

    SelectPaymentTableViewCell();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> cardImage() const { return cardImage_; }
    std::shared_ptr<ornamentable::StyledLabel> cardLastFourLabel() const { return cardLastFourLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> expireLabel() const { return expireLabel_; }

    // Texts and image of a select-payment item; any row loses the tap highlight.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The chosen style gives the check mark, any other style none; an item
    // without a style (or of another kind) leaves the mark as it is.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::ImageView> cardImage_;
    std::shared_ptr<ornamentable::StyledLabel> cardLastFourLabel_;
    std::shared_ptr<ornamentable::StyledLabel> expireLabel_;
};

} // namespace veltro
