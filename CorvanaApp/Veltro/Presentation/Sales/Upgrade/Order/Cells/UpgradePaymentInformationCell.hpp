#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

class ValidatingField;

// The payment row of an order summary: a title over the card (brand image
// and name), with the card's expiry, its security code, the billing address
// and a chevron when the card needs more, or a dot and a notice when the
// payment is incomplete. The wallet form shows only the card image and name.
class UpgradePaymentInformationCell : public veltroui::ListRowTableViewCell {
public:
    UpgradePaymentInformationCell();
    static std::shared_ptr<UpgradePaymentInformationCell> make();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> cardImage() const { return cardImage_; }
    std::shared_ptr<platform::Label> cardLabel() const { return cardLabel_; }
    std::shared_ptr<platform::ImageView> dotImage() const { return dotImage_; }
    std::shared_ptr<platform::Label> incompleteLabel() const { return incompleteLabel_; }
    std::shared_ptr<platform::Label> expiresLabel() const { return expiresLabel_; }
    std::shared_ptr<platform::Label> expiresValue() const { return expiresValue_; }
    std::shared_ptr<platform::Label> cvvLabel() const { return cvvLabel_; }
    std::shared_ptr<ValidatingField> cvvValue() const { return cvvValue_; }
    std::shared_ptr<platform::Label> address() const { return address_; }
    std::shared_ptr<platform::ImageView> chevronImage() const { return chevronImage_; }
    // The space under the incomplete notice; none once the notice is gone.
    double incompleteLabelBottom() const { return incompleteLabelBottom_; }

    // A wallet payment: the card image and name only.
    void applePayUI();

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> cardImage_;
    std::shared_ptr<platform::Label> cardLabel_;
    std::shared_ptr<platform::ImageView> dotImage_;
    std::shared_ptr<platform::Label> incompleteLabel_;
    std::shared_ptr<platform::Label> expiresLabel_;
    std::shared_ptr<platform::Label> expiresValue_;
    std::shared_ptr<platform::Label> cvvLabel_;
    std::shared_ptr<ValidatingField> cvvValue_;
    std::shared_ptr<platform::Label> address_;
    std::shared_ptr<platform::ImageView> chevronImage_;
    double incompleteLabelBottom_ = 8;
};

} // namespace veltro
