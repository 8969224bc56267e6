#pragma once

#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/ViewController.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The screen of a document preview: the document under its name, as the
// title too. It says once that it has ended when it leaves its navigation
// stack, or when the stack it was presented in is dismissed. When its view
// refuses the document, it leaves by itself (popped without animation, or
// its own stack dismissed) and ends with the refusal.
class DocumentPreviewController : public ViewController {
public:
    using Refusal = DocumentPreviewView::Refusal;
    DocumentPreviewController(std::filesystem::path file, std::string name,
                              std::function<void(std::optional<Refusal>)> onEnd);

    const std::filesystem::path& file() const { return file_; }
    const std::string& name() const { return name_; }
    std::shared_ptr<DocumentPreviewView> documentView();
    bool hasEnded() const { return ended_; }

    void didMoveToParent(const std::shared_ptr<ViewController>& parent) override;
    void viewDidDisappear(bool animated) override;

protected:
    void loadView() override;

private:
    void refused(Refusal refusal);
    void end();

    std::filesystem::path file_;
    std::string name_;
    std::function<void(std::optional<Refusal>)> onEnd_;
    std::optional<Refusal> refusal_;
    bool ended_ = false;
};

} // namespace platform
