/*
 * Loads what the cart details page shows and hands it to a page builder, one load pass at a time.
 * A pass picks or fetches the cart and loads the checkout content, then adds the account and
 * payment-option content, and ends in a build or a shown error. A dispatch group closes each
 * stage, and the pass token taken at the start travels through the callbacks so that late answers
 * can be told from current ones. The loaded values are members shared by the stages, so they are
 * cleared before a pass's loads start. Callbacks hold the presenter weakly and do nothing once it
 * is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace cart_details_presenter {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

// Names the OK tap for runGuardedTap.
constexpr const char* kCartDetailsOkTap = "CartDetails.OK";

// Makes an owned string from a constant's view, for the formatter and the dictionary key.
std::string cartDetailsText(std::string_view value) { return std::string(value); }

} // namespace cart_details_presenter

using namespace cart_details_presenter;

// The static cast does no check of its own: it relies on the base's weak reference pointing at
// this same object. The result is null when nothing owns the presenter any more.
std::shared_ptr<CartDetailsPresenter> CartDetailsPresenter::self() {
    return std::static_pointer_cast<CartDetailsPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or when it is of another type, so callers test the result before
// reading the mode or the offer id.
std::shared_ptr<CartDetailsViewController> CartDetailsPresenter::viewController() const {
    return std::dynamic_pointer_cast<CartDetailsViewController>(viewControllerObject());
}

bool CartDetailsPresenter::isKindOf(std::string_view className) const {
    return className == "CartDetailsPresenter" || SalesBasePresenter::isKindOf(className);
}

// Device content, cart content and payment options are not cleared here, so they outlive a pass
// until a later answer replaces them. The cart and the checkout texts are cleared, because
// firstStageEnded takes their presence as proof that this pass got them.
void CartDetailsPresenter::reset() {
    aemError_.reset();
    cartSummaryError_.reset();
    devicePaymentOptionsError_.reset();
    accountEntity_.reset();
    upgradeSummaryContent_.reset();
    cartDetailsEntity_.reset();
}

// --- Load pass -------------------------------------------------------------------------

void CartDetailsPresenter::presentScene() { callAPIs(); }

// First stage: the cart of the mode (fetched only for an offer, whatever the
// mode says) beside the upgrade content page.
void CartDetailsPresenter::callAPIs() {
    // The pass begins before the values are cleared, so the callbacks made below all carry the new
    // token.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    auto screen = viewController();
    const auto offerID = screen ? screen->financingOfferID() : std::nullopt;
    const auto shared = rizirara::ShoppingCartEntity::shared();
    // An offer id wins over the mode: with an id set, even a page in confirm mode shows the cart
    // priced for that offer. Without a screen the shared current cart is used.
    if (offerID) {
        getFinancingOfferDetails(*offerID, group, pass, status);
    } else if (screen && screen->detailType() == CartDetailsInputs::DetailsType::confirm) {
        // Without a placed order the cart stays null, and the first stage then ends in an error.
        cartDetailsEntity_ = shared->confirmCartEntity ? shared->confirmCartEntity->cart : nullptr;
    } else {
        cartDetailsEntity_ = shared->cartDetailsEntity;
    }
    // The content load enters the group before notify is set, so the stage waits for it even when
    // the cart was at hand and nothing was fetched.
    getAemContent(group, pass, status);
    std::weak_ptr<CartDetailsPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (presenter && presenter->isCurrentLoadPass(pass)) presenter->firstStageEnded(pass);
    });
}

// A pass that has no cart or no checkout texts shows its error: the content
// page's before the priced cart's, else the internal error (nothing to show
// is a failure, not an empty page). An empty page that says nothing would
// leave a person facing a blank page with no way on but back, and the
// error's dismissal takes them back.
void CartDetailsPresenter::firstStageEnded(LoadPass pass) {
    if (cartDetailsEntity_ && upgradeSummaryContent_) {
        getNewDeviceInfo(pass);
        return;
    }
    // If both loads failed, the content error is the one shown. If neither left an error, say
    // because the content answer came back null, the internal error stands in.
    ErrorPtr error = aemError_ ? aemError_ : cartSummaryError_;
    if (!error) error = PaymentFormLoads::internalError();
    std::weak_ptr<CartDetailsPresenter> weak = self();
    // The failure is shown from the completion of the loading indicator, not beside it.
    indicateNotLoading([weak, pass, error] {
        if (auto presenter = weak.lock()) presenter->failLoad(pass, error, true);
    });
}

// Second stage: the account and the payment-option content; their failures
// never stop the page.
void CartDetailsPresenter::getNewDeviceInfo(LoadPass pass) {
    platform::DispatchGroup group;
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getAccount(group, pass, status);
    getDevicePaymentOptionContent(group, pass, status);
    std::weak_ptr<CartDetailsPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        // A superseded pass neither ends the loading of the pass after it nor builds.
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->build(pass);
        });
    });
}

// Turns the loaded values into a page. Cart mode without status errors first asks whether the
// customer is subprime and builds when the answer comes; other cases build at once with false.
void CartDetailsPresenter::build(LoadPass pass) {
    // As after the first stage: a page it cannot build is an error shown,
    // not an empty page.
    if (!cartDetailsEntity_ || !upgradeSummaryContent_ || !cartContentEntity_) {
        failLoad(pass, cartSummaryError_ ? cartSummaryError_ : PaymentFormLoads::internalError(), true);
        return;
    }
    auto manager = std::make_shared<CartDetailsViewManager>(self(), *cartContentEntity_);
    // Copies of the pointers go into the closure, so an answer that comes later builds from the
    // values this build began with, even if the members have since been cleared or replaced.
    auto cart = cartDetailsEntity_;
    auto checkout = upgradeSummaryContent_;
    auto device = currentDeviceContent_;
    auto options = devicePaymentOptionsContent_;
    std::weak_ptr<CartDetailsPresenter> owner = self();
    // Takes the subprime answer as its only argument, so the immediate and the delayed build run
    // the same steps. It also holds the device content, which keeps the raw pointer given to the
    // builder valid for the call.
    const auto run = [owner, manager, cart, checkout, device, options](bool subprime) {
        // The builder lives while its cards come in; a new build stops the old one's.
        if (auto presenter = owner.lock()) {
            // The old builder is stopped before its pointer is overwritten, since afterwards the
            // presenter could no longer reach it.
            if (presenter->viewManager_) presenter->viewManager_->stopBuilding();
            presenter->viewManager_ = manager;
        }
        manager->build(checkout->components.componentProperties, device ? &device->components.componentProperties : nullptr,
                       *cart, options, subprime);
    };
    auto screen = viewController();
    if (screen && screen->detailType() == CartDetailsInputs::DetailsType::cart) {
        const auto shared = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
        // Errors count only when the shared cart, its status and the error list all exist and the
        // list is not empty. Such a cart is built without the subprime question.
        const bool statusErrors = shared && shared->status && shared->status->errors && !shared->status->errors->empty();
        if (statusErrors) {
            run(false);
            loadSucceeded(pass);
        } else {
            std::weak_ptr<CartDetailsPresenter> weak = self();
            // The pass counts as succeeded only after the page has been built with the answer, not
            // when the question is sent.
            isCustomerSubprime(answerFor<bool>(pass, [weak, pass, run](bool subprime) {
                run(subprime);
                if (auto presenter = weak.lock()) presenter->loadSucceeded(pass);
            }));
        }
        // Runs right after the question is sent, so the page view does not wait for the subprime
        // answer.
        reportAnalytics();
        return;
    }
    run(false);
    loadSucceeded(pass);
    reportAnalytics();
}

// The failure of one load of the pass: kept in `slot` (when given) and reported at once.
std::function<void(std::shared_ptr<ErrorEntity>)> CartDetailsPresenter::failureOf(LoadPass pass, std::function<void()> leave,
                                                                                  ErrorSlot slot) {
    // The slot is a pointer to an error member, so one function serves loads that keep their
    // errors apart: the offer load fills cartSummaryError_, the content load aemError_. A null
    // slot, as the account load passes, means the error is reported but not kept. A null error
    // becomes the internal error first, so a kept failure is never mistaken for none.
    std::weak_ptr<CartDetailsPresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak, slot](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            if (!error) error = PaymentFormLoads::internalError();
            if (slot) (*presenter).*slot = error;
            presenter->reportErrorAnalytics(error);
        },
        std::move(leave));
}

void CartDetailsPresenter::getFinancingOfferDetails(const std::string& offerID, platform::DispatchGroup group,
                                                    LoadPass pass, rizirara::ShowStatusBlock status) {
    group.enter();
    cartSummaryError_.reset();
    cartDetailsEntity_.reset();
    std::weak_ptr<CartDetailsPresenter> weak = self();
    // Balances the enter above. The success and the failure answer both carry it, because the
    // stage cannot end until the group is left. The lambda is mutable because leaving changes its
    // captured group.
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::FinancingOffersInteractor().getFinancingOfferDetails(
        offerID,
        answerFor<std::shared_ptr<rizirara::CartDetailsEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::CartDetailsEntity> cart) {
                // A null cart is stored as it comes and counts as no cart when the stage ends.
                if (auto presenter = weak.lock()) presenter->cartDetailsEntity_ = std::move(cart);
            },
            leave),
        failureOf(pass, leave, &CartDetailsPresenter::cartSummaryError_),
        std::move(status));
}

void CartDetailsPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status) {
    group.enter();
    aemError_.reset();
    upgradeSummaryContent_.reset();
    std::weak_ptr<CartDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesContentEntity> content) {
                auto presenter = weak.lock();
                // A null answer leaves the checkout texts empty, which makes the first stage end
                // in an error. The device and cart content of an earlier load stay as they were.
                if (!presenter || !content) return;
                presenter->currentDeviceContent_ = content->currentDeviceEntity;
                if (content->cartContentEntity) {
                    presenter->cartContentEntity_ = content->cartContentEntity->components.componentProperties;
                } else {
                    // A page that arrives without cart content clears the older one, so build does
                    // not mix texts from two pages.
                    presenter->cartContentEntity_.reset();
                }
                presenter->upgradeSummaryContent_ = content->upgradeSummaryEntity;
            },
            leave),
        failureOf(pass, leave, &CartDetailsPresenter::aemError_),
        std::move(status));
}

void CartDetailsPresenter::getAccount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status) {
    group.enter();
    accountEntity_.reset();
    std::weak_ptr<CartDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::AccountsInteractor().getCurrentAccount(
        answerFor<std::shared_ptr<rizirara::AccountEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::AccountEntity> account) {
                if (auto presenter = weak.lock()) presenter->accountEntity_ = std::move(account);
            },
            leave),
        failureOf(pass, leave, nullptr),
        std::move(status));
}

void CartDetailsPresenter::getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass,
                                                         rizirara::ShowStatusBlock status) {
    group.enter();
    devicePaymentOptionsError_.reset();
    std::weak_ptr<CartDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicePaymentOptionsContent(
        answerFor<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>(
            pass,
            [weak](std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>> options) {
                // An empty list is stored too, and differs from the unset optional that means no
                // answer has ever delivered options.
                if (auto presenter = weak.lock()) presenter->devicePaymentOptionsContent_ = std::move(options);
            },
            leave),
        failureOf(pass, leave, &CartDetailsPresenter::devicePaymentOptionsError_),
        std::move(status));
}

// --- Taps ------------------------------------------------------------------------------

void CartDetailsPresenter::okButtonClicked(const std::shared_ptr<platform::Button>& button) {
    std::weak_ptr<CartDetailsPresenter> weak = self();
    runGuardedTap(
        kCartDetailsOkTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            auto screen = presenter ? presenter->viewController() : nullptr;
            if (screen) screen->popVC(true);
            // Called even when the presenter or screen is gone, so that the guarded tap is ended
            // on each path.
            done();
        },
        button);
}

// --- Analytics -------------------------------------------------------------------------

std::string CartDetailsPresenter::getPageName() const {
    auto screen = viewController();
    if (!screen) return {};
    using Pages = AnalyticsConstants::SalesConstants;
    // Cart mode keeps this first format; offer and confirm replace it. The cart type is then put
    // into the chosen format.
    std::string_view format = Pages::PAGE_NAME_CART_DETAILS;
    if (screen->detailType() == CartDetailsInputs::DetailsType::offer) format = Pages::PAGE_NAME_FINANCING_OFFER_DETAILS;
    if (screen->detailType() == CartDetailsInputs::DetailsType::confirm) format = Pages::PAGE_NAME_ORDER_DETAILS;
    return StringFormatting::format(cartDetailsText(format), {SalesPresenter::getCartType()});
}

void CartDetailsPresenter::reportAnalytics() {
    // Reads the shared cart, not the one loaded by the pass, so it can run before any load.
    // Without a shared cart nothing is reported.
    const auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    if (!cart) {
        showDebugMessage("This should never be happening");
        return;
    }
    const auto products = getAnalyticsProductArray(getProductArray(*cart, false));
    lowerFunnelPageDisplayedAnalytics(
        AnalyticsDictionary{{cartDetailsText(AnalyticsConstants::KeyDefinitions::KEY_APP_APP_PRODUCTS), products}},
        getPageName());
}

void CartDetailsPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The qualified call picks the base's version, which takes the page name as well.
    SalesPresenter::reportErrorAnalytics(getPageName(), errorEntity);
}

} // namespace veltro
