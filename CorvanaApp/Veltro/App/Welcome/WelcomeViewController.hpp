#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>

namespace platform {
class Button;
class Label;
class View;
}

namespace veltro {

class WelcomePresenter;

// What the user sees from launch until the tab bar: title, subtitle, the
// welcome message and the pulsing rings while the device signs in, and after a
// failure an error text with retry and sign-in. The road itself is the
// presenter's; this screen forwards its appearance and its buttons.
class WelcomeViewController : public AppBaseViewController, public CampaignMarker {
public:
    // The screen as the storyboard "Welcome" makes it, with its presenter.
    static std::shared_ptr<WelcomeViewController> makeScene();

    std::shared_ptr<platform::View> buttonView() const { return buttonView_.lock(); }
    std::shared_ptr<platform::Label> welcomeMessageLabel() const { return welcomeMessageLabel_.lock(); }
    std::shared_ptr<platform::Button> leftButton() const { return leftButton_.lock(); }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_.lock(); }
    std::shared_ptr<platform::Button> button() const { return button_.lock(); }
    std::shared_ptr<platform::View> containerView() const { return containerView_.lock(); }
    std::shared_ptr<platform::Label> errorLabel() const { return errorLabel_.lock(); }
    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitleLabel_.lock(); }
    std::shared_ptr<platform::View> indicatorView() const { return indicatorView_.lock(); }
    std::shared_ptr<platform::Label> loadingLabel() const { return loadingLabel_.lock(); }
    std::shared_ptr<platform::View> pulseView() const { return pulseView_.lock(); }
    std::shared_ptr<platform::View> innerLabelView() const { return innerLabelView_.lock(); }
    std::shared_ptr<WelcomePresenter> presenter() const;

    // Retry: the road starts again.
    virtual void leftButtonClick(const std::shared_ptr<platform::Button>& sender);
    // Sign in.
    virtual void rightButtonClick(const std::shared_ptr<platform::Button>& sender);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The road starts (again) every time the screen has appeared.
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // No layout-pass override: one would only run its base, and the desktop's
    // screens have no hook after their views' layout to override (each view
    // lays itself out, in layoutSubviews).

protected:
    void loadView() override;

private:
    std::weak_ptr<platform::View> buttonView_;
    std::weak_ptr<platform::Label> welcomeMessageLabel_;
    std::weak_ptr<platform::Button> leftButton_;
    std::weak_ptr<platform::Button> rightButton_;
    std::weak_ptr<platform::Button> button_;
    std::weak_ptr<platform::View> containerView_;
    std::weak_ptr<platform::Label> errorLabel_;
    std::weak_ptr<platform::Label> titleLabel_;
    std::weak_ptr<platform::Label> subTitleLabel_;
    std::weak_ptr<platform::View> indicatorView_;
    std::weak_ptr<platform::Label> loadingLabel_;
    std::weak_ptr<platform::View> pulseView_;
    std::weak_ptr<platform::View> innerLabelView_;
};

} // namespace veltro
