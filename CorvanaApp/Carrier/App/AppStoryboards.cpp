/*
 * Registers the screens that can be asked for by storyboard name and scene name, each with a
 * factory that builds it. The factories capture nothing, so a screen gets from here only what its
 * factory gives it. The names are plain strings, so a changed name must be changed wherever the
 * scene is requested too. The closing true is passed for exactly one scene of each storyboard
 * name, also where a storyboard has two scenes.
 */
#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace veltro {

void AppStoryboards::registerAll() {
    using platform::Storyboard;
    // The sign-in screen: alone in a navigation stack when presented, or pushed by itself.
    Storyboard::registerScene(
        "Login", "LoginNavigation",
        [] { return platform::NavigationController::make(AppBaseViewController::fromInterfaceFile<LoginVC>()); }, true);
    // Builds its own LoginVC, separate from the one inside the navigation stack above; any setup
    // added to one factory has to be added to the other as well.
    Storyboard::registerScene("Login", "LoginVC", [] { return AppBaseViewController::fromInterfaceFile<LoginVC>(); });
    // Native recovery: the forgot-password screen, which replaces itself with
    // the reset-password scene, and the forgot-user-name screen.
    Storyboard::registerScene(
        "ForgotPassword", "ForgotPassword", [] { return ForgotPasswordVC::makeScene(); }, true);
    // Shares its storyboard name with the scene above and is told apart by the scene name alone.
    Storyboard::registerScene("ForgotPassword", "ResetPassword", [] { return ResetPasswordVC::makeScene(); });
    Storyboard::registerScene(
        "ForgotUsername", "ForgotUsername", [] { return ForgotUsernameViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "WebView", "WebView", [] { return WebViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "Chat", "Chat",
        [] {
            // The presenter is attached before the screen is returned, so whoever receives the
            // chat already finds it set. Each chat gets a new one, and no presenter state passes
            // from one chat to the next.
            auto chat = AppBaseViewController::fromInterfaceFile<ChatViewController>();
            chat->setPresenterObject(std::make_shared<AppBasePresenter>());
            return chat;
        },
        true);
    // This scene and the two below come straight from their interface files; unlike the chat, they
    // are given no presenter here.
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
