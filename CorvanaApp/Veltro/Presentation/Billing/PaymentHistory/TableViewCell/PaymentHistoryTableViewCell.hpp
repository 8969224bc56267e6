#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
struct Font;
class Label;
class View;
struct Color;
}

namespace veltro {

// One past payment: its date (marked " (Autopay)" for an automatic payment)
// and amount in the large font, the payment method, and the confirmation
// caption with its number, both hidden without a confirmation number. For
// assistive technology date, method and confirmation read as one sentence and
// the amount as an element of its own.
class PaymentHistoryTableViewCell : public veltroui::ListRowTableViewCell {
public:
    PaymentHistoryTableViewCell();

    std::shared_ptr<platform::Label> dateLabel() const { return dateLabel_; }
    std::shared_ptr<platform::Label> amountLabel() const { return amountLabel_; }
    std::shared_ptr<platform::Label> nicknameLabel() const { return nicknameLabel_; }
    std::shared_ptr<platform::Label> confirmationStaticLabel() const { return confirmationStaticLabel_; }
    std::shared_ptr<platform::Label> confirmationNumberLabel() const { return confirmationNumberLabel_; }

    // Items of any other kind leave the labels as they are.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The fonts of the item's style, black text.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Replaces the cell's elements with the sentence and the amount; needs the
    // labels laid out.
    void setCustomAccessibility();
    // The element of the sentence made by the last setCustomAccessibility().
    std::shared_ptr<platform::View> paymentAccessibilityElement() const { return paymentElement_; }

private:
    void setCellWithDefaultStyle();
    void setCellWithRegularFontStyle(const platform::Font& regular, const platform::Font& xxlarge,
                                     const platform::Color& fontColor);

    std::shared_ptr<platform::Label> dateLabel_;
    std::shared_ptr<platform::Label> amountLabel_;
    std::shared_ptr<platform::Label> nicknameLabel_;
    std::shared_ptr<platform::Label> confirmationStaticLabel_;
    std::shared_ptr<platform::Label> confirmationNumberLabel_;
    std::shared_ptr<platform::View> paymentElement_;
};

} // namespace veltro
