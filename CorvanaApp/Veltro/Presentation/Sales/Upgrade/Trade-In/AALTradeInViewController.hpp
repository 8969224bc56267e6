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

class AALTradeInPresenter;

// The trade-in form of a new line (storyboard "AALTradeIn"): a scrolled
// content stack that the form fills, above the base's bottom button area.
// The presenter loads and builds the form once, when the view has loaded.
class AALTradeInViewController : public SalesBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "AALTradeIn";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<AALTradeInViewController> makeScene();

    std::shared_ptr<AALTradeInPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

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
