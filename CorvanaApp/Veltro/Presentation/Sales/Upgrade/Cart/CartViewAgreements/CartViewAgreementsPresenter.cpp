/*
 * Loads the agreement options and the page texts in one pass, builds the list when both are in,
 * then serves the taps on it. callAPI starts the two requests in one dispatch group; their answers
 * only store a result or an error, and passEnded decides what the screen shows once both have
 * left. A row's tap runs from viewAgreement through the tap guard and displayDeviceAgreement to
 * showViewer. Callbacks hold the presenter weakly, so a late answer does not keep it alive, yet a
 * tap's done still runs.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

constexpr const char* kViewAgreementTap = "CartViewAgreements.ViewAgreement";

} // namespace

std::shared_ptr<CartViewAgreementsPresenter> CartViewAgreementsPresenter::self() {
    return std::static_pointer_cast<CartViewAgreementsPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or it is of another type, so callers test the result.
std::shared_ptr<CartViewAgreementsViewController> CartViewAgreementsPresenter::viewController() const {
    return std::dynamic_pointer_cast<CartViewAgreementsViewController>(viewControllerObject());
}

void CartViewAgreementsPresenter::reset() { errorEntity_.reset(); }

// --- Load pass -------------------------------------------------------------------------

void CartViewAgreementsPresenter::presentScene() { callAPI(); }

void CartViewAgreementsPresenter::callAPI() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // An error left from an earlier pass would make passEnded fail this one even if both loads
    // worked.
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getDeviceAgreementOptions(group, pass, status);
    getAEMContent(group, pass, status);
    std::weak_ptr<CartViewAgreementsPresenter> weak = self();
    // Set up after both loads have entered the group; before that the count would be zero and the
    // pass could end with nothing loaded.
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->passEnded(pass);
    });
}

void CartViewAgreementsPresenter::getDeviceAgreementOptions(platform::DispatchGroup group, LoadPass pass,
                                                            rizirara::ShowStatusBlock status) {
    // Entered before the request starts, so an answer that comes at once cannot leave a group not
    // yet entered. The same leave goes to the success and the error answer, so either outcome lets
    // the pass end.
    group.enter();
    std::weak_ptr<CartViewAgreementsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesAgreementInteractorImpl().getDeviceAgreementOptions(
        answerFor<std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> options) {
                if (auto presenter = weak.lock()) presenter->deviceAgreementOptions_ = std::move(options);
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                // passEnded recognises a failure by this pointer alone, so an answer without an
                // error entity gets a stand-by one. If both loads fail, the later answer's error
                // is the one kept.
                if (auto presenter = weak.lock()) presenter->errorEntity_ = error ? error : PaymentFormLoads::internalError();
            },
            leave),
        std::move(status));
}

void CartViewAgreementsPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                                rizirara::ShowStatusBlock status) {
    group.enter();
    // Emptied before the request, so passEnded cannot build the list with the texts of an earlier
    // pass.
    cartContentEntity_.reset();
    std::weak_ptr<CartViewAgreementsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getCartContent(
        answerFor<std::shared_ptr<rizirara::CartContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::CartContentEntity> content) {
                auto presenter = weak.lock();
                if (presenter && content) presenter->cartContentEntity_ = content->components.componentProperties;
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->errorEntity_ = error ? error : PaymentFormLoads::internalError();
            },
            leave),
        std::move(status));
}

// The error is tested first: one load may have stored its result while the other failed, and a
// list is not built from half of the data.
void CartViewAgreementsPresenter::passEnded(LoadPass pass) {
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    // Both values are dereferenced below, so both must be there.
    if (!deviceAgreementOptions_ || !cartContentEntity_) return;
    // The view manager lives only for this statement. The handlers it leaves on the rows and the
    // button must therefore refer to the presenter and not to the manager.
    std::make_shared<CartViewAgreementsViewManager>(self(), *cartContentEntity_)->buildUI(*deviceAgreementOptions_);
    loadSucceeded(pass);
}

// --- Taps ------------------------------------------------------------------------------

void CartViewAgreementsPresenter::viewAgreement(const IdentifiedViewTapGestureRecognizer& sender) {
    const auto* id = sender.viewIDAs<std::string>();
    if (!id) return;
    std::weak_ptr<CartViewAgreementsPresenter> weak = self();
    // The id is copied into the closure because the recogniser is only borrowed for this call.
    runGuardedTap(kViewAgreementTap, [weak, commerceItemId = *id](std::function<void()> done) {
        auto presenter = weak.lock();
        // done has to run here too, or the guard would wait for a download that never started.
        if (!presenter) return done();
        presenter->displayDeviceAgreement(commerceItemId, std::move(done));
    });
}

// done may be empty, which is its default, so it is tested before each call. Both answers run it
// whether or not the presenter is still alive.
void CartViewAgreementsPresenter::displayDeviceAgreement(const std::string& commerceItemId, std::function<void()> done) {
    std::weak_ptr<CartViewAgreementsPresenter> weak = self();
    rizirara::SalesAgreementInteractorImpl().getDeviceAgreementPdf(
        commerceItemId,
        [weak, done](std::filesystem::path file) {
            auto presenter = weak.lock();
            if (!presenter) {
                if (done) done();
                return;
            }
            // The viewer is pushed once the loading state has been lifted, and done comes after
            // the push, so the tap does not end before the viewer has been opened.
            presenter->indicateNotLoading([weak, file, done] {
                if (auto shown = weak.lock()) shown->showViewer(file);
                if (done) done();
            });
        },
        [weak, done](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) {
                if (done) done();
                return;
            }
            // The blocking loading screen goes before the error shows.
            presenter->indicateNotLoading([weak, error, done] {
                if (auto shown = weak.lock()) {
                    shown->handleError(error ? error : PaymentFormLoads::internalError(), shown->viewController(),
                                       false);
                }
                if (done) done();
            });
        },
        PaymentFormLoads::loadingBlock(appBaseWeak(), true));
}

void CartViewAgreementsPresenter::showViewer(const std::filesystem::path& file) {
    auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getLoanAgreementsStoryboard()));
    if (!viewer) return;
    // Title and file are set before the push, so the viewer already has them when it comes on
    // screen.
    viewer->setNavTitle(getLocalizedString("Sales.View.Agreements.Title"));
    viewer->setFilepathURL(file);
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(viewer, false);
}

void CartViewAgreementsPresenter::okButtonClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

} // namespace veltro
