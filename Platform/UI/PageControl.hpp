#pragma once

#include "Platform/UI/Control.hpp"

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
};

} // namespace platform
