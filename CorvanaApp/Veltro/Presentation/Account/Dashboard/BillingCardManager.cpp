#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

namespace veltro {

BillingCardManager::BillingCardManager() = default;

void BillingCardManager::getBillingCard(std::shared_ptr<AppBaseViewController> parentVC,
                                        std::shared_ptr<AppBasePresenter> parentPresenter,
                                        std::function<void(Result)> completionBlock) {
    viewController_ = parentVC;
    presenter_ = parentPresenter;
    auto self = shared_from_this();
    rizirara::BillingCardInteractor().getBillingInfo(
        [self, completionBlock](rizirara::BillingCardInteractor::Result result) {
            platform::DispatchQueue::main()->async([self, completionBlock, result] {
                if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) {
                    if (completionBlock) completionBlock(*error);
                    return;
                }
                self->billingViewModel_ = std::get<std::shared_ptr<rizirara::BillingCardViewModel>>(result);
                if (completionBlock) completionBlock(std::shared_ptr<veltroui::CardView>());
            });
        },
        [weak = presenter_](std::function<void()> work) {
            if (auto presenter = weak.lock()) {
                presenter->indicateLoading({}, false, nullptr, std::move(work));
            } else if (work) {
                work();
            }
        });
}

} // namespace veltro
