#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class CurrentDevicePresenter;

// The step of an upgrade that settles the line's open device contract
// (storyboard "CurrentDevice"): the line's device, one card per way of
// settling the contract, and Continue below. Every appearance loads and builds
// the page again.
class CurrentDeviceViewController : public SalesListRowViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "CurrentDevice";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<CurrentDeviceViewController> makeScene();
    // The storyboard and the nibs its page loads by name.
    static void registerScene();

    std::shared_ptr<platform::StackView> mainStackView() const { return mainStackView_; }
    std::shared_ptr<CurrentDevicePresenter> presenter() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> mainStackView_;
    std::shared_ptr<platform::StackView> bottomStack_;
};

} // namespace veltro
