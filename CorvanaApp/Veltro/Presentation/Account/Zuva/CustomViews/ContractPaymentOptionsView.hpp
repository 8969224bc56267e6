#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

// One way to take over a leased device on the agreement selector: a title
// and subtitle, the amount at the side and a check mark while it is the
// chosen one. The amount and the check mark start hidden.
class ContractPaymentOptionsView : public platform::StackView {
public:
    static constexpr const char* kCheckmarkImage = "Checkmark";

    ContractPaymentOptionsView();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::Label> amountLabel() const { return amountLabel_; }
    std::shared_ptr<platform::ImageView> checkmark() const { return checkmark_; }

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::Label> amountLabel_;
    std::shared_ptr<platform::ImageView> checkmark_;
};

} // namespace veltro
