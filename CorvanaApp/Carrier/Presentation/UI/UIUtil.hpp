#pragma once

#include "Platform/UI/Color.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class CardScannerView;
class View;
class ViewController;
}

namespace veltro {

class ListRowText01TableViewCell;

// Navigation-bar, drawing and form helpers. No helper sets a page-control
// look for the whole process: the window's controls have no appearance proxy, and each
// screen colours the page control it makes.
class UIUtil {
public:
    // Gives the top screen of the view controller's navigation stack a back
    // button with that title (and action, when given) for the screen pushed
    // above it; nothing without a navigation controller or top screen.
    static void addNavigationBackButton(const std::shared_ptr<platform::ViewController>& viewController,
                                        const std::string& text, std::function<void()> action = {});
    static void hideNavigationBackButton(const std::shared_ptr<platform::ViewController>& viewController);
    // A left bar button drawn as the back arrow ("back-arrow") that runs the
    // action, for a screen that decides itself what going back does; a screen
    // reader says "Back" for it, never the picture's name.
    static std::shared_ptr<platform::BarButtonItem> backArrowButton(std::function<void()> action);
    // A filled circle of the colour centred on (x, y) of the view, drawn over
    // what the view shows; each call adds one. Gives the circle's view: a
    // round subview in place of a shape layer, since views here have no layers.
    static std::shared_ptr<platform::View> drawCircleWithColor(platform::Color color, platform::View& view, double x = 0,
                                                               double y = 0, double radius = 5);
    // The card scanner's camera view, as wide as the screen and three quarters
    // of its height, without the package's logo, read as one element. Not placed anywhere.
    static std::shared_ptr<platform::CardScannerView> getCardScannerView();
    // A plain text-entry row on its own, in the page style; not placed anywhere.
    static std::shared_ptr<ListRowText01TableViewCell> getTextFieldView();
};

} // namespace veltro
