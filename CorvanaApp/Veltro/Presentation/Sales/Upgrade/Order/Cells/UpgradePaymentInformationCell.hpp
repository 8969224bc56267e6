#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

namespace veltro {

class ErrorSpacingView;
class ValidatingField;

// The payment row of the checkout summary (nib "UpgradePaymentInformationCell"):
// the card's name and image, its expiry, billing address and security-code
// entry, or a notice that the payment is incomplete. The screens write the
// texts and images themselves and choose the presentation; the wallet
// presentation shows only the name and image. In a table it shows an
// UpgradePaymentInformationRowItem, whose edited value is the security code.
class UpgradePaymentInformationCell : public ListRowTextFieldTableViewCell {
public:
    static constexpr const char* kNibName = "UpgradePaymentInformationCell";
    static constexpr double kCompleteBottom = 40;
    // The line under the security-code entry: this far below its lower edge.
    static constexpr double kCVVLineGap = 4;

    UpgradePaymentInformationCell();
    static std::shared_ptr<UpgradePaymentInformationCell> make();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Label> cardLabel() const { return cardLabel_; }
    std::shared_ptr<platform::Label> expiresLabel() const { return expiresLabel_; }
    std::shared_ptr<platform::Label> expiresValue() const { return expiresValue_; }
    std::shared_ptr<platform::Label> cvvLabel() const { return cvvLabel_; }
    std::shared_ptr<ValidatingField> cvvValue() const { return cvvValue_; }
    std::shared_ptr<platform::ImageView> cardImage() const { return cardImage_; }
    std::shared_ptr<platform::Label> address() const { return address_; }
    std::shared_ptr<platform::ImageView> dotImage() const { return dotImage_; }
    std::shared_ptr<ornamentable::StyledLabel> incompleteLabel() const { return incompleteLabel_; }
    std::shared_ptr<platform::ImageView> chevronImage() const { return chevronImage_; }
    // The space under the incomplete notice, as the nib's constraint holds it
    // (40 complete, 0 otherwise). The rows stack in code, so a hidden row
    // gives its room back by itself; the value records the presentation.
    double incompleteBottom() const { return incompleteBottom_; }

    void awakeFromNib() override;
    // Writes the texts and image of an UpgradePaymentInformationRowItem, draws
    // the line under the entry and binds the entry to the item (number pad,
    // the item's validator and callbacks, its edited value). The presentation
    // stays as it was, except that an expiry date given shows. A row of another
    // kind changes nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

    // The card presentation: expiry, address and security code, no notice.
    void complete();
    // The notice with its dot instead of expiry, address and security code.
    void incomplete();
    // The wallet presentation: the name and image the caller wrote, nothing of
    // the card's expiry, address, security code or incomplete notice, no chevron.
    void applePayUI();
    // Only the security-code caption and entry.
    void showCVV();
    void hideCVV();
    // Adds to `view` a black line of 1 point, as wide as the security-code
    // entry and 4 points below its lower edge (placed by the entry's frame,
    // whichever view is given); each call adds another line.
    void setupTextFieldUI(platform::View& view);

private:
    void presentCard(bool complete);

    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> cardLabel_;
    std::shared_ptr<platform::Label> expiresLabel_;
    std::shared_ptr<platform::Label> expiresValue_;
    std::shared_ptr<platform::Label> cvvLabel_;
    std::shared_ptr<ValidatingField> cvvValue_;
    std::shared_ptr<platform::ImageView> cardImage_;
    std::shared_ptr<platform::Label> address_;
    std::shared_ptr<platform::ImageView> dotImage_;
    std::shared_ptr<ornamentable::StyledLabel> incompleteLabel_;
    std::shared_ptr<platform::ImageView> chevronImage_;
    std::shared_ptr<platform::Label> errorLabel_;
    std::shared_ptr<ErrorSpacingView> errorSpacing_;
    double incompleteBottom_ = kCompleteBottom;
};

} // namespace veltro
