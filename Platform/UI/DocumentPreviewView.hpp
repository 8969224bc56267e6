#pragma once

#include "Platform/UI/View.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// A document shown whole, under its name. Headless it only records which
// file it shows and under what name; the window draws the file's pages.
//
// A preview shows a document within bounds, or refuses it whole: a file
// larger than kMaximumFileBytes, more than kMaximumPages pages, or a page
// longer than kMaximumPageSide points on a side or larger than
// kMaximumPageArea square points; or a document whose reading or drawing
// takes more time or memory than the window gives one (tooCostly). A file
// that cannot be read as a document (damaged, cut short, without pages, or
// with pages of no size) is refused as unreadable. Whoever reads the pages
// says so with refuse().
class DocumentPreviewView : public View {
public:
    enum class Refusal { fileTooLarge, tooManyPages, pageTooLarge, tooCostly, unreadable };

    static constexpr std::uintmax_t kMaximumFileBytes = 16 * 1024 * 1024;
    static constexpr int kMaximumPages = 500;
    // 50 inches; the largest paper sizes in use fit.
    static constexpr double kMaximumPageSide = 3600;
    // About eight letter-size pages.
    static constexpr double kMaximumPageArea = 4'000'000;

    DocumentPreviewView(std::filesystem::path file, std::string name);

    const std::filesystem::path& file() const { return file_; }
    const std::string& name() const { return name_; }

    // The bound the file is beyond by its size, if any.
    static std::optional<Refusal> refusalOfFile(const std::filesystem::path& file);
    // The bound a document of `pages` pages is beyond, if any (unreadable
    // without a page, or with a page whose side is not a positive number);
    // `pageSize` gives a page's width and height in points, asked page by
    // page and only when the number of pages is within its bound.
    static std::optional<Refusal> refusalOfPages(int pages,
                                                 const std::function<std::pair<double, double>(int)>& pageSize);

    // The document is beyond a bound: the first refusal is kept, and the
    // handler hears of it once, on a later main-queue turn.
    void refuse(Refusal refusal);
    const std::optional<Refusal>& refusal() const { return refusal_; }
    void setRefusalHandler(std::function<void(Refusal)> handler) { refusalHandler_ = std::move(handler); }

    std::string spokenText() const override;

private:
    std::filesystem::path file_;
    std::string name_;
    std::optional<Refusal> refusal_;
    std::function<void(Refusal)> refusalHandler_;
};

} // namespace platform
