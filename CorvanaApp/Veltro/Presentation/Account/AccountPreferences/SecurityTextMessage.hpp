#pragma once

#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Accounts/Notification/NotificationEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/NotificationRequest.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <memory>
#include <string>

namespace veltro {

// The security text message of the PIN and security-question screens (the
// PIN or the answer sent to the account's phone), one request per tap through
// the presenter's guard. A sent message is confirmed with `sentKey`; one the
// server could not send shows `notSentKey`; a failed request shows its error.
// The screen stays in every case. `Sender` is the facade the screen sends it
// through: the accounts service (the PIN screen), or the security-question
// service, which hands it on to the accounts service (the question screen).
class SecurityTextMessage {
public:
    template <typename Sender = rizirara::AccountsInteractor, typename Presenter, typename Screen>
    static void send(const std::shared_ptr<Presenter>& presenter, const std::shared_ptr<Screen>& screen,
                     rizirara::NotificationRequest::Setting setting, const std::string& tapName,
                     const std::string& sentKey, const std::string& notSentKey) {
        if (!presenter || !screen) return;
        std::weak_ptr<Presenter> weak = presenter;
        std::weak_ptr<Screen> tappedOn = screen;
        presenter->runGuardedTap(tapName, [weak, tappedOn, setting, sentKey, notSentKey](std::function<void()> done) {
            Sender().sendNotification(
                setting,
                RecoveryRequests::answer<Presenter, std::shared_ptr<rizirara::NotificationEntity>>(
                    weak,
                    [sentKey, notSentKey](Presenter& self, std::shared_ptr<rizirara::NotificationEntity> answer) {
                        if (answer && answer->isSuccess) {
                            self.showMessageAlert(getLocalizedString(sentKey), false);
                        } else if (auto shown = self.viewControllerObject()) {
                            self.showErrorAlertMessage("", getLocalizedString(notSentKey), shown, false, false);
                        }
                    },
                    done),
                RecoveryRequests::answer<Presenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [tappedOn](Presenter& self, std::shared_ptr<ErrorEntity> error) {
                        self.handleError(error, tappedOn.lock(), false);
                    },
                    done),
                RecoveryRequests::status(weak, false, done));
        });
    }
};

} // namespace veltro
