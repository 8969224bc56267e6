#include "Platform/UI/PageControl.hpp"

#include <algorithm>

namespace platform {

void PageControl::setNumberOfPages(int pages) {
    assign(pages_, std::max(0, pages));
    setCurrentPage(current_);
}

void PageControl::setCurrentPage(int page) { assign(current_, std::clamp(page, 0, std::max(0, pages_ - 1))); }

void PageControl::setPageIndicatorTintColor(std::optional<Color> color) { assign(pageTint_, color); }
void PageControl::setCurrentPageIndicatorTintColor(std::optional<Color> color) { assign(currentPageTint_, color); }

void PageControl::setHidesForSinglePage(bool hides) { assign(hidesForSinglePage_, hides); }

} // namespace platform
