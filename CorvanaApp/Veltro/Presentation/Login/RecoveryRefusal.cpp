/*
 * Tells a 403 answer apart from other errors and turns it into one alert.
 */
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRefusal.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "VeltroCommon/Data/Connection/HttpStatusCode.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

bool RecoveryRefusal::showForbidden(AppBasePresenter& presenter, const std::shared_ptr<ErrorEntity>& error,
                                    const std::shared_ptr<AppBaseViewController>& screen) {
    // A null error answers false like any other status, for example 401 or 500.
    if (!error || error->statusCode != rawValue(HttpStatusCode::forbidden)) return false;
    if (!screen) return true;
    // The message is optional and can also be present but empty; both cases take the generic text,
    // so an empty string is not passed on as the alert's body.
    const bool hasMessage = error->message && !error->message->empty();
    presenter.showErrorAlertMessage(getLocalizedString("ForgotPassword.Alert.Title"),
                                    hasMessage ? *error->message : getLocalizedString("UnknownError"), screen,
                                    false, false);
    return true;
}

} // namespace veltro
