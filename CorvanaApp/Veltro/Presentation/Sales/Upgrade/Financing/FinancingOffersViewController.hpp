#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class FinancingOffersPresenter;

// The cart's financing offers (storyboard "FinancingOffers"), the sales
// flow's step when the cart must carry an offer: a scrolled content stack that
// the presenter's builder fills, above the base's bottom button area. Every
// appearance (also the return from an offer's details or from a later step)
// loads the screen again.
class FinancingOffersViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "FinancingOffers";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<FinancingOffersViewController> makeScene();
    // The storyboard and the nib of the offer card.
    static void registerScene();

    std::shared_ptr<FinancingOffersPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    void setStackView(const std::shared_ptr<platform::StackView>& stackView) { stackView_ = stackView; }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    // The outlet; the scroll view holds the stack.
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
