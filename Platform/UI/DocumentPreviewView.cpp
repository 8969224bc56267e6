#include "Platform/UI/DocumentPreviewView.hpp"

#include <utility>

namespace platform {

DocumentPreviewView::DocumentPreviewView(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {}

std::string DocumentPreviewView::spokenText() const {
    auto own = View::spokenText();
    return own.empty() ? name_ : own;
}

} // namespace platform
