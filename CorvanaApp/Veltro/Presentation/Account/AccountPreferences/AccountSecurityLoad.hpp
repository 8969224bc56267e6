#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class SecurityEntity;
}

namespace veltro {

// What the PIN and security-question screens load on opening, together, in
// one load pass: the account's security section (from the cached profile, or
// the profile loaded first when none is cached, so that the current question
// or PIN is never mistaken for none) and whether the device's own line is a
// phone. A line list that cannot be loaded, or holds no line of the device's
// number, leaves the device counted as a phone. The loading screen shows only
// for what goes to the network; once it is gone `loaded` runs on the presenter.
class AccountSecurityLoad {
public:
    struct Result {
        std::shared_ptr<rizirara::SecurityEntity> security;
        // Why the profile could not be had; nothing when it loaded.
        std::shared_ptr<ErrorEntity> profileError;
        bool isHandset = true;
    };

    template <typename Presenter>
    static void start(const std::shared_ptr<Presenter>& presenter,
                      std::function<void(Presenter&, typename AppBasePresenter::LoadPass, const Result&)> loaded) {
        if (!presenter) return;
        std::weak_ptr<Presenter> weak = presenter;
        const auto pass = presenter->beginLoadPass();
        auto result = std::make_shared<Result>();
        const std::optional<std::string> deviceLine = deviceMdn();
        platform::DispatchGroup group;
        const auto leave = [group]() mutable { group.leave(); };
        auto status = RecoveryRequests::status(weak, false);

        group.enter();
        rizirara::ProfileInteractorImpl().getProfileInfo(
            presenter->template answerFor<std::shared_ptr<rizirara::ProfileEntity>>(
                pass, [result](std::shared_ptr<rizirara::ProfileEntity> profile) {
                    result->security = profile ? profile->securityEntity : nullptr;
                }, leave),
            presenter->template answerFor<std::shared_ptr<ErrorEntity>>(
                pass, [result](std::shared_ptr<ErrorEntity> error) { result->profileError = std::move(error); }, leave),
            status);

        group.enter();
        rizirara::SubscribersInteractorImpl().getSubscribers(
            presenter->template answerFor<rizirara::SubscriberEntityList>(
                pass,
                [result, deviceLine](rizirara::SubscriberEntityList lines) {
                    if (!deviceLine) return;
                    for (const auto& line : lines) {
                        if (line && line->mdn == *deviceLine) {
                            result->isHandset = line->isHandset();
                            return;
                        }
                    }
                },
                leave),
            presenter->template answerFor<std::shared_ptr<ErrorEntity>>(pass, [](std::shared_ptr<ErrorEntity>) {}, leave),
            status);

        group.notify(platform::DispatchQueue::main(), [weak, pass, result, loaded] {
            auto self = weak.lock();
            if (!self) return;
            self->indicateNotLoading([weak, pass, result, loaded] {
                auto shown = weak.lock();
                if (!shown || !shown->isCurrentLoadPass(pass)) return;
                loaded(*shown, pass, *result);
            });
        });
    }

private:
    static std::optional<std::string> deviceMdn() {
        const auto account = SessionRepository::sharedInstance()->getMagAccountData();
        return account ? account->deviceMDN() : std::nullopt;
    }
};

} // namespace veltro
