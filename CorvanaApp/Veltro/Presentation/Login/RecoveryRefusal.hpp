#pragma once

#include <memory>

namespace veltro {

class AppBasePresenter;
class AppBaseViewController;
class ErrorEntity;

// How the recovery screens show a refusal of the credential service.
class RecoveryRefusal {
public:
    // An answer of HTTP 403 shows one alert titled "ForgotPassword.Alert.Title"
    // with the server's message, or a generic message when the server sent
    // none, on `screen`, and answers true (also when there is no screen to
    // show it on). Any other error answers false and shows nothing.
    // A refusal without a message is not passed over in silence: the person
    // would see the loading end and nothing else, and could take the refused
    // request for one that went through.
    static bool showForbidden(AppBasePresenter& presenter, const std::shared_ptr<ErrorEntity>& error,
                              const std::shared_ptr<AppBaseViewController>& screen);
};

} // namespace veltro
