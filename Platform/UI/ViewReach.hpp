#pragma once

#include "Platform/UI/DriverResult.hpp"

#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

class View;
class ViewController;

// Whether a person could touch a view now, and if not, why. A view is within
// reach when it and every ancestor are shown, opaque enough, take touches and
// (for controls) are enabled; when its screen is the one on top (not under a
// pushed or presented screen, not on an unselected tab); when it is in a shown
// window (or is the picker shown for the field being edited, or is shown by a
// navigation bar a person can touch: a bar button's own view and what it
// holds); and when no blocking overlay or presented screen is drawn above it.
class ViewReach {
public:
    // Below this alpha a view is not drawn: a person cannot see it.
    static constexpr double invisibleAlpha = 0.01;

    static DriverResult check(const View& view);
    // Only the view and its ancestors (for a toolbar item's own view, which the toolbar shows).
    static DriverResult checkOwnChain(const View& view);
    // The navigation bar of the screen: the screen is on top, in a shown
    // navigation stack whose bar is not hidden nor covered.
    static DriverResult checkBar(const ViewController& owner);
    // The screen of the key window whose navigation bar shows `view` as (part
    // of) a bar button's own view; nullptr when no bar shows it.
    static std::shared_ptr<ViewController> barShowing(const View& view);
    // Only the screen: not under a pushed or presented screen, not on an unselected tab.
    static DriverResult checkScreen(const ViewController& controller);

    // Names for messages: the kind and what it shows ("Button \"Pay\"").
    static std::string describe(const View& view);
    static std::string describe(const ViewController& controller);
    // A class's name without its namespace ("TableViewCell").
    static std::string typeName(const std::type_info& type);
};

} // namespace platform
