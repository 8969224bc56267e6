#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

// A card or bank account on the payoff form: the "Payment method" title, the
// brand image, the last four digits and, for a card, its expiry line.
class PaymentMethodCell : public veltroui::ListRowTableViewCell {
public:
    PaymentMethodCell();
    static std::shared_ptr<PaymentMethodCell> make();

    std::shared_ptr<platform::Label> paymentMethodLabel() const { return paymentMethodLabel_; }
    std::shared_ptr<platform::ImageView> cardImage() const { return cardImage_; }
    std::shared_ptr<platform::Label> cardLastFourLabel() const { return cardLastFourLabel_; }
    std::shared_ptr<platform::Label> expiresLabel() const { return expiresLabel_; }

private:
    std::shared_ptr<platform::Label> paymentMethodLabel_;
    std::shared_ptr<platform::ImageView> cardImage_;
    std::shared_ptr<platform::Label> cardLastFourLabel_;
    std::shared_ptr<platform::Label> expiresLabel_;
};

} // namespace veltro
