#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/Calendar/EventEditViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DispatchGroup;
} // namespace platform
namespace rizirara {
class CartContentEntity;
class CurrentDeviceContent;
class DevicePaymentOptionContent;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class OrderConfirmationViewController;

// The last step of every sales flow (storyboard "OrderConfirmation"): the
// order just placed, taken from the shared cart. One load pass reads the
// upgrade content page and the device payment-option content; then the
// purchase is reported once and the page is built. A page whose content
// failed still shows the order's number and amount with OK, so the customer
// is never left on a screen without a way out. OK ends the flow at its root
// and empties the shared cart; without a placed order the screen tells so
// and goes to the root as well. The pickup section's links open directions to
// the store and the calendar's event editor.
class OrderConfirmationPresenter : public SalesBasePresenter,
                                   public SalesFlowCoordinator,
                                   public platform::EventEditViewDelegate {
public:
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemUpgradeEntity() const { return aemUpgradeEntity_; }
    const std::shared_ptr<rizirara::CurrentDeviceContent>& aemCurrentDeviceEntity() const {
        return aemCurrentDeviceEntity_;
    }
    const std::shared_ptr<rizirara::CartContentEntity>& aemCartContentEntity() const { return aemCartContentEntity_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }

    std::shared_ptr<OrderConfirmationViewController> viewController() const;

    // One load pass and the page; called once, when the view has loaded.
    void presentScene() override;
    // OK: the flow goes back to its root, then the shared cart is emptied.
    void dismissOrderConfirmationView();
    // The totals box: the cart details of the placed order.
    void displayCartDetails();
    // The pickup section's links. Directions take the store's address alone:
    // the desktop opens a web map page, which marks the place by its
    // coordinate and carries no place name, so the store's name has nowhere
    // to go. An address the map cannot place is told in an alert rather than
    // left without an answer: a link that does nothing when tapped reads as a
    // broken screen. The alerts' button is the person's own word for OK
    // ("Aceptar" in Spanish), as every alert of the application says it.
    void openStoreDirections(const std::string& address);
    void openCalendar(const std::string& title, const std::optional<std::string>& notes, platform::TimePoint startDate,
                      const std::optional<std::string>& location);
    void eventEditViewControllerDidComplete(platform::EventEditViewController& controller,
                                            platform::EventEditAction action) override;

    // The purchase page view of the placed order.
    void reportOrderConfirmation();
    void reportAction(const std::string& name, const std::string& widgetInteraction);
    // The page name: "<order type> - Order Confirmation".
    static std::string pageName();
    // The shipping charge as the analytics report it: the text read as a
    // number and rounded up to a whole one; 0 for no text, a text that is not
    // a number, and one that is not finite or beyond a 64-bit whole number.
    // Declared here for its tests: texts no sandbox order carries reach it there.
    static std::string shippingAmount(const std::optional<std::string>& shippingCharges);

    static constexpr double kCalendarEventSeconds = 900;

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<OrderConfirmationPresenter> self();
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void loadsEnded(LoadPass pass);
    void build();
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave);
    void reportLoadError(const std::shared_ptr<ErrorEntity>& error);
    void showNoOrder();
    void reset();
    AnalyticsDictionary getCartTypeAdditionalData() const;

    std::shared_ptr<rizirara::UpgradeSummaryContent> aemUpgradeEntity_;
    std::shared_ptr<rizirara::CurrentDeviceContent> aemCurrentDeviceEntity_;
    std::shared_ptr<rizirara::CartContentEntity> aemCartContentEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>> devicePaymentOptionsContent_;
};

} // namespace veltro
