/*
 * Fills the splash and reports on it. On each appearance presentScene reads the reason from the
 * screen, has the builder turn it into rows, hands those to the screen and reports the page with
 * the same message. The Done row's tap comes back to doneTapped, which pops the screen and reports
 * the action.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewModelBuilder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ChatSplashViewController> ChatSplashPresenter::chatSplashViewController() const {
    return std::dynamic_pointer_cast<ChatSplashViewController>(viewControllerObject());
}

void ChatSplashPresenter::presentScene() {
    auto screen = chatSplashViewController();
    // A missing screen and a screen without a type both fall back to BUSY, so the rows and the
    // report below work from one settled type.
    const auto type = screen ? screen->splashScreenType().value_or(SplashScreenType::BUSY) : SplashScreenType::BUSY;
    auto sections = ChatSplashViewModelBuilder().build(
        std::static_pointer_cast<ChatSplashPresenter>(appBaseWeak().lock()), type);
    if (screen) screen->displayActionListRow(sections);
    reportTrackPAge(getMessage(type));
}

std::string ChatSplashPresenter::getMessage(SplashScreenType screenType) const {
    return getLocalizedString(screenType == SplashScreenType::BUSY ? "Chat.Busy.Message" : "Chat.Offline.Message");
}

void ChatSplashPresenter::reportTrackPAge(const std::string& message) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT),
              std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT_MESSAGE),
              {{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_MESSAGE), message}});
}

void ChatSplashPresenter::reportTrackAction() {
    auto screen = chatSplashViewController();
    // The subsection in the report is the screen's own, so without a screen nothing is reported.
    if (!screen) return;
    trackAction(screen->getSubsectionName(), std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT_DONE),
                std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT_MESSAGE));
}

void ChatSplashPresenter::doneTapped() {
    if (auto screen = chatSplashViewController()) screen->popVC(true);
    reportTrackAction();
}

} // namespace veltro
