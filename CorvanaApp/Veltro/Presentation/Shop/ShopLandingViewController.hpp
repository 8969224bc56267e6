#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "Platform/UI/ScrollView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class ShopLandingPresenter;

// The first screen of the Shop tab: one scrolling column (the page's stack)
// that the presenter's builder fills with the call-to-action banner, the
// promotions, the device types and the filters. It loads the page each time
// it is about to come into view, and lays the page's strips and grid out
// anew when the window gives the page another width.
class ShopLandingViewController : public TabLandingViewController, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kStoryboard = "ShopLanding";

    // The storyboard's scene: the page with its presenter.
    static std::shared_ptr<ShopLandingViewController> makeScene();

    ShopLandingViewController();

    std::shared_ptr<ShopLandingPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void scrollViewDidChangeVisibleSize(platform::ScrollView& scrollView) override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
