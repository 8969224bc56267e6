/*
 * Starts the download when the view loads, then either previews the file it is handed or puts a
 * failure text in its own view. The screen is the preview's delegate: it names the controller to
 * preview from, and it passes a refusal to the presenter, which calls back with the text to show.
 * Presenter and navigation stack are looked up at each use and may be missing, in which case that
 * step is skipped.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFPresenter.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <system_error>

namespace veltro {

std::shared_ptr<DownloadPDFPresenter> DownloadPDFViewController::presenter() const {
    return std::dynamic_pointer_cast<DownloadPDFPresenter>(presenterObject());
}

void DownloadPDFViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    if (auto download = presenter()) download->downloadPDF();
}

std::optional<std::string> DownloadPDFViewController::navigationTitle() {
    if (navTitle_) return navTitle_;
    return AppBaseViewController::navigationTitle();
}

void DownloadPDFViewController::showPDF(const std::optional<std::filesystem::path>& filePathURL) {
    std::error_code error;
    // The error_code overload does not throw. A path that cannot be checked reads as not existing
    // and ends in the internal error below, like an empty one.
    if (filePathURL && std::filesystem::exists(*filePathURL, error)) {
        document_ = platform::DocumentInteractionController::make(*filePathURL);
        document_->setName(navTitle_.value_or(""));
        // shared_from_this() needs the screen to be owned by a shared_ptr already, as it is when
        // makeScene() built it.
        document_->setDelegate(std::dynamic_pointer_cast<platform::DocumentInteractionControllerDelegate>(
            shared_from_this()));
        // A preview that does not start gives no reason here, so it is passed on as fileTooLarge
        // and the person reads the "Download.PDF.TooLarge" text.
        if (!document_->presentPreview(true)) {
            if (auto shown = presenter()) shown->documentRefused(platform::DocumentPreviewView::Refusal::fileTooLarge);
        }
        return;
    }
    auto screen = std::static_pointer_cast<AppBaseViewController>(shared_from_this());
    if (auto shown = presenter()) {
        shown->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), screen, true);
    }
}

namespace {

const char* failureKey(std::optional<platform::DocumentPreviewView::Refusal> refusal) {
    using Refusal = platform::DocumentPreviewView::Refusal;
    if (!refusal) return "Download.PDF.Failed";
    // The three refusals about size share one text: a document with too many pages breaks out of
    // the switch and gets "Download.PDF.TooLarge", just as a file that is too large does.
    switch (*refusal) {
    case Refusal::unreadable:
        return "Download.PDF.Unreadable";
    case Refusal::tooCostly:
        return "Download.PDF.TooCostly";
    case Refusal::fileTooLarge:
    case Refusal::tooManyPages:
    case Refusal::pageTooLarge:
        break;
    }
    return "Download.PDF.TooLarge";
}

} // namespace

void DownloadPDFViewController::showDownloadFailure(std::optional<platform::DocumentPreviewView::Refusal> refusal) {
    showFailureText(getLocalizedString(failureKey(refusal)));
}

void DownloadPDFViewController::showDownloadTimedOut() { showFailureText(getLocalizedString("Download.PDF.TimedOut")); }

void DownloadPDFViewController::showFailureText(const std::string& text) {
    // The label is made at the first failure and reused, so a second failure replaces the text
    // rather than stacking another label on the view.
    if (!failureLabel_) {
        failureLabel_ = std::make_shared<platform::Label>();
        failureLabel_->setNumberOfLines(0);
        failureLabel_->setTextAlignment(platform::TextAlignment::center);
        failureLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
        failureLabel_->setLayoutMargins({24, 16, 24, 16});
        view()->addSubview(failureLabel_);
    }
    failureLabel_->setText(text);
}

std::shared_ptr<platform::ViewController> DownloadPDFViewController::documentInteractionControllerViewControllerForPreview(
    platform::DocumentInteractionController&) {
    // The stack is preferred so that the preview is pushed; a screen outside any stack offers
    // itself.
    if (auto stack = navigationController()) return stack;
    return shared_from_this();
}

void DownloadPDFViewController::documentInteractionControllerWillBeginPreview(platform::DocumentInteractionController&) {
    auto stack = navigationController();
    auto top = stack ? stack->topViewController() : nullptr;
    if (!top) return;
    // The preview's back button shows no text.
    top->navigationItem().setBackBarButtonItem(std::make_shared<platform::BarButtonItem>(""));
}

void DownloadPDFViewController::documentInteractionControllerDidEndPreview(platform::DocumentInteractionController&) {
    // Popped without animation.
    if (auto stack = navigationController()) stack->popViewController(false);
}

void DownloadPDFViewController::documentInteractionControllerDidRefusePreview(platform::DocumentInteractionController&,
                                                                             platform::DocumentPreviewView::Refusal refusal) {
    if (auto shown = presenter()) shown->documentRefused(refusal);
}

} // namespace veltro
