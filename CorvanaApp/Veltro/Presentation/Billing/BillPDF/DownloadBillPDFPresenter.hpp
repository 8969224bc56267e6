#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFPresenter.hpp"

namespace veltro {

// Downloads the current bill of the account as a PDF. The answers hold the
// presenter until they are delivered. A failed download, or a bill the
// preview refuses, is shown (the screen stays) and the screen says the bill
// could not be downloaded.
class DownloadBillPDFPresenter : public DownloadPDFPresenter {
public:
    void downloadPDF() override;
};

} // namespace veltro
