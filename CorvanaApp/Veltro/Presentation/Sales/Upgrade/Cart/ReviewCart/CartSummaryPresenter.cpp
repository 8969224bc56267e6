/*
 * Loads the cart summary page, builds it, and handles the taps and analytics that follow. A load
 * pass first asks whether Lumora is live, then starts its loads in one dispatch group, and
 * passEnded decides between an error, an empty or faulty cart, and the full page. Answers are tied
 * to their pass, so those of a superseded pass do not build the page. The cart itself is read from
 * the shared shopping cart, while texts, eligibility and the pass's error are kept in members.
 * Taps run under a guard whose done callback has to be called on each way out, and removing a
 * package starts a new pass.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
using Keys = AnalyticsConstants::KeyDefinitions;
using SalesNames = AnalyticsConstants::SalesConstants;

// Keys for runGuardedTap. Editing and removing share kRemovePackageTap, since both confirm in the
// same dialog and go through deletePackage.
constexpr const char* kCheckoutTap = "CartSummary.Checkout";
constexpr const char* kContinueShoppingTap = "CartSummary.ContinueShopping";
constexpr const char* kSummaryCartDetailsTap = "CartSummary.CartDetails";
constexpr const char* kRemovePackageTap = "CartSummary.RemovePackage";

// The analytics constants are turned into owned strings here, which the dictionaries and the
// joined page names need.
std::string summaryText(std::string_view value) { return std::string(value); }
std::string summaryEStore() { return summaryText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE); }
std::string checkout() { return summaryText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT); }

// Null when there is no shared cart or it holds no details. Callers read it anew instead of
// keeping a copy, so they see the cart as it is at that moment.
std::shared_ptr<rizirara::CartDetailsEntity> sharedCart() {
    auto cart = rizirara::ShoppingCartEntity::shared();
    return cart ? cart->cartDetailsEntity : nullptr;
}

bool hasCartErrors(const rizirara::CartDetailsEntity& details) {
    // A missing status, a missing error list and an empty list all count as no errors.
    return details.status && details.status->errors && !details.status->errors->empty();
}

} // namespace

// Null once the presenter is no longer owned. Callbacks capture the result weakly, so a pending
// request does not keep a closed page's presenter alive.
std::shared_ptr<CartSummaryPresenter> CartSummaryPresenter::self() {
    return std::static_pointer_cast<CartSummaryPresenter>(appBaseWeak().lock());
}

std::shared_ptr<CartSummaryViewController> CartSummaryPresenter::viewController() const {
    return std::dynamic_pointer_cast<CartSummaryViewController>(viewControllerObject());
}

bool CartSummaryPresenter::isKindOf(std::string_view className) const {
    return className == "CartSummaryPresenter" || SalesBasePresenter::isKindOf(className);
}

// Clears only the error. Texts and eligibility of an earlier pass stay until their own loads
// answer again.
void CartSummaryPresenter::reset() { errorEntity_.reset(); }

// --- Load pass -------------------------------------------------------------------------

void CartSummaryPresenter::presentScene() { checkLumoraStatus(); }

// The loads start once the programme's check answered; it answers in every
// case (false without account data), so the page never waits for it.
void CartSummaryPresenter::checkLumoraStatus() {
    // The new pass begins before anything is requested, which makes answers still under way for an
    // older pass recognisable as outdated. The old error goes too; otherwise a reload that
    // succeeds would still end in passEnded's error branch.
    const LoadPass pass = beginLoadPass();
    reset();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    LumoraUtils::shared().isLumoraLive(answerFor<bool>(pass, [weak, pass](bool live) {
        auto presenter = weak.lock();
        if (!presenter) return;
        // Stored before callAPIs runs, because that method decides from it whether the two Lumora
        // loads take part.
        presenter->isLumoraLive_ = live;
        platform::DispatchQueue::main()->async([weak, pass] {
            auto shown = weak.lock();
            // Checked again after the hop to the main queue, since another pass may have begun in
            // between.
            if (shown && shown->isCurrentLoadPass(pass)) shown->callAPIs(pass);
        });
    }));
}

void CartSummaryPresenter::callAPIs(LoadPass pass) {
    // Without a screen there is nothing to build, so the pass stops with an error before any load
    // is started.
    if (!viewController()) {
        handleError(PaymentFormLoads::internalError(), nullptr, true);
        return;
    }
    platform::DispatchGroup group;
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getCartDetails(group, pass, status);
    getAEMContent(group, pass, status);
    getDevicePaymentOptionContent(group, pass, status);
    getupgradeEligibilityInfo(group, pass, status);
    // No stored answer counts as not live. The group then holds four loads, and six when the
    // programme is live.
    if (isLumoraLive_.value_or(false)) {
        hasReservations(group, pass, status);
        getLumoraAEMContent(group, pass, status);
    }
    std::weak_ptr<CartSummaryPresenter> weak = self();
    // Registered after the loads have entered the group. Registered while the group was still
    // empty, it could fire before there was anything to wait for.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (presenter && presenter->isCurrentLoadPass(pass)) presenter->passEnded(pass);
    });
}

// Makes the failure handler shared by most loads. It only records the error, replacing a null one
// with an internal error, and leaves showing it to passEnded. When two loads fail, the later one
// overwrites the earlier, so one error is shown. The report flag decides whether the failure is
// also sent to analytics under the review cart page name.
std::function<void(ErrorPtr)> CartSummaryPresenter::failureOf(LoadPass pass, bool report, std::function<void()> leave) {
    std::weak_ptr<CartSummaryPresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak, report](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->errorEntity_ = error ? error : PaymentFormLoads::internalError();
            if (report) presenter->SalesPresenter::reportErrorAnalytics(presenter->reviewCartPageName(), presenter->errorEntity_);
        },
        std::move(leave));
}

void CartSummaryPresenter::getCartDetails(platform::DispatchGroup group, LoadPass pass,
                                          rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request is made, so even an immediate answer finds the group entered. The
    // other loads follow the same order.
    group.enter();
    // Given to both the success and the failure handler, so whichever answer comes releases the
    // group. A path that skipped it would keep the group from finishing and the page loading.
    const auto leave = [group]() mutable { group.leave(); };
    // The delivered entity is ignored on purpose: passEnded reads the cart from the shared
    // shopping cart, as the analytics do.
    rizirara::CartInteractor().getCartDetails(
        answerFor<std::shared_ptr<rizirara::CartDetailsEntity>>(pass, [](std::shared_ptr<rizirara::CartDetailsEntity>) {},
                                                                leave),
        failureOf(pass, true, leave), std::move(showStatusBlock));
}

void CartSummaryPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                         rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesContentEntity> page) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // Both are cleared before the page is examined, so an answer without cart texts
                // cannot leave those of an earlier pass behind. passEnded then finds no cart
                // content and shows an internal error.
                presenter->cartContentEntity_.reset();
                presenter->upgradeSummaryContent_.reset();
                if (!page) return;
                if (page->cartContentEntity) {
                    presenter->cartContentEntity_ = page->cartContentEntity->components.componentProperties;
                }
                // May be null without failing the pass; only the cart texts are required at the
                // end.
                presenter->upgradeSummaryContent_ = page->upgradeSummaryEntity;
            },
            leave),
        failureOf(pass, true, leave), std::move(showStatusBlock));
}

// Its failure is the pass's error like any other: shown once, at the end.
// Shown at once, as its own alert that closes the screen, it would leave the
// other loads to build the page behind it and, with a second failure, show a
// second alert and close a second screen: the one below the cart.
void CartSummaryPresenter::getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass,
                                                         rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    using Options = std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>;
    rizirara::SalesContentInteractorImpl().getDevicePaymentOptionsContent(
        answerFor<Options>(
            pass,
            [weak](Options options) {
                // An empty list is accepted as it comes, since passEnded does not test the payment
                // options.
                if (auto presenter = weak.lock()) presenter->devicePaymentOptionsContent_ = std::move(options);
            },
            leave),
        failureOf(pass, true, leave), std::move(showStatusBlock));
}

void CartSummaryPresenter::getupgradeEligibilityInfo(platform::DispatchGroup group, LoadPass pass,
                                                     rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesInfoInteractorImpl().getUpgradeEligibilityInfo(
        answerFor<std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> info) {
                if (auto presenter = weak.lock()) presenter->upgradeEligibilityInfoEntity_ = std::move(info);
            },
            leave),
        failureOf(pass, false, leave), std::move(showStatusBlock));
}

// A failed reservations check leaves the earlier answer.
void CartSummaryPresenter::hasReservations(platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::QuorvelInteractor().accountHasReservations(
        answerFor<bool>(
            pass,
            [weak](bool has) {
                // Sets an optional: handleQuorvel tells an answer of false from no answer at all.
                if (auto presenter = weak.lock()) presenter->hasReservation_ = has;
            },
            leave),
        answerFor<ErrorPtr>(pass, [](ErrorPtr) {}, leave), std::move(showStatusBlock));
}

void CartSummaryPresenter::getLumoraAEMContent(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    // Cleared at the start of the load, so after a failure no content from an earlier pass is
    // left.
    lumoraContent_.reset();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::LumoraContentInteractor().getAEMContent(
        answerFor<std::shared_ptr<rizirara::LumoraContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::LumoraContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->lumoraContent_ = std::move(content);
            },
            leave),
        failureOf(pass, false, leave), std::move(showStatusBlock));
}

// Runs on the main queue once all loads of the pass have answered. A recorded error takes
// precedence; failing that, a missing cart, missing cart texts or missing eligibility is turned
// into an internal error. Only then is the page built.
void CartSummaryPresenter::passEnded(LoadPass pass) {
    std::weak_ptr<CartSummaryPresenter> weak = self();
    const auto details = sharedCart();
    ErrorPtr error = errorEntity_;
    if (!error && (!details || !cartContentEntity_ || !upgradeEligibilityInfoEntity_)) {
        error = PaymentFormLoads::internalError();
    }
    if (error) {
        // The loading indicator is ended first and the error shown from its callback, so the two
        // do not overlap.
        indicateNotLoading([weak, pass, error] {
            if (auto presenter = weak.lock()) presenter->failLoad(pass, error, true);
        });
        return;
    }
    // An empty cart is a normal result with a page of its own, not an error.
    const bool isEmpty = details->cartType == rizirara::CartDetailsEntity::CartType::none;
    // Neither an empty cart nor one with errors needs the subprime check, so both are built at
    // once with false for it.
    if (isEmpty || hasCartErrors(*details)) {
        indicateNotLoading([weak, pass, isEmpty] {
            if (auto presenter = weak.lock()) presenter->build(pass, isEmpty, false);
        });
    } else {
        // One more question for a filled cart without errors. Its answer arrives after this method
        // has returned, which is why the presenter is locked again at each step.
        isCustomerSubprime([weak, pass](bool subprime) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, pass, subprime] {
                if (auto shown = weak.lock()) shown->build(pass, false, subprime);
            });
        });
    }
    // Sent once per pass that ends without an error, without waiting for the page to be built.
    reportAnalytics(isEmpty);
}

void CartSummaryPresenter::build(LoadPass pass, bool isEmptyCart, bool isCustomerSubprime) {
    auto screen = viewController();
    // Tested again because the callbacks before this may have run later: a new pass may have begun
    // or the screen may be gone. The two entities are dereferenced or handed on below and so must
    // be present.
    if (!isCurrentLoadPass(pass) || !screen || !cartContentEntity_ || !upgradeEligibilityInfoEntity_) return;
    // The view manager is a temporary and is destroyed at the end of this statement, so whatever
    // outlives the build must not point to it.
    CartSummaryViewManager(self(), screen, *cartContentEntity_, upgradeEligibilityInfoEntity_)
        .build(isEmptyCart, isCustomerSubprime);
    // Marks the pass as successful only after the page has been laid out.
    loadSucceeded(pass);
}

// --- Taps ------------------------------------------------------------------------------

void CartSummaryPresenter::continueShoppingClicked() {
    std::weak_ptr<CartSummaryPresenter> weak = self();
    runGuardedTap(kContinueShoppingTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        // With the presenter gone the guard still has to be released, hence done on the early way
        // out.
        if (!presenter) return done();
        // done is handed on to the flow, so the guard holds until the next step has been handled
        // and a second tap does not push a second screen.
        presenter->next(SalesFlowNavigation::cartSummaryContinueShopping, std::move(done));
    });
}

void CartSummaryPresenter::checkoutButtonClicked() {
    std::weak_ptr<CartSummaryPresenter> weak = self();
    runGuardedTap(kCheckoutTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        if (!presenter) return done();
        presenter->next(SalesFlowNavigation::cartSummary, std::move(done));
    });
}

void CartSummaryPresenter::cancelButtonClicked() {
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Leaves the whole flow for the navigation's first screen. It starts no request and so needs
    // no guard.
    if (navigation) navigation->popToRootViewController(true);
}

void CartSummaryPresenter::displayCartDetails() {
    std::weak_ptr<CartSummaryPresenter> weak = self();
    runGuardedTap(kSummaryCartDetailsTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        auto details = Utils::getStoryboardInitialViewController(SalesControllerManager::getCartDetailsStoryboard());
        // The details screen is reached through an interface, so this presenter does not depend on
        // its concrete class. A storyboard with another kind of screen gives null and nothing is
        // pushed.
        auto inputs = std::dynamic_pointer_cast<CartDetailsInputs>(details);
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (inputs && navigation) {
            // Set before the push, so the screen already knows what to show when its view loads.
            inputs->setDetailType(CartDetailsInputs::DetailsType::cart);
            navigation->pushViewController(details, true);
        }
        // Called whether or not a screen was pushed, so the button works again afterwards.
        done();
    });
}

// Editing and removing differ only in this flag: it picks the texts and decides what follows once
// the package has been deleted.
void CartSummaryPresenter::deleteButtonClicked(const platform::Button& sender) { openPackage(sender, false); }

void CartSummaryPresenter::editButtonClicked(const platform::Button& sender) { openPackage(sender, true); }

void CartSummaryPresenter::openPackage(const platform::Button& sender, bool isEdit) {
    // The button's tag is the key under which its package was stored. A tag without an entry is
    // ignored.
    const auto found = packageInfo_.find(sender.tag());
    if (found == packageInfo_.end() || !cartContentEntity_) return;
    const auto& package = found->second;
    const auto& sub = package.subpackage;
    // Empty for a package without a current subscriber. An edit then starts shopping for a new
    // line instead of an upgrade.
    const auto ptn = sub.currentSubscriberInfo ? sub.currentSubscriberInfo->ptn : std::nullopt;
    displayDialogAndDeletePackage(isEdit, isEdit ? cartContentEntity_->editWarningDesc : cartContentEntity_->removeWarningDesc,
                                  package.packageID, ptn);
}

void CartSummaryPresenter::displayDialogAndDeletePackage(bool isEdit, const std::string& message,
                                                         const std::string& packageId,
                                                         const std::optional<std::string>& ptn) {
    if (!cartContentEntity_) return;
    const auto& texts = *cartContentEntity_;
    const std::string modal = summaryText(isEdit ? SalesNames::PAGE_NAME_EDIT_PACKAGE : SalesNames::PAGE_NAME_REMOVE_PACKAGE);
    // Reported as a page of its own, named by the cart type and the dialog, for example the type
    // followed by a dash and the edit package name.
    lowerFunnelPageDisplayedAnalytics(std::nullopt, getCartType() + " - " + modal);
    auto alert = veltroui::BaseAlertController::make(std::string(), message, platform::AlertController::Style::alert);
    // The No button has no handler: it only closes the dialog and the cart stays as it is.
    alert->addAction(platform::AlertAction::make(isEdit ? texts.editNoButtonText : texts.removeNoButtonText,
                                                 platform::AlertAction::Style::standard));
    std::weak_ptr<CartSummaryPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(
        isEdit ? texts.editYesButtonText : texts.removeYesButtonText, platform::AlertAction::Style::standard,
        [weak, isEdit, packageId, ptn](platform::AlertAction&) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // The guard begins with the Yes, not when the dialog opens, so answering No leaves
            // nothing to release.
            presenter->runGuardedTap(kRemovePackageTap, [weak, isEdit, packageId, ptn](std::function<void()> done) {
                auto shown = weak.lock();
                if (!shown) return done();
                shown->deletePackage(isEdit, packageId, ptn, std::move(done));
            });
        }));
    if (auto screen = viewController()) screen->present(alert, true);
}

void CartSummaryPresenter::deletePackage(bool isEdit, const std::string& packageId,
                                         const std::optional<std::string>& ptn, std::function<void()> done) {
    // Reported before the deletion is requested, because the product list is looked up in the cart
    // by package id and would no longer find a removed package.
    reportYesAction(summaryText(isEdit ? SalesNames::ACTION_NAME_EDIT_PACKAGE : SalesNames::ACTION_NAME_REMOVE_PACKAGE),
                    packageId);
    const std::string modal = summaryText(isEdit ? SalesNames::PAGE_NAME_EDIT_PACKAGE : SalesNames::PAGE_NAME_REMOVE_PACKAGE);
    std::weak_ptr<CartSummaryPresenter> weak = self();
    rizirara::CartInteractor().deletepackage(
        packageId,
        [weak, isEdit, ptn, done] {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->indicateNotLoading([weak, isEdit, ptn, done] {
                auto shown = weak.lock();
                if (!shown) return done();
                // An edit is a deletion followed by choosing a device again; done travels along,
                // and the guard stays until that step is over.
                if (isEdit) return shown->openChooseNewDevice(ptn, done);
                // After a removal a new load pass shows the remaining packages. The guard is
                // released without waiting for that pass.
                shown->presentScene();
                done();
            });
        },
        [weak, modal, done](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // A null error is replaced here, so the message and the report below both have
            // something to work with.
            error = error ? error : PaymentFormLoads::internalError();
            presenter->indicateNotLoading([weak, modal, error, done] {
                if (auto shown = weak.lock()) {
                    // The package is still treated as part of the cart, so the page stays and is
                    // not loaded again.
                    shown->handleError(error, shown->viewController(), false);
                    shown->SalesPresenter::reportErrorAnalytics(modal, error);
                }
                done();
            });
        },
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

// The package is gone from the cart by now: when shopping cannot start again
// for its line, the page is loaded again so that it no longer shows it.
void CartSummaryPresenter::openChooseNewDevice(const std::optional<std::string>& ptn, std::function<void()> done) {
    using rizirara::ShoppingEntity;
    // Without a number there is no line to upgrade, so the flow starts as a new line and no
    // subscribers are fetched.
    if (!ptn) {
        ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
        next(SalesFlowNavigation::cartSummaryUpgrade, std::move(done));
        return;
    }
    std::weak_ptr<CartSummaryPresenter> weak = self();
    rizirara::SubscribersInteractorImpl().getSubscribers(
        [weak, number = *ptn, done](rizirara::SubscriberEntityList lines) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            std::shared_ptr<rizirara::SubscriberEntity> line;
            for (const auto& each : lines) {
                // Compares the line's number with the package's. The loop does not stop at a
                // match, so of several equal numbers the last would be taken.
                if (each && each->mdn == number) line = each;
            }
            if (!line) {
                presenter->presentScene();
                return done();
            }
            // The line is made the current subscriber and the upgrade flow started before moving
            // on, so the next step works with this line and not with an earlier choice.
            rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(line->id, number, line->itemID);
            ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
            presenter->next(SalesFlowNavigation::cartSummaryUpgrade, done);
        },
        [weak, done](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->indicateNotLoading([weak, error, done] {
                if (auto shown = weak.lock()) {
                    shown->handleError(error ? error : PaymentFormLoads::internalError(), shown->viewController(), false);
                    // The deletion has already succeeded at this point, so the page is reloaded
                    // even though the lines could not be fetched.
                    shown->presentScene();
                }
                done();
            });
        },
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

// Shows the general error on this screen and leaves the screen open.
void CartSummaryPresenter::showInternalError() { handleError(PaymentFormLoads::internalError(), viewController(), false); }

// Opens the reservation action that fits the account. The action id depends on whether there are
// reservations, then the matching list row item is fetched and executed on this screen.
void CartSummaryPresenter::handleQuorvel() {
    auto screen = viewController();
    // Only a missing answer stops here. A stored false is a valid answer and goes on to select the
    // action for an account without reservations.
    if (!screen || !hasReservation_) return showInternalError();
    const auto id = LumoraUtils::shared().getLumoraActionItemID(*hasReservation_);
    if (!id) return showInternalError();
    std::weak_ptr<CartSummaryPresenter> weak = self();
    // Held weakly, so a fetch under way does not keep a closed screen alive. The action and the
    // error display lock it when they run.
    std::weak_ptr<CartSummaryViewController> weakScreen = screen;
    Utils::getAEMListRowItem(
        *id,
        [weak, weakScreen, id = *id](std::shared_ptr<veltroui::ListRowItem> item) {
            auto presenter = weak.lock();
            if (!presenter) return;
            ActionHandler::execute(item, weakScreen.lock());
            presenter->clickedQuorvelAnalytics(id);
        },
        [weak, weakScreen] {
            if (auto presenter = weak.lock()) {
                presenter->handleError(PaymentFormLoads::internalError(), weakScreen.lock(), false);
            }
        });
}

// --- Analytics -------------------------------------------------------------------------

std::string CartSummaryPresenter::reviewCartPageName() const {
    // Puts the cart type into the page name's template. The result depends on the cart at the time
    // of the call, so it is computed each time and not stored.
    return StringFormatting::format(summaryText(SalesNames::PAGE_NAME_REVIEW_CART), {getCartType()});
}

void CartSummaryPresenter::reportAnalytics(bool isEmpty) {
    // The empty cart has a fixed page name and is handled first; an added package is not
    // considered for it.
    if (isEmpty) {
        lowerFunnelPageDisplayedAnalytics(std::nullopt, summaryText(SalesNames::PAGE_NAME_EMPTY_CART));
        return;
    }
    auto screen = viewController();
    if (screen && screen->addedPackageToCart()) {
        addedToCartAnalytics();
        // Cleared after one use. The first pass after adding a package goes the added-to-cart way,
        // and a reload, for instance after a removal, reports a plain page view.
        screen->setAddedPackageToCart(false);
        return;
    }
    lowerFunnelPageDisplayedAnalytics(std::nullopt, reviewCartPageName());
}

// The device, then each of its services, of the cart's package of that id;
// the device alone without a SKU when the cart has no such package.
std::string CartSummaryPresenter::productString(const std::string& packageId) {
    std::vector<AnalyticsProduct> products;
    const auto details = sharedCart();
    const rizirara::CartDetailsEntity::Package* package = nullptr;
    // Stops at the first package with the id, and does not run at all without a cart. The pointer
    // refers into the details, which the local shared pointer keeps alive.
    for (std::size_t at = 0; details && !package && at < details->packages.size(); ++at) {
        if (details->packages[at].packageID == packageId) package = &details->packages[at];
    }
    if (!package) {
        products.emplace_back(std::nullopt, std::nullopt, 1, std::nullopt);
    } else {
        // Each entry has a quantity of one. A device with two services gives three entries, the
        // device first.
        products.emplace_back(std::nullopt, package->subpackage.device.itemID, 1, std::nullopt);
        for (const auto& service : package->subpackage.services) {
            products.emplace_back(std::nullopt, service.serviceSOCSKU, 1, std::nullopt);
        }
    }
    return getAnalyticsProductArray(products);
}

void CartSummaryPresenter::addedToCartAnalytics() {
    auto screen = viewController();
    // The product list is looked up by the id the screen was given, so without one there is
    // nothing to report.
    if (!screen || !screen->packageID()) return;
    const auto products = productString(*screen->packageID());
    AnalyticsDictionary data{{summaryText(Keys::KEY_APP_SC_ADD), summaryText(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)}};
    const auto details = sharedCart();
    // passEnded reports only when it has found a cart, so a null here would mean that the shared
    // cart was emptied in between.
    if (!details) {
        showDebugMessage("This should never be happening");
        return;
    }
    // A single package means this addition opened the cart, so the open marker is sent with the
    // add marker. With two packages only the add marker goes out.
    if (details->packages.size() == 1) {
        data[summaryText(Keys::KEY_APP_SC_OPEN)] = summaryText(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE);
    }
    data[summaryText(Keys::KEY_APP_APP_PRODUCTS)] = products;
    lowerFunnelPageDisplayedAnalytics(data, reviewCartPageName());
}

void CartSummaryPresenter::reportYesAction(const std::string& actionName, const std::string& packageId) {
    const auto details = sharedCart();
    const AnalyticsDictionary data{
        {summaryText(Keys::KEY_APP_SITE_SUBSUBSECTION), checkout()},
        {summaryText(Keys::KEY_DEVICES_IN_APP_CART), std::to_string(details ? details->packages.size() : 0)},
        {summaryText(Keys::KEY_APP_APP_PRODUCTS), productString(packageId)},
        {summaryText(Keys::KEY_APP_SC_REMOVE), summaryText(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)}};
    trackAction(summaryEStore(), actionName, reviewCartPageName(), data);
}

void CartSummaryPresenter::clickedQuorvelAnalytics(const std::string& id) {
    using Lumora = AnalyticsConstants::LumoraConstants;
    const auto details = sharedCart();
    // Uses the same two page names as the page view report, so a click is filed under the page it
    // was made on.
    const std::string page = details && details->cartType == rizirara::CartDetailsEntity::CartType::none
                                 ? summaryText(SalesNames::PAGE_NAME_EMPTY_CART)
                                 : reviewCartPageName();
    std::string action;
    // While Quorvel is live the tapped item's id separates getting ready for an upgrade from
    // managing reservations. When it is not live, the action is completing the preorder whatever
    // the id.
    if (LumoraUtils::shared().isQuorvelLive()) {
        action = id == VeltroIdentifiers::ActionItemIdentifiers::AccountTab::GET_READY_UPGRADE
                     ? summaryText(Lumora::ACTION_NAME_GET_QUORVEL)
                     : summaryText(Lumora::ACTION_NAME_MANAGE_RESERVATIONS);
    } else {
        action = summaryText(Lumora::ACTION_NAME_COMPLETE_PREORDER);
    }
    // The interaction text joins the checkout name, the action and the page, in the form checkout
    // : action, page.
    const AnalyticsDictionary data{{summaryText(Keys::KEY_APP_SITE_SUBSUBSECTION), checkout()},
                                   {summaryText(Keys::KEY_APP_WIDGETINTERACTION), checkout() + " : " + action + ", " + page}};
    trackAction(summaryEStore(), action, page, data);
}

} // namespace veltro
