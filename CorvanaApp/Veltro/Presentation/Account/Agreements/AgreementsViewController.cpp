#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <system_error>

namespace veltro {

std::shared_ptr<AgreementsPresenter> AgreementsViewController::presenter() const {
    return std::dynamic_pointer_cast<AgreementsPresenter>(presenterObject());
}

void AgreementsViewController::loadView() {
    AppBaseViewController::loadView();
    statusLabel_ = std::make_shared<platform::Label>();
    statusLabel_->setNumberOfLines(0);
    statusLabel_->setTextAlignment(platform::TextAlignment::center);
    statusLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
    statusLabel_->setLayoutMargins({24, 16, 24, 16});
    statusLabel_->setHidden(true);
    view()->addSubview(statusLabel_);
}

void AgreementsViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    if (auto owner = presenter()) owner->downloadAgreement();
}

std::optional<std::string> AgreementsViewController::navigationTitle() { return documentName(); }

std::string AgreementsViewController::documentName() const {
    return navTitle_ ? *navTitle_ : getLocalizedString("Account.Agreements.Title");
}

void AgreementsViewController::showPdf(const std::optional<std::filesystem::path>& url) {
    // Only a file is previewed: a folder at the path (a download that left
    // one in place of its document) has nothing the preview could show, and
    // is told as a missing file, as any path without a document is.
    std::error_code error;
    if (url && std::filesystem::is_regular_file(*url, error)) {
        document_ = platform::DocumentInteractionController::make(*url);
        document_->setName(documentName());
        document_->setDelegate(
            std::dynamic_pointer_cast<platform::DocumentInteractionControllerDelegate>(shared_from_this()));
        // A preview that shows nothing (a file beyond what the preview reads) is
        // told as a file that cannot be shown, never left as a silent screen.
        if (!document_->presentPreview(true)) showUnavailableFile();
        return;
    }
    showUnavailableFile();
}

// An alert with one OK; the screen stays under it.
void AgreementsViewController::showUnavailableFile() {
    if (auto owner = presenter()) {
        owner->showErrorAlertMessage("", veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_EXTERNAL),
                                     shared_from_this(), false, false);
    }
}

std::shared_ptr<platform::ViewController> AgreementsViewController::documentInteractionControllerViewControllerForPreview(
    platform::DocumentInteractionController&) {
    if (auto stack = navigationController()) return stack;
    return shared_from_this();
}

void AgreementsViewController::documentInteractionControllerWillBeginPreview(platform::DocumentInteractionController&) {
    auto stack = navigationController();
    auto top = stack ? stack->topViewController() : nullptr;
    if (!top) return;
    // The preview's back button shows no text.
    top->navigationItem().setBackBarButtonItem(std::make_shared<platform::BarButtonItem>(""));
}

void AgreementsViewController::documentInteractionControllerDidEndPreview(platform::DocumentInteractionController&) {
    if (auto stack = navigationController()) stack->popViewController(false);
}

// The preview left by itself without the document (beyond its bounds): the
// person is told, as for a file that is not there, rather than shown the empty holder.
void AgreementsViewController::documentInteractionControllerDidRefusePreview(platform::DocumentInteractionController&,
                                                                            platform::DocumentPreviewView::Refusal) {
    showUnavailableFile();
}

} // namespace veltro
