#pragma once

#include <string>
#include <string_view>

namespace platform {
class StackView;
class ViewController;
}

namespace veltro {

// What every screen of the sales flow offers: leaving the flow (after the
// user confirms, or at once), the foot of its button area and the device
// placeholder picture of the session's device type.
//
// Leaving trims the navigation stack down to the topmost review cart (or the
// stack's first screen when there is none) and then empties the shopping
// session; the cart is not touched and nothing is reported.
class Sales {
public:
    virtual ~Sales() = default;

    // Asks "Alert.Warning.Title" / "Sales.Upgrade.Cancel.Message" with "No"
    // and "Yes"; "Yes" leaves the flow, "No" only closes the alert.
    virtual void handleShoppingCancel();
    // Leaves the flow without a question.
    virtual void handleOrderCancel();
    virtual void buildBottomStackView(platform::StackView& stackView) = 0;

    // The placeholder image name of the session's device type
    // ("ic_phone_placeholder" without one).
    static std::string getPlaceHolderImage();

    // Whether the screen is of the named sales screen class or one derived
    // from it. Each sales screen adds its own class name to its base's.
    virtual bool isKindOf(std::string_view className) const = 0;
    // Set on a checkout screen opened from the checkout summary to change its
    // data: when it is done it only closes, and the summary shows again.
    virtual bool popOnCompletion() const { return false; }
    // The same test on any screen; false for a screen that is no sales screen.
    static bool isKindOf(const platform::ViewController& screen, std::string_view className);

private:
    platform::ViewController* asViewController();
    static void popToRoot(platform::ViewController& viewController);
};

} // namespace veltro
