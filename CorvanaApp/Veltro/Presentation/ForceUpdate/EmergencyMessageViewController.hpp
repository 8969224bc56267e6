#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Button;
}
namespace veltroui {
class CorvanaButton;
}

namespace veltro {

enum class EmergencyMessageType { maintenance, forceUpdate, featureNotSupported };

// The full-screen notice that stops normal use: maintenance (until the next
// return to the foreground), a forced update, or a feature this version does
// not support (pushed like an ordinary screen).
class EmergencyMessageViewController : public AppBaseViewController {
public:
    // True while a screen shown by show() is up.
    static bool alreadyShown();
    // Presents the screen in that mode over the root view controller; the
    // closure gets it once shown. Nothing while one is already up.
    static void show(EmergencyMessageType type,
                     std::function<void(const std::shared_ptr<EmergencyMessageViewController>&)> success = {});
    // Pushes the feature-not-supported screen over a tab's landing screen, or
    // puts it in the place of the current screen.
    static void showFeatureNotSupported(const std::shared_ptr<platform::ViewController>& currentViewController);
    // The forced-update test: when the configured newest version ("version_num")
    // is newer than the running one, shows the forced-update screen (or keeps
    // the one up), reports its page again and answers true.
    static bool showForceUpdateIfNeeded();
    // The instance the last presentation operation made.
    static std::shared_ptr<EmergencyMessageViewController> emergencyMessageViewController();

    EmergencyMessageType messageType() const { return messageType_; }
    void setSubtitle(const std::string& text);
    // The screen's heading, text and button, made with its view. Getters alone
    // where an interface file's outlets are settable: the mode's texts and the
    // button's action go into these views as the view loads, and one set from
    // outside would not be on screen.
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subtitleLabel() const { return subtitleLabel_; }
    std::shared_ptr<veltroui::CorvanaButton> updateButton() const { return updateButton_; }

    ~EmergencyMessageViewController() override;
    void viewDidLoad() override;
    // Takes the maintenance screen away (on return to the foreground).
    void dismissSelf();
    // Opens the application's store listing outside the application.
    virtual void updateButtonTapped(const std::shared_ptr<platform::Button>& sender);
    // The "Force Update" page, each time the screen comes on screen.
    void reportAnalytics() override;

private:
    EmergencyMessageType messageType_ = EmergencyMessageType::maintenance;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subtitleLabel_;
    std::shared_ptr<veltroui::CorvanaButton> updateButton_;
    std::uint64_t foregroundObservation_ = 0;
};

} // namespace veltro
