/*
 * Loads a bill card in two stages and then answers the taps on its pay buttons. The first stage
 * asks whether the user is a device user, and that answer picks the second: wallet networks for
 * the express-pay card, or bill data for the full card. Each stage is a dispatch group whose
 * callbacks store their answer in the manager's fields before leaving, so the main-queue notify
 * block reads finished state. BillingCardViewBuilder then works on the manager itself, and the
 * card is wrapped from the stack found there. The pay taps share one guarded path and look up the
 * screen and presenter again when they run.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayChoiceSheet.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Platform/UI/AlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

namespace {

constexpr const char* kMakePaymentStoryboard = "MakePayment";
// The card's two pay taps, each run under its presenter's tap guard.
constexpr const char* kMakePaymentTap = "billCard.makePayment";
constexpr const char* kExpressPayTap = "billCard.expressPay";

} // namespace

// Virtual, so a subclass can supply another interactor while the rest of the load runs unchanged.
std::shared_ptr<rizirara::BillingCardInteractor> BillingCardManager::makeBillingCardInteractor() {
    return std::make_shared<rizirara::BillingCardInteractor>();
}

void BillingCardManager::getBillingCard(const std::shared_ptr<platform::ViewController>& parentVC,
                                        const std::shared_ptr<BaseLandingPresenter>& parentPresenter,
                                        Completion completionBlock) {
    // The three fields are set before any request starts, because statusBlock() and complete()
    // read them while the load runs.
    viewController_ = parentVC;
    presenter_ = parentPresenter;
    completion_ = std::move(completionBlock);

    platform::DispatchGroup checkGroup;
    // The check enters the group before it returns, so it must come before notify: a group nobody
    // has entered would fire its block at once, with no answer stored yet.
    isDeviceUserWithSupportedATST(checkGroup, statusBlock());
    checkGroup.notify(platform::DispatchQueue::main(), [self = shared_from_this()] {
        // A failed user check ends the run here. Neither billing request is made, since
        // isDeviceUser_ would still hold its default or the answer of an earlier run.
        if (self->supportedAtSTError_) {
            self->complete(self->supportedAtSTError_);
            return;
        }
        self->callBillingApis();
    });
}

// The block holds the manager weakly and looks up the presenter only when it is called, so a page
// closed in the meantime gets no loading indicator, but the work is still run.
rizirara::ShowStatusBlock BillingCardManager::statusBlock() {
    return [weak = weak_from_this()](std::function<void()> work) {
        auto self = weak.lock();
        auto presenter = self ? self->presenter() : nullptr;
        if (!presenter) {
            // Nobody shows progress: the work still runs, so every load answers.
            if (work) work();
            return;
        }
        presenter->indicateLoading({}, false, nullptr, std::move(work));
    };
}

void BillingCardManager::isDeviceUserWithSupportedATST(platform::DispatchGroup group,
                                                       rizirara::ShowStatusBlock showStatusBlock) {
    // Cleared before the request because getBillingCard tests this field afterwards; an error left
    // from an earlier run would otherwise end a successful one.
    supportedAtSTError_ = nullptr;
    group.enter();
    auto self = shared_from_this();
    rizirara::UsersInteractor().isDeviceUserWithSupportedATST(
        [self, group](std::pair<bool, bool> answer) mutable {
            self->isDeviceUser_ = answer.first;
            // The second flag is taken only for a device user. An answer of {false, false} on a
            // new manager sets isDeviceUser_ to false and leaves isSupportedAtST_ at its default,
            // true.
            if (answer.first) self->isSupportedAtST_ = answer.second;
            group.leave();
        },
        [self, group](std::shared_ptr<ErrorEntity> error) mutable {
            self->supportedAtSTError_ = std::move(error);
            group.leave();
        },
        std::move(showStatusBlock));
}

void BillingCardManager::callBillingApis() {
    if (isDeviceUser_) {
        callExpressPayApi();
    } else {
        callPaymentApi();
    }
}

void BillingCardManager::callExpressPayApi() {
    platform::DispatchGroup group;
    getAllowedPaymentNetworks(group, statusBlock());
    group.notify(platform::DispatchQueue::main(), [self = shared_from_this()] {
        // The builder must run before cardResult(), which wraps whatever stack the manager holds
        // at that moment.
        BillingCardViewBuilder(self).addExpressPayCard();
        self->complete(self->cardResult());
    });
}

void BillingCardManager::getAllowedPaymentNetworks(platform::DispatchGroup group,
                                                   rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    rizirara::PaymentInteractorImpl().getApplePayNetworksAndEligibility(
        true,
        [self = shared_from_this(), group](std::vector<platform::PKPaymentNetwork> networks, bool eligible) mutable {
            self->allowedNetworks_ = std::move(networks);
            // Reads the member, not the parameter, whose contents have just been moved away. When
            // the policy answers false, canMakePayments is not asked at all.
            self->isApplePayEligible_ =
                eligible && veltroui::ApplePayManager::canMakePayments(self->allowedNetworks_);
            group.leave();
        },
        std::move(showStatusBlock));
}

void BillingCardManager::callPaymentApi() {
    resetPaymentApi();
    platform::DispatchGroup group;
    getBillingInformation(group, statusBlock());
    group.notify(platform::DispatchQueue::main(), [self = shared_from_this()] {
        // The error is tested first, so a card is built only when no error is held; the failure is
        // also reported to analytics before the page hears of it.
        if (self->errorEntity_) {
            self->reportErrorAnalytics(self->errorEntity_);
            self->complete(self->errorEntity_);
        } else if (self->billingViewModel_) {
            BillingCardViewBuilder(self).addBillingCard(*self->billingViewModel_);
            self->complete(self->cardResult());
        } else {
            // An answer without bill data and without an error still ends the
            // load, so the page that waits for the card is never left hanging.
            self->complete(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        }
    });
}

void BillingCardManager::resetPaymentApi() {
    // Without this, an answer that carries no bill data would lay out the bill of the previous
    // load instead of reaching the internal-error branch.
    billingViewModel_ = nullptr;
    if (auto presenter = this->presenter()) presenter->hideRefreshView();
}

void BillingCardManager::getBillingInformation(platform::DispatchGroup group,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    auto interactor = makeBillingCardInteractor();
    interactor->getBillingInfo(
        [self = shared_from_this(), group, interactor](rizirara::BillingCardInteractor::Result result) mutable {
            if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) {
                self->errorEntity_ = *error;
            } else {
                self->billingViewModel_ = std::get<std::shared_ptr<rizirara::BillingCardViewModel>>(result);
            }
            group.leave();
        },
        std::move(showStatusBlock));
}

BillingCardManager::Result BillingCardManager::cardResult() const {
    // Without a stack the result is a null card, which still counts as success: the conditional
    // takes the card pointer's type, so the variant does not hold an error.
    return itemsStack_ ? veltroui::StackViews::getCardView(itemsStack_, true) : nullptr;
}

void BillingCardManager::complete(Result result) {
    if (completion_) completion_(std::move(result));
}

void BillingCardManager::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    auto presenter = this->presenter();
    if (!presenter) return;
    presenter->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
                         std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_BILLING_SUMMARY), {},
                         errorEntity);
}

// --- Paying from the card ---

void BillingCardManager::runPayTap(const char* action, std::function<void()> open) {
    auto presenter = this->presenter();
    // The guard is the presenter's; a card handed no presenter still opens
    // what its button names, from its screen, as the tap comes.
    if (!presenter) {
        open();
        return;
    }
    presenter->runGuardedTap(action, [open = std::move(open)](std::function<void()> done) {
        open();
        // The tap stays taken until the main queue's next turn, by when what
        // it opened is on screen: taps that came meanwhile open nothing more.
        platform::DispatchQueue::main()->async(done);
    });
}

void BillingCardManager::makePayment() {
    runPayTap(kMakePaymentTap, [weak = weak_from_this()] {
        auto self = weak.lock();
        auto screen = self ? self->viewController() : nullptr;
        // Returning here opens nothing, but the guarded tap is still released, because runPayTap
        // queues its done call after this returns.
        if (!screen || !screen->navigationController()) return;
        // Through the action handler, as every road to the one-time payment:
        // the screen asks for a full sign-in first when nobody is signed in.
        ActionHandler::execute(veltroui::ListRowItem::make({.id = kMakePaymentStoryboard,
                                                            .action = rizirara::Action::NAV,
                                                            .actionURI = std::string(kMakePaymentStoryboard)}),
                               screen);
    });
}

void BillingCardManager::showPaymentMethodVC() {
    runPayTap(kExpressPayTap, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Without wallet eligibility there is nothing to choose, so the form opens directly with
        // isApplePay false.
        if (!self->isApplePayEligible_) {
            self->showExpressPay(false);
            return;
        }
        auto sheet = ExpressPayChoiceSheet::make([weak](bool isApplePay) {
            // The choice comes after this tap has ended, so the manager is locked again; if it has
            // been replaced by then, the choice does nothing.
            if (auto manager = weak.lock()) manager->showExpressPay(isApplePay);
        });
        if (auto screen = self->viewController()) screen->present(sheet, true);
    });
}

void BillingCardManager::showExpressPay(bool isApplePay) {
    // The page view is sent only when openForm reports true, so a form that did not open is not
    // counted.
    if (ExpressPayChoiceSheet::openForm(viewController(), isApplePay)) reportDUMakeAPaymentAnalytics();
}

void BillingCardManager::reportDUMakeAPaymentAnalytics() {
    auto presenter = this->presenter();
    if (!presenter) return;
    using Keys = AnalyticsConstants::KeyDefinitions;
    presenter->trackPage(
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
        std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_EXPRESS_PAY_MAKE_A_PAYMENT),
        {{std::string(Keys::KEY_APP_SITE_SECTION),
          std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
         {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
         {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), std::string(AnalyticsConstants::BillingConstants::ID_APP_PAY_BILL)}});
}

} // namespace veltro
