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

class PortInPresenter;

// The number set-up step of the sales flow (storyboard "PortIn"): a scrolled
// content stack that the presenter's view manager fills with one card per new
// line, above the base's bottom bar with Continue. Every appearance (also the
// return from a later step or from an error) loads the page again.
class PortInViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "PortIn";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<PortInViewController> makeScene();
    // The storyboard and the nib of the line card.
    static void registerScene();

    std::shared_ptr<PortInPresenter> presenter() const;
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_.lock(); }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool isKindOf(std::string_view className) const override;

private:
    // The page's views; the outlets below point into them.
    std::shared_ptr<platform::ScrollView> page_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
