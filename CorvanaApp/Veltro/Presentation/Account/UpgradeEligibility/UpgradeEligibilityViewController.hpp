#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"

#include <memory>
#include <vector>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class StackView;
class View;
} // namespace platform

namespace veltro {

class AccessibilityTextView;
class UpgradeEligibilityPresenter;

// The early-upgrade explanation of one line (storyboard "UpgradeEligibility",
// scene "UpgradeEligibilityViewController"): what turning the device in and
// buying it out cost, and a text on the further options. Its opener embeds it
// in a bottom action sheet, sets the line and adds the upgrade action beneath
// it; each time it is about to show, its presenter fills it from the line.
class UpgradeEligibilityViewController : public PopupViewController {
public:
    static constexpr const char* kStoryboard = "UpgradeEligibility";
    static constexpr const char* kScene = "UpgradeEligibilityViewController";
    static constexpr double kSceneHeight = 300.0;
    static constexpr double kOptionsTextHeight = 130.0;

    UpgradeEligibilityViewController();

    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<UpgradeEligibilityViewController> makeScene();

    std::shared_ptr<UpgradeEligibilityPresenter> presenter() const;

    // Told by the opener; the screen keeps both for as long as its sheet shows.
    std::shared_ptr<AlertDelegate> alertDelegate() const { return alertDelegate_; }
    void setAlertDelegate(const std::shared_ptr<AlertDelegate>& delegate) { alertDelegate_ = delegate; }
    std::shared_ptr<rizirara::SubscribersCardViewModel> selectedSubscriber() const { return selectedSubscriber_; }
    void setSelectedSubscriber(std::shared_ptr<rizirara::SubscribersCardViewModel> line) {
        selectedSubscriber_ = std::move(line);
    }

    // The scene's elements, read only: the scene makes and places them once,
    // and one set later would be in no view.
    std::shared_ptr<platform::StackView> firstLabelStack() const { return firstLabelStack_; }
    std::shared_ptr<platform::StackView> secondLabelStack() const { return secondLabelStack_; }
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> firstLeftLabel() const { return firstLeftLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> secondLeftLabel() const { return secondLeftLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> thirdLeftLabel() const { return thirdLeftLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> firstRightLabel() const { return firstRightLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> secondRightLabel() const { return secondRightLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> thirdRightLabel() const { return thirdRightLabel_; }
    std::shared_ptr<AccessibilityTextView> optionsTextView() const { return optionsTextView_; }

    // One element read as the caption with the amount as its value, over both
    // labels. A view that is an accessibility element and nothing else stands
    // for the platform's accessibility element, which the toolkit here lacks;
    // the root view's list of elements is its container.
    virtual std::shared_ptr<platform::View> setUpAccessibleElement(const ornamentable::StyledLabel& caption,
                                                                   const ornamentable::StyledLabel& value);
    // The reading order: the heading, the turn-in row (while shown), the
    // buy-out row, the options text.
    virtual void setCustomAccessibility();

    void viewDidLoad() override;
    // Has the presenter fill the screen, then sets the reading order.
    void viewWillAppear(bool animated) override;
    // Reports the page, then sets the reading order again with the texts as shown.
    void viewDidAppear(bool animated) override;
    void reportAnalytics() override;

private:
    std::shared_ptr<AlertDelegate> alertDelegate_;
    std::shared_ptr<rizirara::SubscribersCardViewModel> selectedSubscriber_;
    std::shared_ptr<platform::StackView> firstLabelStack_;
    std::shared_ptr<platform::StackView> secondLabelStack_;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> firstLeftLabel_;
    std::shared_ptr<ornamentable::StyledLabel> secondLeftLabel_;
    std::shared_ptr<ornamentable::StyledLabel> thirdLeftLabel_;
    std::shared_ptr<ornamentable::StyledLabel> firstRightLabel_;
    std::shared_ptr<ornamentable::StyledLabel> secondRightLabel_;
    std::shared_ptr<ornamentable::StyledLabel> thirdRightLabel_;
    std::shared_ptr<AccessibilityTextView> optionsTextView_;
    std::shared_ptr<platform::StackView> thirdLabelStack_;
    // The row elements the root view reads (it holds its elements weakly).
    std::vector<std::shared_ptr<platform::View>> rowElements_;
};

} // namespace veltro
