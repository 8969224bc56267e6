#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class ImageView;
class Label;
class StackView;
class View;
}
namespace rizirara {
class PaymentMethodEntity;
}

namespace veltro {

class ListRowCreditCardDetailItem;

// The summary of one stored card or bank account in the wallet: nickname,
// brand icon, number, expiry line, the primary and automatic-payment badges
// (each behind a green dot) and an arrow. The wallet loads it from its
// interface file "CreditCardCell", fills the outlets itself and uses the
// clickable view as the header of the method's expandable row. The number
// label only ever shows the last four digits of what it is given.
class CreditCardTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "CreditCardCell";
    static constexpr int kExpiryLabelTag = 200;

    CreditCardTableViewCell();
    static std::shared_ptr<CreditCardTableViewCell> make();
    // Safe to call again.
    static void registerNib();
    // "••••1234" for a number text; "" without a digit. The number is never
    // shown as the server gives it: an answer holding a whole card or account
    // number must not put it on the screen or in what is read out.
    static std::string shownNumber(const std::optional<std::string>& number);

    void awakeFromNib() override;
    // A card item fills the labels; any item then reaches the base. No screen
    // configures the cell from a card item yet: the wallet fills the outlets
    // itself, so this and updateCellData are the cell's list-row entry only.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    virtual void updateCellData(const ListRowCreditCardDetailItem& item);
    // The clickable view's label and hint from what the labels show now:
    // card name (or the unknown-card text), spelled-out digits, expiry,
    // badges and title; the hint only for an expired card.
    virtual void setCustomAccessibility(const std::optional<std::string>& imageName,
                                        std::optional<bool> isCardExpired = false);

    std::shared_ptr<platform::StackView> clickableView() const { return clickableView_; }
    std::shared_ptr<platform::Button> accessoryButton() const { return accessoryButton_; }
    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> cardImage() const { return cardImage_; }
    std::shared_ptr<platform::Label> cardLastFourLabel() const { return cardLastFourLabel_; }
    std::shared_ptr<platform::Label> expiresLabel() const { return expiresLabel_; }
    std::shared_ptr<platform::Label> primaryLabel() const { return primaryLabel_; }
    std::shared_ptr<platform::Label> autopaylabel() const { return autopaylabel_; }
    std::shared_ptr<platform::View> circleView() const { return circleView_; }
    std::shared_ptr<platform::View> autoPaycircleView() const { return autoPaycircleView_; }
    // Shows or hides the expiry line, closing its gap when hidden: the two
    // constraints that would be in force only while the line is hidden, and
    // always switched together, are this one call (layout is code).
    void setExpiryLineShown(bool shown);

    std::shared_ptr<ListRowCreditCardDetailItem> paymentMethodDetailItem() const { return paymentMethodDetailItem_; }
    std::shared_ptr<rizirara::PaymentMethodEntity> originalPaymentMethodEntity() const {
        return originalPaymentMethodEntity_;
    }
    const std::function<void()>& warningBlock() const { return warningBlock_; }

private:
    // No expand delegate, expanding area, self-sizing table or collapsed
    // height is kept: the wallet's expandable entry does the expanding around
    // the clickable view, and nothing would read them here.
    std::shared_ptr<platform::StackView> clickableView_;
    std::shared_ptr<platform::Button> accessoryButton_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> cardImage_;
    std::shared_ptr<platform::Label> cardLastFourLabel_;
    std::shared_ptr<platform::Label> expiresLabel_;
    std::shared_ptr<platform::Label> primaryLabel_;
    std::shared_ptr<platform::Label> autopaylabel_;
    std::shared_ptr<platform::View> circleView_;
    std::shared_ptr<platform::View> autoPaycircleView_;
    std::shared_ptr<platform::View> expiryGap_;
    std::shared_ptr<ListRowCreditCardDetailItem> paymentMethodDetailItem_;
    std::shared_ptr<rizirara::PaymentMethodEntity> originalPaymentMethodEntity_;
    std::function<void()> warningBlock_;
};

} // namespace veltro
