/*
 * Builds the bill's screen with its presenter attached and titles it before the base viewDidLoad()
 * runs, because that call starts the download and the preview later takes its name from the title.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<DownloadBillPDFViewController> DownloadBillPDFViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<DownloadBillPDFViewController>();
    screen->setPresenterObject(std::make_shared<DownloadBillPDFPresenter>());
    return screen;
}

void DownloadBillPDFViewController::viewDidLoad() {
    setNavTitle(getLocalizedString("Download.PDF.Title"));
    DownloadPDFViewController::viewDidLoad();
}

} // namespace veltro
