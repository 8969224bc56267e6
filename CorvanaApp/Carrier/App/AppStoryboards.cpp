#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace veltro {

void AppStoryboards::registerAll() {
    using platform::Storyboard;
    // The sign-in screen with its presenter: alone in a navigation stack when
    // presented, or pushed by itself.
    const auto makeLogin = [] {
        auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
        login->setPresenterObject(std::make_shared<LoginPresenter>());
        return login;
    };
    Storyboard::registerScene(
        "Login", "LoginNavigation", [makeLogin] { return platform::NavigationController::make(makeLogin()); }, true);
    Storyboard::registerScene("Login", "LoginVC", makeLogin);
    // The biometric enrolment page the sign-in hands over to.
    Storyboard::registerScene(
        "TouchIDSplash", "TouchIDSplash",
        [] {
            auto splash = AppBaseViewController::fromInterfaceFile<TouchIDSplashViewController>();
            splash->setPresenterObject(std::make_shared<TouchIDSplashPresenter>());
            return splash;
        },
        true);
    Storyboard::registerScene(
        "WebView", "WebView", [] { return WebViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "Chat", "Chat",
        [] {
            auto chat = AppBaseViewController::fromInterfaceFile<ChatViewController>();
            chat->setPresenterObject(std::make_shared<AppBasePresenter>());
            return chat;
        },
        true);
    Storyboard::registerScene(
        "ChatSurvey", "ChatSurvey", [] { return AppBaseViewController::fromInterfaceFile<ChatSurveyViewController>(); },
        true);
    Storyboard::registerScene(
        "BottomSheet", "BottomSheet",
        [] { return AppBaseViewController::fromInterfaceFile<BottomSheetViewController>(); }, true);
    Storyboard::registerScene(
        "Campaign", "Campaign", [] { return AppBaseViewController::fromInterfaceFile<CampaignViewController>(); }, true);
}

} // namespace veltro
