/*
 * Sorts one error by its code and constant and sends it to the matching display. show tests for an
 * authentication failure, then for maintenance, and stops at either; other errors go on to
 * displayError, which logs, alerts or slides in a banner. The alert's text comes from
 * createErrorViewEntity, whose call to the virtual getErrorMessage lets a subclass change the
 * wording. The alert and the banner do nothing without a stored screen.
 */
#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Domain/Errors/CartError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/GenericError.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

namespace veltro {

ErrorPresenter::ErrorPresenter(std::shared_ptr<ErrorEntity> entity, std::optional<std::string> title,
                               bool popOnCompletion)
    : entity_(std::move(entity)), title_(std::move(title)), popViewControllerOnCompletion_(popOnCompletion) {}

std::shared_ptr<ErrorPresenter> ErrorPresenter::make(std::shared_ptr<ErrorEntity> entity,
                                                     std::optional<std::string> title, bool popOnCompletion) {
    return std::make_shared<ErrorPresenter>(std::move(entity), std::move(title), popOnCompletion);
}

// A null error or an error without a code matches no code, so the code tests below answer false
// for it.
bool ErrorPresenter::hasCode(std::string_view code) const { return entity_ && entity_->code && *entity_->code == code; }

bool ErrorPresenter::isAuthError() const {
    // Goes by the constant alone; the error's code plays no part.
    return entity_ && entity_->errorConstant == ErrorConstants::error_AUTH_FAIL;
}

bool ErrorPresenter::isMaintenanceError() const {
    // hasCode has to stay on the left: it is true only for a non-null error, which the dereference
    // on the right relies on. Both parts must hold, so the maintenance code with another constant
    // is not maintenance.
    return hasCode(rawValue(GenericError::MAINTENANCE_ERROR_CODE)) &&
           entity_->errorConstant == ErrorConstants::error_SYSTEM;
}

bool ErrorPresenter::isInvalidCart() const { return hasCode(rawValue(CartError::INVALID_CART_ID)); }

bool ErrorPresenter::isInvalidCredentials() const {
    return hasCode(rawValue(GenericError::INVALID_CREDENTIAL_ERROR_CODE));
}

bool ErrorPresenter::isMAGAccessDenied() const { return hasCode(rawValue(GenericError::MAG_ACCESS_DENIED)); }

bool ErrorPresenter::isCarrierNotSupported() const { return hasCode(rawValue(GenericError::NON_VELTRO_ERROR)); }

void ErrorPresenter::show(ErrorDisplayType type, const std::shared_ptr<AppBaseViewController>& viewController) {
    // Without a screen argument the one stored earlier stays in use.
    if (viewController) setViewControllerObject(viewController);
    // Tested before the codes, so an error with error_AUTH_FAIL and the invalid-cart code is
    // treated as an authentication failure. The display type is not consulted on this path or the
    // maintenance one: even a type of log brings up their screens.
    if (isAuthError()) {
        handleAuthError();
        return;
    }
    if (isMaintenanceError()) {
        showMaintenance();
        return;
    }
    if (isInvalidCart()) {
        // Both string tables hold the key, so it needs no fallback text.
        showErrorAlertMessage("", getLocalizedString("Sales.Invalid.Cart.Id"), viewController, false, true);
    }
    displayError(type);
}

void ErrorPresenter::displayError(ErrorDisplayType type) {
    switch (type) {
        case ErrorDisplayType::alert:
            log();
            showAlert();
            break;
        case ErrorDisplayType::log:
        case ErrorDisplayType::localNotification:
            log();
            break;
        case ErrorDisplayType::warning:
            warning();
            break;
    }
}

ErrorViewEntity ErrorPresenter::createErrorViewEntity() {
    // Built afresh on each call. An alert display asks for it twice, once for the log line and
    // once for the text, so an overriding getErrorMessage should give the same answer both times.
    return ErrorViewEntity{getErrorMessage(entity_), title_, veltroui::ErrorMessages::getDebugMessage(entity_)};
}

std::string ErrorPresenter::getErrorMessage(const std::shared_ptr<ErrorEntity>& entity) {
    return veltroui::ErrorMessages::getErrorMessage(entity);
}

void ErrorPresenter::log() { showDebugMessage("Error Message: " + createErrorViewEntity().debugMessage); }

// The flag is read only now, so setPopViewControllerOnCompletion still counts up to this point.
void ErrorPresenter::showAlert() { showErrorAlert(createErrorViewEntity().message, popViewControllerOnCompletion_); }

void ErrorPresenter::showErrorAlert(const std::optional<std::string>& message, bool navigateBackOnCompetion) {
    auto screen = appBaseViewController();
    if (!screen) return;
    // Only a missing message gets the unknown-error text; an empty string counts as a message and
    // is shown as it is.
    screen->showMessageAlert(message.value_or(veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_UNKNOWN)),
                             navigateBackOnCompetion);
}

void ErrorPresenter::warning() {
    auto screen = appBaseViewController();
    if (!screen) return;
    constexpr double kBannerHalf = 44;
    const double width = platform::Screen::main()->bounds().width;
    // The banner is 88 points high with its top at -44, so just its lower half is on the screen.
    // The label sits in that half, at 48 to 84 inside the banner, which comes to 4 to 40 on the
    // screen.
    auto banner = std::make_shared<platform::View>(platform::Rect{0, -kBannerHalf, width, 2 * kBannerHalf});
    banner->setBackgroundColor(platform::Color::systemRed());
    banner->setAccessibilityIdentifier("warningBanner");
    auto label = std::make_shared<platform::Label>(platform::Rect{15, 48, width - 30, 36});
    label->setBackgroundColor(platform::Color::clear());
    // Two lines take a long message; the window shrinks the text of one-line
    // labels only, so it is wrapped rather than made smaller.
    label->setNumberOfLines(2);
    label->setTextAlignment(platform::TextAlignment::center);
    label->setTextColor(platform::Color::white());
    // Takes the error's own message, not getErrorMessage, so a subclass's wording does not reach
    // the banner.
    label->setText(entity_ && entity_->message ? *entity_->message : getLocalizedString("UnknownError"));
    banner->addSubview(label);
    screen->view()->addSubview(banner);
    // Moves are relative and add up: the top goes from -44 to -88 before the slide, back to -44
    // when shown, and to -132 on the way out, where the banner's lower edge is at -44 and nothing
    // of it is visible.
    const auto moveBy = [](const std::shared_ptr<platform::View>& view, double dy) {
        auto frame = view->frame();
        frame.y += dy;
        view->setFrame(frame);
    };
    // Wholly above the top edge, then its lower half (with the label) slides in.
    // Both moves are eased, with the timings of a spring (0.7 s in, 3 s held,
    // 1 s out): the window's animation has no spring.
    moveBy(banner, -kBannerHalf);
    platform::View::animate(0.7, [banner, moveBy] { moveBy(banner, kBannerHalf); });
    std::weak_ptr<platform::View> weakBanner = banner;
    auto queue = platform::DispatchQueue::main();
    // The delay counts from the start of the slide: 0.7 s of movement plus 3 s of rest. The
    // waiting block holds the banner weakly, so a screen closed in the meantime does not have its
    // banner kept alive, and it does not capture the presenter, which may be gone by then.
    queue->asyncAfter(0.7 + 3.0, [weakBanner, moveBy, queue] {
        auto shown = weakBanner.lock();
        if (!shown) return;
        platform::View::animate(1.0, [shown, moveBy] { moveBy(shown, -2 * kBannerHalf); });
        // Removal waits for the 1 s slide out; taken away sooner, the banner would vanish in
        // mid-movement.
        queue->asyncAfter(1.0, [weakBanner] {
            if (auto leaving = weakBanner.lock()) leaving->removeFromSuperview();
        });
    });
}

void ErrorPresenter::handleAuthError() {
    // The method is public, so it tests again: a call for any other error must leave the session
    // alone.
    if (!isAuthError()) return;
    auto sessions = SessionRepository::sharedInstance();
    if (sessions->isLoggedIn()) {
        // Asked also without a stored screen (a failure only logged): the
        // dialog then comes up over the window's root, or, where nothing can
        // show it, the session ends without asking (showLoginTerminationDialog).
        showLoginTerminationDialog();
        return;
    }
    sessions->invalidateSession(std::string(AUTH_MAG));
    resetTabs();
}

void ErrorPresenter::showMaintenance() {
    // Copied out because the block below may run after this presenter is gone; it captures the
    // text and not the presenter.
    std::optional<std::string> message = entity_ ? entity_->message : std::nullopt;
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance,
                                         [message](const std::shared_ptr<EmergencyMessageViewController>& screen) {
                                             // An error without a message leaves the screen's own
                                             // maintenance text. If a notice is already up, show
                                             // returns before using this block and the subtitle
                                             // stays as it was.
                                             if (message && screen) screen->setSubtitle(*message);
                                         });
}

} // namespace veltro
