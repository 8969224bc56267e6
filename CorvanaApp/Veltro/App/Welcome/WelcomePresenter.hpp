#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <functional>
#include <memory>

namespace platform {
class View;
}

namespace veltro {

class ErrorEntity;
class WelcomeViewController;

// The road from launch to the tab bar: reuse a session the OAuth client still
// accepts, or download the remote configuration, stop for a forced update and
// sign the device in. Maintenance answers open the maintenance screen,
// access-denied and unsupported-carrier answers the sign-in screen, any other
// failure an error text with retry. On success, after one second, the location
// question (for accounts that are explicitly not government accounts) and then
// the root view controller's what's-new screen or tab bar.
//
// Each start of the road (every appearance of the screen, every retry)
// supersedes the one before: answers of an earlier start are dropped, so two
// starts never lead to two tab bars.
class WelcomePresenter : public AppBasePresenter {
public:
    // Seconds between a successful sign-in and the next screen.
    static constexpr double kSuccessDelay = 1.0;

    // Readable from outside, where the road keeps them to itself: the
    // welcome tests check the screen, the rings and the attempt's error
    // through them. Only the road changes them.
    std::shared_ptr<WelcomeViewController> viewController() const;
    // The two rings are views, not layers: the desktop's views have no
    // layer of their own to take a sublayer, so each ring is a view put
    // first in its host (pulseView, innerLabelView) and taken out of it
    // again, rather than a sublayer added to and removed from the host's layer.
    std::shared_ptr<platform::View> innerCALayer() const { return innerCALayer_; }
    std::shared_ptr<platform::View> outerCALayer() const { return outerCALayer_; }
    std::shared_ptr<ErrorEntity> magErrorEntity() const { return magErrorEntity_; }

    // The screen as every road shows it at its start (its texts and the
    // loading animation), for the frames drawn while it appears: the window
    // draws the welcome screen before the launch has finished, and the road
    // starts only once the screen has appeared.
    void prepareScene();
    // The entry: from the session check.
    void presentScene() override;
    // Downloads the configuration, then signs the device in.
    virtual void callApi();
    // The sign-in screen, modally; on its completion the success path at once.
    virtual void handleSignIn();
    // The welcome screen shows no campaign: nothing is asked before the device is signed in.
    void getCampaignContent() override {}

private:
    using Pass = AppBasePresenter::LoadPass;

    void initializeView();
    void callMAGApi(Pass pass);
    void callMagAuthentication(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void executeSuccessBlock(Pass pass);
    void handleFailure(const std::shared_ptr<ErrorEntity>& error);
    void handleSuccess();
    void startLoading();
    void createPulsateLayer();
    void stopLoading();
    void displayLocationSDKPreferencePage(std::function<void()> completionBlock);
    std::shared_ptr<WelcomePresenter> welcomeSelf();

    std::shared_ptr<platform::View> innerCALayer_;
    std::shared_ptr<platform::View> outerCALayer_;
    std::shared_ptr<ErrorEntity> magErrorEntity_;
};

} // namespace veltro
