/*
 * Turns the end of a download into what the screen shows: the file, or a text for the kind of
 * failure. Each outcome is checked against its load pass first, so a late one changes nothing. A
 * refusal by the preview comes back from the screen after the file was handed over and is treated
 * as a failure of that same pass.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFViewController.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

std::shared_ptr<DownloadPDFViewController> DownloadPDFPresenter::viewcontroller() const {
    return std::dynamic_pointer_cast<DownloadPDFViewController>(viewControllerObject());
}

void DownloadPDFPresenter::showPDF(const std::optional<std::filesystem::path>& filePathURL) {
    if (auto screen = viewcontroller()) screen->showPDF(filePathURL);
}

void DownloadPDFPresenter::documentRefused(platform::DocumentPreviewView::Refusal refusal) {
    showRefusal(shownPass_, refusal);
}

void DownloadPDFPresenter::showDownloadedPDF(LoadPass pass, const std::filesystem::path& file) {
    if (!isCurrentLoadPass(pass)) return;
    // Kept because documentRefused() is told no pass. It is set before showPDF(), which can report
    // a refusal before it returns.
    shownPass_ = pass;
    showPDF(file);
}

void DownloadPDFPresenter::showDownloadFailure(LoadPass pass, const std::shared_ptr<ErrorEntity>& error) {
    if (!failLoadInItsOwnWords(pass, error)) return;
    auto screen = viewcontroller();
    if (!screen) return;
    // A null error counts as unknown and so ends in the general failure text.
    const auto kind = error ? error->errorConstant : ErrorConstants::error_UNKNOWN;
    if (kind == ErrorConstants::error_NETWORK_TIMEOUT) {
        screen->showDownloadTimedOut();
    } else if (kind == ErrorConstants::error_PARSER) {
        // It came whole, and is not a document.
        screen->showDownloadFailure(platform::DocumentPreviewView::Refusal::unreadable);
    } else {
        screen->showDownloadFailure();
    }
}

void DownloadPDFPresenter::showRefusal(LoadPass pass, platform::DocumentPreviewView::Refusal refusal) {
    if (!failLoadInItsOwnWords(pass, std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL))) return;
    if (auto screen = viewcontroller()) screen->showDownloadFailure(refusal);
}

} // namespace veltro
