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

class EquipmentProtectionPresenter;

// The protection step of the sales flow (storyboard "EquipmentProtection"):
// one option card per protection service offered with the chosen device, the
// important-disclosure row of the picked option, and skip and continue below.
// Every appearance loads and builds the page again, also on the way back from
// the disclosure or the decline page.
class EquipmentProtectionViewController : public SalesListRowViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "EquipmentProtection";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<EquipmentProtectionViewController> makeScene();
    // The storyboards of the step (offer, disclosure, decline) and the nibs they load by name.
    static void registerScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<EquipmentProtectionPresenter> presenter() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::StackView> bottomStack_;
};

} // namespace veltro
