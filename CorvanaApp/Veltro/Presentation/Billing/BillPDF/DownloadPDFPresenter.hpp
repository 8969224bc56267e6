#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace veltro {

class DownloadPDFViewController;

// The presenter of a PDF screen: a kind of document downloads it in
// downloadPDF() and ends in showDownloadedPDF() or showDownloadFailure(). The
// base downloads nothing.
class DownloadPDFPresenter : public AppBasePresenter {
public:
    std::shared_ptr<DownloadPDFViewController> viewcontroller() const;
    virtual void downloadPDF() {}
    virtual void showPDF(const std::optional<std::filesystem::path>& filePathURL);
    // The preview refused the document handed over last (beyond what it
    // shows, or unreadable): an internal error, logged; the screen says why.
    virtual void documentRefused(platform::DocumentPreviewView::Refusal refusal);

protected:
    // The download of `pass` brought its file: shown while the pass is current.
    void showDownloadedPDF(LoadPass pass, const std::filesystem::path& file);
    // The download of `pass` failed: the screen says the document could not
    // be downloaded (or that it took too long, or that what came is no
    // document it can open), and its first error goes down the error road
    // where it says more (offline, a session that ended); the screen stays.
    void showDownloadFailure(LoadPass pass, const std::shared_ptr<ErrorEntity>& error);
    // As showDownloadFailure(), but the document came and the preview refused it.
    void showRefusal(LoadPass pass, platform::DocumentPreviewView::Refusal refusal);

private:
    LoadPass shownPass_ = 0;
};

} // namespace veltro
