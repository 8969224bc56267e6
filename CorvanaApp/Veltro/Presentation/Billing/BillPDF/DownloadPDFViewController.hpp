#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/UI/DocumentInteractionController.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Label;
}

namespace veltro {

class DownloadPDFPresenter;

// A screen that downloads a PDF when its view loads and shows it in the
// document preview, pushed on the same navigation stack under an untitled
// back button; closing the preview leaves this screen as well. A document
// beyond what the preview shows (its file, its pages) is the screen's error:
// the preview goes, the screen stays and says the document could not be
// downloaded. A kind of document sets navTitle before the view loads and
// gives the presenter.
class DownloadPDFViewController : public AppBaseViewController,
                                  public platform::DocumentInteractionControllerDelegate {
public:
    const std::optional<std::string>& navTitle() const { return navTitle_; }
    void setNavTitle(std::optional<std::string> title) { navTitle_ = std::move(title); }
    const std::optional<std::filesystem::path>& filepathURL() const { return filepathURL_; }
    void setFilepathURL(std::optional<std::filesystem::path> url) { filepathURL_ = std::move(url); }
    std::shared_ptr<DownloadPDFPresenter> presenter() const;
    // The preview's controller of the last document shown.
    std::shared_ptr<platform::DocumentInteractionController> documentController() const { return document_; }

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    // Previews the file when it exists; otherwise an internal error is shown
    // and the screen closes after it. A file the preview refuses is the
    // presenter's documentRefused().
    virtual void showPDF(const std::optional<std::filesystem::path>& filePathURL);
    // The screen says that the document could not be downloaded, or, with
    // the preview's refusal, why the downloaded one is not shown.
    virtual void showDownloadFailure(std::optional<platform::DocumentPreviewView::Refusal> refusal = std::nullopt);
    // The screen says that the document took too long to download.
    virtual void showDownloadTimedOut();
    // The text shown after a failed download (none before).
    std::shared_ptr<platform::Label> failureLabel() const { return failureLabel_; }

    std::shared_ptr<platform::ViewController> documentInteractionControllerViewControllerForPreview(
        platform::DocumentInteractionController& controller) override;
    void documentInteractionControllerWillBeginPreview(platform::DocumentInteractionController& controller) override;
    void documentInteractionControllerDidEndPreview(platform::DocumentInteractionController& controller) override;
    void documentInteractionControllerDidRefusePreview(platform::DocumentInteractionController& controller,
                                                      platform::DocumentPreviewView::Refusal refusal) override;

private:
    void showFailureText(const std::string& text);

    std::optional<std::string> navTitle_;
    std::optional<std::filesystem::path> filepathURL_;
    std::shared_ptr<platform::DocumentInteractionController> document_;
    std::shared_ptr<platform::Label> failureLabel_;
};

} // namespace veltro
