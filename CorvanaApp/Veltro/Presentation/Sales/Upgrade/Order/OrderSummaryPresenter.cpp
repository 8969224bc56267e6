/*
 * Drives the order summary of an upgrade: loads the cart's records, has the page built from them,
 * tracks the chosen payment and security code, and turns a tap on the order button into one
 * confirmed order. Loading starts at presentScene and runs callStatusApi, callAPIs, loadEnded and
 * buildPage, with a load pass that makes late answers of an older load count for nothing.
 * Submitting starts at submitOrder, which saves what the cart lacks and then calls placeOrder,
 * leading to the wallet sheet or straight to postOrderConfirm. The two roads share errorEntity_,
 * confirmEntity_ and confirmAttempt_, so these are cleared at fixed points. Each road of a
 * submission has to reach submissionEnded, or the button's guard stays held.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CheckoutEditInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Domain/Payment/ApplePayPaymentType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentNetwork.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesApplePayInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesTermsAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Domain/Errors/CartError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace veltro {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
using ErrorPtr = std::shared_ptr<ErrorEntity>;
using PaymentType = rizirara::CartPaymentOptionsEntity::CartPaymentType;

namespace {

// Marks the place of the price in a shipping method's name. createOrderInfo cuts it out of the
// name shown for the order, and its presence decides whether a shipping charge is recorded at all.
constexpr std::string_view kPriceKey = VeltroConstants::SalesContentConstants::PRICE_DYNAMIC_KEY;
// Keys of the two messages for a confirmation that did not end plainly: the first when it is not
// known whether the order was placed, the second when it was placed but no confirmation could be
// read.
constexpr const char* kOutcomeUnknownKey = "Sales.Order.OutcomeUnknown";
constexpr const char* kPlacedNoConfirmationKey = "Sales.Order.PlacedNoConfirmation";

// Stands in wherever a failure arrives without an error object, so that the code testing
// errorEntity_ still sees a failure and has something to show.
ErrorPtr internalError() { return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL); }

// No choice at all counts as not being the wallet, so callers go down the card road and ask for a
// security code until a payment has been chosen.
bool isApplePay(const std::optional<std::string>& walletId) {
    return walletId && *walletId == VeltroIdentifiers::APPLE_PAY;
}

std::string lastFour(const std::string& number) { return StringFormatting::getLast(number, 4); }

// Removes each occurrence from left to right, resuming at the place of the cut. A match that only
// forms across a cut and begins before it stays: taking "ab" out of "aabb" leaves "ab". The part
// must not be empty, because find would match an empty text at the same place forever.
std::string withoutAll(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// Whether the bytes are well-formed UTF-8; `count` gets the number of characters.
bool readsAsUTF8(const std::string& text, std::size_t* count = nullptr) {
    // Walks from lead byte to lead byte, one round per character. For "é", the bytes C3 A9, C3
    // shifted right by 5 is 6, so the length is 2, and A9 shifted by 6 is 2, a valid following
    // byte; the count becomes 1. An empty text is accepted with a count of 0.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // The byte is made unsigned first: where char is signed, a byte of 0x80 or more would be
        // negative, and both the comparison and the shifts would give wrong lengths.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A length of 0 means the byte cannot start a character. The size test stops a sequence
        // cut off at the end of the text before the loop below reads past it.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    // Written on success only, so a caller has to look at the result before using its count.
    if (count) *count = characters;
    return true;
}

// Gives null when the storyboard's first screen is not of the wanted type, as well as when there
// is none. Callers test the result and then leave the current page where it is.
template <typename Screen>
std::shared_ptr<Screen> initialScreen(const std::string& storyboard) {
    return std::dynamic_pointer_cast<Screen>(Utils::getStoryboardInitialViewController(storyboard));
}

} // namespace

// The answers and callbacks in this class hold a weak copy of this pointer, so a request still
// under way does not keep a closed summary alive. They lock it on arrival and find null once the
// presenter is gone.
std::shared_ptr<OrderSummaryPresenter> OrderSummaryPresenter::self() {
    return std::static_pointer_cast<OrderSummaryPresenter>(appBaseWeak().lock());
}

// Null when the presenter has no view controller or one of another type; callers treat both alike.
std::shared_ptr<OrderSummaryViewController> OrderSummaryPresenter::viewController() const {
    return std::dynamic_pointer_cast<OrderSummaryViewController>(viewControllerObject());
}

// Answers for its own name and passes other names up, so the presenter also counts as each kind
// its base classes recognise.
bool OrderSummaryPresenter::isKindOf(std::string_view className) const {
    return className == "OrderSummaryPresenter" || SalesBasePresenter::isKindOf(className);
}

// --- Completeness -------------------------------------------------------------------

bool OrderSummaryPresenter::hasIncomplete(Section section) const {
    // Without a loaded status this answers false, so "not incomplete" is no proof of completeness.
    // Code that needs a section to be really complete also tests cartStatusEntity_, as
    // isCartComplete and callAPIs do.
    return cartStatusEntity_ && cartStatusEntity_->isIncomplete(section);
}

bool OrderSummaryPresenter::isTermsAgreementIncomplete() const { return hasIncomplete(Section::AGREEMENT_TERMS_INFO); }
bool OrderSummaryPresenter::isDeviceAgreementIncomplete() const { return hasIncomplete(Section::DEVICE_AGREEMENT_INFO); }
bool OrderSummaryPresenter::isPricingAgreementIncomplete() const {
    return hasIncomplete(Section::PRICING_AGREEMENT_INFO);
}
bool OrderSummaryPresenter::isPaymentInfoIncomplete() const { return hasIncomplete(Section::PAYMENT_INFO); }
bool OrderSummaryPresenter::isAutoUpgradeStatusIncomplete() const {
    return hasIncomplete(Section::AUTO_UPGRADE_AGREEMENT_INFO);
}
bool OrderSummaryPresenter::isPersonalInfoIncomplete() const { return hasIncomplete(Section::CONTACT_INFO); }
bool OrderSummaryPresenter::isBillingInfoIncomplete() const { return hasIncomplete(Section::BILLING_ADDRESS_INFO); }
// Sections this page has no save for. submitOrder cannot fill them, so validate keeps the order
// button off while one of them is open.
bool OrderSummaryPresenter::isEarlierStepIncomplete() const {
    return hasIncomplete(Section::HC_OFFERS_INFO) || hasIncomplete(Section::NUMBER_SETUP_INFO) ||
           hasIncomplete(Section::DELIVERY_INFO);
}
// Tests the status pointer itself, because hasIncomplete would answer false for a status that
// never loaded and the cart would pass as complete.
bool OrderSummaryPresenter::isCartComplete() const {
    return cartStatusEntity_ && !hasIncomplete(Section::CONTACT_INFO) && !hasIncomplete(Section::BILLING_ADDRESS_INFO) &&
           !hasIncomplete(Section::SHIPPING_INFO);
}

// --- Loading ------------------------------------------------------------------------
//
// One appearance is one load pass of the base in two phases: the cart's
// status and delivery, then what they call for. Every record starts empty, so
// nothing of an earlier load is shown or saved. A failure of either phase is
// the pass's error (of several, the last to answer) and is shown: a failure of
// the first phase is not dropped when the second starts, as the page would
// then stop at the record it lacks with nothing said. A record that is missing
// without a failure ends the pass with an internal error, never an empty page.

rizirara::ShowStatusBlock OrderSummaryPresenter::blockingStatus() {
    // Gives interactors a block that runs their work through the presenter's loading indicator. If
    // the presenter has gone by then, the work still runs, just without an indicator, since the
    // request's remaining steps may hang on it.
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) presenter->indicateLoading({}, true, nullptr, std::move(work));
        else if (work) work();
    };
}

// Same as blockingStatus except for the second argument of indicateLoading, which is false here.
rizirara::ShowStatusBlock OrderSummaryPresenter::nonBlockingStatus() {
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) presenter->indicateLoading({}, false, nullptr, std::move(work));
        else if (work) work();
    };
}

// Runs at each appearance, so coming back from an edit screen that changed the cart loads
// everything afresh. The base goes first, then the text field delegate, then the load.
void OrderSummaryPresenter::presentScene() {
    SalesBasePresenter::presentScene();
    setTextValidator();
    callStatusApi();
}

// Makes a new delegate for the current screen and names this presenter as the one told about
// edits. Without a screen an earlier delegate is left in place.
void OrderSummaryPresenter::setTextValidator() {
    auto screen = viewController();
    if (!screen) return;
    carrierTextFieldDelegate_ = std::make_shared<CarrierTextFieldDelegate>(screen);
    carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
}

// Clears what the server supplies. The person's own input, that is the chosen wallet id and the
// entered security code, is not touched, so it outlasts a reload. The error and the order
// confirmation are cleared by reset instead.
void OrderSummaryPresenter::clearRecords() {
    aemEntity_.reset();
    shippingOptionsContent_.reset();
    cartStatusEntity_.reset();
    personalInfoEntity_.reset();
    shipping_.reset();
    shippingOptions_.reset();
    delivery_.reset();
    deliveryOptions_.reset();
    paymentInfo_.reset();
    paymentOptions_.reset();
    deviceAgreementOptions_.reset();
    termsAgreementOptions_.reset();
    pricingAgreementOptions_.reset();
    autoUpgradeAgreementsStatus_.reset();
    autoUpgradeOptions_.reset();
}

void OrderSummaryPresenter::callStatusApi() {
    // The pass is kept in loadPass_ so that the second phase goes on under the same one. Answers
    // and notifications compare their pass with the current one, and a newer load thereby silences
    // the older.
    const LoadPass pass = beginLoadPass();
    loadPass_ = pass;
    reset();
    // Every record goes at the start of a load, even those the load does not
    // ask for again: the page and the order would otherwise show
    // and post what an earlier cart state held (the agreements of a contact
    // since made incomplete, the shipping of a delivery since made a pickup, an
    // automatic-upgrade choice that can no longer be read).
    clearRecords();
    platform::DispatchGroup group;
    getCartStatus(group, pass, blockingStatus());
    getDelivery(group, pass, blockingStatus());
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    // Runs once both first-phase requests have left the group, whether they succeeded or failed.
    // The pass test keeps an overtaken load from starting its second phase over the records of the
    // newer one.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (presenter && presenter->isCurrentLoadPass(pass)) presenter->callAPIs();
    });
}

// Second phase. It has to wait for the first because the delivery type and the cart status decide
// which requests are made here. All of them share one group, so the page is built once, after the
// last answer.
void OrderSummaryPresenter::callAPIs() {
    if (!loadPass_) return;
    const LoadPass pass = *loadPass_;
    platform::DispatchGroup group;
    getCartDetails(group, pass, nonBlockingStatus());
    getAemContent(group, pass, blockingStatus());
    getPersonalInfo(group, pass, blockingStatus());
    getPaymentOptions(group, pass, blockingStatus());
    getCartPaymentInfo(group, pass, blockingStatus());
    // A shipped order needs its address, the methods on offer and their texts. Other deliveries
    // need the delivery options instead, and a delivery record that failed to load also takes that
    // branch; the failure itself then ends the pass in loadEnded.
    if (delivery_ && delivery_->deliveryType == rizirara::DeviceDeliveryType::STH) {
        getShipping(group, pass, blockingStatus());
        getShippingOptions(group, pass, blockingStatus());
        getShippingOptionsContent(group, pass, blockingStatus());
    } else {
        getDeliveryOptions(group, pass, blockingStatus());
    }
    // The automatic-upgrade records are asked for just when the cart's status lists that section.
    // Since callStatusApi emptied them, a cart without the section goes on with none.
    if (cartStatusEntity_ && cartStatusEntity_->contains(Section::AUTO_UPGRADE_AGREEMENT_INFO)) {
        getAutoUpgradeStatus(group, pass, blockingStatus());
        getAutoUpgradeOptions(group, pass, blockingStatus());
    }
    // Agreements are asked for once contact and billing details are complete. The status pointer
    // is tested first because both "incomplete" questions answer false without a status, which
    // would let the branch run and dereference null.
    if (cartStatusEntity_ && !isPersonalInfoIncomplete() && !isBillingInfoIncomplete()) {
        // Each kind of agreement is loaded only if the cart lets that section be updated. One that
        // is not loaded stays null, and missingSaveRecord later stops the order if the cart still
        // lacks it.
        if (cartStatusEntity_->isUpdationAllowedFor(Section::AGREEMENT_TERMS_INFO)) {
            getTermsAgreementOptions(group, pass, blockingStatus());
        }
        if (cartStatusEntity_->isUpdationAllowedFor(Section::DEVICE_AGREEMENT_INFO)) {
            getDeviceAgreementOptions(group, pass, blockingStatus());
        }
        if (cartStatusEntity_->isUpdationAllowedFor(Section::PRICING_AGREEMENT_INFO)) {
            getPricingAgreementOptions(group, pass, blockingStatus());
        }
    }
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        // The pass is tested a second time inside the callback, since taking the indicator away
        // may finish later and a new load may have begun in between.
        presenter->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass)) shown->loadEnded(pass);
        });
    });
}

// The loaders do not clear the pass's failure when they start: a failure
// of the first phase (no cart status, no delivery) would then end in an
// empty page without a word, so it is the pass's error and is shown.
void OrderSummaryPresenter::loadFailed(LoadPass pass, const ErrorPtr& error, bool reported) {
    // A failure of an overtaken pass is dropped here, so it can neither replace the error of the
    // current load nor be reported. Within a pass the later failure overwrites the earlier one.
    if (!isCurrentLoadPass(pass)) return;
    auto failure = error ? error : internalError();
    errorEntity_ = failure;
    if (reported) reportErrorAnalytics(failure);
}

// Shared body of the loaders: enters the group, hands `ask` a success and a failure handler made
// for this pass, and stores the answer in the record `field` points to. `ask` is called before
// load returns, which is why the loaders can pass lambdas that capture their own arguments by
// reference. With reported set to false a failure still ends the load, but it is not sent to
// analytics from here.
template <typename Entity, typename Ask>
void OrderSummaryPresenter::load(platform::DispatchGroup group, LoadPass pass,
                                 std::shared_ptr<Entity> OrderSummaryPresenter::*field, bool reported, Ask ask) {
    // Entered before the request is made: an answer arriving at once would otherwise leave a group
    // it had not entered. Both handlers are given `leave`, so either outcome gives the entry back.
    group.enter();
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    ask(answerFor<std::shared_ptr<Entity>>(
            pass,
            [weak, field](std::shared_ptr<Entity> entity) {
                auto presenter = weak.lock();
                // A null field means the answer is kept elsewhere, as for the cart details. An
                // empty answer is not stored; if the record is one the page requires, loadEnded
                // finds it missing and ends the load with the internal error.
                if (presenter && field && entity) (*presenter).*field = std::move(entity);
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak, pass, reported](ErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->loadFailed(pass, error, reported);
            },
            leave));
}

void OrderSummaryPresenter::getCartStatus(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    // The handlers and the status block are moved into the request, so this lambda may be called
    // just once, which is what load does.
    load(group, pass, &OrderSummaryPresenter::cartStatusEntity_, true, [&](auto success, auto failure) {
        rizirara::CartStatusInteractor().getCartStatus(std::move(success), std::move(failure), std::move(status));
    });
}

void OrderSummaryPresenter::getDelivery(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::delivery_, true, [&](auto success, auto failure) {
        rizirara::SalesDeliveryInteractor().getCartDeliveryDetails(std::move(success), std::move(failure),
                                                                    std::move(status));
    });
}

// The cart details go to the shared cart; the build reads them there.
void OrderSummaryPresenter::getCartDetails(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    // The record type is spelled out because nullptr gives the compiler nothing to deduce it from.
    // No field is set, but the request still counts in the group, so the page waits for the shared
    // cart to be filled.
    load<rizirara::CartDetailsEntity>(group, pass, nullptr, true, [&](auto success, auto failure) {
        std::make_shared<rizirara::CartInteractor>()->getCartDetails(std::move(success), std::move(failure),
                                                                     std::move(status));
    });
}

void OrderSummaryPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::aemEntity_, true, [&](auto success, auto failure) {
        rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(std::move(success), std::move(failure),
                                                                        std::move(status));
    });
}

void OrderSummaryPresenter::getShippingOptionsContent(platform::DispatchGroup group, LoadPass pass,
                                                      StatusBlock status) {
    // A failure here is not reported to analytics from this class, yet it is still the pass's
    // error, so the summary is not built without these texts.
    load(group, pass, &OrderSummaryPresenter::shippingOptionsContent_, false, [&](auto success, auto failure) {
        rizirara::SalesContentInteractorImpl().getDeviceShippingOptions(std::move(success), std::move(failure),
                                                                        std::move(status));
    });
}

void OrderSummaryPresenter::getDeliveryOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    // Follows the same enter, answer and leave steps as load, but stores the DeliveryOptions as
    // they come, without load's test for an empty answer.
    group.enter();
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesDeliveryInteractor().getDeliveryOptions(
        answerFor<DeliveryOptions>(
            pass,
            [weak](DeliveryOptions options) {
                if (auto presenter = weak.lock()) presenter->deliveryOptions_ = std::move(options);
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak, pass](ErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->loadFailed(pass, error, true);
            },
            leave),
        std::move(status));
}

void OrderSummaryPresenter::getPersonalInfo(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::personalInfoEntity_, true, [&](auto success, auto failure) {
        rizirara::SalesPersonalInfoInteractorImpl().getPersonalInfo(std::move(success), std::move(failure),
                                                                    std::move(status));
    });
}

void OrderSummaryPresenter::getShipping(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::shipping_, true, [&](auto success, auto failure) {
        rizirara::SalesShippingInteractor().getShippingAddress(std::move(success), std::move(failure),
                                                               std::move(status));
    });
}

void OrderSummaryPresenter::getShippingOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::shippingOptions_, true, [&](auto success, auto failure) {
        rizirara::SalesShippingInteractor().getShippingOptions(std::move(success), std::move(failure),
                                                               std::move(status));
    });
}

void OrderSummaryPresenter::getPaymentOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::paymentOptions_, true, [&](auto success, auto failure) {
        rizirara::SalesPaymentInteractorImpl().getCartPaymentOptions(std::move(success), std::move(failure),
                                                                     std::move(status));
    });
}

void OrderSummaryPresenter::getCartPaymentInfo(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::paymentInfo_, true, [&](auto success, auto failure) {
        rizirara::SalesPaymentInteractorImpl().getCartPaymentEntity(std::move(success), std::move(failure),
                                                                    std::move(status));
    });
}

void OrderSummaryPresenter::getDeviceAgreementOptions(platform::DispatchGroup group, LoadPass pass,
                                                      StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::deviceAgreementOptions_, true, [&](auto success, auto failure) {
        rizirara::SalesAgreementInteractorImpl().getDeviceAgreementOptions(std::move(success), std::move(failure),
                                                                           std::move(status));
    });
}

void OrderSummaryPresenter::getTermsAgreementOptions(platform::DispatchGroup group, LoadPass pass,
                                                     StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::termsAgreementOptions_, true, [&](auto success, auto failure) {
        rizirara::SalesAgreementInteractorImpl().getTermsAgreementOptions(std::move(success), std::move(failure),
                                                                          std::move(status));
    });
}

void OrderSummaryPresenter::getPricingAgreementOptions(platform::DispatchGroup group, LoadPass pass,
                                                       StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::pricingAgreementOptions_, true, [&](auto success, auto failure) {
        rizirara::SalesAgreementInteractorImpl().getPricingAgreementOptions(std::move(success), std::move(failure),
                                                                            std::move(status));
    });
}

void OrderSummaryPresenter::getAutoUpgradeStatus(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    // Not reported on failure, like the options request below, though a failure of either still
    // ends the load with an error.
    load(group, pass, &OrderSummaryPresenter::autoUpgradeAgreementsStatus_, false, [&](auto success, auto failure) {
        rizirara::AutoUpgradeInteractorImpl().getAutoUpgradeStatus(std::move(success), std::move(failure),
                                                                   std::move(status));
    });
}

void OrderSummaryPresenter::getAutoUpgradeOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock status) {
    load(group, pass, &OrderSummaryPresenter::autoUpgradeOptions_, false, [&](auto success, auto failure) {
        rizirara::AutoUpgradeInteractorImpl().getAutoUpgradeOptions(std::move(success), std::move(failure),
                                                                    std::move(status));
    });
}

// Decides the pass after the last answer. The seven records tested here are those the page cannot
// do without; shipping, agreement and automatic-upgrade records may be null because callAPIs does
// not ask for them for every cart. A failed request for one of those still ends the pass through
// errorEntity_.
void OrderSummaryPresenter::loadEnded(LoadPass pass) {
    const bool complete = cartStatusEntity_ && rizirara::ShoppingCartEntity::shared()->cartDetailsEntity &&
                          personalInfoEntity_ && delivery_ && paymentInfo_ && paymentOptions_ && aemEntity_;
    // A record missing without a failure is told as the internal error, and the
    // summary left, rather than stopping silently: a person would otherwise meet
    // an empty summary with no way on.
    if (errorEntity_ || !complete) {
        // A real failure goes before the internal error, so the latter is shown only when a
        // required record is absent and no request reported why.
        failLoad(pass, errorEntity_ ? errorEntity_ : internalError(), true);
        return;
    }
    // The page is built before the pass is marked as succeeded, and the page view is reported
    // last, so a load that failed is not counted as a displayed summary.
    buildPage();
    loadSucceeded(pass);
    reportDeviceSummary();
}

void OrderSummaryPresenter::buildPage() {
    // Dereferences aemEntity_ without a test and so relies on loadEnded having checked it. The
    // shipping method is worked out here from the saved choice and the methods on offer, so the
    // builder gets one chosen method or none.
    OrderSummaryViewBuilder(self()).buildUI(
        aemEntity_->components.componentProperties, cartStatusEntity_,
        rizirara::ShoppingCartEntity::shared()->cartDetailsEntity, personalInfoEntity_, shipping_, paymentInfo_,
        paymentOptions_, getSelectedShippingOption(shipping_, shippingOptions_), deviceAgreementOptions_,
        shippingOptionsContent_, autoUpgradeAgreementsStatus_, delivery_, deliveryOptions_);
}

// Load errors take the same road as order errors, so a load that fails with the invalid zip code
// also gets the address alert.
void OrderSummaryPresenter::showLoadError(const ErrorPtr& error, bool popOnCompletion) {
    handleError(error, popOnCompletion);
}

// --- Payment choice and security code ----------------------------------------------

void OrderSummaryPresenter::selectedPayment(const std::string& id) { selectedWalletId_ = id; }

// A card typed in during this order has no stored wallet id yet, so a fixed marker takes its
// place. isPaymentMethodChanged reads the marker together with the cart's order card.
void OrderSummaryPresenter::addedPayment() { selectedWalletId_ = NEW_PAYMENT_WALLET_ID; }

// A security code belongs to one card. Going from card A to card B drops the code entered for A,
// while a second call for the same card keeps it, so rebuilding the page does not by itself lose
// what was typed.
void OrderSummaryPresenter::keepSecurityCodeOf(const std::string& card) {
    if (securityCodeCard_ != card) enteredSecurityCode_.reset();
    securityCodeCard_ = card;
}

// Takes the error mark off while the person types; it is judged again when editing ends. Other
// text fields are ignored by comparing addresses.
void OrderSummaryPresenter::carrierTextFieldDidBeginEditing(platform::TextField& textField) {
    auto field = cvvField();
    if (field && field.get() == &textField) field->setValid(true);
}

void OrderSummaryPresenter::carrierTextFieldDidEndEditing(platform::TextField& textField) {
    auto field = cvvField();
    if (field && field.get() == &textField) field->setValid(isValidCVV());
}

// The typed text is kept at each change, because createCartPaymentMethodEntity sends
// enteredSecurityCode_ and not the field's own text. The order button is judged again after a
// change in whichever field it was.
void OrderSummaryPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    auto field = cvvField();
    if (field && field.get() == &textField) enteredSecurityCode_ = field->text();
    validate();
}

// Three digits, four for an American Express card.
bool OrderSummaryPresenter::isValidCVV() const {
    // A page without a security code field gives false, so a road that needs a code is not opened
    // by the field being absent.
    auto field = cvvField();
    if (!field) return false;
    std::size_t expected = 3;
    // With no known card type the expected length stays 3. The comparison goes through the types'
    // text form, so it does not depend on how the type was built.
    if (orderCardType_ &&
        orderCardType_->stringRepresentation() ==
            rizirara::CardType(rizirara::CardType::Case::americanExpress).stringRepresentation()) {
        expected = 4;
    }
    const std::string text = field->text();
    std::size_t characters = 0;
    // Characters are counted rather than bytes, and text that does not read as UTF-8 is refused
    // before its count is looked at. For an American Express card "1234" passes and "123" does
    // not; for other cards it is the reverse.
    return !text.empty() && readsAsUTF8(text, &characters) && characters == expected;
}

// Called again whenever something it depends on changes, for example after each edit of a text
// field. It does nothing while the page has no order button.
void OrderSummaryPresenter::validate() {
    auto button = continueButton();
    if (!button) return;
    // The order button saves the agreements, the payment and the automatic
    // upgrade; a section of an earlier step it cannot save keeps it off too,
    // so that it never leads to a refused order.
    // Off, it says what it waits for: a person who cannot see it greyed learns it there.
    std::string waitsFor;
    // Open sections come before the security code, so the person is first told about what has to
    // be finished elsewhere. A status that never loaded also ends here, through isCartComplete.
    if (!isCartComplete() || isEarlierStepIncomplete()) {
        waitsFor = "OrderSummary.PlaceOrder.NeedsSections";
    } else if (isPaymentInfoIncomplete() || isPaymentMethodChanged()) {
        // A code is needed when the payment is going to be saved with this order. A card already
        // saved on the cart and still selected passes without one, and so does the wallet, which
        // authorises the payment in its own sheet.
        if (!isApplePay(selectedWalletId_) && !isValidCVV()) waitsFor = "OrderSummary.PlaceOrder.NeedsSecurityCode";
    }
    // The reason and the enabled state come from the same text, so the button cannot be off
    // without a reason. Turning it on also clears the reason left from before.
    button->setEnabled(waitsFor.empty());
    button->setDisabledReason(waitsFor.empty() ? std::string() : getLocalizedString(waitsFor));
}

// Tells whether the choice on the page differs from the payment saved on the cart; true means the
// payment has to be posted. With "w1" saved as the stored card, choosing "w1" gives false and
// choosing "w2" gives true. A missing saved payment or a missing choice counts as changed.
bool OrderSummaryPresenter::isPaymentMethodChanged() const {
    if (!paymentInfo_ || !selectedWalletId_) return true;
    // The marker for a new card matches once the cart holds an order card, since that card has no
    // wallet id to compare.
    if (*selectedWalletId_ == NEW_PAYMENT_WALLET_ID && paymentInfo_->orderCreditCardInfo) return false;
    if (paymentInfo_->accountCreditCardInfo &&
        paymentInfo_->accountCreditCardInfo->walletEntryUniqueID == *selectedWalletId_) {
        return false;
    }
    if (isApplePay(selectedWalletId_) && paymentInfo_->applePayInfo) return false;
    return true;
}

namespace {
// Finds the stored card by wallet id and gives null without options, without an id or without a
// match; the new-card marker and the wallet also give null unless a listed card carries that very
// id. The pointer leads into the options' own list, so it must not be kept beyond the call or past
// a reload that replaces the options.
const rizirara::CartPaymentOptionsEntity::AccountCreditCard* storedCard(
    const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& options, const std::optional<std::string>& walletId) {
    if (!options || !walletId) return nullptr;
    for (const auto& card : options->accountCreditCards) {
        if (card.walletEntryUniqueID == *walletId) return &card;
    }
    return nullptr;
}
} // namespace

// Builds the card from the stored entry the person chose. A choice that is not in the stored list
// gives null, and createCartPaymentMethodEntity passes that null on.
std::shared_ptr<rizirara::SalesCreditCardEntity> OrderSummaryPresenter::getOrderPaymentMethod() const {
    const auto* card = storedCard(paymentOptions_, selectedWalletId_);
    if (!card) return nullptr;
    return rizirara::SalesCreditCardEntity::make(card->creditCardType, card->creditCardNumber, card->expirationDate,
                                                 card->walletEntryUniqueID, card->zipCode, std::nullopt,
                                                 std::nullopt);
}

// Null when the card is unknown or its address type does not allow an address, so the payment is
// then posted without one.
std::shared_ptr<rizirara::AddressEntity> OrderSummaryPresenter::getPaymentAddress(
    const std::optional<std::string>& walletId) const {
    const auto* card = storedCard(paymentOptions_, walletId);
    if (!card || card->walletPaymentAddressType == rizirara::CartPaymentOptionsEntity::PaymentAddressType::NOT_ALLOWED) {
        return nullptr;
    }
    return card->defaultWalletAddress;
}

// The record that saves a stored card on the cart: its wallet id, the code typed on this page and
// its address if one is allowed. Null means the choice cannot be saved this way; postCartsPayment
// then sends nothing, and missingSaveRecord stops the order if the cart still lacks a payment.
std::shared_ptr<rizirara::CartSummaryPaymentEntity> OrderSummaryPresenter::createCartPaymentMethodEntity() const {
    auto card = getOrderPaymentMethod();
    if (!card || !card->walletEntryUniqueID) return nullptr;
    auto account = std::make_shared<rizirara::SalesAccountCreditCardEntity>(*card->walletEntryUniqueID,
                                                                            enteredSecurityCode_);
    return std::make_shared<rizirara::CartSummaryPaymentEntity>(PaymentType::EXISTING_CARD, nullptr, account,
                                                                getPaymentAddress(card->walletEntryUniqueID));
}

// --- Wallet payments ----------------------------------------------------------------

std::vector<platform::PKPaymentNetwork> OrderSummaryPresenter::getAllowedNetworks() const {
    // An empty list before the payment options are loaded, so callers need no test of their own.
    return paymentOptions_ ? paymentOptions_->paymentNetworks() : std::vector<platform::PKPaymentNetwork>{};
}

// Two conditions have to hold: the cart offers this kind of payment, and the device can pay with
// one of the networks the cart accepts. The cart is asked first, so the device is not asked when
// the cart already rules it out.
bool OrderSummaryPresenter::isApplePayAllowed() const {
    if (!paymentOptions_) return false;
    const auto& types = paymentOptions_->type;
    if (std::find(types.begin(), types.end(), PaymentType::APPLE_PAY) == types.end()) return false;
    return veltroui::ApplePayManager::canMakePayments(getAllowedNetworks());
}

std::string OrderSummaryPresenter::walletPaymentType(platform::PaymentMethodType type) {
    // The wallet's kind numbers index the shared table of kinds.
    return std::string(rizirara::applePayPaymentTypeText(static_cast<long>(type)));
}

// Writes the shortest text that reads back as the same number, and gives a whole number one
// decimal: 45 becomes "45.0", while 19.99 stays "19.99". A text that already has a point, an
// exponent or the n of inf and nan is left as it is. The shortest form of a double fits well
// within 64 bytes, so the error code is not looked at.
std::string OrderSummaryPresenter::decimalText(double amount) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, amount);
    std::string text(buffer, written.ptr);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

// Opens the wallet's sheet for today's total of the cart. Each early exit calls submissionEnded,
// since without a sheet nothing else would release the order button's guard.
void OrderSummaryPresenter::presentWalletSheet() {
    auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    if (!cart) {
        handleError(internalError(), false);
        submissionEnded();
        return;
    }
    const auto networks = getAllowedNetworks();
    const auto kit = veltroui::ApplePayManager::paymentRequest(veltroui::ApplePayManager::walletNetworkNames(networks));
    // The networks given to the sheet are those the cart accepts, so a card the order could not
    // use is not offered. The sheet has one line, the amount due today.
    platform::PaymentRequest request{kit.merchantIdentifier, kit.countryCode, kit.currencyCode, networks,
                                     {{"VELTRO", decimalText(cart->cartPrice.todaysTotalCharge)}}};
    auto sheet = platform::PaymentAuthorizationViewController::make(std::move(request));
    auto screen = viewController();
    if (!sheet || !screen) {
        submissionEnded();
        return;
    }
    // Forgets the answer of an earlier sheet. If this one is cancelled, walletSheetClosed would
    // otherwise read the old answer as its own.
    walletAnswer_.reset();
    sheet->setDelegate(self());
    walletSheet_ = sheet;
    screen->present(sheet, true);
}

void OrderSummaryPresenter::paymentAuthorizationViewControllerDidAuthorizePayment(
    platform::PaymentAuthorizationViewController&, const platform::Payment& payment, ResultHandler handler) {
    placeOrderWithApplePay(payment, std::move(handler));
}

// Runs while the sheet is up: saves the authorised payment on the cart, confirms the order, and
// tells the sheet how it went. It shows nothing itself; the results are left in walletAnswer_,
// confirmEntity_ and errorEntity_ for walletSheetClosed.
void OrderSummaryPresenter::placeOrderWithApplePay(const platform::Payment& payment,
                                                   std::function<void(platform::PaymentAuthorizationResult)> completion) {
    using Status = platform::PaymentAuthorizationStatus;
    auto answer = [completion](Status status) {
        if (completion) completion(platform::PaymentAuthorizationResult{status});
    };
    // Cleared so that an error found when the sheet closes is one from this authorisation.
    errorEntity_.reset();
    const auto& method = payment.token.paymentMethod;
    // The network is matched whatever its capitals and sent as the gateway
    // names it, as on the bill's wallet payments: upper-cased and matched
    // exactly, "QUICPay" would match nothing and such a card could never pay.
    const auto card = rizirara::paymentNetworkNamed(method.network);
    // The payment data goes into a text record, so it has to read as UTF-8, and the card's network
    // has to be a known one. Otherwise the sheet is told of a failure before anything is posted.
    if (!readsAsUTF8(payment.token.paymentData) || !card) return answer(Status::failure);
    const std::string network(rawValue(*card));
    // An empty name is the one way this desktop's wallet says it has none.
    auto info = std::make_shared<rizirara::SalesApplePayInfoEntity>(
        method.displayName.empty() ? std::string("No display name available.") : method.displayName, network,
        walletPaymentType(method.type), payment.token.paymentData, payment.token.transactionIdentifier);
    auto record = std::make_shared<rizirara::CartSummaryPaymentEntity>(PaymentType::APPLE_PAY, nullptr, nullptr,
                                                                       nullptr, info);
    // The sheet is up: the summary shows no indicator of its own.
    const rizirara::ShowStatusBlock direct = [](std::function<void()> work) {
        if (work) work();
    };
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    // Saving comes first and confirming runs in its success answer, so an order is not confirmed
    // with a payment the cart did not take.
    rizirara::SalesPaymentInteractorImpl().postCartsPayment(
        record,
        [weak, answer, direct, record] {
            auto presenter = weak.lock();
            if (!presenter) return answer(Status::failure);
            // Once stored here, the record is what isPaymentMethodChanged compares the next choice
            // with, also when the confirmation that follows is refused.
            presenter->paymentInfo_ = record;
            presenter->postOrderConfirm(direct, [weak, answer](const PaymentAttempt::Answer& confirmed) {
                auto owner = weak.lock();
                // Kept before the sheet is answered, because answering lets the sheet finish and
                // walletSheetClosed reads this value.
                if (owner) owner->walletAnswer_ = confirmed;
                // The gateway took the order, also when its answer did not read:
                // the sheet is told the payment went through.
                answer(confirmed.accepted() ? Status::success : Status::failure);
            });
        },
        [weak, answer](ErrorPtr error) {
            // The payment was not saved and no confirmation was sent. The error waits here until
            // the sheet has closed, while the sheet itself hears of the failure at once.
            if (auto presenter = weak.lock()) presenter->errorEntity_ = error ? error : internalError();
            answer(Status::failure);
        },
        direct);
}

// Reached for a finished payment and for a cancelled one alike; what happened is read from the
// stored answer once the sheet is gone. The rest waits for the dismissal to end, so an alert or a
// new page is not put up over a closing sheet.
void OrderSummaryPresenter::paymentAuthorizationViewControllerDidFinish(
    platform::PaymentAuthorizationViewController& sheet) {
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    sheet.dismiss(true, [weak] {
        if (auto presenter = weak.lock()) presenter->walletSheetClosed();
    });
}

// After the sheet has closed: the confirmation, or the one failure of the road.
void OrderSummaryPresenter::walletSheetClosed() {
    // The outcomes are tried in order: a readable confirmation, an order whose outcome is open, a
    // refused confirmation, a payment that could not be saved. With none of these, as after a
    // cancel, only the submission is ended.
    walletSheet_.reset();
    // Taken out and then cleared by hand, because an optional that has been moved from still
    // counts as holding a value.
    auto answer = std::move(walletAnswer_);
    walletAnswer_.reset();
    // No submissionEnded here: orderConfirmed calls it itself when the move to the next page is
    // done.
    if (answer && answer->accepted() && confirmEntity_) return orderConfirmed();
    if (answer && showOpenOutcome(*answer)) return submissionEnded();
    if (answer && answer->error) {
        // The confirmation was refused: it is told once, now that the sheet has
        // closed (an alert raised while the sheet is up stands behind it, and a
        // second one after the close would tell the same failure twice), and
        // the summary stays, as after a refused card order: the wallet's
        // payment stays on the cart and the order can be placed again.
        confirmCartError_ = answer->error;
        reportErrorAnalytics(answer->error);
        handleError(answer->error, false);
    } else if (errorEntity_) {
        // Emptied before it is shown, so the same failure is not found again later. True is passed
        // for popOnCompletion here, whereas the refused confirmation above passes false and keeps
        // the summary.
        auto error = std::move(errorEntity_);
        errorEntity_.reset();
        AppBasePresenter::handleError(error, appBaseViewController(), true);
    }
    submissionEnded();
}

// --- Agreements, terms, automatic upgrade -------------------------------------------

// The switch's value is not sent here: the saved choice is read again, and
// the order button posts the switch when the two differ.
void OrderSummaryPresenter::enrollSwitchValueChanged() {
    // Reads the saved choice again so that needsAutoUpgradePost compares the switch with what the
    // server holds now. If the answer is empty or fails, the earlier record stays and just the
    // indicator is taken away.
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    rizirara::AutoUpgradeInteractorImpl().getAutoUpgradeStatus(
        [weak](std::shared_ptr<rizirara::AutoUpgradeAgreementStatus> status) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, status] {
                auto owner = weak.lock();
                if (owner && status) owner->autoUpgradeAgreementsStatus_ = status;
            });
        },
        [weak](ErrorPtr) {
            if (auto presenter = weak.lock()) presenter->indicateNotLoading();
        },
        nonBlockingStatus());
}

void OrderSummaryPresenter::displayAutoUpgradeTerms() {
    // The dialog text comes with the page content, so there is nothing to show before that has
    // loaded.
    if (!aemEntity_) return;
    const auto& text = aemEntity_->components.componentProperties.appleAutoUpgradeDialogText;
    // The page texts keep a text the content lacks as an empty one, so an
    // empty text is a missing one: an alert without words would say nothing.
    if (text.empty()) return;
    showMessageAlert(text, false);
}

void OrderSummaryPresenter::showTermsAndConditions() { dispayTermsAndConditions(); }

// The page gets its address, title and access settings before it is pushed, so it does not appear
// without them.
void OrderSummaryPresenter::dispayTermsAndConditions() {
    auto page = initialScreen<SalesWebviewController>("SalesWebview");
    if (!page) return;
    page->setIsAuthenticatedPage(false);
    page->setIsLoginMenuAllowed(false);
    page->setUrl(WebViewEndPoint::salesTermsUrl().endpointString());
    page->setPageTitle(getLocalizedString("Sales.T&C.Title"));
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(page, true);
    lowerFunnelPageDisplayedAnalytics(
        std::nullopt, pageName(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_WIRELESS_TERMS_AND_CONDITIONS));
}

namespace {
// Splits the device agreements in two: those whose contract type is PPOIBcontractType, and all the
// others. Every agreement falls into exactly one of the two lists, which keep the cart's order.
std::vector<std::string> agreementsOfType(const rizirara::SalesDeviceAgreementOptionsEntity& options, bool ppoib) {
    std::vector<std::string> ids;
    for (const auto& agreement : options.specificContractAgreements) {
        const bool isPPOIB = agreement.contractTermInfo.contractType.type ==
                             rizirara::SalesDeviceAgreementOptionsEntity::PPOIBcontractType;
        if (isPPOIB == ppoib) ids.push_back(agreement.uniqueId);
    }
    return ids;
}
} // namespace

// True picks the PPOIB agreements; showLeasePDF passes false and thereby gets every other contract
// type, not one particular type.
void OrderSummaryPresenter::showIBPPOPDF() { showDeviceAgreements(true); }

void OrderSummaryPresenter::showLeasePDF() { showDeviceAgreements(false); }

// One agreement of the kind opens its document; several open the list of the cart's agreements.
void OrderSummaryPresenter::showDeviceAgreements(bool installment) {
    // With two agreements of the wanted kind the list page opens, with one its document opens
    // directly, and with none the tap does nothing. The list page is not told which kind was asked
    // for.
    if (!deviceAgreementOptions_) return;
    const auto ids = agreementsOfType(*deviceAgreementOptions_, installment);
    if (ids.size() == 1) return displayDeviceAgreement(ids.front());
    if (ids.empty()) return;
    lowerFunnelPageDisplayedAnalytics(std::nullopt,
                                      pageName(AnalyticsConstants::SalesConstants::PAGE_NAME_SALES_VIEW_AGREEMENTS));
    auto list = initialScreen<CartViewAgreementsViewController>(CartViewAgreementsViewController::kStoryboard);
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (list && navigation) navigation->pushViewController(list, true);
}

// Fetches the agreement's document as a file and opens it in a viewer. The viewer is pushed only
// after the loading indicator has gone, and the summary is looked up again at that point, since it
// may have been closed meanwhile.
void OrderSummaryPresenter::displayDeviceAgreement(const std::string& commerceItemId) {
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    rizirara::SalesAgreementInteractorImpl().getDeviceAgreementPdf(
        commerceItemId,
        [weak](std::filesystem::path file) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, file] {
                auto owner = weak.lock();
                if (!owner) return;
                auto viewer = initialScreen<AgreementsViewController>(SalesControllerManager::getLoanAgreementsStoryboard());
                auto screen = owner->viewController();
                auto navigation = screen ? screen->navigationController() : nullptr;
                if (!viewer || !navigation) return;
                viewer->setNavTitle(getLocalizedString("Sales.View.Agreements.Title"));
                // The title and the file are handed over before the push, so the viewer has its
                // document when it appears.
                viewer->setFilepathURL(file);
                navigation->pushViewController(viewer, false);
            });
        },
        [weak](ErrorPtr error) {
            // The summary stays open on a failure, since false is passed for popOnCompletion; only
            // the document is missing.
            if (auto presenter = weak.lock()) presenter->handleError(error ? error : internalError(), false);
        },
        blockingStatus());
}

// --- Edit entries -------------------------------------------------------------------

namespace {
// Pushes the named checkout screen on the summary's stack after `prepare` has handed it what it needs.
// The edit screens are known by the inputs they take rather than by their classes, so the summary
// names none of them; a storyboard whose first screen takes no checkout inputs is not an edit screen
// and is not opened: pushed without its inputs it would move the flow on instead of coming back.
void openEdit(const std::shared_ptr<OrderSummaryViewController>& summary, const std::string& storyboard,
              const std::function<void(CheckoutEditInputs&)>& prepare) {
    // Everything is looked up before anything is done, so a missing stack or an unsuitable screen
    // leaves the page unchanged and `prepare` uncalled.
    auto navigation = summary ? summary->navigationController() : nullptr;
    auto screen = Utils::getStoryboardInitialViewController(storyboard);
    auto inputs = std::dynamic_pointer_cast<CheckoutEditInputs>(screen);
    if (!navigation || !inputs) return;
    prepare(*inputs);
    navigation->pushViewController(screen, true);
}
} // namespace

void OrderSummaryPresenter::personalInfoTapped() {
    // One screen edits both contact and billing details, so it opens if either of the two may
    // still be changed and is refused only when neither may. Without a status it is refused as
    // well.
    if (!cartStatusEntity_ || (!cartStatusEntity_->isUpdationAllowedFor(Section::CONTACT_INFO) &&
                               !cartStatusEntity_->isUpdationAllowedFor(Section::BILLING_ADDRESS_INFO))) {
        return displayUpdateNotAllowedError();
    }
    openEdit(viewController(), SalesControllerManager::getPersonalInfoStoryboard(),
             [](CheckoutEditInputs& edit) { edit.setPopOnCompletion(true); });
}

// Checks that the cart still allows a change of shipping and then opens the same screen as
// deliveryInformationTapped, which makes no such check itself.
void OrderSummaryPresenter::shippingSummaryTapped() {
    if (!cartStatusEntity_ || !cartStatusEntity_->isUpdationAllowedFor(Section::SHIPPING_INFO)) {
        return displayUpdateNotAllowedError();
    }
    deliveryInformationTapped();
}

void OrderSummaryPresenter::deliveryInformationTapped() {
    openEdit(viewController(), SalesControllerManager::getShippingSummaryStoryboard(),
             [](CheckoutEditInputs& edit) { edit.setPopOnCompletion(true); });
}

// The choice is copied first, so the edit screen gets the wallet id as it was at the tap.
void OrderSummaryPresenter::paymentSummaryTapped() {
    const auto walletId = selectedWalletId_;
    openEdit(viewController(), SalesControllerManager::getUpdateCartPaymentStoryboard(),
             [walletId](CheckoutEditInputs& edit) { edit.setSelectedWalletId(walletId); });
}

// Opens the list of payments with the current choice marked. The id, the delegate and the sales
// setting are given before the push; the list works with this presenter as its delegate.
void OrderSummaryPresenter::changeTapped() {
    auto summary = viewController();
    auto navigation = summary ? summary->navigationController() : nullptr;
    auto list = initialScreen<SelectPaymentViewController>(SalesControllerManager::getSelectPaymentMethodStoryboard());
    if (!navigation || !list) return;
    list->setSalesFlow(true);
    if (auto presenter = list->selectPaymentPresenter()) {
        presenter->setSelectedId(selectedWalletId_);
        presenter->setDelegate(self());
    }
    navigation->pushViewController(list, true);
}

void OrderSummaryPresenter::goToAddPayment() {
    // Handed over as a weak pointer, so the card screen does not keep the summary alive.
    std::weak_ptr<SalesAddPaymentDelegate> delegate = self();
    openEdit(viewController(), SalesControllerManager::getAddCreditCardStoryboard(),
             [delegate](CheckoutEditInputs& edit) { edit.setAddPaymentDelegate(delegate); });
}

// --- Submission ---------------------------------------------------------------------
//
// One tap, one submission: the order button's guard is held until the
// confirmation is pushed, an error is shown or the wallet sheet has finished.
// Submitting accepts every agreement the cart lists. A confirmation follows the
// outcome rule of money requests: when its answer is lost the cart's status is
// read again, the screen says the order may have been placed, and no second
// confirmation is sent.

void OrderSummaryPresenter::submitOrder() {
    // Saves what the cart lacks, then orders. Inside the guarded tap the steps are: count the tap,
    // refuse a repeat of an order whose outcome is open, refuse if a needed record is missing,
    // send the saves together, and call placeOrder once they have all answered. Each stop on the
    // way calls submissionEnded.
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    runGuardedTap(
        kSubmitTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // Stored because the end of the submission lies several callbacks away, possibly in
            // the wallet's delegate methods, where `done` could not be passed along.
            presenter->submissionDone_ = std::move(done);
            presenter->submitOrderClicked();
            if (presenter->confirmAttempt_ && presenter->confirmAttempt_->isClosed()) {
                // The order may already be placed: it is not sent again.
                presenter->showOpenOutcome({PaymentAttempt::Outcome::unknown, std::nullopt, nullptr});
                return presenter->submissionEnded();
            }
            // Tested before the first save is sent, so a submission that cannot be completed does
            // not save some sections and then stop.
            if (auto missing = presenter->missingSaveRecord()) {
                presenter->handleError(missing, false);
                return presenter->submissionEnded();
            }
            // Only this submission's saves decide: a failure the page's load
            // left behind was shown then, and would otherwise stop an order
            // that needs no save at all.
            presenter->errorEntity_.reset();
            // The saves run side by side and do not wait for one another. If one fails the order
            // is not placed, but the others may already be saved on the cart.
            platform::DispatchGroup group;
            const auto status = presenter->blockingStatus();
            if (presenter->isTermsAgreementIncomplete()) presenter->postTermsagreements(group, status);
            if (presenter->isDeviceAgreementIncomplete()) presenter->postDeviceAgreements(group, status);
            if (presenter->isPricingAgreementIncomplete()) presenter->postPricingAgreements(group, status);
            // The wallet's payment is left out here because it does not exist until the sheet has
            // authorised it; placeOrderWithApplePay saves it then.
            if ((presenter->isPaymentInfoIncomplete() || presenter->isPaymentMethodChanged()) &&
                !isApplePay(presenter->selectedWalletId_)) {
                presenter->postCartsPayment(group, status);
            }
            if (presenter->needsAutoUpgradePost()) presenter->postAutoUpgradeInfo(group, status);
            // With no save to wait for, the group is empty and this still runs, so a complete cart
            // goes straight on to placeOrder.
            group.notify(platform::DispatchQueue::main(), [weak] {
                auto owner = weak.lock();
                if (!owner) return;
                // Set by saveFailure. When several saves fail, the one that answered last is
                // shown.
                if (auto error = owner->errorEntity_) {
                    owner->handleError(error, false);
                    return owner->submissionEnded();
                }
                owner->placeOrder();
            });
        },
        continueButton());
}

// Taken out and cleared before it is called, so a second call does nothing, and a new submission
// begun from within the callback keeps its own `done`.
void OrderSummaryPresenter::submissionEnded() {
    auto done = std::move(submissionDone_);
    submissionDone_ = nullptr;
    if (done) done();
}

// Decides whether the automatic-upgrade choice has to be saved with this order; missingSaveRecord
// asks the same question, so both agree on when a record is needed. A cart that does not allow the
// section to be updated never needs it.
bool OrderSummaryPresenter::needsAutoUpgradePost() const {
    if (!cartStatusEntity_ || !cartStatusEntity_->isUpdationAllowedFor(Section::AUTO_UPGRADE_AGREEMENT_INFO)) {
        return false;
    }
    // Nothing usable is saved yet, so the choice is posted whichever way the switch stands, also
    // when it is off.
    if (isAutoUpgradeStatusIncomplete() || !autoUpgradeAgreementsStatus_) return true;
    if (autoUpgradeAgreementsStatus_->agreements.empty()) return false;
    auto toggle = enrollAutoUpgradeSwitch();
    // A page without the switch counts as switched off. With a saved choice of accepted, a switch
    // that is off gives true and the change is posted; a switch still on gives false and nothing
    // is sent.
    return autoUpgradeAgreementsStatus_->agreements.front().accepted != (toggle && toggle->isOn());
}

// A section the cart still lacks can only be saved from what was loaded for it.
// Rather than skipping such a save without a word and placing the order, the
// submission stops here with the internal error: the order would otherwise go
// to the server without the agreement, payment or choice the cart still lacks.
ErrorPtr OrderSummaryPresenter::missingSaveRecord() const {
    // Null means the submission may go on. The automatic upgrade needs at least one device
    // template and not merely loaded options, because postAutoUpgradeInfo sends the first
    // template's id.
    const bool missing = (isTermsAgreementIncomplete() && !termsAgreementOptions_) ||
                         (isDeviceAgreementIncomplete() && !deviceAgreementOptions_) ||
                         (isPricingAgreementIncomplete() && !pricingAgreementOptions_) ||
                         (isPaymentInfoIncomplete() && !isApplePay(selectedWalletId_) &&
                          !createCartPaymentMethodEntity()) ||
                         (needsAutoUpgradePost() && (!autoUpgradeOptions_ || autoUpgradeOptions_->deviceTemplates.empty()));
    return missing ? internalError() : nullptr;
}

// The shared failure handler of the saves. `reported` decides whether the failure also goes to
// analytics.
std::function<void(ErrorPtr)> OrderSummaryPresenter::saveFailure(platform::DispatchGroup group, bool reported) {
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    return [weak, group, reported](ErrorPtr error) mutable {
        if (auto presenter = weak.lock()) {
            // Stored before the group is left: the notification that follows the last leave reads
            // errorEntity_ to decide whether to order, and would otherwise miss this failure.
            presenter->errorEntity_ = error ? error : internalError();
            if (reported) presenter->reportErrorAnalytics(presenter->errorEntity_);
        }
        // Left even when the presenter has gone, so that the entry made before the request is
        // always given back.
        group.leave();
    };
}

void OrderSummaryPresenter::postTermsagreements(platform::DispatchGroup group, StatusBlock status) {
    // Returns before entering the group, as the other saves do; an entry without a request would
    // never be left, and the order would wait forever. missingSaveRecord has already stopped the
    // case where this record is needed but absent.
    if (!termsAgreementOptions_) return;
    group.enter();
    rizirara::SalesAgreementInteractorImpl().postTermsAgreementOptions(
        termsAgreementOptions_, [group]() mutable { group.leave(); }, saveFailure(group, true), std::move(status));
}

void OrderSummaryPresenter::postDeviceAgreements(platform::DispatchGroup group, StatusBlock status) {
    if (!deviceAgreementOptions_) return;
    group.enter();
    rizirara::SalesAgreementInteractorImpl().postDeviceAgreementOptions(
        deviceAgreementOptions_, [group]() mutable { group.leave(); }, saveFailure(group, true), std::move(status));
}

void OrderSummaryPresenter::postPricingAgreements(platform::DispatchGroup group, StatusBlock status) {
    if (!pricingAgreementOptions_) return;
    group.enter();
    rizirara::SalesAgreementInteractorImpl().postPricingAgreementOptions(
        pricingAgreementOptions_, [group]() mutable { group.leave(); }, saveFailure(group, true), std::move(status));
}

// Saves the chosen stored card on the cart. A choice that has no such record is not posted and
// does not enter the group.
void OrderSummaryPresenter::postCartsPayment(platform::DispatchGroup group, StatusBlock status) {
    auto record = createCartPaymentMethodEntity();
    if (!record) return;
    group.enter();
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    rizirara::SalesPaymentInteractorImpl().postCartsPayment(
        record,
        [weak, group, record]() mutable {
            // Set before leaving the group, so whatever runs after the saves already sees the new
            // payment as the cart's saved one.
            if (auto presenter = weak.lock()) presenter->paymentInfo_ = record;
            group.leave();
        },
        saveFailure(group, true), std::move(status));
}

// Sends the switch's state together with the id of the first device template. The test for an
// empty list comes first because front() on an empty list is undefined.
void OrderSummaryPresenter::postAutoUpgradeInfo(platform::DispatchGroup group, StatusBlock status) {
    if (!autoUpgradeOptions_ || autoUpgradeOptions_->deviceTemplates.empty()) return;
    auto toggle = enrollAutoUpgradeSwitch();
    auto decision = std::make_shared<rizirara::AutoUpgradeAgreementStatus>(
        autoUpgradeOptions_->deviceTemplates.front().uniqueId, toggle && toggle->isOn());
    group.enter();
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    // The choice saved is the one the next submit compares with, also when
    // this order is then refused and a refresh of the status fails.
    rizirara::AutoUpgradeInteractorImpl().postAutoUpgrade(
        decision,
        [weak, group, decision](bool) mutable {
            if (auto presenter = weak.lock()) presenter->autoUpgradeAgreementsStatus_ = decision;
            group.leave();
        },
        saveFailure(group, false), std::move(status));
}

// Called when every save has succeeded. The wallet road goes on in the sheet's delegate methods;
// the card road confirms at once and handles the answer here, after the loading indicator has
// gone.
void OrderSummaryPresenter::placeOrder() {
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    if (isApplePay(selectedWalletId_)) {
        indicateNotLoading([weak] {
            if (auto presenter = weak.lock()) presenter->presentWalletSheet();
        });
        return;
    }
    postOrderConfirm(blockingStatus(), [weak](const PaymentAttempt::Answer& answer) {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, answer] {
            auto owner = weak.lock();
            if (!owner) return;
            // The confirmation must also have been stored, because createOrderInfo puts it in the
            // shared cart. An accepted answer without it goes on to the tests below.
            if (answer.accepted() && owner->confirmEntity_) return owner->orderConfirmed();
            // An order that may exist must not be shown as refused, so the open outcomes are dealt
            // with before the plain failure.
            if (owner->showOpenOutcome(answer)) return owner->submissionEnded();
            owner->confirmCartError_ = answer.error ? answer.error : internalError();
            owner->reportErrorAnalytics(owner->confirmCartError_);
            owner->handleError(owner->confirmCartError_, false);
            owner->submissionEnded();
        });
    });
}

// Sends the confirmation for both the card and the wallet road and hands the outcome to `done`.
// The three results of an earlier try are cleared first, so the callers read only what this one
// brought.
void OrderSummaryPresenter::postOrderConfirm(StatusBlock status, PaymentAttempt::Done done) {
    errorEntity_.reset();
    confirmCartError_.reset();
    confirmEntity_.reset();
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    // Made once and kept as long as the presenter. A new one for each try would know nothing of an
    // earlier confirmation whose outcome is still open, and could send the order twice.
    if (!confirmAttempt_) {
        // Before the screen hears an open outcome, the cart's status is read again.
        confirmAttempt_ = std::make_shared<PaymentAttempt>([weak](std::function<void()> reloaded) {
            // `reloaded` has to be called on both answers, even when the presenter is gone, since
            // the attempt waits for it before it tells the outcome. A failed reading leaves the
            // earlier status in place.
            rizirara::CartStatusInteractor().getCartStatus(
                [weak, reloaded](std::shared_ptr<rizirara::CartStatusEntity> status) {
                    auto presenter = weak.lock();
                    if (presenter && status) presenter->cartStatusEntity_ = status;
                    reloaded();
                },
                [reloaded](ErrorPtr) { reloaded(); }, nullptr);
        });
    }
    // False means that nothing was sent. If the attempt is closed, `done` hears an unknown outcome
    // below; if a confirmation is still under way, `done` is not called and the running one
    // answers its own caller.
    const bool started = confirmAttempt_->start(
        [weak, status](PaymentAttempt::Accepted accepted, PaymentAttempt::Failed failed) {
            rizirara::OrderConfirmationInteractorImpl().postConfirmCart(
                [weak, accepted, failed](std::shared_ptr<rizirara::OrderConfirmationEntity> order) {
                    auto presenter = weak.lock();
                    // The request succeeded but brought no order, so the order counts as taken
                    // without a readable confirmation. Treating it as refused would invite the
                    // person to place it again.
                    if (!order) return failed(rizirara::PaymentOutcomeRule::acceptedUnreadable(200));
                    // Stored before `accepted` is called, because both callers look for
                    // confirmEntity_ as soon as they hear the outcome.
                    if (presenter) presenter->confirmEntity_ = order;
                    accepted(order->orderConfirmationID);
                },
                failed, status);
        },
        done);
    // A confirmation under way answers for itself; one whose fate is open is not sent again.
    if (!started && done && confirmAttempt_->isClosed()) done({PaymentAttempt::Outcome::unknown, std::nullopt, nullptr});
}

// Shows the message for an outcome that is neither a plain success nor a plain refusal. True tells
// the caller that the answer has been dealt with, so no error alert must follow; false leaves the
// answer to the caller.
bool OrderSummaryPresenter::showOpenOutcome(const PaymentAttempt::Answer& answer) {
    if (answer.outcome == PaymentAttempt::Outcome::acceptedUnreadable) {
        orderPlacedUnconfirmed();
        return true;
    }
    // Reported here because the callers return once this method has dealt with the outcome and do
    // not get to their own report.
    if (answer.outcome == PaymentAttempt::Outcome::unknown && answer.error) reportErrorAnalytics(answer.error);
    return PaymentAttempt::showUnconfirmed(*this, answer.outcome, kOutcomeUnknownKey);
}

// The order is placed and its cart is gone, but there is no confirmation to
// show: the screen says so, and its OK ends the flow at the root of the tab,
// as the confirmation's own OK does, so nothing invites a second order.
void OrderSummaryPresenter::orderPlacedUnconfirmed() {
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(std::string(), getLocalizedString(kPlacedNoConfirmationKey),
                                                     platform::AlertController::Style::alert);
    std::weak_ptr<OrderSummaryViewController> weak = screen;
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("OK"), platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
            // The shared carts are emptied before the screen is looked up, so this happens even if
            // the summary has gone by the time OK is tapped. A cart left behind would still
            // describe an order already placed.
            rizirara::ShoppingEntity::shared()->clear();
            rizirara::ShoppingCartEntity::shared()->clear();
            auto shown = weak.lock();
            if (auto navigation = shown ? shown->navigationController() : nullptr) {
                navigation->popToRootViewController(true);
            }
        }));
    screen->present(alert, true);
}

// The order's details go into the shared cart before the flow moves on. The submission ends only
// when the move is complete, so the button cannot be tapped again during the transition.
void OrderSummaryPresenter::orderConfirmed() {
    createOrderInfo();
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    next(SalesFlowNavigation::orderSubmit, [weak] {
        if (auto presenter = weak.lock()) presenter->submissionEnded();
    });
}

// Counts the tap together with the state of the switch. It is called before the checks in
// submitOrder, so a tap that then stops at one of them is counted too; a page without the switch
// is counted as "Unchecked".
void OrderSummaryPresenter::submitOrderClicked() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Sales = AnalyticsConstants::SalesConstants;
    auto toggle = enrollAutoUpgradeSwitch();
    const std::string checked = toggle && toggle->isOn() ? "Checked" : "Unchecked";
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                std::string(Sales::ACTION_SUBMIT_ORDER), std::string(Sales::ENROLL_AUTO_UPGRADE),
                AnalyticsDictionary{{std::string(Keys::KEY_APP_WIDGETINTERACTION),
                                     std::string(Sales::ENROLL_AUTO_UPGRADE) + checked}});
}

void OrderSummaryPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->orderCancelClicked();
}

// --- Records of the order -----------------------------------------------------------

void OrderSummaryPresenter::createOrderInfo() {
    // Gathers payment text, shipping method and charge into one record for the shared cart.
    // Whatever cannot be worked out keeps the record's default value.
    rizirara::ShoppingCartEntity::Order order;
    // What the confirmation says about the payment goes first. The payment saved on the cart is
    // used when the confirmation has no usable payment details.
    order.paymentMethod = getCardNickName().value_or(getOrderPaymentInfo());
    bool pickup = false;
    if (deliveryOptions_) {
        // Without a delivery record this is empty, so no pickup can be found and the shipping
        // records below decide.
        const std::optional<rizirara::DeviceDeliveryType> chosen =
            delivery_ ? std::optional(delivery_->deliveryType) : std::nullopt;
        for (const auto& option : *deliveryOptions_) {
            // Entries that are empty or of another delivery type are skipped. The first one of the
            // chosen type ends the search, and it sets the method only if it is a pickup, in which
            // case the shipping part below is passed over.
            if (!option || option->deliveryType != chosen) continue;
            if (option->deliveryType == rizirara::DeviceDeliveryType::PIS) {
                order.shippingMethod = option->deliveryDescription.value_or("");
                pickup = true;
            }
            break;
        }
    }
    // Needs the saved address with its method, the method texts and the methods on offer. If one
    // is missing, the method and the charge stay at their defaults.
    if (!pickup && shipping_ && shippingOptionsContent_ && shippingOptions_) {
        const rizirara::DeviceShippingOptionsEntity::ShippingContentEntity* content = nullptr;
        for (const auto& entry : shippingOptionsContent_->shippingContent) {
            if (shipping_->code && entry.optionkey == *shipping_->code) {
                content = &entry;
                break;
            }
        }
        if (content) {
            // The charge is recorded only if the name had a place for a price. A name of "Express
            // " followed by the price key becomes "Express ", and a charge of 12.5 is stored as
            // "12.5"; a name without the key is kept whole and no charge is stored.
            order.shippingMethod = withoutAll(content->optionname, std::string(kPriceKey));
            auto option = getSelectedShippingOption(shipping_, shippingOptions_);
            if (option && content->optionname.find(kPriceKey) != std::string::npos) {
                order.shippingCharges = decimalText(option->chargeAmount);
            }
        }
    }
    auto cart = rizirara::ShoppingCartEntity::shared();
    cart->order = order;
    // Both assignments fill the shared cart as a pair: the texts worked out here and the
    // confirmation they belong to.
    cart->confirmCartEntity = confirmEntity_;
}

namespace {
// A card's brand as every screen writes it ("Visa", "Mastercard", "Amex"),
// from the order flow's name of it ("VISA", "MASTERCARD"); a name of no
// known brand as it came.
std::string shownBrand(const std::string& salesName) {
    const auto brand = rizirara::CardType::fromSalesCardName(salesName);
    return brand.kind() == rizirara::CardType::Case::unknown ? salesName : brand.stringRepresentation();
}
} // namespace

// Despite its name this builds a text from the confirmation's payment: the wallet's title, or
// brand and last digits, so "VISA" with a number ending in 4242 gives "Visa-*4242". No value is
// returned when the confirmation lacks the details, which sends createOrderInfo to
// getOrderPaymentInfo.
std::optional<std::string> OrderSummaryPresenter::getCardNickName() const {
    if (!confirmEntity_ || !confirmEntity_->payment || !confirmEntity_->payment->paymentType) return std::nullopt;
    const auto& payment = *confirmEntity_->payment;
    if (*payment.paymentType == rawValue(PaymentType::APPLE_PAY)) return getLocalizedString("ApplePay.Title");
    if (payment.cardNumber && payment.cardType) return shownBrand(*payment.cardType) + "-*" + lastFour(*payment.cardNumber);
    return std::nullopt;
}

std::string OrderSummaryPresenter::getOrderPaymentInfo() const {
    // Both records are needed, even for a card entered with this order, which is described from
    // the saved payment alone. An empty text is the answer when neither kind of card can be
    // described, as with a wallet payment.
    if (!paymentInfo_ || !paymentOptions_) return {};
    if (paymentInfo_->orderCreditCardInfo && paymentInfo_->orderCreditCardInfo->cardNumber) {
        // The new card's brand as the screens write it ("Visa"), not as the order sends it ("VISA").
        return paymentInfo_->orderCreditCardInfo->creditCardType.stringRepresentation() + "-*" +
               lastFour(*paymentInfo_->orderCreditCardInfo->cardNumber);
    }
    if (paymentInfo_->accountCreditCardInfo) {
        // The saved payment identifies a stored card by its wallet id, so brand and number are
        // taken from the payment options. A card no longer among them gives an empty text.
        if (const auto* card = storedCard(paymentOptions_, paymentInfo_->accountCreditCardInfo->walletEntryUniqueID)) {
            return shownBrand(card->creditCardType) + "-*" + lastFour(card->creditCardNumber);
        }
    }
    return {};
}

// Finds the offered method whose code equals the saved one, or else takes the first on the list.
// With methods A and B on offer, a saved B gives B, and a saved code that is not offered gives A.
std::optional<rizirara::ShippingOption> OrderSummaryPresenter::getSelectedShippingOption(
    const std::shared_ptr<rizirara::ShippingEntity>& shipping,
    const std::shared_ptr<rizirara::ShippingOptionsEntity>& shippingOptions) const {
    if (!shipping || !shippingOptions) return std::nullopt;
    const auto& options = shippingOptions->shippingOptions;
    // Only an offered method has a code: a method the server sent unreadable
    // is no match, not even for a choice that has no code yet.
    for (const auto& option : options) {
        if (option && shipping->code == option->code) return option;
    }
    // The first entry may itself be empty, so a list with entries does not guarantee a method;
    // callers have to test the result.
    return options.empty() ? std::nullopt : options.front();
}

// --- Alerts and analytics -----------------------------------------------------------

void OrderSummaryPresenter::handleError(const ErrorPtr& error, bool popOnCompletion) {
    // Takes the loading indicator away before showing an alert. An invalid zip code gets its own
    // alert with a way to correct the address, and popOnCompletion plays no part there; other
    // errors, including a null one, go to the base.
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    indicateNotLoading([weak, error, popOnCompletion] {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (error && error->code && *error->code == rawValue(CartError::invalidZipErrorCode)) {
            presenter->showInvalidAddressError();
            presenter->reportInvalidAddressError(error);
            return;
        }
        presenter->AppBasePresenter::handleError(error, presenter->appBaseViewController(), popOnCompletion);
    });
}

// Offers to correct the address or to leave things as they are. The saved payment and the choice
// are read when Continue is tapped, not when the alert is made.
void OrderSummaryPresenter::showInvalidAddressError() {
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("AccountPreferences.Error"),
                                                     getLocalizedString("Sales.Payment.InvalidAddress"),
                                                     platform::AlertController::Style::alert);
    std::weak_ptr<OrderSummaryPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("Continue"), platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // The update screen changes the billing address of the card saved on the cart;
            // a cart that holds no stored card yet (its first payment was the one refused)
            // has the card the summary pays with changed instead of an error.
            auto payment = presenter->paymentInfo_;
            // Stays empty when the cart has no stored card and the current choice is not a stored
            // card either; the screen then opens without a preselected card. The saved payment
            // handed over with it may be null too.
            std::optional<std::string> walletId;
            if (payment && payment->accountCreditCardInfo) {
                walletId = payment->accountCreditCardInfo->walletEntryUniqueID;
            } else if (storedCard(presenter->paymentOptions_, presenter->selectedWalletId_)) {
                walletId = presenter->selectedWalletId_;
            }
            openEdit(presenter->viewController(), SalesControllerManager::getUpdateCartPaymentStoryboard(),
                     [payment, walletId](CheckoutEditInputs& edit) {
                         edit.setPaymentInfo(payment);
                         edit.setSelectedWalletId(walletId);
                     });
        }));
    // Does nothing beyond closing the alert, so the person returns to the summary with the address
    // unchanged.
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                 [](platform::AlertAction&) {}));
    screen->present(alert, true);
}

void OrderSummaryPresenter::displayUpdateNotAllowedError() {
    showMessageAlert(getLocalizedString("Sales.Content.UpdateNotAllowed"), false);
}

// Page names hold a place for the cart's type, which is filled in here so that each report of this
// page names its type in the same way.
std::string OrderSummaryPresenter::pageName(std::string_view format) const {
    return StringFormatting::format(std::string(format), {getCartType()});
}

void OrderSummaryPresenter::reportErrorAnalytics(const ErrorPtr& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_SUMMARY),
                                         errorEntity);
}

// Called from handleError beside the address alert, so this failure is counted as a page of its
// own, with the error attached.
void OrderSummaryPresenter::reportInvalidAddressError(const ErrorPtr& errorEntity) {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Context = AnalyticsConstants::ContextVariables;
    trackPage(std::string(Context::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              pageName(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_INVALID_ADDRESS),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SITE_SUBSUBSECTION),
                                   std::string(Context::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)}},
              errorEntity);
}

// Reports the summary as displayed, with its products and delivery method. It reads the cart from
// the shared store, which loadEnded has found filled just before; the test covers a cart that has
// gone since.
void OrderSummaryPresenter::reportDeviceSummary() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Sales = AnalyticsConstants::SalesConstants;
    auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    if (!cart) {
        showDebugMessage("This should never be happening");
        return;
    }
    // Only a pickup is reported as such; every other delivery type goes out as shipped to home.
    const bool pickup = delivery_ && delivery_->deliveryType == rizirara::DeviceDeliveryType::PIS;
    lowerFunnelPageDisplayedAnalytics(
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_APP_PRODUCTS), getAnalyticsProductArray(getProductArray(*cart))},
            {std::string(Keys::KEY_APP_SC_CHECKOUT), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
            {std::string(Keys::KEY_DELIVERY_METHOD),
             std::string(pickup ? Sales::DELIVERY_METHOD_PIS : Sales::DELIVERY_METHOD_STH)}},
        pageName(Sales::PAGE_NAME_UPGRADE_SUMMARY));
}

// Clears the results of an earlier order try at the start of a load. confirmAttempt_ is left
// alone, so reloading the page does not reopen the way for a confirmation whose outcome is still
// unknown.
void OrderSummaryPresenter::reset() {
    confirmEntity_.reset();
    errorEntity_.reset();
}

} // namespace veltro
