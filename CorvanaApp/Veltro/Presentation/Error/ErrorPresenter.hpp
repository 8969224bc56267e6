#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ErrorDisplayType.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorViewEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// Turns one error into what the user sees: after an authentication failure
// the session-termination dialog (signed in) or a silent session reset; the
// maintenance screen; the invalid-cart alert; then, by display type, the
// screen's error alert, a warning banner or only a log line. Made for one
// error and one display.
class ErrorPresenter : public AppBasePresenter {
public:
    explicit ErrorPresenter(std::shared_ptr<ErrorEntity> entity, std::optional<std::string> title = std::nullopt,
                            bool popOnCompletion = true);
    static std::shared_ptr<ErrorPresenter> make(std::shared_ptr<ErrorEntity> entity,
                                                std::optional<std::string> title = std::nullopt,
                                                bool popOnCompletion = true);

    // The error and its title, getters alone with no setters: a presenter is
    // made for one error and one display, and an error changed after show()
    // would be logged as one and shown as another.
    const std::shared_ptr<ErrorEntity>& entity() const { return entity_; }
    const std::optional<std::string>& title() const { return title_; }
    bool popViewControllerOnCompletion() const { return popViewControllerOnCompletion_; }
    void setPopViewControllerOnCompletion(bool pop) { popViewControllerOnCompletion_ = pop; }

    // Takes the screen, when given, as its own; then shows the error.
    virtual void show(ErrorDisplayType type, const std::shared_ptr<AppBaseViewController>& viewController);
    // alert: a log line, then the error alert; log and localNotification: a
    // log line; warning: the banner only.
    virtual void displayError(ErrorDisplayType type);
    // A red banner with the error's message (else "UnknownError") that slides
    // over the top of the screen: 0.7 s in, held 3 s, 1 s out, then removed.
    virtual void warning();
    virtual ErrorViewEntity createErrorViewEntity();
    virtual void showLocalNotification() {}
    // The text the user reads for the error.
    virtual std::string getErrorMessage(const std::shared_ptr<ErrorEntity>& entity);
    // The screen's message alert with the text (else the unknown-error text).
    virtual void showErrorAlert(const std::optional<std::string>& message, bool navigateBackOnCompetion = false);

    bool isAuthError() const;
    bool isMaintenanceError() const;
    bool isInvalidCart() const;
    bool isInvalidCredentials() const;
    bool isMAGAccessDenied() const;
    bool isCarrierNotSupported() const;
    // Signed in: the session-termination dialog, from the screen or, when the
    // screen is gone, from the window's root; otherwise the device session
    // is dropped and the tabs are reset.
    void handleAuthError();
    // The maintenance screen (one at a time), the error's message as its subtitle.
    void showMaintenance();

private:
    bool hasCode(std::string_view code) const;
    void log();
    void showAlert();

    std::shared_ptr<ErrorEntity> entity_;
    std::optional<std::string> title_;
    bool popViewControllerOnCompletion_ = true;
};

} // namespace veltro
