#pragma once

#include "Platform/UI/Control.hpp"

#include <optional>

namespace platform {

// Page dots.
class PageControl : public Control {
public:
    explicit PageControl(Rect frame = {}) : Control(frame) {}

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);
    // The dots' colours (empty: the renderer's own).
    std::optional<Color> pageIndicatorTintColor() const { return pageTint_; }
    void setPageIndicatorTintColor(std::optional<Color> color);
    std::optional<Color> currentPageIndicatorTintColor() const { return currentPageTint_; }
    void setCurrentPageIndicatorTintColor(std::optional<Color> color);
    // A thin ring of this colour around every dot (empty: none).
    std::optional<Color> pageIndicatorBorderColor() const { return borderTint_; }
    void setPageIndicatorBorderColor(std::optional<Color> color);
    // The dots and their spacing drawn this many times their size (at least 1).
    double dotScale() const { return dotScale_; }
    void setDotScale(double scale);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);
    // Whether the dots show (a single page may hide them).
    bool showsDots() const { return pages_ > 1 || (pages_ == 1 && !hidesForSinglePage_); }

protected:
    double contentHeight(double) const override { return showsDots() ? 26.0 : 0.0; }

private:
    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
    std::optional<Color> pageTint_;
    std::optional<Color> currentPageTint_;
    std::optional<Color> borderTint_;
    double dotScale_ = 1.0;
};

} // namespace platform
