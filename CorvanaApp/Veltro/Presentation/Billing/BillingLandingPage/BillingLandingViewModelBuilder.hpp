#pragma once

#include <memory>

namespace platform {
class StackView;
}
namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class CardView;
}

namespace veltro {

class BillingLandingPresenter;

// Lays out the Billing landing's card stack from its presenter: the
// call-to-action card on top, the bill card, a spacer. One builder serves one
// call and keeps nothing; the call-to-action stack outlives it in the
// presenter, so a rebuild puts the same card back instead of making another.
class BillingLandingViewModelBuilder {
public:
    static constexpr double kCTASpacerHeight = 5;
    static constexpr double kBottomSpacerHeight = 10;
    static constexpr double kRevealDuration = 0.35;

    explicit BillingLandingViewModelBuilder(std::shared_ptr<BillingLandingPresenter> presenter);

    // Clears the stack, then the call to action, the bill card and the spacer.
    void build();
    // Appends the presenter's bill card (none adds nothing).
    void addBillingCard();
    // Adds the call-to-action card at the top (revealed), or puts the card the
    // presenter already holds back at the top. Nothing without an entity.
    void buildCTA(const std::shared_ptr<rizirara::ActionListItem>& ctaEntity);
    // The card of one call to action; its tap goes to the presenter.
    std::shared_ptr<veltroui::CardView> createCTA(const rizirara::ActionListItem& ctaItem);
    // Takes the call-to-action stack off the page; the presenter keeps it.
    void removeCTA();

    const std::shared_ptr<platform::StackView>& mainStack() const { return mainStack_; }

private:
    void insertIntoMainStack(const std::shared_ptr<platform::StackView>& ctaStack);
    void cardsChanged();

    std::shared_ptr<BillingLandingPresenter> presenter_;
    std::shared_ptr<platform::StackView> mainStack_;
};

} // namespace veltro
