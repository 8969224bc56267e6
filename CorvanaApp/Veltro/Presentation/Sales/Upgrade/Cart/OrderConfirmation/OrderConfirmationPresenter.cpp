/*
 * Loads the page content for an order that is already placed, reports the purchase, builds the
 * page and answers the taps on it. presentScene starts two loads in one dispatch group; once both
 * have left the group, loadsEnded runs from the main queue and decides between a full and a
 * reduced page. The order is read afresh from the shared ShoppingCartEntity by each step that
 * needs it, so it has to stay there until dismissOrderConfirmationView clears the cart. Callbacks
 * hold the presenter weakly, and the load pass value ties an answer to the presentScene call that
 * asked for it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewModelBuilder.hpp"
#include "Platform/Calendar/EventStore.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Location/Geocoder.hpp"
#include "Platform/Location/Location.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace veltro {

namespace order_confirmation_presenter {

constexpr const char* kCartDetailsTap = "OrderConfirmation.CartDetails";

// The platform's geocoder: the first place it finds with a position, none
// when it finds nothing or fails.
void geocodeWithPlatform(const std::string& address, std::function<void(std::optional<platform::Location>)> answer) {
    // The answer is moved into the callback, which then owns it; nothing here depends on this
    // function still being on the stack when the geocoder replies.
    platform::Geocoder::shared()->geocode(address, [answer = std::move(answer)](platform::GeocodeResult result) {
        std::optional<platform::Location> found;
        // For a failure the variant holds another alternative, so get_if gives null, the loop is
        // skipped and the answer still runs with nullopt. The caller therefore handles a failure
        // and an empty list of places in the same way.
        if (const auto* places = std::get_if<std::vector<platform::Place>>(&result)) {
            for (const auto& place : *places) {
                // Places without a usable coordinate are passed over. With three places of which
                // the first has no coordinate, the second is taken and the third is not looked at.
                if (place.coordinate && place.coordinate->isValid()) {
                    platform::Location location;
                    location.latitude = place.coordinate->latitude;
                    location.longitude = place.coordinate->longitude;
                    location.horizontalAccuracy = 0;
                    found = location;
                    break;
                }
            }
        }
        answer(found);
    });
}

// Looks the order up on each call instead of keeping a copy. Both the entity and its cart can be
// null, so presentScene, build and reportOrderConfirmation test the two before using them.
std::shared_ptr<rizirara::OrderConfirmationEntity> placedOrder() {
    return rizirara::ShoppingCartEntity::shared()->confirmCartEntity;
}

// An order without delivery details counts as not a pickup. A true result therefore also
// guarantees that order.delivery is set, which reportOrderConfirmation relies on when it reads the
// store id.
bool isPickup(const rizirara::OrderConfirmationEntity& order) {
    return order.delivery && order.delivery->deliveryType == rizirara::DeviceDeliveryType::PIS;
}

} // namespace order_confirmation_presenter

using namespace order_confirmation_presenter;

// Gives a shared pointer from which the callbacks take their weak one. The static cast does no
// check at run time; it holds because the base's weak pointer refers to this very object.
std::shared_ptr<OrderConfirmationPresenter> OrderConfirmationPresenter::self() {
    return std::static_pointer_cast<OrderConfirmationPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or when the attached one is of another class, so each use tests
// the result first.
std::shared_ptr<OrderConfirmationViewController> OrderConfirmationPresenter::viewController() const {
    return std::dynamic_pointer_cast<OrderConfirmationViewController>(viewControllerObject());
}

bool OrderConfirmationPresenter::isKindOf(std::string_view className) const {
    return className == "OrderConfirmationPresenter" || SalesBasePresenter::isKindOf(className);
}

// Clears the members by which loadsEnded judges a pass, so that content or an error from an
// earlier pass cannot decide the outcome of a new one.
void OrderConfirmationPresenter::reset() {
    errorEntity_.reset();
    aemUpgradeEntity_.reset();
    aemCartContentEntity_.reset();
}

// The pass is begun before anything else is touched, and the order is checked before any load
// starts: without an order no request is made and the group is left unused.
void OrderConfirmationPresenter::presentScene() {
    AppBasePresenter::presentScene();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    auto order = placedOrder();
    if (!order || !order->cart) {
        showNoOrder();
        return;
    }
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    // Hands the work to the loading indicator while the presenter lives. If the presenter has
    // gone, the work is run directly, because dropping it would leave whoever waits for it without
    // a continuation.
    rizirara::ShowStatusBlock status = [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
    // Both calls enter the group before they start their request, and both come before notify.
    // With notify placed first the group would still be empty and the page would be built before
    // any content had arrived.
    getAemContent(group, pass, status);
    getDevicePaymentOptionContent(group, pass, status);
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // Hiding the indicator takes a callback, and a new pass may begin before it runs. The pass
        // is therefore checked again inside it, so that an outdated one neither reports the
        // purchase nor builds the page.
        presenter->indicateNotLoading([weak, pass] {
            if (auto self = weak.lock(); self && self->isCurrentLoadPass(pass)) self->loadsEnded(pass);
        });
    });
}

// Without a placed order there is nothing to confirm, and the checkout behind
// this screen is spent: the alert leads back to the flow's root.
void OrderConfirmationPresenter::showNoOrder() {
    auto screen = viewController();
    if (!screen) return;
    showErrorAlertMessage(getLocalizedString("Error"), getLocalizedString("Order.Confirmation.Missing"), screen, false,
                          true);
}

// Fetches the page texts, the cart texts and the current device content with one request. The
// three members are set together from the same answer, so they belong to the same content.
void OrderConfirmationPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock status) {
    group.enter();
    aemUpgradeEntity_.reset();
    errorEntity_.reset();
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    // The same closure goes to the success and the failure wrapper, since either may be the one
    // that ends the request. The enter above needs exactly one matching leave: without it notify
    // would not run and the page would not be built. The lambda is mutable because leave is called
    // on its captured copy of the group.
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesContentEntity> content) {
                auto presenter = weak.lock();
                // A null answer stores nothing, so aemUpgradeEntity_ stays empty and loadsEnded
                // takes the reduced page.
                if (!presenter || !content) return;
                presenter->aemUpgradeEntity_ = content->upgradeSummaryEntity;
                presenter->aemCartContentEntity_ = content->cartContentEntity;
                presenter->aemCurrentDeviceEntity_ = content->currentDeviceEntity;
            },
            leave),
        failureOf(pass, leave),
        std::move(status));
}

// Fetches the payment option texts beside the main content. loadsEnded does not require them:
// build passes the optional on as it is, so a page can be complete without them.
void OrderConfirmationPresenter::getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass,
                                                               rizirara::ShowStatusBlock status) {
    group.enter();
    errorEntity_.reset();
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicePaymentOptionsContent(
        answerFor<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>(
            pass,
            [weak](std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>> options) {
                if (auto presenter = weak.lock()) presenter->devicePaymentOptionsContent_ = std::move(options);
            },
            leave),
        failureOf(pass, leave),
        std::move(status));
}

// A failed load: its error is kept (the last one wins) and reported at once.
std::function<void(std::shared_ptr<ErrorEntity>)> OrderConfirmationPresenter::failureOf(LoadPass pass,
                                                                                     std::function<void()> leave) {
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    return answerFor<std::shared_ptr<ErrorEntity>>(
        pass,
        [weak](std::shared_ptr<ErrorEntity> error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A failure that brings no error object gets an internal one. errorEntity_ is thus
            // non-null after any recorded failure, which is what loadsEnded tests before it calls
            // failLoad.
            presenter->errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            presenter->reportLoadError(presenter->errorEntity_);
        },
        std::move(leave));
}

void OrderConfirmationPresenter::reportLoadError(const std::shared_ptr<ErrorEntity>& error) {
    SalesPresenter::reportErrorAnalytics(pageName(), error);
}

// The order was placed whatever the content did: without the page's texts
// the page still shows the order's number, its amount and OK.
void OrderConfirmationPresenter::loadsEnded(LoadPass pass) {
    // The choice rests on the content and not on errorEntity_. If the payment options fail while
    // both content entities arrive, the purchase is reported, the page is built and the pass still
    // counts as a success.
    if (aemUpgradeEntity_ && aemCartContentEntity_) {
        reportOrderConfirmation();
        build();
        loadSucceeded(pass);
        return;
    }
    // The reduced page is built before the failure is declared, so the customer already has the
    // order on the screen when failLoad deals with the error.
    build();
    if (errorEntity_) failLoad(pass, errorEntity_, false);
}

// Turns the order and whatever content has arrived into table sections. Default-constructed
// properties stand in for missing content, so the builder receives valid objects in both branches
// of loadsEnded. Without a screen or an order it does nothing.
void OrderConfirmationPresenter::build() {
    auto screen = viewController();
    auto order = placedOrder();
    if (!screen || !order || !order->cart) return;
    auto builder = OrderConfirmationViewBuilder::make(
        self(), aemUpgradeEntity_ ? aemUpgradeEntity_->components.componentProperties
                                  : rizirara::UpgradeSummaryContent::Component::ComponentProperties{},
        aemCartContentEntity_ ? aemCartContentEntity_->components.componentProperties
                              : rizirara::CartContentEntity::ComponentProperties{});
    screen->displayOrderConfirmation(builder->build(*order->cart, devicePaymentOptionsContent_));
    // The result is read from the builder after build has run and its sections have been
    // displayed; keep this order, as both calls use the same builder.
    screen->tellResult(builder->result());
}

// --- Actions ---------------------------------------------------------------------

void OrderConfirmationPresenter::dismissOrderConfirmationView() {
    // The cart is emptied in the callback and not before the call, because the page and its cart
    // details still read the placed order from that shared object.
    next(SalesFlowNavigation::orderConfirm, [] { rizirara::ShoppingCartEntity::shared()->clear(); });
}

void OrderConfirmationPresenter::displayCartDetails() {
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    // runGuardedTap gets a closure that must call done to end the tap. The closure does so on
    // every path, even when nothing could be pushed; otherwise the tap under this key would stay
    // open.
    runGuardedTap(kCartDetailsTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto details = Utils::getStoryboardInitialViewController(SalesControllerManager::getCartDetailsStoryboard());
        auto inputs = std::dynamic_pointer_cast<CartDetailsInputs>(details);
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (inputs && navigation) {
            // The type is set before the push, so the details screen already knows which cart to
            // show when its view loads.
            inputs->setDetailType(CartDetailsInputs::DetailsType::confirm);
            navigation->pushViewController(details, true);
        }
        done();
    });
}

// The action is reported after the directions are opened, so an address that could not be placed
// shows the alert and counts as no use of the link.
void OrderConfirmationPresenter::openStoreDirections(const std::string& address) {
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    geocodeWithPlatform(address, [weak](std::optional<platform::Location> place) {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (!place) {
            // The link answers even when the map has no place for the address.
            if (auto screen = presenter->viewController()) {
                veltroui::BaseAlertController::showSimpleAlert(getLocalizedString("OrderConfirmation.Directions.NotFound.Title"),
                                                               getLocalizedString("OrderConfirmation.Directions.NotFound.Message"),
                                                               getLocalizedString("OK"), std::nullopt, screen);
            }
            return;
        }
        Utils::openDirections(place->latitude, place->longitude);
        using Sales = AnalyticsConstants::SalesConstants;
        presenter->reportAction(std::string(Sales::ACTION_PIS_STORE_DIRECTIONS),
                                std::string(Sales::ACTION_PIS_STORE_DIRECTIONS_WIDGET));
    });
}

// Asks for calendar access and then shows either the event editor or an alert. The event is put
// together beforehand and captured by value, so the callbacks do not depend on the references
// passed in.
void OrderConfirmationPresenter::openCalendar(const std::string& title, const std::optional<std::string>& notes,
                                              platform::TimePoint startDate,
                                              const std::optional<std::string>& location) {
    auto screen = viewController();
    if (!screen) return;
    auto store = platform::EventStore::shared();
    std::weak_ptr<OrderConfirmationPresenter> weak = self();
    std::weak_ptr<OrderConfirmationViewController> weakScreen = screen;
    // The event ends 900 seconds after its start: an appointment at 10:00 runs until 10:15. The
    // cast is needed because the constant is a double, which std::chrono::seconds does not accept
    // without an explicit conversion.
    platform::CalendarEvent event{title, notes, location, startDate,
                                  startDate + std::chrono::seconds(static_cast<int>(kCalendarEventSeconds)),
                                  store->defaultCalendarForNewEvents()};
    store->requestAccess([weak, weakScreen, store, event](bool granted) {
        // The access answer is moved to the main queue because what follows presents views. Both
        // weak pointers are locked there and not earlier, as the screen may have closed while the
        // permission question was open.
        platform::DispatchQueue::main()->async([weak, weakScreen, store, event, granted] {
            auto presenter = weak.lock();
            auto screen = weakScreen.lock();
            if (!presenter || !screen) return;
            if (!granted) {
                const auto* texts = presenter->aemUpgradeEntity_ ? &presenter->aemUpgradeEntity_->components.componentProperties
                                                                 : nullptr;
                veltroui::BaseAlertController::showSimpleAlert(texts ? texts->calenderAccessDenyTitle : std::string(),
                                                               texts ? texts->calenderAccessDenyMessage : std::string(),
                                                               getLocalizedString("OK"), std::nullopt, screen);
                return;
            }
            auto editor = platform::EventEditViewController::make(event, store);
            // The presenter becomes the delegate before the editor is shown, so that
            // eventEditViewControllerDidComplete can close it when the person is done.
            editor->setEditViewDelegate(presenter);
            screen->present(editor, true);
            using Sales = AnalyticsConstants::SalesConstants;
            presenter->reportAction(std::string(Sales::ACTION_PIS_ADD_CALENDAR),
                                    std::string(Sales::ACTION_PIS_ADD_CALENDAR_WIDGET));
        });
    });
}

// Saving, cancelling and deleting are treated alike: the action is ignored and the editor is
// dismissed.
void OrderConfirmationPresenter::eventEditViewControllerDidComplete(platform::EventEditViewController&,
                                                                    platform::EventEditAction) {
    if (auto screen = viewController()) screen->dismiss(true);
}

// --- Analytics ---------------------------------------------------------------------

std::string OrderConfirmationPresenter::pageName() {
    return StringFormatting::format(
        std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_ORDER_CONFIRMATION), {getCartType()});
}

// Worked values: "14.99" gives "15", "15" stays "15", "0.01" gives "1", and "5 USD" gives "0"
// because text is left over after the number.
std::string OrderConfirmationPresenter::shippingAmount(const std::optional<std::string>& shippingCharges) {
    if (!shippingCharges || shippingCharges->empty()) return "0";
    const char* text = shippingCharges->c_str();
    // The charge is a decimal in the server's notation whatever the device's
    // locale (a decimal comma would cut 14.99 to 14), and never hexadecimal,
    // which strtod would also read ("0x10" as 16).
    if (shippingCharges->find_first_of("xXpP") != std::string::npos) return "0";
    // Created once, on the first call, and kept for later ones. Passing the locale to strtod_l
    // leaves the process-wide locale untouched.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    char* end = nullptr;
    const double value = strtod_l(text, &end, cLocale);
    // end equal to text means that no number was found, and a character other than the terminator
    // means that something follows it. strtod_l skips leading white space by itself, so " 5" has
    // to be refused by the separate test of the first character.
    if (end == text || *end != '\0' || std::isspace(static_cast<unsigned char>(text[0]))) return "0";
    const double rounded = std::ceil(value);
    // 2^63: the first whole number a signed 64-bit integer cannot hold.
    constexpr double kLimit = 9223372036854775808.0;
    // Must come before the cast, since converting a double outside the range of long long is
    // undefined behaviour. "inf" and "nan" parse as numbers and are stopped here. The lower bound
    // itself is allowed because -2^63 fits. The text "9223372036854775807" becomes 2^63 as a
    // double and so yields "0".
    if (!std::isfinite(rounded) || rounded >= kLimit || rounded < -kLimit) return "0";
    return std::to_string(static_cast<long long>(rounded));
}

// The type "other" matches both tests, so such a cart carries both flags; grossAdd sets the first
// and upgrade the second. Any further type, or a cart without details, adds nothing.
AnalyticsDictionary OrderConfirmationPresenter::getCartTypeAdditionalData() const {
    using Keys = AnalyticsConstants::KeyDefinitions;
    const std::string yes(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE);
    const auto details = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    AnalyticsDictionary data;
    if (!details) return data;
    using CartType = rizirara::CartDetailsEntity::CartType;
    if (details->cartType == CartType::grossAdd || details->cartType == CartType::other) {
        data[std::string(Keys::KEY_APP_ADD_A_LINE)] = yes;
    }
    if (details->cartType == CartType::upgrade || details->cartType == CartType::other) {
        data[std::string(Keys::KEY_APP_APP_UPGRADE)] = yes;
    }
    return data;
}

// Gathers the purchase data from two places: the confirmed order supplies id, products, delivery
// and payment, while the shipping charge comes from the shared cart's order. It has to run before
// the cart is cleared.
void OrderConfirmationPresenter::reportOrderConfirmation() {
    auto order = placedOrder();
    if (!order || !order->cart) {
        showDebugMessage("This should never be happening");
        return;
    }
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Sales = AnalyticsConstants::SalesConstants;
    using Billing = AnalyticsConstants::BillingConstants;
    const auto shared = rizirara::ShoppingCartEntity::shared();
    const bool pickup = isPickup(*order);
    const std::string shipping = shippingAmount(shared->order ? std::optional(shared->order->shippingCharges) : std::nullopt);
    // The payment type is an optional raw value, so its presence is tested before the comparison.
    // A missing payment gives false and is reported under the card type, like every payment other
    // than Apple Pay.
    const bool wallet = order->payment && order->payment->paymentType &&
                        *order->payment->paymentType ==
                            rawValue(rizirara::CartPaymentOptionsEntity::CartPaymentType::APPLE_PAY);
    // The delivery option joins method and charge: a shipped order with a charge of 14.99 is
    // reported as "STH:15", a pickup without a charge as "PIS:0". The proxy id is generated anew
    // on each call, so two reports of one order would carry different ones.
    AnalyticsDictionary data{
        {std::string(Keys::KEY_APP_APP_PURCHASE), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
        {std::string(Keys::KEY_APP_APP_ORDER_ID),
         order->orderConfirmationID.value_or(getLocalizedString("Order.Confirmation.NA"))},
        {std::string(Keys::KEY_APP_APP_PRODUCTS), getAnalyticsProductArray(getProductArray(*order->cart, true))},
        {std::string(Keys::KEY_APP_ORDER_ID_PROXY), VeltroCommonUtils::getUUID()},
        {std::string(Keys::KEY_APP_DELIVERY_OPTION_SELECTED), std::string(pickup ? "PIS" : "STH") + ":" + shipping},
        {std::string(Keys::KEY_DELIVERY_METHOD),
         std::string(pickup ? Sales::DELIVERY_METHOD_PIS : Sales::DELIVERY_METHOD_STH)},
        {std::string(Keys::KEY_APP_APP_PAYMENT_TYPE),
         std::string(wallet ? Billing::PAYMENT_TYPE_APPLEPAY : Billing::PAYMENT_TYPE_CC)},
    };
    // Testing pickup first is what makes the access to delivery valid.
    if (pickup && order->delivery->storeId) data[std::string(Keys::KEY_PIS_STORE_ID)] = *order->delivery->storeId;
    for (auto& [key, value] : getCartTypeAdditionalData()) data.emplace(key, value);
    lowerFunnelPageDisplayedAnalytics(data, pageName());
}

// Shared by the directions and calendar links, so both report under the same subsection and page
// name and differ in the name and widget value they pass.
void OrderConfirmationPresenter::reportAction(const std::string& name, const std::string& widgetInteraction) {
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE), name,
                pageName(),
                AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_WIDGETINTERACTION),
                                     widgetInteraction}});
}

} // namespace veltro
