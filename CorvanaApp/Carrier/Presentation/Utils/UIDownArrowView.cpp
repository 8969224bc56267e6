/*
 * Works out the chevron's three points from the view's current frame and line width, over a clear
 * background.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/UIDownArrowView.hpp"

namespace veltro {

UIDownArrowView::UIDownArrowView(platform::Rect frame) : platform::View(frame) {
    setBackgroundColor(platform::Color::clear());
}

void UIDownArrowView::setColor(platform::Color color) { assign(color_, color); }

void UIDownArrowView::setLineWidth(double width) { assign(lineWidth_, width); }

// A 17 by 10 view with line width 1 gives (1, 1), (8.5, 9) and (16, 1).
std::array<platform::Point, 3> UIDownArrowView::chevron() const {
    const double w = frame().width;
    const double h = frame().height;
    const double lw = lineWidth_;
    return {platform::Point{lw, lw}, platform::Point{w / 2, h - lw}, platform::Point{w - lw, lw}};
}

} // namespace veltro
