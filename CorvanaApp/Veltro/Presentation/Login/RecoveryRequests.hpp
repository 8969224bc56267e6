#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace veltro {

// The answers of a request a recovery presenter sends. The status block shows
// the loading screen, blocking the screen, and runs the network work. Each
// answer first hides the loading screen, then ends the tap that sent the
// request (`done`, which enables its button again) and handles the answer on
// the presenter while it exists. The presenter is reached weakly: a screen
// that is gone meanwhile is not kept, and its tap still ends.
class RecoveryRequests {
public:
    template <typename Presenter>
    static std::function<void(std::function<void()>)> blockingStatus(const std::weak_ptr<Presenter>& presenter,
                                                                      std::function<void()> done = {}) {
        return status(presenter, true, std::move(done));
    }
    // As blockingStatus(), the screen blocked only with `blockUI`.
    template <typename Presenter>
    static std::function<void(std::function<void()>)> status(const std::weak_ptr<Presenter>& presenter, bool blockUI,
                                                              std::function<void()> done = {}) {
        return [presenter, blockUI, done](std::function<void()> work) {
            auto self = presenter.lock();
            if (!self) {
                if (done) done();
                return;
            }
            self->indicateLoading({}, blockUI, nullptr, std::move(work));
        };
    }

    template <typename Presenter, typename... Args>
    static std::function<void(Args...)> answer(const std::weak_ptr<Presenter>& presenter,
                                               std::type_identity_t<std::function<void(Presenter&, Args...)>> handle,
                                               std::function<void()> done = {}) {
        return [presenter, handle, done](Args... args) {
            auto self = presenter.lock();
            if (!self) {
                if (done) done();
                return;
            }
            self->indicateNotLoading([presenter, handle, done, values = std::make_tuple(std::move(args)...)] {
                if (done) done();
                if (auto shown = presenter.lock()) {
                    std::apply([&](const auto&... value) { handle(*shown, value...); }, values);
                }
            });
        };
    }
};

} // namespace veltro
