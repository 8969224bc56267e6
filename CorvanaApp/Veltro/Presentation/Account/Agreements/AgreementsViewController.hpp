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

class AgreementsPresenter;

// The holder of one agreement document: when its view loads it asks its
// presenter for the document, then shows the file in the document preview
// pushed on the same stack under an untitled back button; closing the preview
// leaves this screen too. A file that is missing, or that the preview refuses,
// is an error alert over the screen; a document that could not be had at all
// is the hidden status text shown.
class AgreementsViewController : public AppBaseViewController,
                                 public platform::DocumentInteractionControllerDelegate {
public:
    std::shared_ptr<AgreementsPresenter> presenter() const;

    const std::optional<std::string>& navTitle() const { return navTitle_; }
    void setNavTitle(std::optional<std::string> title) { navTitle_ = std::move(title); }
    const std::optional<std::filesystem::path>& filepathURL() const { return filepathURL_; }
    void setFilepathURL(std::optional<std::filesystem::path> url) { filepathURL_ = std::move(url); }
    const std::optional<std::string>& contractID() const { return contractID_; }
    void setContractID(std::optional<std::string> id) { contractID_ = std::move(id); }
    // Hidden until the presenter says the document is not available. Read-only:
    // loadView makes and places it as the scene would, and a label set later
    // would not be on the screen.
    std::shared_ptr<platform::Label> statusLabel() const { return statusLabel_; }
    // The preview's controller of the last document shown.
    std::shared_ptr<platform::DocumentInteractionController> documentController() const { return document_; }

    void loadView() override;
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

    virtual void showPdf(const std::optional<std::filesystem::path>& url);

    std::shared_ptr<platform::ViewController> documentInteractionControllerViewControllerForPreview(
        platform::DocumentInteractionController& controller) override;
    void documentInteractionControllerWillBeginPreview(platform::DocumentInteractionController& controller) override;
    void documentInteractionControllerDidEndPreview(platform::DocumentInteractionController& controller) override;
    void documentInteractionControllerDidRefusePreview(platform::DocumentInteractionController& controller,
                                                      platform::DocumentPreviewView::Refusal refusal) override;

private:
    std::string documentName() const;
    void showUnavailableFile();

    std::shared_ptr<platform::Label> statusLabel_;
    std::optional<std::string> navTitle_;
    std::optional<std::filesystem::path> filepathURL_;
    std::optional<std::string> contractID_;
    std::shared_ptr<platform::DocumentInteractionController> document_;
};

} // namespace veltro
