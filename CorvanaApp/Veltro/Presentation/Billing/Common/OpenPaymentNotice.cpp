#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"

namespace veltro {

using Resolved = rizirara::OpenPaymentResolution::State;

void OpenPaymentNotice::first(std::weak_ptr<AppBasePresenter> presenter,
                              std::shared_ptr<rizirara::OpenPaymentInteractor> interactor, Road road,
                              rizirara::ShowStatusBlock showStatusBlock, Then then) {
    if (!interactor) interactor = std::make_shared<rizirara::OpenPaymentInteractorImpl>();
    interactor->resolveOpenPayment(
        [presenter, road, then](rizirara::OpenPaymentResolution resolution) {
            auto shown = presenter.lock();
            if (!shown) return;
            if (resolution.state == Resolved::none) {
                if (then) then(resolution);
                return;
            }
            // The history may have been asked under the loading indicator: it goes before anything is told.
            shown->indicateNotLoading([presenter, road, then, resolution] {
                auto told = presenter.lock();
                if (!told) return;
                if (road == Road::form && !resolution.mayPay()) {
                    // Nothing may be paid until the outcome is known: the form goes with the alert.
                    told->showMessageAlert(resolution.told(), true);
                    return;
                }
                if (resolution.state == Resolved::made || resolution.state == Resolved::notMade) {
                    told->showMessageAlert(resolution.told());
                }
                if (then) then(resolution);
            });
        },
        std::move(showStatusBlock));
}

void OpenPaymentNotice::first(const std::weak_ptr<AppBasePresenter>& presenter, Road road,
                              rizirara::ShowStatusBlock showStatusBlock, veltroui::LoadGeneration::Pass pass,
                              std::function<void()> load) {
    auto shown = presenter.lock();
    if (!shown) return;
    first(presenter, nullptr, road, std::move(showStatusBlock),
          shown->answerFor<rizirara::OpenPaymentResolution>(
              pass, [load = std::move(load)](rizirara::OpenPaymentResolution) { if (load) load(); }));
}

} // namespace veltro
