#pragma once

#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro {

// The one load of the profile's edit forms: the primary user, through the
// base's load pass. The loading screen shows only for a users list not yet
// cached; once it is gone the user is handed over, or the error is shown
// (the screen leaves once it is dismissed) and reported on `errorPage`.
class PrimaryUserLoad {
public:
    template <typename Presenter>
    static void start(const std::shared_ptr<Presenter>& presenter, const std::string& errorPage,
                      std::function<void(Presenter&, std::shared_ptr<rizirara::UserEntity>)> loaded) {
        if (!presenter) return;
        std::weak_ptr<Presenter> weak = presenter;
        const auto pass = presenter->beginLoadPass();
        rizirara::UsersInteractor().getPrimaryUser(
            presenter->template answerFor<std::shared_ptr<rizirara::UserEntity>>(
                pass,
                [weak, pass, loaded](std::shared_ptr<rizirara::UserEntity> user) {
                    weak.lock()->indicateNotLoading([weak, pass, loaded, user] {
                        auto shown = weak.lock();
                        if (!shown) return;
                        shown->loadSucceeded(pass);
                        loaded(*shown, user);
                    });
                }),
            presenter->template answerFor<std::shared_ptr<ErrorEntity>>(
                pass,
                [weak, pass, errorPage](std::shared_ptr<ErrorEntity> error) {
                    auto self = weak.lock();
                    self->indicateNotLoading([weak, pass, error] {
                        if (auto shown = weak.lock()) shown->failLoad(pass, error, true);
                    });
                    self->reportErrorAnalytics(errorPage, error);
                }),
            RecoveryRequests::status(weak, false));
    }
};

} // namespace veltro
