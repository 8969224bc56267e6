/*
 * Stores the page count, the current page and the dots' look, keeping the current page within the
 * count.
 */
#include "Platform/UI/PageControl.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void PageControl::setNumberOfPages(int pages) {
    assign(pages_, std::max(0, pages));
    // Clamps the current page again for the new count: going from 5 pages to 3 while on page 4
    // moves it to 2.
    setCurrentPage(current_);
}

// With no pages the upper bound is 0, not -1, since std::clamp needs its bounds in order.
void PageControl::setCurrentPage(int page) { assign(current_, std::clamp(page, 0, std::max(0, pages_ - 1))); }

void PageControl::setPageIndicatorTintColor(std::optional<Color> color) { assign(pageTint_, color); }
void PageControl::setCurrentPageIndicatorTintColor(std::optional<Color> color) { assign(currentPageTint_, color); }

void PageControl::setPageIndicatorBorderColor(std::optional<Color> color) { assign(borderTint_, color); }
void PageControl::setDotScale(double scale) { assign(dotScale_, std::isfinite(scale) ? std::max(1.0, scale) : 1.0); }

void PageControl::setHidesForSinglePage(bool hides) { assign(hidesForSinglePage_, hides); }

} // namespace platform
