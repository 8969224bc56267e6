/*
 * Holds the device class and the scale factor for the whole process and makes small shared views.
 * Nothing here detects the device: the getters return the defaults, standard and 1, until the
 * setters are called.
 */
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include "Platform/UI/Nib.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <cmath>

namespace veltroui {

namespace {
struct Facts {
    VeltroUIUtils::DeviceType type = VeltroUIUtils::DeviceType::standard;
    double scale = 1.0;
};
// Created on the first call, so the facts can be used even while other static objects are being
// initialised.
Facts& facts() {
    static Facts f;
    return f;
}
} // namespace

VeltroUIUtils::DeviceType VeltroUIUtils::currentDeviceType() { return facts().type; }
void VeltroUIUtils::setCurrentDeviceType(DeviceType type) { facts().type = type; }
double VeltroUIUtils::scaleFactor() { return facts().scale; }

void VeltroUIUtils::setScaleFactor(double factor) {
    // Zero, negative, infinite and NaN factors all become 1, so a size multiplied by the factor
    // neither vanishes nor turns invalid.
    facts().scale = std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

std::shared_ptr<platform::View> VeltroUIUtils::getViewFromNib(const std::string& name) {
    // Has to run before the lookup; the call is made for its effect and the result is dropped.
    ListRowCellRegistry::shared();  // the kit's own nibs are registered with it
    return platform::Nib::firstView(name);
}

std::shared_ptr<platform::View> VeltroUIUtils::getSpacerView(platform::Color color, double height) {
    auto spacer = std::make_shared<platform::View>();
    spacer->setBackgroundColor(color);
    // An unusable height gives a spacer of height 0, not a null view.
    spacer->setFixedHeight(std::isfinite(height) && height > 0 ? height : 0.0);
    return spacer;
}

std::shared_ptr<platform::View> VeltroUIUtils::getDividerView(DividerStyle style) {
    auto holder = std::make_shared<platform::View>();
    auto line = std::make_shared<platform::View>();
    line->setBackgroundColor(Colors::dividerGray());
    switch (style) {
        case DividerStyle::fullWidth:
            line->setFixedHeight(1.0);
            break;
        case DividerStyle::inset:
            line->setFixedHeight(1.0);
            // The margins belong to the holder, which has no colour of its own, so only the line
            // inside them is drawn gray.
            holder->setLayoutMargins({0, 16, 0, 16});
            break;
        case DividerStyle::thick:
            line->setFixedHeight(4.0);
            break;
        case DividerStyle::sectionBreak:
            line->setFixedHeight(1.0);
            holder->setLayoutMargins({8, 0, 8, 0});
            break;
    }
    holder->addSubview(line);
    return holder;
}

std::shared_ptr<platform::ViewController> VeltroUIUtils::firstViewController(
    const std::shared_ptr<platform::ViewController>& controller) {
    return controller ? controller->topPresentedViewController() : nullptr;
}

} // namespace veltroui
