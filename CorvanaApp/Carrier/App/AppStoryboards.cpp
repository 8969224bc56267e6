#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace veltro {

void AppStoryboards::registerAll() {
    using platform::Storyboard;
    // The first screen of every start: it signs the device in and hands over to the tabs.
    Storyboard::registerScene(
        "Welcome", "Welcome", [] { return WelcomeViewController::makeScene(); }, true);
    // The sign-in screen: alone in a navigation stack when presented, or pushed by itself.
    Storyboard::registerScene(
        "Login", "LoginNavigation",
        [] { return platform::NavigationController::make(AppBaseViewController::fromInterfaceFile<LoginVC>()); }, true);
    Storyboard::registerScene("Login", "LoginVC", [] { return AppBaseViewController::fromInterfaceFile<LoginVC>(); });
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
