#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class PricingOptionsPresenter;

// The pricing options of the sales flow (storyboard "PricingOptions"): a
// scrolled content stack that the presenter's layout fills, above the base's
// bottom button area. The presenter loads once, when the view has loaded; a
// return from a later step shows the screen as it was left.
// The screen has no list-row table manager to hand the presenter to as its
// row delegate: it shows no list rows. Its choices are cards in a single-select
// stack, which the view manager gives the presenter as delegate when it lays
// them out, so a tap on a card reaches the presenter on every build without a
// table whose rows would never be filled.
class PricingOptionsViewController : public SalesBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "PricingOptions";

    PricingOptionsViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<PricingOptionsViewController> makeScene();
    // The storyboard and the nibs the screen loads by name.
    static void registerScene();

    std::shared_ptr<PricingOptionsPresenter> presenter() const;
    // The outlet; the scroll view holds the stack.
    std::shared_ptr<platform::StackView> mainStackView() const { return mainStackView_.lock(); }
    void setMainStackView(const std::shared_ptr<platform::StackView>& stackView) { mainStackView_ = stackView; }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::weak_ptr<platform::StackView> mainStackView_;
};

} // namespace veltro
