#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFPresenter.hpp"

#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"

namespace veltro {

void DownloadBillPDFPresenter::downloadPDF() {
    auto self = std::static_pointer_cast<DownloadBillPDFPresenter>(appBaseWeak().lock());
    if (!self) return;
    const auto pass = beginLoadPass();
    rizirara::PaymentInteractorImpl().downloadBillPDF(
        [self, pass](std::filesystem::path file) {
            self->indicateNotLoading([self, pass, file] { self->showDownloadedPDF(pass, file); });
        },
        [self, pass](std::shared_ptr<ErrorEntity> error) {
            self->indicateNotLoading([self, pass, error] { self->showDownloadFailure(pass, error); });
        },
        [self](std::function<void()> work) { self->indicateLoading({}, false, nullptr, std::move(work)); });
}

} // namespace veltro
