#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorDisplayType.hpp"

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

    const std::shared_ptr<ErrorEntity>& entity() const { return entity_; }
    const std::optional<std::string>& title() const { return title_; }
    bool popViewControllerOnCompletion() const { return popViewControllerOnCompletion_; }
    void setPopViewControllerOnCompletion(bool pop) { popViewControllerOnCompletion_ = pop; }

    // Takes the screen, when given, as its own; then shows the error.
    virtual void show(ErrorDisplayType type, const std::shared_ptr<AppBaseViewController>& viewController);
    virtual void displayError(ErrorDisplayType type);
    // A red banner with the error's message over the top of the screen, for
    // about 4.7 seconds.
    virtual void warning();
    // The screen's message alert with the text (else the unknown-error text).
    virtual void showErrorAlert(const std::optional<std::string>& message, bool navigateBackOnCompetion = false);

    bool isAuthError() const;
    bool isMaintenanceError() const;
    bool isInvalidCart() const;
    void handleAuthError();
    void showMaintenance();

private:
    void log();

    std::shared_ptr<ErrorEntity> entity_;
    std::optional<std::string> title_;
    bool popViewControllerOnCompletion_ = true;
};

} // namespace veltro
