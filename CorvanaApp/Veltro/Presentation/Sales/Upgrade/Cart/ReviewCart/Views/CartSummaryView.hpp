#pragma once

#include "Platform/UI/StackView.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Button;
class TapGestureRecognizer;
class View;
} // namespace platform
namespace rizirara {
class CartDetailsEntity;
}

namespace veltro {

// The cart's totals card (nib "CartSummaryView"): a top row of two titled
// amounts side by side, a bottom row of one titled amount with its divider,
// the first month's bill under them and a caret. The review cart, the cart
// details page and the order confirmation load it by name and fill it.
// Layout is code: the card makes its own views, as the nib's outlets would
// hold them, so they have getters alone and no page swaps one behind the
// card's rows.
class CartSummaryView : public platform::StackView {
public:
    static constexpr const char* kNibName = "CartSummaryView";
    static constexpr const char* kCaretImage = "CTA-Arrow";

    // The titles the card shows beside the cart's amounts.
    struct Titles {
        std::string dueMonthly;
        std::string dueToday;
        std::string firstMonth;
        // The two monthly titles of a cart with an amount for months 2 to 6.
        std::string monthsTwoToSix{};
        std::string monthsSevenToEighteen{};
    };

    CartSummaryView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::View> horizontalDividerView() const { return horizontalDividerView_; }
    std::shared_ptr<ornamentable::StyledLabel> bottomValueLabel() const { return bottomValueLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> bottomTitleLabel() const { return bottomTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> topRightValueLabel() const { return topRightValueLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> topLeftTitleLabel() const { return topLeftTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> topLeftValueLabel() const { return topLeftValueLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> topRightTitleLabel() const { return topRightTitleLabel_; }
    std::shared_ptr<platform::View> bottomView() const { return bottomView_; }
    std::shared_ptr<ornamentable::StyledLabel> subTextLabel() const { return subTextLabel_; }
    std::shared_ptr<platform::View> verticalDividerView() const { return verticalDividerView_; }
    std::shared_ptr<platform::Button> caretButton() const { return caretButton_; }

    // Colours the dividers.
    void awakeFromNib() override;
    // The dividers' colour; awakeFromNib() runs it.
    void setupUI();
    // Hides the bottom row and its divider for good: a card that must change is built anew.
    void hideBottomView();

    // Fills the card from the cart's totals. A cart with an amount above zero
    // for months 2 to 6 shows both monthly amounts on top and what is due
    // today in the bottom row; any other cart shows the monthly amount and
    // what is due today on top and hides the bottom row. The first month's
    // bill follows its title after a colon in both.
    void showTotals(const rizirara::CartDetailsEntity& cart, const Titles& titles);
    // What a tap anywhere on the card, its caret included, does; a later call
    // replaces the earlier action, so a tap runs one action once.
    void setTapAction(std::function<void()> action);

private:

    std::shared_ptr<platform::View> horizontalDividerView_;
    std::shared_ptr<ornamentable::StyledLabel> bottomValueLabel_;
    std::shared_ptr<ornamentable::StyledLabel> bottomTitleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> topRightValueLabel_;
    std::shared_ptr<ornamentable::StyledLabel> topLeftTitleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> topLeftValueLabel_;
    std::shared_ptr<ornamentable::StyledLabel> topRightTitleLabel_;
    std::shared_ptr<platform::View> bottomView_;
    std::shared_ptr<ornamentable::StyledLabel> subTextLabel_;
    std::shared_ptr<platform::View> verticalDividerView_;
    std::shared_ptr<platform::Button> caretButton_;
    std::shared_ptr<platform::TapGestureRecognizer> tap_;
    std::function<void()> tapAction_;
};

} // namespace veltro
