/*
 * Checks a file and its pages against the preview's bounds and passes the first refusal to a
 * handler. The static checks only return a verdict; refuse() records one and reports it through
 * the main queue.
 */
#include "Platform/UI/DocumentPreviewView.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <system_error>
#include <utility>

namespace platform {

DocumentPreviewView::DocumentPreviewView(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {}

std::optional<DocumentPreviewView::Refusal> DocumentPreviewView::refusalOfFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    // A size that cannot be read gives no refusal here. A file of exactly 16,777,216 bytes passes;
    // one byte more is refused.
    if (!error && bytes > kMaximumFileBytes) return Refusal::fileTooLarge;
    return std::nullopt;
}

std::optional<DocumentPreviewView::Refusal> DocumentPreviewView::refusalOfPages(
    int pages, const std::function<std::pair<double, double>(int)>& pageSize) {
    if (pages <= 0) return Refusal::unreadable;
    if (pages > kMaximumPages) return Refusal::tooManyPages;
    for (int page = 0; page < pages; ++page) {
        const auto [width, height] = pageSize(page);
        // (Also false for a side that is not a number.)
        if (!(width > 0 && height > 0)) return Refusal::unreadable;
        // Both sides can fit while the area does not: 3000 by 1500 points is 4,500,000, over the
        // limit of 4,000,000.
        if (width > kMaximumPageSide || height > kMaximumPageSide || width * height > kMaximumPageArea) {
            return Refusal::pageTooLarge;
        }
    }
    return std::nullopt;
}

void DocumentPreviewView::refuse(Refusal refusal) {
    if (refusal_) return;
    refusal_ = refusal;
    std::weak_ptr<DocumentPreviewView> weak = std::static_pointer_cast<DocumentPreviewView>(shared_from_this());
    DispatchQueue::main()->async([weak, refusal] {
        auto self = weak.lock();
        // The handler is read when the block runs, so one set just after refuse() still hears of
        // the refusal.
        if (self && self->refusalHandler_) self->refusalHandler_(refusal);
    });
}

std::string DocumentPreviewView::spokenText() const {
    auto own = View::spokenText();
    return own.empty() ? name_ : own;
}

} // namespace platform
