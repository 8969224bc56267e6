/*
 * Runs the splash from load to departure. A load pass sends two requests under one dispatch group;
 * their answers land in the public fields, and loadPassEnded reads these once both requests have
 * left the group, then fails the page, moves on to the wall or has the page laid out. The shared
 * ShoppingEntity session supplies the flow and device type for those choices and takes back the
 * campaign and the device picked on the sheet. Callbacks hold the presenter weakly, so a pending
 * request does not keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;
using ErrorPtr = std::shared_ptr<ErrorEntity>;
using rizirara::ShoppingEntity;

constexpr const char* kContinueTap = "QVSplashScreen.Continue";

std::string splashText(std::string_view value) { return std::string(value); }

// Goes with the page view and the sheet view, so both are tied to the same shop flow; the error
// report is sent without it.
AnalyticsDictionary splashFlowData() {
    return {{splashText(Analytics::KeyDefinitions::KEY_SHOP_FLOW_TYPE), splashText(Analytics::LumoraConstants::QUORVEL)}};
}

} // namespace

// The cast is unchecked and relies on appBaseWeak() pointing at this very object. The result is
// null once that pointer has expired.
std::shared_ptr<QVSplashScreenPresenter> QVSplashScreenPresenter::self() {
    return std::static_pointer_cast<QVSplashScreenPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or it is of another kind, so callers test the result before they
// navigate or lay out.
std::shared_ptr<QVSplashScreenViewController> QVSplashScreenPresenter::viewController() const {
    return std::dynamic_pointer_cast<QVSplashScreenViewController>(viewControllerObject());
}

bool QVSplashScreenPresenter::isKindOf(std::string_view className) const {
    return className == "QVSplashScreenPresenter" || SalesBasePresenter::isKindOf(className);
}

// --- Loads -------------------------------------------------------------------------

void QVSplashScreenPresenter::presentScene() { callAPI(); }

// Clears all three answers so that loadPassEnded judges the new pass alone: an error left from an
// earlier pass would fail a reload whose requests both succeeded. An empty accountHasReservations
// means "not answered", which is not the same as false.
void QVSplashScreenPresenter::reset() {
    errorEntity.reset();
    aemContentEntity.reset();
    accountHasReservations.reset();
}

void QVSplashScreenPresenter::callAPI() {
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    // Both requests enter the group before the end of the pass is registered below. With an empty
    // group the end could run at once, before any answer had been stored.
    getAEMContent(group, pass, status);
    hasReservations(group, pass, status);
    std::weak_ptr<QVSplashScreenPresenter> weak = self();
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->loadPassEnded(pass);
    });
}

// A failure that comes without its error is still a failure: it is kept as an
// internal error, so the page tells it and closes instead of showing nothing
// (or a page without the answer it failed to bring).
void QVSplashScreenPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request starts, so an answer that comes back immediately still has an
    // entry to leave. The success and the failure answer each carry the matching leave; without it
    // the group would never empty and the pass would not end.
    group.enter();
    std::weak_ptr<QVSplashScreenPresenter> weak = self();
    rizirara::LumoraContentInteractor().getAEMContent(
        answerFor<std::shared_ptr<rizirara::LumoraContentEntity>>(
            pass, [weak](auto content) { weak.lock()->aemContentEntity = std::move(content); },
            [group]() mutable { group.leave(); }),
        answerFor<ErrorPtr>(
            pass, [weak](ErrorPtr error) { weak.lock()->errorEntity = error ? error : PaymentFormLoads::internalError(); },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

void QVSplashScreenPresenter::hasReservations(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    // Same enter and leave pairing as for the texts. Both requests write to the one errorEntity,
    // so when both fail the later answer replaces the earlier.
    group.enter();
    std::weak_ptr<QVSplashScreenPresenter> weak = self();
    rizirara::QuorvelInteractor().accountHasReservations(
        answerFor<bool>(
            pass, [weak](bool reserved) { weak.lock()->accountHasReservations = reserved; },
            [group]() mutable { group.leave(); }),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                auto presenter = weak.lock();
                presenter->errorEntity = error ? error : PaymentFormLoads::internalError();
                // Reports the stored error, not the argument, so a failure that came without one
                // is tracked as the internal error.
                presenter->reportErrorAnalytics(presenter->errorEntity);
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

// The order of the checks matters. An error comes first: if the texts arrived but the reservation
// check failed, the page still fails instead of being shown with the reservation unknown.
void QVSplashScreenPresenter::loadPassEnded(LoadPass pass) {
    if (errorEntity) {
        failLoad(pass, errorEntity, true);
        return;
    }
    if (!aemContentEntity) return;
    const auto session = ShoppingEntity::shared();
    // An unanswered check counts as no reservation.
    const bool reserved = accountHasReservations.value_or(false);
    // With a reservation, a device type and the upgrade flow, the wall replaces the splash, and
    // the return skips the layout and the page view report. Take away the device type and the same
    // account gets the page with the sheet over it.
    if (reserved && session->deviceType() && session->flow == ShoppingEntity::Flow::upgrade) {
        pushDeviceWall(true);
        return;
    }
    // The manager lives for this statement only; what must last, such as the button's action, is
    // kept by the views.
    QVSplashScreenViewManager(self()).build(aemContentEntity->components.componentProperties);
    loadSucceeded(pass);
    pageDisplayedAnalytics();
    // Comes last, so the sheet opens over a finished page and its view is tracked after the page's
    // own.
    if (reserved) showBottomDeviceSheet();
}

// --- Navigation --------------------------------------------------------------------

void QVSplashScreenPresenter::continueTapped() {
    std::weak_ptr<QVSplashScreenPresenter> weak = self();
    runGuardedTap(kContinueTap, [weak](std::function<void()> done) {
        if (auto presenter = weak.lock()) {
            if (ShoppingEntity::shared()->flow == ShoppingEntity::Flow::upgrade) {
                presenter->pushDeviceWall(false);
            } else {
                presenter->showBottomDeviceSheet();
            }
        }
        // Called on every path, even when the presenter is gone or no screen could be opened, so
        // the tap guard learns that this tap is over.
        done();
    });
}

// Does nothing without a screen, or when the storyboard's initial screen is not the reservation
// wall. With popCurrent false the splash stays on the stack under the wall, so going back returns
// to it; with true it is taken off.
void QVSplashScreenPresenter::pushDeviceWall(bool popCurrent) {
    auto screen = viewController();
    if (!screen) return;
    auto wall = Utils::getStoryboardInitialViewController(SalesControllerManager::getReserveDeviceWallStoryboard());
    if (!wall || !Sales::isKindOf(*wall, "ReserveDeviceWallViewController")) return;
    if (popCurrent) {
        Utils::popCurrentAndPushNewViewController(wall, screen, false);
    } else if (auto navigation = screen->navigationController()) {
        navigation->pushViewController(wall, true);
    }
}

void QVSplashScreenPresenter::showBottomDeviceSheet() {
    auto screen = viewController();
    if (!screen) return;
    auto sheet = std::dynamic_pointer_cast<AddNewDeviceViewController>(
        Utils::presentActionSheet(AddNewDeviceViewController::kStoryboard, screen));
    if (!sheet) return;
    // Set only once the sheet is really there, so a failed presentation leaves the session's
    // campaign as it was. The delegate set next brings the pick back to newDeviceSelected.
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
    sheet->setDelegate(self());
    pageBottomSheetDisplayedAnalytics();
}

void QVSplashScreenPresenter::newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) {
    if (!deviceModel) return;
    // Stored in the shared session before next() runs, so the choice of the next screen can
    // already rely on it.
    ShoppingEntity::shared()->setDeviceType(deviceModel->key);
    next(SalesFlowNavigation::quorvelSplashScreen);
    auto screen = viewController();
    // Runs after next(), and only for an account known to hold a reservation, which got the sheet
    // without tapping Continue: its splash is dropped from the stack. For others the splash stays,
    // so they can go back to it.
    if (accountHasReservations.value_or(false) && screen) Utils::removeControllerFromStack(screen, false);
}

// --- Analytics ---------------------------------------------------------------------

void QVSplashScreenPresenter::pageDisplayedAnalytics() {
    trackPage(splashText(Analytics::ContextVariables::MARKETING), splashText(Analytics::LumoraConstants::PAGE_NAME_QV_SPLASH),
              splashFlowData());
}

void QVSplashScreenPresenter::pageBottomSheetDisplayedAnalytics() {
    trackPage(splashText(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              splashText(Analytics::LumoraConstants::PAGE_NAME_QV_SELECT_DEVICE_TYPE), splashFlowData());
}

void QVSplashScreenPresenter::reportErrorAnalytics(const ErrorPtr& error) {
    trackPage(splashText(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              splashText(Analytics::LumoraConstants::PAGE_NAME_QV_SPLASH), {}, error);
}

} // namespace veltro
