#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

class ErrorSpacingView;
class ValidatingField;

// The payment row of the checkout summary (nib "UpgradePaymentInformationCell"):
// the card's name and image, its expiry, billing address and security-code
// entry, or a notice that the payment is incomplete. The screens write the
// texts and images themselves; the wallet presentation shows only the name
// and image.
class UpgradePaymentInformationCell : public ListRowTextFieldTableViewCell {
public:
    static constexpr const char* kNibName = "UpgradePaymentInformationCell";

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
    // The space under the incomplete notice.
    double incompleteBottom() const { return incompleteBottom_; }

    void awakeFromNib() override;
    // The wallet presentation: the name and image the caller wrote, nothing of
    // the card's expiry, address, security code or incomplete notice, no chevron.
    void applePayUI();

private:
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
    double incompleteBottom_ = 40;
};

} // namespace veltro
