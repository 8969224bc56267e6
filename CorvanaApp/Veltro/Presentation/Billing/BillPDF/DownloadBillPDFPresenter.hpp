#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFPresenter.hpp"

namespace veltro {

// Downloads the current bill of the account as a PDF. The answers hold the
// presenter weakly: a screen that is left ends its download. A failed
// download, or a bill the preview refuses, is shown (the screen stays) and
// the screen says why.
class DownloadBillPDFPresenter : public DownloadPDFPresenter {
public:
    void downloadPDF() override;
};

} // namespace veltro
