#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

// One financing offer of the cart (nib "FinancingOfferView"): its title, the
// recommended badge (hidden until shown), the amounts due today and monthly
// with their captions, and the information icon. The screen's builder sets
// every text and state; the card has no behaviour of its own. A stack view
// that makes its own labels and icon, as the nib's outlets would hold them:
// layout is code here, so the outlets have getters alone, and no builder
// swaps a label for another, which a setter would let it do behind the
// card's layout.
class FinancingOfferView : public platform::StackView {
public:
    static constexpr const char* kNibName = "FinancingOfferView";
    static constexpr const char* kInfoIcon = "ToolTip";

    FinancingOfferView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    const std::string& offerID() const { return offerID_; }
    void setOfferID(std::string offerID) { offerID_ = std::move(offerID); }

    std::shared_ptr<platform::Label> offerTitle() const { return offerTitle_; }
    std::shared_ptr<platform::Label> recommendedLabel() const { return recommendedLabel_; }
    std::shared_ptr<platform::Label> dueTodayTitle() const { return dueTodayTitle_; }
    std::shared_ptr<platform::Label> dueTodayAmount() const { return dueTodayAmount_; }
    std::shared_ptr<platform::Label> dueMonthlyTitle() const { return dueMonthlyTitle_; }
    std::shared_ptr<platform::Label> dueMonthlyAmount() const { return dueMonthlyAmount_; }
    std::shared_ptr<platform::ImageView> checked() const { return checked_; }

private:
    std::string offerID_;
    std::shared_ptr<platform::Label> offerTitle_;
    std::shared_ptr<platform::Label> recommendedLabel_;
    std::shared_ptr<platform::Label> dueTodayTitle_;
    std::shared_ptr<platform::Label> dueTodayAmount_;
    std::shared_ptr<platform::Label> dueMonthlyTitle_;
    std::shared_ptr<platform::Label> dueMonthlyAmount_;
    std::shared_ptr<platform::ImageView> checked_;
};

} // namespace veltro
