#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFViewController.hpp"

namespace veltro {

std::shared_ptr<DownloadPDFViewController> DownloadPDFPresenter::viewcontroller() const {
    return std::dynamic_pointer_cast<DownloadPDFViewController>(viewControllerObject());
}

void DownloadPDFPresenter::showPDF(const std::optional<std::filesystem::path>& filePathURL) {
    if (auto screen = viewcontroller()) screen->showPDF(filePathURL);
}

} // namespace veltro
