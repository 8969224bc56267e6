/*
 * Asks the payment interactor for the bill's PDF and ties both answers to the load pass begun
 * here. A file or an error first takes the loading indication down and then goes to the base class
 * with its pass, which decides whether it still counts. The presenter is locked again at that
 * second step, since it may be gone by then.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFPresenter.hpp"

#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"

namespace veltro {

void DownloadBillPDFPresenter::downloadPDF() {
    // The answers hold the presenter weakly: a person who leaves the screen
    // takes it with them, and the download nobody waits for then ends.
    std::weak_ptr<DownloadBillPDFPresenter> weak =
        std::static_pointer_cast<DownloadBillPDFPresenter>(appBaseWeak().lock());
    if (weak.expired()) return;
    const auto pass = beginLoadPass();
    rizirara::PaymentInteractorImpl().downloadBillPDF(
        [weak, pass](std::filesystem::path file) {
            auto self = weak.lock();
            if (!self) return;
            self->indicateNotLoading([weak, pass, file] {
                if (auto shown = weak.lock()) shown->showDownloadedPDF(pass, file);
            });
        },
        [weak, pass](std::shared_ptr<ErrorEntity> error) {
            auto self = weak.lock();
            if (!self) return;
            self->indicateNotLoading([weak, pass, error] {
                if (auto shown = weak.lock()) shown->showDownloadFailure(pass, error);
            });
        },
        [weak](std::function<void()> work) {
            if (auto self = weak.lock()) {
                // The indication receives the work and runs it. Without a presenter the work is
                // called directly instead of being dropped.
                self->indicateLoading({}, false, nullptr, std::move(work));
            } else if (work) {
                work();
            }
        });
}

} // namespace veltro
