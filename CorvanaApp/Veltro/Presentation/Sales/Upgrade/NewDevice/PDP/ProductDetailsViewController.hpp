#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class ProductDetailsPresenter;

// The new-device product page (storyboard "ProductDetails"): a scrolled
// content stack that the presenter's layout fills, above the base's bottom
// button area. The presenter starts once the view has loaded; which device
// the page shows comes from the shopping session.
class ProductDetailsViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "ProductDetails";

    ProductDetailsViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ProductDetailsViewController> makeScene();
    // The storyboard and the nibs the page loads by name.
    static void registerScene();

    std::shared_ptr<ProductDetailsPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    // The outlet; the scroll view holds the stack.
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
