#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace veltro {

class DownloadPDFViewController;

// The presenter of a PDF screen: a kind of document downloads it in
// downloadPDF() and ends in showPDF() or in the error road. The base
// downloads nothing.
class DownloadPDFPresenter : public AppBasePresenter {
public:
    std::shared_ptr<DownloadPDFViewController> viewcontroller() const;
    virtual void downloadPDF() {}
    virtual void showPDF(const std::optional<std::filesystem::path>& filePathURL);
};

} // namespace veltro
