#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/CartSummaryInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class CartSummaryPresenter;

// The review cart (storyboard "CartSummary"): a scrolled stack of the cart's
// sections above the bottom bar of its buttons, both filled by the
// presenter's view manager. Every appearance loads and builds the page again;
// the back button stays hidden. The two inputs only change the page
// analytics: the sales flow sets them after it added a package.
class CartSummaryViewController : public SalesBaseViewController, public CartSummaryInputs {
public:
    static constexpr const char* kStoryboard = "CartSummary";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<CartSummaryViewController> makeScene();
    // The storyboard and the nibs its page loads by name.
    static void registerScene();

    std::shared_ptr<CartSummaryPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    void setStackView(const std::shared_ptr<platform::StackView>& stackView) { stackView_ = stackView; }

    bool addedPackageToCart() const { return addedPackageToCart_; }
    void setAddedPackageToCart(bool added) override { addedPackageToCart_ = added; }
    const std::optional<std::string>& packageID() const { return packageID_; }
    void setPackageID(std::optional<std::string> packageID) override { packageID_ = std::move(packageID); }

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
    bool addedPackageToCart_ = false;
    std::optional<std::string> packageID_;
};

} // namespace veltro
