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

class CartViewAgreementsPresenter;

// The device agreements of the checkout's order (storyboard
// "CartViewAgreements"): a scrolled stack of one row per agreement, filled
// by the presenter's view manager, above the base's bottom button area.
// The list loads once, when its view loads.
class CartViewAgreementsViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "CartViewAgreements";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<CartViewAgreementsViewController> makeScene();

    std::shared_ptr<CartViewAgreementsPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    void setStackView(const std::shared_ptr<platform::StackView>& stackView) { stackView_ = stackView; }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    // The outlet; the scroll view holds the stack.
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
