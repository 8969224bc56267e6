#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Items/DividerStyle.hpp"

#include <memory>
#include <string>

namespace platform {
class View;
class ViewController;
}

namespace veltroui {

// Device facts and view makers the screens share.
class VeltroUIUtils {
public:
    // Screen classes, smallest first; callers name them by position.
    enum class DeviceType {
        compact,   // 0: small phones
        standard,  // 1: regular phones (a desktop window by default)
        large,     // 2: large phones
        notched,   // 3: phones with a home indicator at the bottom edge
        tablet,    // 4
    };

    static DeviceType currentDeviceType();
    static void setCurrentDeviceType(DeviceType type);
    // What the height of a ring's bounds is divided by for its radius: a ring
    // breathing out to 1.1 times its size then just fills its bounds.
    static constexpr double kRingRadiusDivisor = 2.2;

    // The factor fixed sizes are multiplied by (screen width over 375 points).
    static double scaleFactor();
    static void setScaleFactor(double factor);

    // The first top-level view of the interface file of that name, or nothing.
    static std::shared_ptr<platform::View> getViewFromNib(const std::string& name);
    static std::shared_ptr<platform::View> getSpacerView(platform::Color color, double height);
    // A divider view; nothing for a style that draws nothing.
    static std::shared_ptr<platform::View> getDividerView(DividerStyle style);
    // The screen to present over from `controller`: the top of what it presents.
    static std::shared_ptr<platform::ViewController> firstViewController(
        const std::shared_ptr<platform::ViewController>& controller);
};

} // namespace veltroui
