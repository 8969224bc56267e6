/*
 * Fills the card stack that heads the Billing landing table, using what the presenter has loaded.
 * build empties the stack and lays it out from the top, while buildCTA and removeCTA change the
 * call to action alone. The call-to-action stack is kept in the presenter's ctaView, which decides
 * whether a card is made or put back. Changes end by telling the screen, so that the table header
 * can follow.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewModelBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

BillingLandingViewModelBuilder::BillingLandingViewModelBuilder(std::shared_ptr<BillingLandingPresenter> presenter)
    : presenter_(std::move(presenter)) {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    // Without a screen mainStack_ stays null, and the methods that lay out cards put nothing on a
    // page.
    mainStack_ = screen ? screen->stackView() : nullptr;
}

void BillingLandingViewModelBuilder::build() {
    // Clearing first keeps the bill card and spacer from being added twice on a reload. It also
    // takes a stored call-to-action stack off the page, so buildCTA finds it missing and puts it
    // back at index 0.
    if (mainStack_) veltroui::StackViews::clearStack(*mainStack_);
    buildCTA(presenter_->ctaBillingEntity());
    addBillingCard();
    if (mainStack_) {
        veltroui::StackViews::addSpacerView(*mainStack_, platform::Color::clear(), kBottomSpacerHeight);
    }
    // The calls made inside buildCTA come before the bill card and the spacer are in, so the
    // header is set once more for the full stack.
    cardsChanged();
}

void BillingLandingViewModelBuilder::addBillingCard() {
    if (!mainStack_) return;
    veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, presenter_->billingCard());
}

void BillingLandingViewModelBuilder::buildCTA(const std::shared_ptr<rizirara::ActionListItem>& ctaEntity) {
    // A null entity leaves a card that is already on the page where it is; taking it off is the
    // work of removeCTA.
    if (!ctaEntity) return;
    // The stored stack is not compared with ctaEntity: a different call to action gets its own
    // card only after the presenter's ctaView has been set back to null.
    if (auto stored = presenter_->ctaView()) {
        // The presenter's card is reused: back at the top when it is not on the page.
        if (!mainStack_) return;
        const auto& shown = mainStack_->subviews();
        // The search compares pointers, so a second call while the stack is on the page changes
        // nothing and the card is not inserted twice.
        if (std::find(shown.begin(), shown.end(), stored) == shown.end()) {
            mainStack_->insertArrangedSubview(stored, 0);
            cardsChanged();
        }
        return;
    }
    auto ctaStack = std::make_shared<platform::StackView>();
    ctaStack->setAxis(platform::StackView::Axis::vertical);
    ctaStack->setDistribution(platform::StackView::Distribution::equalSpacing);
    veltroui::StackViews::addSpacerView(*ctaStack, platform::Color::clear(), kCTASpacerHeight);
    veltroui::StackViews::addOptionalArrangedSubview(*ctaStack, createCTA(*ctaEntity));
    veltroui::StackViews::addSpacerView(*ctaStack, platform::Color::clear(), kCTASpacerHeight);
    // Stored in the presenter because this builder may be gone by the next call, which looks for
    // the stack there.
    presenter_->setCtaView(ctaStack);
    insertIntoMainStack(ctaStack);
}

void BillingLandingViewModelBuilder::insertIntoMainStack(const std::shared_ptr<platform::StackView>& ctaStack) {
    auto screen = presenter_->viewController();
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // Inserted hidden and laid out beforehand, so that the animation has a change to show when it
    // unhides the stack over kRevealDuration.
    ctaStack->setHidden(true);
    ctaStack->layoutIfNeeded();
    stack->insertArrangedSubview(ctaStack, 0);
    // Held weakly so the animation does not keep the stack alive; if it is gone by then, the block
    // does nothing.
    std::weak_ptr<platform::StackView> weak = ctaStack;
    platform::View::animate(kRevealDuration, [weak] {
        if (auto shown = weak.lock()) shown->setHidden(false);
    });
    screen->cardsChanged();
}

std::shared_ptr<veltroui::CardView> BillingLandingViewModelBuilder::createCTA(const rizirara::ActionListItem& ctaItem) {
    auto screen = presenter_->viewController();
    if (!screen) return nullptr;
    // The presenter holds the card (in its call-to-action stack): the tap holds the presenter weakly.
    std::weak_ptr<BillingLandingPresenter> weak = presenter_;
    return screen->createCTA(ctaItem, [weak] {
        if (auto presenter = weak.lock()) presenter->onTapCTA();
    });
}

void BillingLandingViewModelBuilder::removeCTA() {
    auto stored = presenter_->ctaView();
    if (!mainStack_ || !stored) return;
    const auto& shown = mainStack_->subviews();
    // A stack that is held but not on the page needs no removal and no new layout.
    if (std::find(shown.begin(), shown.end(), stored) == shown.end()) return;
    mainStack_->removeArrangedSubview(stored);
    // The stack has to leave subviews() as well, because that is the list buildCTA searches before
    // putting it back.
    stored->removeFromSuperview();
    if (auto screen = presenter_->viewController()) {
        // The view is laid out without the card first, then the header is set again from the
        // shorter stack.
        screen->view()->layoutIfNeeded();
        screen->cardsChanged();
    }
}

void BillingLandingViewModelBuilder::cardsChanged() {
    if (auto screen = presenter_->viewController()) screen->cardsChanged();
}

} // namespace veltro
