#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFViewController.hpp"

#include <memory>

namespace veltro {

// The current bill as a PDF (storyboard "BillPDF").
class DownloadBillPDFViewController : public DownloadPDFViewController {
public:
    static constexpr const char* kStoryboard = "BillPDF";
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<DownloadBillPDFViewController> makeScene();

    void viewDidLoad() override;
};

} // namespace veltro
