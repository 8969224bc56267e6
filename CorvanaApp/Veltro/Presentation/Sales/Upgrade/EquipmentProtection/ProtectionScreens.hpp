#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class ScrollView;
class StackView;
} // namespace platform
namespace rizirara {
class LookupServiceEntity;
}

namespace veltro {

class AppBaseViewController;
class AppBasePresenter;

// What the protection step's screens (the offer, its disclosure and the
// decline page) share: their scrolled page above a bottom bar, the price of a
// looked-up service and the guarded taps of their buttons.
class ProtectionScreens {
public:
    using Services = std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>;

    // A scroll view holding a vertical stack, above a bottom stack that becomes
    // the screen's bottom stack view; both are added to the screen's view.
    struct Page {
        std::shared_ptr<platform::ScrollView> scrollView;
        std::shared_ptr<platform::StackView> stackView;
        std::shared_ptr<platform::StackView> bottomStackView;
    };
    static Page layOutPage(AppBaseViewController& screen);

    // The monthly price of the first service of that SOC SKU in currency,
    // whole amounts without their ".00" ("$15", "$15.99"); empty when no
    // service has it.
    static std::string priceText(const Services& services, const std::optional<std::string>& serviceSOCSKU);
    // The same for a price.
    static std::string priceText(float price);

    // A touch-up of the button runs `tap` through the presenter's tap guard
    // under `action`: the button is disabled meanwhile and a second tap in
    // that time is refused. Nothing runs once the presenter has gone.
    static void onGuardedTap(platform::Button& button, std::weak_ptr<AppBasePresenter> presenter,
                             const std::string& action, std::function<void()> tap);
};

} // namespace veltro
