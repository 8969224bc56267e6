#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <string>

namespace platform {
class Switch;
}
namespace rizirara {
class UserPreference;
}

namespace veltro {

class LocationPreferenceViewController;

// Builds the location-sharing question and records the answer on "Continue".
class LocationPreferencePresenter : public AppBasePresenter {
public:
    // The switch of the content shown now; each build replaces it with a new
    // one standing where the user left the old one.
    std::shared_ptr<platform::Switch> preferenceSwitch() const { return preferenceSwitch_; }
    void setPreferenceSwitch(std::shared_ptr<platform::Switch> control) { preferenceSwitch_ = std::move(control); }
    std::shared_ptr<LocationPreferenceViewController> viewController() const;

    void presentScene() override;
    // "Continue" is the only way out: no navigation-bar icons.
    void addGlobalIcons() override {}
    // "Continue": stores the answer under "LocationSDKPreference", starts the
    // location framework for a yes, sends the answer (or keeps it for later
    // while the account or line is not known yet), reports the tap, runs the
    // screen's completion block and dismisses the screen's stack. Nothing
    // without the switch or the screen.
    virtual void savePreference();
    // Reports each flip of the switch.
    virtual void switchValueChanged();
    virtual void trackContinueClickAnalytics();
    virtual void trackActionOnOptInPage(const std::string& actionname);

private:
    // "Checked" when the switch exists and is on, else "Unchecked".
    std::string switchState() const;
    void deliver(const std::shared_ptr<rizirara::UserPreference>& preference);

    std::shared_ptr<platform::Switch> preferenceSwitch_;
};

} // namespace veltro
