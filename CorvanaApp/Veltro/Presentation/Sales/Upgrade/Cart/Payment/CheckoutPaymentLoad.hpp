#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <functional>
#include <memory>

namespace veltro {

// The loads and posts the checkout's payment screens share.
namespace CheckoutPaymentLoad {

template <typename Entity>
using Call = std::function<void(std::function<void(std::shared_ptr<Entity>)>, rizirara::FailureBlock,
                                rizirara::ShowStatusBlock)>;

// One load of a screen's group: the value, and the error where the screen
// keeps one (an internal error for a failure without one), go into the
// presenter's members; `failed` then hears the failure. Both members are
// emptied when the load starts.
template <typename Presenter, typename Entity>
void intoMembers(const std::shared_ptr<Presenter>& presenter, platform::DispatchGroup group,
                 AppBasePresenter::LoadPass pass, std::shared_ptr<Entity> Presenter::*value,
                 std::shared_ptr<ErrorEntity> Presenter::*error,
                 std::function<void(Presenter&, const std::shared_ptr<ErrorEntity>&)> failed, Call<Entity> call,
                 rizirara::ShowStatusBlock status) {
    group.enter();
    if (error) ((*presenter).*error).reset();
    ((*presenter).*value).reset();
    std::weak_ptr<Presenter> weak = presenter;
    const auto leave = [group]() mutable { group.leave(); };
    call(presenter->template answerFor<std::shared_ptr<Entity>>(
             pass,
             [weak, value](std::shared_ptr<Entity> loaded) {
                 if (auto owner = weak.lock()) (*owner).*value = std::move(loaded);
             },
             leave),
         presenter->template answerFor<std::shared_ptr<ErrorEntity>>(
             pass,
             [weak, error, failed](std::shared_ptr<ErrorEntity> failure) {
                 auto owner = weak.lock();
                 if (!owner) return;
                 if (!failure) failure = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                 if (error) (*owner).*error = failure;
                 if (failed) failed(*owner, failure);
             },
             leave),
         std::move(status));
}

// The status block of a post: the indicator blocks the screen while the request runs.
inline rizirara::ShowStatusBlock blockingStatus(std::weak_ptr<AppBasePresenter> presenter) {
    return [presenter = std::move(presenter)](std::function<void()> work) {
        if (auto shown = presenter.lock()) shown->indicateLoading({}, true, nullptr, std::move(work));
        else if (work) work();
    };
}

} // namespace CheckoutPaymentLoad

} // namespace veltro
