#pragma once

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/View.hpp"

#include <memory>

namespace platform {
class SegmentedControl;
class StackView;
} // namespace platform

namespace veltro {

// A two-segment control carried into a stack-built screen (nib
// "SegmentedView"). It has no behaviour of its own: whoever loads it titles
// the segments, selects one and adds the target of its value changes.
// The pricing options alone load one: the shop landing holds none, as its
// page shows no segmented control and nothing there would read one held
// (a loaded view nobody adds to a stack is never drawn).
class SegmentedView : public platform::View {
public:
    static constexpr const char* kNibName = "SegmentedView";

    // Made in code the view holds no control; the nib connects one.
    explicit SegmentedView(platform::Rect frame = {});
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    // Weakly: the view's own hierarchy holds the control.
    std::shared_ptr<platform::SegmentedControl> segmentControl() const { return segmentControl_.lock(); }
    void setSegmentControl(const std::shared_ptr<platform::SegmentedControl>& control);

private:
    std::shared_ptr<platform::StackView> row_;
    std::weak_ptr<platform::SegmentedControl> segmentControl_;
};

} // namespace veltro
