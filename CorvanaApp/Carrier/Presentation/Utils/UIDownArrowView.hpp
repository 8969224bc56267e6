#pragma once

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/View.hpp"

#include <array>

namespace veltro {

// A small downward chevron: one open stroke from the top left through the
// bottom middle to the top right, kept `lineWidth` inside the view's edges.
class UIDownArrowView : public platform::View {
public:
    explicit UIDownArrowView(platform::Rect frame = {});

    platform::Color color() const { return color_; }
    void setColor(platform::Color color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    // The three points of the stroke at the view's size.
    std::array<platform::Point, 3> chevron() const;

private:
    platform::Color color_{199.0 / 255.0, 199.0 / 255.0, 204.0 / 255.0, 1.0};
    double lineWidth_ = 1.0;
};

} // namespace veltro
