/*
 * Decides which sales screen follows the one just finished and puts it on the navigation stack.
 * next() checks that the caller fits the step, takes the caller's tap guard and hands a Routing to
 * route(), whose routers may ask gates before they push a screen or add the package to the cart.
 * The gates that ask a service hide the loading indicator before they pass on an answer. Flow,
 * campaign and item are read from the shared ShoppingEntity, so the order of reading and clearing
 * it matters. The bootstraps run apart from the steps and decide by flow whether an upgrade or a
 * new line may go on.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CartSummaryInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/DeclineProtectionInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/EquipmentProtectionSelection.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/QuorvelConfirmationInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInEntity.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/PortIn/PortInInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/TFAError.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <utility>

namespace veltro {

// The routers, pushes, gates and bootstraps are this file's own functions,
// not members of the coordinator: each takes the step's routing (its caller
// and the end of its tap guard) rather than reaching the caller as `self`.
namespace {

using Step = SalesFlowNavigation;
using Presenter = std::shared_ptr<SalesBasePresenter>;
using rizirara::ShoppingEntity;
using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
using TerminationStatus = rizirara::ContractTerminationInfoEntity::ContractTerminationInfo::ContractTerminationStatus;

// The one tap-guard action of the coordinator: while a step is being routed
// the caller's next step is refused.
constexpr const char* kRoutingAction = "SalesFlowCoordinator.next";
// This text is shown as it stands, while the constant after it is a key that goes through
// getLocalizedString().
constexpr const char* kLineLimitReached = "No more lines can be added at this point";
constexpr const char* kAddOutcomeUnknown = "Sales.AddToCart.OutcomeUnknown";

// Names the caller in log lines. typeid on a polymorphic reference gives the class of the actual
// object, so the log shows the concrete presenter and not the coordinator base. If demangling
// fails, the mangled name is used instead.
std::string describe(const SalesFlowCoordinator& coordinator) {
    const char* mangled = typeid(coordinator).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, and only
    // after the text was copied into the string. A null result is fine for free.
    std::free(plain);
    return name;
}

// A session without a flow gives nullopt, which equals no flow. It therefore takes the same branch
// as a flow other than grossAdd in the trade-in steps, and as a flow other than upgrade in the
// protection step and the bootstrap.
std::optional<ShoppingEntity::Flow> sessionFlow() { return ShoppingEntity::shared()->flow; }

// One step being routed: the caller, held until the routing ends, and the
// end of its tap guard. The routing ends when a screen was pushed, when a
// check refused or failed, or at the latest when the last answer holding it
// is dropped.
class Routing {
public:
    // Holding the presenter here keeps it alive while a service is still answering, even if its
    // screen has been closed meanwhile.
    Routing(Presenter presenter, std::function<void()> done) : presenter(std::move(presenter)), done_(std::move(done)) {}
    // Covers a service that drops its callbacks without calling them: once the last copy of the
    // routing goes, the tap guard is released all the same.
    ~Routing() { end(); }
    void end() {
        // The callback is taken out of the member before it is called, so it runs once even if it
        // leads back into end(). Later calls, the destructor's included, find nothing to run.
        if (auto done = std::exchange(done_, nullptr)) done();
    }
    Presenter presenter;

private:
    std::function<void()> done_;
};
using RoutingPtr = std::shared_ptr<Routing>;

// Serves as the `failed` callback of a gate. The captured pointer also keeps the routing open
// until the gate has answered or let go of the callback.
std::function<void()> ender(const RoutingPtr& routing) {
    return [routing] { routing->end(); };
}

// --- What the checks use of the presenter ---

std::shared_ptr<AppBaseViewController> screenOf(const Presenter& presenter) {
    // Null when the presenter has no screen or the screen is not an AppBaseViewController; the
    // pushes and the bootstrap test for this before they use it.
    return std::dynamic_pointer_cast<AppBaseViewController>(presenter->viewControllerObject());
}

// The status block that shows the loading indicator over the screen's navigation controller.
rizirara::ShowStatusBlock overNavigation(const Presenter& presenter) {
    // The screen and its navigation controller are looked up when the work starts, not when the
    // block is made. Without either of them a null controller is passed, which is what onScreen()
    // passes too.
    return [presenter](std::function<void()> work) {
        auto screen = presenter->viewControllerObject();
        std::shared_ptr<platform::ViewController> navigation = screen ? screen->navigationController() : nullptr;
        presenter->indicateLoading({}, false, navigation, std::move(work));
    };
}

// The status block that shows the loading indicator on the current screen.
rizirara::ShowStatusBlock onScreen(const Presenter& presenter) {
    return [presenter](std::function<void()> work) { presenter->indicateLoading({}, false, nullptr, std::move(work)); };
}

// A gate's answer goes through here so that the push or alert it leads to is handed over as what
// follows the hiding of the indicator, instead of being started beside it.
void hideThen(const Presenter& presenter, std::function<void()> then) { presenter->indicateNotLoading(std::move(then)); }

// Callers that want the user to stay on the present screen after the error pass false for
// popOnCompletion.
void handleError(const Presenter& presenter, const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion = true) {
    presenter->handleError(error, screenOf(presenter), popOnCompletion);
}

// --- Pushes ---

// The first screen of the storyboard when it is a sales screen of the class;
// nothing (and a log line) otherwise.
std::shared_ptr<platform::ViewController> loadScreen(const std::string& storyboard, std::string_view screenClass) {
    auto screen = Utils::getStoryboardInitialViewController(storyboard);
    if (!screen) {
        showDebugMessage("Sales: the screen of \"" + storyboard + "\" does not exist yet; nothing is shown");
        return nullptr;
    }
    // The class is tested by name through the screen's own isKindOf(), so a derived screen passes,
    // while a screen that is no sales screen is refused even if the storyboard exists.
    if (!Sales::isKindOf(*screen, screenClass)) {
        showDebugMessage("Sales: the first screen of \"" + storyboard + "\" is no " + std::string(screenClass) +
                         "; nothing is shown");
        return nullptr;
    }
    return screen;
}

// The routing ends whether or not something was pushed. A screen that did not load, or a caller
// without a navigation controller, thus leaves the user where they are but free to tap again.
void push(const RoutingPtr& routing, const std::shared_ptr<platform::ViewController>& screen) {
    auto current = screenOf(routing->presenter);
    auto navigation = current ? current->navigationController() : nullptr;
    if (screen && navigation) navigation->pushViewController(screen, true);
    routing->end();
}

void pushStoryboard(const RoutingPtr& routing, const std::string& storyboard, std::string_view screenClass) {
    push(routing, loadScreen(storyboard, screenClass));
}

// The screens of the flow, each the first scene of its storyboard, pushed on
// the caller's navigation stack.
void pushDeviceDetail(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getDeviceDetailsStoryboard(), "ProductDetailsViewController");
}
void pushDevicePricingOptions(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getDevicePricingOptionsStoryboard(), "PricingOptionsViewController");
}
void pushPlanWall(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getPlanWallStoryboard(), "SalesPlansViewController");
}
// This push, like those for the current device, port-in and financing offers, is handed to
// screenOr() as a plain function pointer, so its signature must stay the same as theirs.
void pushEquipmentProtection(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getEquipmentProtectionStoryboard(),
                   "EquipmentProtectionViewController");
}
void pushCurrentDevice(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getCurrentDeviceStoryboard(), "CurrentDeviceViewController");
}
void pushPortIn(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::portInStoryboard(), "PortInViewController");
}
void pushFinancingOffers(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::financingOffersStoryboard(), "FinancingOffersViewController");
}
void pushPersonalInfo(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getPersonalInfoStoryboard(), "SalesPersonalInfoViewController");
}
void pushDeliveryOptions(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getShippingSummaryStoryboard(), "SalesShippingViewController");
}
void pushCheckoutSummary(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getDeviceSummaryStoryboard(), "OrderSummaryViewController");
}
// The orderSubmit step opens the order confirmation; the later orderConfirm step opens nothing and
// goes back to the root through pushOrderConfirm().
void pushOrderSubmit(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getOrderConfirmationStoryboard(),
                   "OrderConfirmationViewController");
}
void pushDeviceWall(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::startShopFlow(), "PhoneWallViewController");
}
// Reached from the splash when the session has no flow yet, and from the reservation management
// step.
void pushShoppingIntent(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::startShoppingIntentFlow(), "ShoppingIntentViewController");
}
void pushQuorvelDeviceWall(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getReserveDeviceWallStoryboard(), "ReserveDeviceWallViewController");
}
void pushQuorvelPDP(const RoutingPtr& routing) {
    pushStoryboard(routing, SalesControllerManager::getQuorvelPDPStoryboard(), "QVProductDetailsViewController");
}

// The stack of `vc` without its sales screens, with `newViewController` on top.
void removeSalesViewControllers(const std::shared_ptr<platform::ViewController>& newViewController,
                                const std::shared_ptr<platform::ViewController>& vc) {
    // With home, phone wall, product details and current device on the stack and the review cart
    // as the new screen, the result is home and review cart. Going back from the new screen then
    // cannot lead into a finished flow. Without a navigation controller nothing changes.
    auto navigation = vc ? vc->navigationController() : nullptr;
    if (!navigation) return;
    std::vector<std::shared_ptr<platform::ViewController>> kept;
    for (const auto& controller : navigation->viewControllers()) {
        // Being a Sales object is the whole test, so an older review cart is removed with the rest
        // and does not end up on the stack twice.
        if (!dynamic_cast<const Sales*>(controller.get())) kept.push_back(controller);
    }
    kept.push_back(newViewController);
    navigation->setViewControllers(std::move(kept), true);
}

// Ends the choosing of a device and plan by showing the review cart. The package ID may be empty,
// and the cart is then still told that a package was added.
void pushCartSummary(const RoutingPtr& routing, std::optional<std::string> packageID) {
    auto cart = loadScreen(SalesControllerManager::startCartFlow(), "CartSummaryViewController");
    auto current = screenOf(routing->presenter);
    if (cart && current) {
        // The inputs are set before the screen enters the stack, so they are in place when it is
        // first shown.
        if (auto inputs = std::dynamic_pointer_cast<CartSummaryInputs>(cart)) {
            inputs->setAddedPackageToCart(true);
            inputs->setPackageID(std::move(packageID));
        }
        removeSalesViewControllers(cart, current);
    }
    routing->end();
}

// Swaps the reservation screens for the confirmation. The order inside is fixed: load the screen,
// copy what it needs out of the session, empty the session, then change the stack.
void pushQuorvelConfirmation(const RoutingPtr& routing) {
    auto confirmation = loadScreen(SalesControllerManager::quorvelConfirmStoryboard(), "QuorvelConfirmationViewController");
    auto current = screenOf(routing->presenter);
    if (confirmation && current) {
        if (auto inputs = std::dynamic_pointer_cast<QuorvelConfirmationInputs>(confirmation)) {
            // The order type and the item must be read before clear() below; afterwards the
            // session no longer holds them.
            inputs->setFlow(SalesPresenter::getShopFlow());
            inputs->setReservedItemID(ShoppingEntity::shared()->itemId);
        }
        // Emptied only once the confirmation has been loaded and the caller's screen found, so a
        // storyboard that does not load leaves the session as it was.
        ShoppingEntity::shared()->clear();
        removeSalesViewControllers(confirmation, current);
    }
    routing->end();
}

// The grossAdd flow has a trade-in screen of its own; any other flow, and a session without one,
// gets the device condition details.
void pushTradeIn(const RoutingPtr& routing) {
    if (sessionFlow() == ShoppingEntity::Flow::grossAdd) {
        pushStoryboard(routing, SalesControllerManager::getAALTradeInStoryboard(), "AALTradeInViewController");
    } else {
        pushStoryboard(routing, SalesControllerManager::getUpgradeTradeInStoryboard(),
                       "TradeInDeviceConditionDetailsViewController");
    }
}

// Any view controller will do here, so the screen is taken from the presenter directly and not
// through screenOf(). Without a navigation controller only the routing ends.
void pushOrderConfirm(const RoutingPtr& routing) {
    auto screen = routing->presenter->viewControllerObject();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popToRootViewController(true);
    routing->end();
}

// No screen is loaded on this road, so the routing has to be ended here and not by push().
void pushShoppingTab(const RoutingPtr& routing) {
    routing->presenter->resetTabs();
    routing->presenter->setShopLandingPage();
    routing->end();
}

void equipmentProtectionDeclined(const RoutingPtr& routing) {
    // The selection is read through a second interface of the same presenter. The raw pointer
    // stays valid because the routing holds the presenter for as long as this function runs.
    auto* selection = dynamic_cast<EquipmentProtectionSelection*>(routing->presenter.get());
    auto selectedId = selection ? selection->selectedId() : std::nullopt;
    if (!selectedId) {
        showDebugMessage("Sales: protection was skipped without a selected option; nothing is shown");
        routing->end();
        return;
    }
    auto decline = loadScreen(SalesControllerManager::getDeclineProtectionStoryboard(), "DeclineProtectionViewController");
    // If the storyboard did not load, this cast gives null as well: the inputs are skipped and
    // push() below just ends the routing.
    if (auto inputs = std::dynamic_pointer_cast<DeclineProtectionInputs>(decline)) {
        // selection cannot be null at this point, because the selected option tested above could
        // only have come from it.
        inputs->setSelectedId(selectedId);
        inputs->setLookupServicesEntity(selection->lookupServicesEntity());
        inputs->setEquipmentProtectionEntity(selection->currentEquipmentProtectionItem());
    }
    push(routing, decline);
}

// --- Gates; `failed` runs where a gate gives no answer ---

bool isTradeInEligible() {
    // Answered from the session alone, without a service call. A session that has no contract
    // pricing yet counts as needing no trade-in.
    const auto& pricing = ShoppingEntity::shared()->contractPricing;
    return pricing && pricing->contractInfo.tradeInRequired;
}

// Takes no `failed` callback because it always has an answer to give: a failed lookup counts as no
// services, and the route goes on past the protection screen without showing an error.
void isEquipmentProtectionEligible(const Presenter& presenter, std::function<void(bool)> success) {
    rizirara::SalesServicesInteractorImpl().getLookUpServices(
        [presenter, success](std::vector<std::shared_ptr<rizirara::LookupServiceEntity>> services) {
            // Only whether there are services at all decides: one is enough for the screen, an
            // empty list skips it.
            hideThen(presenter, [success, any = !services.empty()] { success(any); });
        },
        [presenter, success](std::shared_ptr<ErrorEntity>) { hideThen(presenter, [success] { success(false); }); },
        overNavigation(presenter));
}

// Despite the broad name, the answer is true only when the contract status is
// mandatoryToTerminate. Any other status, or an answer without an entity, gives false, and the
// current device screen is skipped.
void isCurrentDevicePresent(const Presenter& presenter, std::function<void(bool)> success,
                            std::function<void()> failed) {
    rizirara::SalesInfoInteractorImpl().getContractTerminationInfo(
        [presenter, success](std::shared_ptr<rizirara::ContractTerminationInfoEntity> info) {
            bool mandatory = info && info->contractSubscriptionTerminationInfo.contractTerminationInfo
                                             .contractTerminationStatus == TerminationStatus::mandatoryToTerminate;
            hideThen(presenter, [success, mandatory] { success(mandatory); });
        },
        [presenter, failed](std::shared_ptr<ErrorEntity> error) {
            hideThen(presenter, [presenter, failed, error] {
                // The error is handed to the presenter first and `failed` runs after it, so the
                // tap guard is still held while the error is being put up.
                handleError(presenter, error, true);
                if (failed) failed();
            });
        },
        overNavigation(presenter));
}

// The answer is read from the cart's status: true when it has the HC_OFFERS_INFO section, which
// sends the port-in step to the financing offers. A missing status counts as false, while a failed
// request gives no answer and runs `failed`.
void isCustomerSubprime(const Presenter& presenter, std::function<void(bool)> success, std::function<void()> failed) {
    rizirara::CartStatusInteractor().getCartStatus(
        [presenter, success](std::shared_ptr<rizirara::CartStatusEntity> status) {
            bool offers = status && status->contains(Section::HC_OFFERS_INFO);
            hideThen(presenter, [success, offers] { success(offers); });
        },
        [presenter, failed](std::shared_ptr<ErrorEntity> error) {
            hideThen(presenter, [presenter, failed, error] {
                handleError(presenter, error, true);
                if (failed) failed();
            });
        },
        overNavigation(presenter));
}

// The failure handler of the port-in checks: it hides the indicator, shows the error with the
// screen kept, then runs `failed`. That callback may be empty, as it is when the check is asked
// through the coordinator's own members, so it is tested before the call.
std::function<void(std::shared_ptr<ErrorEntity>)> staysOnError(const Presenter& presenter, std::function<void()> failed) {
    return [presenter, failed](std::shared_ptr<ErrorEntity> error) {
        hideThen(presenter, [presenter, failed, error] {
            handleError(presenter, error, false);
            if (failed) failed();
        });
    };
}

// Every line takes a local number: the set-up needs no choice of the user.
using LineOptions = std::vector<rizirara::PortInOptionsEntity::SubscriptionLineOption>;

// Posts one lca entry for each line and then answers false, since the set-up is now done and the
// screen can be skipped. Options for lines A and B give two entries, each with its unique ID. If
// the post fails, `success` is not called and the user stays on the screen.
void autoSubmitPortInInfo(const Presenter& presenter, const LineOptions& options, std::function<void(bool)> success,
                          std::function<void()> failed) {
    using Info = rizirara::PortInEntity::SubscriptionPortInInfo;
    std::vector<Info> lines;
    for (const auto& option : options) {
        lines.emplace_back(option.uniqueID, Info::LineType::lca, std::nullopt);
    }
    auto entity = std::make_shared<rizirara::PortInEntity>(std::move(lines));
    rizirara::PortInInteractorImpl().postNumberSetupOptions(
        entity, [presenter, success] { hideThen(presenter, [success] { success(false); }); },
        staysOnError(presenter, failed), overNavigation(presenter));
}

// Asks for the cart's status and then, if that has a number set-up section, for the options of
// each line. There are three ways to an answer: a line with a choice shows the screen, an
// unfinished set-up without a choice is posted automatically, and a finished one is passed over.
// The caller's status block covers the two reads; the automatic post uses the navigation
// controller's indicator.
void isPortInScreenNeeded(const Presenter& presenter, std::function<void(bool)> success,
                          rizirara::ShowStatusBlock showStatusBlock, std::function<void()> failed) {
    rizirara::CartStatusInteractor().getCartStatus(
        [presenter, success, showStatusBlock, failed](std::shared_ptr<rizirara::CartStatusEntity> status) {
            // Without the section there is no number to set up, so the second request is not made.
            if (!status || !status->contains(Section::NUMBER_SETUP_INFO)) {
                hideThen(presenter, [success] { success(false); });
                return;
            }
            // Worked out now and carried on as a flag, because the inner callback does not keep
            // the status itself.
            bool incomplete = std::find(status->incomplete.begin(), status->incomplete.end(),
                                        Section::NUMBER_SETUP_INFO) != status->incomplete.end();
            rizirara::PortInInteractorImpl().getNumberSetupOptions(
                [presenter, success, failed, incomplete](std::shared_ptr<rizirara::PortInOptionsEntity> options) {
                    bool choice = false;
                    if (options) {
                        // One line is enough. With line A neither allowed nor obliged to port in
                        // and line B obliged to, the loop stops at B and the screen is needed. An
                        // unset portInAllowed counts as not allowed.
                        for (const auto& line : options->subscriptionLineOptions) {
                            if (line.portInAllowed.value_or(false) || line.isPortInMandatory) {
                                choice = true;
                                break;
                            }
                        }
                    }
                    if (choice) {
                        hideThen(presenter, [success] { success(true); });
                    } else if (incomplete) {
                        // Nothing for the user to choose, yet the cart still lists the section as
                        // incomplete; skipping it without a post would leave it so. Missing
                        // options are posted as an empty list.
                        autoSubmitPortInInfo(presenter, options ? options->subscriptionLineOptions : LineOptions{},
                                             success, failed);
                    } else {
                        // The set-up is already complete and offers no choice, so there is nothing
                        // to show or to post.
                        hideThen(presenter, [success] { success(false); });
                    }
                },
                staysOnError(presenter, failed), showStatusBlock);
        },
        staysOnError(presenter, failed), showStatusBlock);
}

// --- Adding the package and the bootstraps ---

void addPackageToCart(const Presenter& presenter, std::function<void(std::shared_ptr<rizirara::AddedPackageToCartEntity>)> success,
                      std::function<void()> failed) {
    std::shared_ptr<rizirara::CartInteractorProtocol> cart = std::make_shared<rizirara::CartInteractor>();
    cart->addPackage(
        [presenter, success](std::shared_ptr<rizirara::AddedPackageToCartEntity> added) {
            hideThen(presenter, [success, added] { success(added); });
        },
        [presenter, failed](std::shared_ptr<ErrorEntity> error) {
            // An add without an answer is of unknown outcome: the cart layer
            // has read the cart again, and the next try goes on from what the
            // server holds. The screen stays either way.
            const bool unknown =
                rizirara::PaymentOutcomeRule::ofFailure(error) == rizirara::PaymentOutcomeRule::Outcome::unknown;
            hideThen(presenter, [presenter, failed, error, unknown] {
                // A request that got no answer may still have added the package, so the user reads
                // a text saying that the outcome is not known and not an ordinary error.
                if (unknown) {
                    presenter->showMessageAlert(getLocalizedString(kAddOutcomeUnknown), false);
                } else {
                    handleError(presenter, error, false);
                }
                if (failed) failed();
            });
            // The report does not wait for the alert above to be shown or closed. A session
            // without a flow gives the page name an empty text.
            std::string page = StringFormatting::format(
                std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_ERROR),
                {SalesPresenter::getShopFlow().value_or("")});
            presenter->reportErrorAnalytics(page, error);
        },
        onScreen(presenter));
}

// Nobody waits for this update: both results are only logged, and the callers go on at once. The
// last argument runs the work directly, so no loading indicator appears.
void setShoppingZipCode() {
    auto cart = std::make_shared<rizirara::CartInteractor>();
    cart->updateCart([] { showDebugMessage("Shopping Zip Update Successful"); },
                     [](std::shared_ptr<ErrorEntity>) { showDebugMessage("Shopping Zip Update Failed"); },
                     [](std::function<void()> work) { work(); });
}

// Tells whether the current line already has a package in the cart, and passes the line along. The
// cart is the shared one as it was last loaded; no request is made for it. If the line cannot be
// read, the error is shown and `success` is not called.
void subscriberInCart(const Presenter& presenter,
                      std::function<void(bool, std::shared_ptr<rizirara::SubscriberEntity>)> success) {
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        [success](std::shared_ptr<rizirara::SubscriberEntity> line) {
            bool inCart = false;
            auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
            if (cart && line) {
                // Compares the line's mdn with the ptn of each package. With packages for no line,
                // line A and line B and B as the current line, the third matches. A package
                // without subscriber details or number is passed over.
                for (const auto& package : cart->packages) {
                    const auto& current = package.subpackage.currentSubscriberInfo;
                    if (current && current->ptn && *current->ptn == line->mdn) {
                        inCart = true;
                        break;
                    }
                }
            }
            if (success) success(inCart, line);
        },
        [presenter](std::shared_ptr<ErrorEntity> error) {
            hideThen(presenter, [presenter, error] { handleError(presenter, error, true); });
        },
        onScreen(presenter));
}

// One lookup of the upgrade check: `completed` gets its entity or its
// error, then the lookup leaves the group it entered.
template <typename Entity>
using Completed = std::function<void(std::shared_ptr<Entity>, std::shared_ptr<ErrorEntity>)>;

// The two callbacks of one request. The service is expected to call one of them, once, since each
// call takes one entry off the group.
template <typename Entity>
struct LookupAnswer {
    std::function<void(std::shared_ptr<Entity>)> success;
    std::function<void(std::shared_ptr<ErrorEntity>)> failure;
};

// Couples a request with the group that waits for it. This relies on copies of a DispatchGroup
// sharing one count: enter() is called on the parameter, leave() on the copies held by the
// callbacks.
template <typename Entity>
LookupAnswer<Entity> enterLookup(platform::DispatchGroup group, Completed<Entity> completed) {
    // Entered before the request is sent. If this came later, an answer that arrives at once would
    // leave a group it had not entered.
    group.enter();
    return {[completed, group](std::shared_ptr<Entity> entity) mutable {
                // The result is stored before the group is left; the other way round, the group's
                // notification could run while the slot is still empty.
                completed(std::move(entity), nullptr);
                group.leave();
            },
            [completed, group](std::shared_ptr<ErrorEntity> error) mutable {
                completed(nullptr, std::move(error));
                group.leave();
            }};
}

// This and the two lookups after it differ only in the service they ask. Each makes its group
// entry inside enterLookup(), before the request goes out, so the three can run side by side.
void getSubscriber(const Presenter& presenter, platform::DispatchGroup group,
                   Completed<rizirara::SubscriberEntity> completed) {
    auto answer = enterLookup(group, std::move(completed));
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(answer.success, answer.failure,
                                                               overNavigation(presenter));
}

void getPrimaryUser(const Presenter& presenter, platform::DispatchGroup group,
                    Completed<rizirara::UserEntity> completed) {
    auto answer = enterLookup(group, std::move(completed));
    rizirara::UsersInteractor().getPrimaryUser(answer.success, answer.failure, overNavigation(presenter));
}

void getContractTermination(const Presenter& presenter, platform::DispatchGroup group,
                            Completed<rizirara::ContractTerminationInfoEntity> completed) {
    auto answer = enterLookup(group, std::move(completed));
    rizirara::SalesInfoInteractorImpl().getContractTerminationInfo(answer.success, answer.failure,
                                                                   overNavigation(presenter));
}

// Decides whether the current line may be upgraded, from three lookups that run together: the
// line, the primary user and the contract's termination status. The decision is made once all
// three have ended, and each refusal shows one message before it answers false.
void allowedToUpgrade(const Presenter& presenter, std::function<void(bool)> success) {
    struct Slots {
        std::shared_ptr<rizirara::SubscriberEntity> line;
        std::shared_ptr<rizirara::UserEntity> user;
        std::shared_ptr<rizirara::ContractTerminationInfoEntity> termination;
        std::shared_ptr<ErrorEntity> error;
    };
    // Shared by the three callbacks and the decision, so it lives on after this function has
    // returned and until the last of them is done.
    auto slots = std::make_shared<Slots>();
    platform::DispatchGroup group;
    // Each lookup fills its own slot; only a failure touches the shared error
    // slot, so any failure reaches the decision whatever order they end in.
    getSubscriber(presenter, group, [slots](auto line, auto error) {
        slots->line = std::move(line);
        if (error) slots->error = std::move(error);
    });
    getPrimaryUser(presenter, group, [slots](auto user, auto error) {
        slots->user = std::move(user);
        if (error) slots->error = std::move(error);
    });
    getContractTermination(presenter, group, [slots](auto termination, auto error) {
        slots->termination = std::move(termination);
        if (error) slots->error = std::move(error);
    });

    // Registered after all three lookups have entered the group, so it cannot run before they have
    // all left it.
    group.notify(platform::DispatchQueue::main(), [presenter, slots, success] {
        // Written whatever the decision turns out to be: the session gets the current line's
        // number, or loses the one it had when the lookup of the line failed.
        ShoppingEntity::shared()->ptn = slots->line ? std::optional<std::string>(slots->line->mdn) : std::nullopt;
        // The three alerts' keys carry no translator comments (such as "Sales
        // Multi Ban Alert", "Visit Online", "2FA Error message"): no one would
        // read them, and the tables here carry the texts alone.
        hideThen(presenter, [presenter, slots, success] {
            auto answer = [success](bool allowed) {
                if (success) success(allowed);
            };
            // What is known for certain comes before the errors. If the user is multi-BAN and the
            // termination lookup failed, only the multi-BAN message is shown. A slot left empty by
            // a failure skips its test and is caught by the error checks further down.
            if (slots->user && slots->user->isMultiBan()) {
                presenter->showMessageAlert(getLocalizedString("Sales.Multi.Ban.Alert"), true);
                return answer(false);
            }
            if (slots->termination && slots->termination->contractSubscriptionTerminationInfo.contractTerminationInfo
                                              .contractTerminationStatus == TerminationStatus::notEligibleToTerminate) {
                presenter->showMessageAlert(getLocalizedString("Sales.Device.Lost.Or.Stolen"), true);
                return answer(false);
            }
            // All three lookups succeeded and neither refusal applies.
            if (!slots->error) return answer(true);
            // Both the constant and the code must match: a forbidden answer with a different code
            // is handled as an ordinary error below.
            if (slots->error->errorConstant == ErrorConstants::error_FORBIDDEN &&
                slots->error->code == std::string(rawValue(TFAError::Otp_Required))) {
                presenter->showMessageAlert(getLocalizedString("2FA.Otp.Message"), true);
                return answer(false);
            }
            // When several lookups failed, this is the error stored last, as each failure replaces
            // the one before. One message is shown, not one for each failure.
            handleError(presenter, slots->error, true);
            answer(false);
        });
    });
}

// Whether a line may be added; a refusal comes with the content's text for it
// (empty when the content has none). A failed lookup does not block the flow.
// The check does not show the text itself; the bootstrap shows it, in the
// one alert it shows for a refusal (below).
void isAALAllowed(const Presenter& presenter, std::function<void(bool, std::string)> answer) {
    // Filled by two requests that run together; a slot stays null when its request failed, and
    // that is how the decision recognises a failure.
    struct Slots {
        std::shared_ptr<rizirara::CartSummaryEntity> summary;
        std::shared_ptr<rizirara::CartContentEntity> content;
    };
    auto slots = std::make_shared<Slots>();
    platform::DispatchGroup group;

    // Both entries are made before notify() is called, and each callback leaves once, on success
    // and on failure alike.
    group.enter();
    auto cart = std::make_shared<rizirara::CartInteractor>();
    cart->getCartSummary(
        [slots, group](std::shared_ptr<rizirara::CartSummaryEntity> summary) mutable {
            slots->summary = std::move(summary);
            group.leave();
        },
        [group](std::shared_ptr<ErrorEntity>) mutable {
            group.leave();
            showDebugMessage("AAL Allowed check Failed");
        });
    group.enter();
    rizirara::SalesContentInteractorImpl().getCartContent(
        [slots, group](std::shared_ptr<rizirara::CartContentEntity> content) mutable {
            slots->content = std::move(content);
            group.leave();
        },
        [group](std::shared_ptr<ErrorEntity>) mutable { group.leave(); }, onScreen(presenter));

    group.notify(platform::DispatchQueue::main(), [presenter, slots, answer] {
        hideThen(presenter, [slots, answer] {
            // A remaining limit of 2 allows the line, a limit of 0 refuses it. If either answer is
            // missing the line is allowed, so the content's text is read only when the content is
            // there.
            if (!slots->summary || !slots->content || slots->summary->remainingLineLimit > 0) return answer(true, {});
            answer(false, slots->content->components.componentProperties.shopIntentAALLimitReached);
        });
    });
}

// The zip code is updated only for a line that may be upgraded, and the answer is passed on
// without waiting for the update to end.
void upgradeThenZip(const Presenter& presenter, std::function<void(bool)> success) {
    allowedToUpgrade(presenter, [success](bool allowed) {
        if (allowed) setShoppingZipCode();
        if (success) success(allowed);
    });
}

// Runs the checks that fit the session's flow. An upgrade first looks for the line in the cart and
// then asks whether it may be upgraded; any other flow, or none, is treated as adding a line.
void bootstrap(const Presenter& presenter, const std::shared_ptr<AppBaseViewController>& screen,
               std::function<void(bool)> success) {
    if (sessionFlow() == ShoppingEntity::Flow::upgrade) {
        // Held weakly so that a lookup still under way does not keep a closed screen alive.
        std::weak_ptr<AppBaseViewController> weakScreen = screen;
        subscriberInCart(presenter, [presenter, weakScreen, success](bool inCart,
                                                                     std::shared_ptr<rizirara::SubscriberEntity>) {
            // Only this road reaches `success`. When the line is in the cart the callback is never
            // run, because the screen waiting for it is being replaced.
            if (!inCart) return upgradeThenZip(presenter, success);
            // The line's package is in the cart already: the review cart takes the screen's place.
            const std::string cart = SalesControllerManager::startCartFlow();
            showDebugMessage("Sales: the line is in the cart; \"" + cart + "\" takes the screen's place");
            Utils::popCurrentAndPushNewStoryboard(cart, weakScreen.lock(), false);
        });
        return;
    }
    isAALAllowed(presenter, [presenter, success](bool allowed, const std::string& refusal) {
        // The alert is put up before `success` gets its false, so the screen hears of the refusal
        // after the message was requested.
        if (allowed) {
            setShoppingZipCode();
        } else {
            // One alert, not the content's text followed by the fixed one: each
            // alert goes back when closed, so a second would leave the screen
            // below too. The content's text is the one shown when it has one.
            presenter->showMessageAlert(refusal.empty() ? kLineLimitReached : refusal, true);
        }
        if (success) success(allowed);
    });
}

// --- Routers ---

// A gate's answer: true shows the optional screen, false hands on to the router of the step after it.
std::function<void(bool)> screenOr(const RoutingPtr& routing, void (*pushScreen)(const RoutingPtr&),
                                   void (*next)(const RoutingPtr&)) {
    // The returned function holds the routing, so the step stays open while the gate is waiting.
    // Both targets take over the duty of ending it: the push does so itself, and the next router
    // passes it further on.
    return [routing, pushScreen, next](bool needed) {
        if (needed) {
            pushScreen(routing);
        } else {
            next(routing);
        }
    };
}

// The last step before the review cart. It is reached from the current device screen and also
// straight from the protection router when that screen is not needed. On a failed add the routing
// ends and the user stays, free to try again.
void currentDeviceRouter(const RoutingPtr& routing) {
    addPackageToCart(
        routing->presenter,
        [routing](std::shared_ptr<rizirara::AddedPackageToCartEntity> added) {
            // The add emptied the session whether or not the answer names the
            // package: the review cart shows the cart as it now is.
            std::optional<std::string> packageID;
            // Only the first package of the answer is named to the cart; an empty list leaves the
            // ID unset.
            if (added && !added->packages.empty()) packageID = added->packages.front().packageId;
            pushCartSummary(routing, packageID);
        },
        ender(routing));
}

// Only an upgrade can have a current contract to deal with, so other flows add the package at
// once. In grossAdd without protection services, the plan step runs through planRouter(), this
// router and currentDeviceRouter() without a screen in between.
void equipmentProtectionRouter(const RoutingPtr& routing) {
    if (sessionFlow() != ShoppingEntity::Flow::upgrade) {
        currentDeviceRouter(routing);
        return;
    }
    isCurrentDevicePresent(routing->presenter,
                           screenOr(routing, pushCurrentDevice, currentDeviceRouter),
                           ender(routing));
}

// Passes no failure callback, since the protection gate turns a failed lookup into false.
void planRouter(const RoutingPtr& routing) {
    isEquipmentProtectionEligible(routing->presenter,
                                  screenOr(routing, pushEquipmentProtection, equipmentProtectionRouter));
}

// The plan wall belongs to grossAdd; the other flows pass over it and go on as if a plan had just
// been chosen.
void tradeInRouter(const RoutingPtr& routing) {
    if (sessionFlow() == ShoppingEntity::Flow::grossAdd) {
        pushPlanWall(routing);
    } else {
        planRouter(routing);
    }
}

// Also the road for a cart without offers, where portInRouter() calls it directly instead of
// showing the offers.
void financingOffersRouter(const RoutingPtr& routing) { pushPersonalInfo(routing); }

// The second gate of the checkout. It also runs when the port-in screen was skipped, so it cannot
// assume that the user has seen that screen.
void portInRouter(const RoutingPtr& routing) {
    isCustomerSubprime(routing->presenter,
                       screenOr(routing, pushFinancingOffers, financingOffersRouter),
                       ender(routing));
}

// Starts the checkout from the review cart. With neither number set-up nor offers in the cart's
// status, the answer is false twice and the user goes straight to the personal details. When a
// gate fails, the routing ends and nothing is pushed.
void cartSummaryRouter(const RoutingPtr& routing) {
    isPortInScreenNeeded(routing->presenter,
                         screenOr(routing, pushPortIn, portInRouter),
                         overNavigation(routing->presenter), ender(routing));
}

// Also used by the splash when the session already has a flow, which makes the shopping intent
// screen unnecessary.
void quorvelShoppingIntentRouter(const RoutingPtr& routing) { pushQuorvelDeviceWall(routing); }

// The routers of the steps whose next screen is always the same.
void deviceWallRouter(const RoutingPtr& routing) { pushDeviceDetail(routing); }
void deviceDetailRouter(const RoutingPtr& routing) { pushDevicePricingOptions(routing); }
// When the contract asks for a trade-in its screen comes first, and finishing that screen leads to
// tradeInRouter(). Otherwise the same router is called at once, so both roads meet there.
void devicePricingOptionsRouter(const RoutingPtr& routing) {
    if (isTradeInEligible()) {
        pushTradeIn(routing);
    } else {
        tradeInRouter(routing);
    }
}
void personalInfoRouter(const RoutingPtr& routing) { pushDeliveryOptions(routing); }
void deliveryOptionsRouter(const RoutingPtr& routing) { pushCheckoutSummary(routing); }
void orderSubmitRouter(const RoutingPtr& routing) { pushOrderSubmit(routing); }
void orderConfirmRouter(const RoutingPtr& routing) { pushOrderConfirm(routing); }
void cartSummaryContinueShoppingRouter(const RoutingPtr& routing) { pushShoppingTab(routing); }
void cartSummaryUpgradeRouter(const RoutingPtr& routing) { pushDeviceWall(routing); }
// A session without a flow first asks for the line (or a new one).
void quorvelSplashScreenRouter(const RoutingPtr& routing) {
    if (sessionFlow()) {
        quorvelShoppingIntentRouter(routing);
    } else {
        pushShoppingIntent(routing);
    }
}
void quorvelDeviceWallRouter(const RoutingPtr& routing) { pushQuorvelPDP(routing); }
void quorvelPDP(const RoutingPtr& routing) { pushQuorvelConfirmation(routing); }
void manageReservationRouter(const RoutingPtr& routing) { pushShoppingIntent(routing); }

// Picks the router of the screen being left, not of the one to show. Steps that share a router,
// such as the two trade-in screens, go on in the same way. A new step needs a case here as well as
// a required presenter for next().
void route(Step step, const RoutingPtr& routing) {
    switch (step) {
    case Step::deviceWall:
        return deviceWallRouter(routing);
    case Step::deviceDetail:
        return deviceDetailRouter(routing);
    case Step::devicePricingOptions:
        return devicePricingOptionsRouter(routing);
    case Step::aalTradeIn:
    case Step::upgradeTradeIn:
        return tradeInRouter(routing);
    case Step::planWall:
    case Step::planDetail:
        return planRouter(routing);
    case Step::equipmentProtection:
    case Step::acceptEquipmentProtection:
    case Step::declineEquipmentProtection:
        return equipmentProtectionRouter(routing);
    // Not to be confused with declineEquipmentProtection above: this step opens the decline
    // screen, while that one has the choice behind it and moves on.
    case Step::equipmentProtectionDeclined:
        return equipmentProtectionDeclined(routing);
    case Step::currentDevice:
        return currentDeviceRouter(routing);
    case Step::portIn:
        return portInRouter(routing);
    case Step::financingOffers:
        return financingOffersRouter(routing);
    case Step::cartSummary:
        return cartSummaryRouter(routing);
    case Step::personalInfo:
        return personalInfoRouter(routing);
    case Step::deliveryOptions:
        return deliveryOptionsRouter(routing);
    case Step::cartSummaryContinueShopping:
        return cartSummaryContinueShoppingRouter(routing);
    case Step::cartSummaryUpgrade:
        return cartSummaryUpgradeRouter(routing);
    case Step::orderSubmit:
        return orderSubmitRouter(routing);
    case Step::orderConfirm:
        return orderConfirmRouter(routing);
    case Step::quorvelSplashScreen:
        return quorvelSplashScreenRouter(routing);
    case Step::quorvelShoppingIntent:
        return quorvelShoppingIntentRouter(routing);
    case Step::quorvelDeviceWall:
        return quorvelDeviceWallRouter(routing);
    case Step::quorvelPDP:
        return quorvelPDP(routing);
    case Step::manageReservation:
        return manageReservationRouter(routing);
    }
    // Reached only by a value that matches no case; ending the routing here frees the caller's tap
    // guard at once.
    routing->end();
}

} // namespace

// Every operation asks for a sales presenter, not merely an AppBasePresenter,
// the gates and bootstraps included: every conformer here is a
// SalesBasePresenter, and the roads the gates lead into (adding the package,
// its error analytics, the tap guard) need the sales presenter, so one test
// decides for all of them.
Presenter SalesFlowCoordinator::salesPresenter() {
    // The coordinator is a base of the presenters, so the cast looks at the whole object. The
    // shared pointer it leads to is what lets the callbacks of the gates outlive this call; a
    // conformer that is no sales presenter gives null.
    auto* presenter = dynamic_cast<SalesBasePresenter*>(this);
    if (!presenter) return nullptr;
    return std::dynamic_pointer_cast<SalesBasePresenter>(presenter->shared_from_this());
}

// Routes the caller to the screen after the step it has finished. `routed` is optional and runs on
// each way out: on a mismatch, after closing a reopened screen, when the tap is refused, and when
// the routing ends.
void SalesFlowCoordinator::next(SalesFlowNavigation currentlyAt, std::function<void()> routed) {
    const std::string mismatch = describe(*this) + " and Currently: " + std::string(toString(currentlyAt)) +
                                 " do not match.";
    auto presenter = salesPresenter();
    // The presenter must be of the class that the step requires, or derived from it. This keeps a
    // screen from sending a step that belongs to another.
    if (!presenter || !presenter->isKindOf(requiredPresenter(currentlyAt))) {
        // Every step's mismatch is logged with the caller and the step, the
        // reservation wall's and the shopping intent's too: a line without
        // them would not say which screen sent what.
        showDebugMessage(mismatch);
        if (routed) routed();
        return;
    }
    // These two screens can be reopened from the checkout summary to change their data. They then
    // close instead of routing on, which would put a second summary on the stack. No service is
    // asked, so the tap guard is not needed.
    if (currentlyAt == Step::personalInfo || currentlyAt == Step::deliveryOptions) {
        auto screen = presenter->viewControllerObject();
        auto* sales = dynamic_cast<Sales*>(screen.get());
        if (sales && sales->popOnCompletion()) {
            Utils::removeControllerFromStack(screen, true);
            if (routed) routed();
            return;
        }
    }
    // The guard belongs to the presenter and has one key for all steps, so a second tap is refused
    // while the first waits for a service, even if it sends another step.
    const bool started =
        presenter->runGuardedTap(kRoutingAction, [presenter, currentlyAt, routed](std::function<void()> done) {
            // From here on the Routing owns the end of the guard. `done` runs before `routed`, so
            // the guard has been told to end by the time the caller hears of it.
            route(currentlyAt, std::make_shared<Routing>(presenter, [done = std::move(done), routed] {
                      done();
                      if (routed) routed();
                  }));
        });
    // A refused tap never made a Routing, so `routed` has to be called here or the caller would go
    // on waiting.
    if (!started) {
        showDebugMessage("Sales: " + std::string(toString(currentlyAt)) +
                         " is not routed: the step before it is still being routed");
        if (routed) routed();
    }
}

// A conformer that is no sales presenter with a screen is a programming
// error. It is logged with the conformer's name rather than asserted: an
// abort would end the whole program (and every test run under it) for a fault
// a person meets only as a screen that does not load, and both builds then
// behave alike.
void SalesFlowCoordinator::salesFlowBootstrap(BoolBlock success) {
    // Both a sales presenter and a screen are required, as the upgrade road may have to replace
    // that screen. If either is missing this only logs, and `success` is not called.
    auto presenter = salesPresenter();
    auto screen = presenter ? screenOf(presenter) : nullptr;
    if (!screen) {
        showDebugMessage(describe(*this) + " does not inherit from BasePresenter.");
        return;
    }
    bootstrap(presenter, screen, std::move(success));
}

// An upgrade in the quorvel campaign skips the search for the line in the cart and goes straight
// to the upgrade check, so it needs no screen. An upgrade outside that campaign, and any other
// flow, takes the ordinary bootstrap.
void SalesFlowCoordinator::lumoraBootstrap(BoolBlock success) {
    auto session = ShoppingEntity::shared();
    if (session->flow == ShoppingEntity::Flow::upgrade && session->campaign == ShoppingEntity::Campaign::quorvel) {
        auto presenter = salesPresenter();
        if (!presenter) {
            showDebugMessage(describe(*this) + " does not inherit from BasePresenter.");
            return;
        }
        // `success` is moved away here, so the return below must stay: the ordinary bootstrap
        // would otherwise run with an emptied callback.
        upgradeThenZip(presenter, std::move(success));
        return;
    }
    salesFlowBootstrap(std::move(success));
}

// Gives the answer without acting on it: unlike the bootstrap, it does not open the review cart
// when the line is found. Without a sales presenter `success` is not called.
void SalesFlowCoordinator::isSubscriberInCart(
    std::function<void(bool, std::shared_ptr<rizirara::SubscriberEntity>)> success) {
    auto presenter = salesPresenter();
    if (!presenter) {
        showDebugMessage(describe(*this) + " does not inherit from BasePresenter.");
        return;
    }
    subscriberInCart(presenter, std::move(success));
}

// Runs the check alone, without the zip code update that the bootstraps add. The session's line
// number is still rewritten, and refusals still show their messages.
void SalesFlowCoordinator::isAllowedToUpgrade(BoolBlock success) {
    auto presenter = salesPresenter();
    if (!presenter) {
        showDebugMessage(describe(*this) + " does not inherit from BasePresenter.");
        return;
    }
    allowedToUpgrade(presenter, std::move(success));
}

void SalesFlowCoordinator::isPortInScreenNeeded(BoolBlock success, StatusBlock showStatusBlock) {
    auto presenter = salesPresenter();
    if (!presenter) return;
    // The qualified name picks the free function; the bare name would find this member. The empty
    // last argument means that a failed check shows its error and `success` is never called.
    veltro::isPortInScreenNeeded(presenter, std::move(success), std::move(showStatusBlock), {});
}

// The same gate that the port-in step uses, but with no routing to end: a failure shows the error
// and gives the caller no answer.
void SalesFlowCoordinator::isCustomerSubprime(BoolBlock success) {
    auto presenter = salesPresenter();
    if (!presenter) return;
    veltro::isCustomerSubprime(presenter, std::move(success), {});
}

} // namespace veltro
