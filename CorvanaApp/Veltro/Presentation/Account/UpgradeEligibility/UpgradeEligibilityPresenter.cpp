/*
 * Turns the line selected on the screen into the texts of an early-upgrade sheet. The screen
 * supplies both the line and the labels, so the presenter keeps no data of its own and reads the
 * line afresh on each presentation. The texts are set before the screen is asked to show its
 * action controller. A missing line, subscriber or eligibility record leads to blank or hidden
 * parts, not to an early exit.
 */
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityPresenter.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityTextView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<UpgradeEligibilityViewController> UpgradeEligibilityPresenter::viewController() const {
    return std::dynamic_pointer_cast<UpgradeEligibilityViewController>(viewControllerObject());
}

void UpgradeEligibilityPresenter::presentScene() {
    setLabels();
    if (auto screen = viewController()) screen->showActionController();
}

void UpgradeEligibilityPresenter::setLabels() {
    auto screen = viewController();
    if (!screen) return;
    // The line may be null, and so may either record in it; both are reduced to null here so that
    // the code below has one test for each.
    const auto line = screen->selectedSubscriber();
    const auto subscriber = line ? line->subscriber : nullptr;
    const auto eligibility = line ? line->upgradeEligibilityEntity : nullptr;

    screen->optionsTextView()->setText(getLocalizedString("Dashboard.Actionsheet.Message"));

    // Both the permission and the amount are needed: an unknown permission counts as no, and a
    // permitted line without an amount also hides the row. The amount is dereferenced only inside
    // this branch.
    if (eligibility && eligibility->turnInOrGiveBackEligible.value_or(false) && eligibility->turnInOrGiveBackAmount) {
        // Shown again here: hidden by an earlier appearance for a line without
        // a turn-in amount, the row would otherwise stay hidden for a line
        // that can return its phone.
        screen->firstLabelStack()->setHidden(false);
        screen->firstLeftLabel()->setText(getLocalizedString("Dashboard.Actionsheet.Returnphone"));
        screen->firstRightLabel()->setText(CollectionHelpers::toCurrency(*eligibility->turnInOrGiveBackAmount));
    } else {
        screen->firstLabelStack()->setHidden(true);
    }

    screen->secondLeftLabel()->setText(getLocalizedString("Dashboard.Actionsheet.Buyphone"));
    // Unlike the turn-in row, this one stays visible without an amount; the empty text also clears
    // the figure of a line shown earlier.
    screen->secondRightLabel()->setText(eligibility && eligibility->buyoutAmount
                                            ? CollectionHelpers::toCurrency(*eligibility->buyoutAmount)
                                            : std::string());

    const std::string number = subscriber ? formatAsPhone(subscriber->mdn) : std::string();
    // Without a subscriber the heading is still set, with an empty string put in for the number.
    screen->titleLabel()->setText(
        StringFormatting::format(getLocalizedString("Dashboard.Actionsheet.EarlyUpgradeOption"), {number}));
}

} // namespace veltro
