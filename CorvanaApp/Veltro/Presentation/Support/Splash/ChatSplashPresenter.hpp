#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"

#include <memory>
#include <string>

namespace veltro {

// The splash's rows and reports: the page "Chat Message" with the message
// shown, on every appearance, and the action "Chat Done" when Done is tapped.
class ChatSplashPresenter : public AppBasePresenter {
public:
    std::shared_ptr<ChatSplashViewController> chatSplashViewController() const;

    void presentScene() override;
    std::string getMessage(SplashScreenType screenType) const;
    void reportTrackPAge(const std::string& message);
    void reportTrackAction();
    // Done: back to the screen the chat was asked from.
    void doneTapped();
};

} // namespace veltro
