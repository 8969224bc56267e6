/*
 * Loads the billing landing page from several services and turns their answers into rows, alerts
 * and pushed screens. After authentication and the express payment check, old state is cleared, a
 * load pass begins and the requests start. The billing card, e-bill and action list meet in one
 * dispatch group, and when it empties the page either fails or is built; the call to action stays
 * outside and fills in when it comes. Answers are tied to their pass, so overlapping loads stay
 * apart. Taps go to the general action handler, except automatic payment, which is handled here.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "Platform/Text/Unicode.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {

namespace billing_rows {
// These ids are matched by exact comparison with the ids the services send. If a spelling here
// stops matching, its rule is silently off: isRowVisible() returns true for an id it does not
// know.
constexpr std::string_view PAYMENT_METHOD_ADD = "PAYMENT_METHOD_ADD";
constexpr std::string_view PAYMENT_METHOD_MANAGE = "PAYMENT_METHOD_MANAGE";
constexpr std::string_view AUTOPAY_ENROLL = "AUTOPAY_ENROLL";
constexpr std::string_view AUTOPAY_MANAGE = "AUTOPAY_MANAGE";
constexpr std::string_view ENROLL_EBILL = "ENROLL_EBILL";
constexpr std::string_view MANAGE_EBILL = "MANAGE_EBILL";
constexpr std::string_view BILL = "BILL";
constexpr std::string_view BILL_PDF = "BILL_PDF";
constexpr std::string_view SERVICE_CREDIT = "SERVICE_CREDIT";
constexpr std::string_view SCHEDULED_PAYMENTS = "SCHEDULED_PAYMENTS";
// This id and the next are compared with the call to action in onTapCTA(), while the list row for
// the same enrolment is AUTOPAY_ENROLL.
constexpr std::string_view AUTOPAY = "AUTOPAY";
constexpr std::string_view AUTOPAY_FIVE = "AUTOPAY_FIVE";
} // namespace billing_rows

// The automatic-payment enrolment tap (its row or the call to action), run under the tap guard.
constexpr const char* kAutoPayEnrollTap = "billingLanding.autoPayEnroll";

std::string billingLandingSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING);
}
std::string billingLandingTabPageName() { return std::string(AnalyticsConstants::TabLevelConstants::PAGE_NAME_BILLING); }

std::string billingSectionTitle(const std::string& title) { return platform::Unicode::uppercased(title); }

} // namespace

// Created here and swapped for a new one in reset(), which is why the methods below use it without
// a null check.
BillingLandingPresenter::BillingLandingPresenter() : billingPresenter_(std::make_shared<BillingCardManager>()) {}

// Null once nothing owns the presenter any more. Code that waits for a service stores the result
// as a weak pointer, so that a pending answer does not keep the presenter alive; loadPage() is the
// exception and holds it until its group is done.
std::shared_ptr<BillingLandingPresenter> BillingLandingPresenter::self() {
    return std::static_pointer_cast<BillingLandingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<BillingLandingViewController> BillingLandingPresenter::viewController() const {
    return std::dynamic_pointer_cast<BillingLandingViewController>(viewControllerObject());
}

// Made on first use and then kept; reset() leaves it in place, so later loads share it.
std::shared_ptr<rizirara::ActionListInteractorProtocol> BillingLandingPresenter::actionListInterator() {
    if (!actionListInterator_) actionListInterator_ = std::make_shared<rizirara::ActionListInteractor>();
    return actionListInterator_;
}

// Lets a service run its work under the loading indication. Once the presenter is gone the work is
// called directly, so the service still gets to run it; an empty function is skipped, since
// calling one throws.
rizirara::ShowStatusBlock BillingLandingPresenter::loadingBlock() {
    std::weak_ptr<BillingLandingPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

// --- Loading -----------------------------------------------------------------

void BillingLandingPresenter::presentScene() {
    // pageLoaded() gives presentScene() to the refresh view as its retry, so the view from the
    // earlier attempt has to go first.
    hideRefreshView();
    std::weak_ptr<BillingLandingPresenter> weak = self();
    verifyAuthentication([weak] {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto stack = screen ? std::dynamic_pointer_cast<BillingTabNavigationController>(screen->navigationController())
                            : nullptr;
        // The page loads only inside a BillingTabNavigationController. In another kind of stack,
        // or with the screen gone, it stops here with no error shown.
        if (!stack) return;
        stack->shouldSetExpressPayViewController(
            [weak](bool expressPayShown) {
                // Express payment now sits above the landing screen: nothing to load.
                if (expressPayShown) return;
                if (auto landing = weak.lock()) landing->callPaymentApi();
            },
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto landing = weak.lock();
                if (!landing) return;
                // The indication comes down before the error is shown. The presenter is looked up
                // again inside because it may have gone in between; the analytics report does not
                // wait for either.
                landing->indicateNotLoading([weak, error] {
                    if (auto shown = weak.lock()) shown->handleError(error, shown, shown->viewController());
                });
                landing->reportErrorAnalytics(error);
            },
            presenter->loadingBlock());
    });
}

// Clears what the last load left, so that pageLoaded() judges the new one by its own answers. An
// errorEntity_ left behind, for example, would fail a load that went well. The billing card is not
// cleared here but in getBillingCard().
void BillingLandingPresenter::reset() {
    billingPresenter_ = std::make_shared<BillingCardManager>();
    errorEntity_.reset();
    actionListSections_.clear();
    ctaBillingEntity_.reset();
    enrolledInEBill_.reset();
    hideRefreshView();
    resetCTA();
}

// The entity goes first, so a tap from here on finds nothing to act on in onTapCTA().
void BillingLandingPresenter::resetCTA() {
    ctaBillingEntity_.reset();
    BillingLandingViewModelBuilder(self()).removeCTA();
    ctaView_.reset();
}

void BillingLandingPresenter::callPaymentApi() {
    reset();
    // Beginning a pass makes the one before it out of date. If two loads overlap, the first one's
    // group may still finish, but its pageLoaded() returns at the pass check and only the second
    // builds the page.
    const LoadPass pass = beginLoadPass();
    // What became of a payment left open is told, and its figures (the
    // thanks for it too) read afresh, before the page loads.
    std::weak_ptr<BillingLandingPresenter> weak = self();
    OpenPaymentNotice::first(appBaseWeak(), OpenPaymentNotice::Road::landing, loadingBlock(), pass, [weak, pass] {
        if (auto landing = weak.lock()) landing->loadPage(pass);
    });
}

void BillingLandingPresenter::loadPage(LoadPass pass) {
    platform::DispatchGroup group;
    // Left out of the group on purpose of order: the page does not wait for the call to action,
    // and a failure there cannot fail the page.
    getCalltoAction(pass);
    getBillingCard(group, pass);
    callEbill(group, pass, loadingBlock());
    callGetActionListItems(group, pass, loadingBlock());
    auto presenter = self();
    // Runs once the three grouped requests have left. They must enter before this line, because a
    // group that nothing has entered notifies at once, before any answer is in. The strong capture
    // keeps the presenter alive until then, so no null check is needed inside.
    group.notify(platform::DispatchQueue::main(), [presenter, pass] {
        presenter->indicateNotLoading([presenter, pass] { presenter->pageLoaded(pass); });
    });
}

void BillingLandingPresenter::pageLoaded(LoadPass pass) {
    // A newer load owns the page now.
    if (!isCurrentLoadPass(pass)) return;
    // Set by a failed billing card. Failures of the e-bill or the action list are only reported,
    // and the page is built without their data.
    if (errorEntity_) {
        failLoad(pass, errorEntity_);
        reportErrorAnalytics(errorEntity_);
        return;
    }
    auto model = billingPresenter_->billingViewModel();
    // No error, but no figures to show either. The refresh view starts over from presentScene(),
    // authentication included.
    if (!model) {
        showRefreshView(&AppBasePresenter::presentScene, "");
        return;
    }
    // The credit is that of this load's balance; an unknown balance is no
    // credit. Kept from an earlier load, or taken from a balance the server
    // did not send, the service-credit row would tell of a credit the
    // account does not have.
    const auto& status = model->financialStatus;
    // Credit means a balance strictly below zero: -12.50 gives true, while 0.00, a missing balance
    // or a missing status gives false. This has to be set before displayBillPayActionListItems(),
    // which keeps or drops the service-credit row by it.
    hasServiceCredits_ = status && status->arBalance && *status->arBalance < 0.0;
    BillingLandingViewModelBuilder(self()).build();
    loadSucceeded(pass);
    displayBillPayActionListItems();
    reportBillingSummaryAnalytics();
}

void BillingLandingPresenter::getCalltoAction(LoadPass pass) {
    ctaInteractor()->getCTA(
        TabTypes::Billing,
        answerFor<std::shared_ptr<rizirara::ActionListItem>>(pass, [weak = std::weak_ptr(self())](auto item) {
            auto presenter = weak.lock();
            // An answer without an item is no error; the page simply stays without a call to
            // action.
            if (!presenter || !item) return;
            presenter->ctaBillingEntity_ = item;
            BillingLandingViewModelBuilder(presenter).buildCTA(presenter->ctaBillingEntity_);
        }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak = std::weak_ptr(self())](auto error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A call to action the content server does not offer is no failure.
            if (error && error->errorConstant == ErrorConstants::error_PARSER) return;
            // Other errors are reported and the call to action is taken off. errorEntity_ is left
            // alone, so the rest of the page is unaffected.
            presenter->reportErrorAnalytics(error);
            presenter->ctaBillingEntity_.reset();
            BillingLandingViewModelBuilder(presenter).removeCTA();
        }));
}

void BillingLandingPresenter::getBillingCard(platform::DispatchGroup group, LoadPass pass) {
    // Cleared at the start, so that a failed request does not leave the card of an earlier load in
    // place.
    billingCard_.reset();
    group.enter();
    // Leaving the group is kept apart from the handler, whose early returns would otherwise skip
    // it. An enter() without its leave() would keep the group's notify() from ever running, and
    // the page would never finish loading.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<BillingLandingPresenter> weak = self();
    billingPresenter_->getBillingCard(
        viewController(), self(),
        answerFor<BillingCardManager::Result>(
            pass,
            [weak](BillingCardManager::Result result) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The result holds either an error or a card. A null error still means failure and
                // is replaced by error_INTERNAL, because pageLoaded() recognises a failure only by
                // errorEntity_ being set.
                if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) {
                    presenter->errorEntity_ =
                        *error ? *error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                    presenter->reportErrorAnalytics(presenter->errorEntity_);
                    return;
                }
                presenter->billingCard_ = std::get<std::shared_ptr<veltroui::CardView>>(result);
            },
            leave));
}

void BillingLandingPresenter::callEbill(platform::DispatchGroup group, LoadPass pass,
                                        rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<BillingLandingPresenter> weak = self();
    // Both answers carry the same leave function, so the request has to end in exactly one of
    // them: none would hold the page back, and two would leave the group more often than it was
    // entered.
    rizirara::EBillInteractorImpl().getEbill(
        answerFor<std::shared_ptr<rizirara::EBillEntity>>(
            pass,
            [weak](auto entity) {
                auto presenter = weak.lock();
                // A missing entity leaves the enrolment unknown, just as an error does.
                // isRowVisible() then shows the manage row and hides the enrol row.
                if (presenter && entity) presenter->enrolledInEBill_ = entity->isEnrolledInEBill();
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
            },
            leave),
        std::move(showStatusBlock));
}

void BillingLandingPresenter::callGetActionListItems(platform::DispatchGroup group, LoadPass pass,
                                                     rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<BillingLandingPresenter> weak = self();
    actionListInterator()->getActionList(
        rizirara::ActionListEntity::ActionListTabTypes::Billing,
        answerFor<std::vector<rizirara::ActionListEntity::Tab::Section>>(
            pass,
            [weak](auto sections) {
                // Only stored here. The rows are made in displayBillPayActionListItems(), once the
                // billing figures that decide their visibility are in too.
                if (auto presenter = weak.lock()) presenter->actionListSections_ = std::move(sections);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                showDebugMessage("error in getting ActionListItems");
                // The sections stay empty, as reset() left them, so the page shows just the
                // sections in listrowSections_.
                if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
            },
            leave),
        std::move(showStatusBlock));
}

// --- Rows ----------------------------------------------------------------------

bool BillingLandingPresenter::isRowVisible(const std::string& id) const {
    namespace rows = billing_rows;
    const auto model = billingPresenter_->billingViewModel();
    const auto hasMethods = model ? model->hasPaymentMethods : std::nullopt;
    const auto hasAutoPay = model ? model->hasAutoPayMethod : std::nullopt;
    // Only a sequence number of 0 in a status that did arrive means there is no bill. With the
    // model or status missing this is false, and the bill rows stay visible.
    const bool noBill = model && model->financialStatus && model->financialStatus->recentBillSequenceNumber == 0;
    // The flag has three states. True shows only the manage row and false only the add row;
    // unknown passes both tests, so both rows appear. The automatic-payment pair below works the
    // same way.
    if (id == rows::PAYMENT_METHOD_ADD) return hasMethods != true;
    if (id == rows::PAYMENT_METHOD_MANAGE) return hasMethods != false;
    if (id == rows::AUTOPAY_ENROLL) return hasAutoPay != true;
    if (id == rows::AUTOPAY_MANAGE) return hasAutoPay != false;
    // Here an unknown enrolment shows one row, not two: an empty optional is not equal to false,
    // so this test fails and the manage test below holds.
    if (id == rows::ENROLL_EBILL) return enrolledInEBill_ == false;
    if (id == rows::MANAGE_EBILL) return enrolledInEBill_ != false;
    if (id == rows::BILL || id == rows::BILL_PDF) return !noBill;
    return true;
}

void BillingLandingPresenter::displayBillPayActionListItems() {
    if (!billingPresenter_->billingViewModel()) return;
    // Works on a copy, so that calling this again does not append the action list rows a second
    // time.
    std::vector<veltroui::ListRowSection> sections = listrowSections_;
    for (const auto& section : actionListSections_) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
        for (const auto& item : section.items) {
            if (!item) continue;
            // The credit gets its section at once, while the other rows wait for the end of the
            // loop. Items BILL, SERVICE_CREDIT, BILL_PDF therefore give an untitled section with
            // the credit, followed by the titled section with BILL and BILL_PDF.
            if (item->id == billing_rows::SERVICE_CREDIT) {
                if (!hasServiceCredits_) continue;
                // The credit stands alone, ahead of the section it came in, as a card with its text.
                auto credit = ActionListItemRow::createActionListItem(*item);
                credit->template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier;
                credit->extra.reset();
                credit->rolesAllowed.reset();
                credit->isCardView = true;
                sections.emplace_back("", std::vector{credit});
                continue;
            }
            if (isRowVisible(item->id)) rows.push_back(ActionListItemRow::createActionListItemWithoutSubTitle(*item));
        }
        sections.emplace_back(billingSectionTitle(section.title), std::move(rows), true);
    }
    // Kept even when there is no screen to show the sections on.
    displayedSections_ = sections;
    if (auto screen = viewController()) screen->displayActionListRow(sections);
}

// --- Taps --------------------------------------------------------------------------

void BillingLandingPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    if (item->id == billing_rows::AUTOPAY_ENROLL) {
        // Forgets a method chosen earlier through openAutopay(), so that this enrolment starts
        // without one.
        selectedPaymentId_.reset();
        autoPayEnroll();
        return;
    }
    if (item->id == billing_rows::AUTOPAY_MANAGE) {
        auto choice = std::dynamic_pointer_cast<SelectPaymentViewController>(
            Utils::getStoryboardInitialViewController("AutoPaySelectPayment"));
        if (!choice) return;
        // This presenter takes both delegate roles before the screen is pushed. Whether an
        // existing method is picked or a new one added, the id ends in openAutopay().
        if (auto choicePresenter = choice->selectPaymentPresenter()) {
            choicePresenter->setDelegate(self());
            choicePresenter->setAddPaymentDelegate(self());
        }
        choice->setHidesBottomBarWhenPushed(true);
        auto screen = viewController();
        if (auto stack = screen ? screen->navigationController() : nullptr) stack->pushViewController(choice, true);
        return;
    }
    if (item->id == billing_rows::SCHEDULED_PAYMENTS) reportFDPAnalytics();
    if (item->id == billing_rows::SERVICE_CREDIT) {
        reportServiceCreditAppliedClicked();
        // Changed on the shared item itself and before ActionHandler::execute() receives it, so
        // the handler works with this title and not the one on the row.
        item->title = getLocalizedString("ViewMyBill");
    }
    auto screen = viewController();
    if (!screen) return;
    // When the handler does not carry the action out, the person is taken back to the root of the
    // stack.
    if (!ActionHandler::execute(item, screen)) {
        if (auto stack = screen->navigationController()) stack->popToRootViewController(true);
    }
}

bool BillingLandingPresenter::answers(const veltroui::ListRowItem& item) const {
    // The two automatic-payment rows are named because selectedItem() handles them without
    // ActionHandler. Another row given its own branch there needs adding here as well.
    return item.id == billing_rows::AUTOPAY_ENROLL || item.id == billing_rows::AUTOPAY_MANAGE ||
           ActionHandler::answers(item);
}

void BillingLandingPresenter::onTapCTA() {
    reportBillingCTAAnalytics();
    if (!ctaBillingEntity_) return;
    auto row = buildCTAListRowItem(*ctaBillingEntity_);
    auto screen = viewController();
    if (!row || !screen) return;
    // These two ids take the same road as the AUTOPAY_ENROLL row, with its tap guard and payment
    // check. Any other call to action goes to ActionHandler, and unlike in selectedItem() an
    // action it does not carry out leaves the stack as it is.
    if (row->id == billing_rows::AUTOPAY || row->id == billing_rows::AUTOPAY_FIVE) {
        selectedPaymentId_.reset();
        autoPayEnroll();
        return;
    }
    ActionHandler::execute(row, screen);
}

// Repacks the service's item as an alert row, the form ActionHandler::execute() takes. A colour
// becomes hex text, and a missing one stays missing.
std::shared_ptr<veltroui::ListRowItem> BillingLandingPresenter::buildCTAListRowItem(
    const rizirara::ActionListItem& item) {
    ListRowAlertViewItem::AlertParams params;
    params.id = item.id;
    params.title = item.itemTitle;
    params.subTitle = item.itemText;
    params.action = item.itemAction;
    params.actionURI = item.itemActionUri;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier;
    params.color = item.color ? std::optional<std::string>(StringConversions::toHexString(*item.color)) : std::nullopt;
    params.analyticsId = item.analyticsId;
    params.extra = item.itemActionUriExtra;
    params.type = item.itemType;
    params.rolesAllowed = item.userRoles;
    params.minAppVersion = item.minAppVersion;
    return ListRowAlertViewItem::make(std::move(params));
}

void BillingLandingPresenter::autoPayEnroll() {
    std::weak_ptr<BillingLandingPresenter> weak = self();
    runGuardedTap(kAutoPayEnrollTap, [weak](std::function<void()> done) {
        // The tap stays taken until the main queue's next turn, by when the
        // page or the alert it opened is on screen.
        auto release = [done] { platform::DispatchQueue::main()->async(done); };
        auto presenter = weak.lock();
        // Every way out of this function has to call release(). A return without it would leave
        // the tap taken, and later enrolment taps would not get through.
        if (!presenter || !presenter->canProceedPayment(true)) return release();
        auto enrolment =
            std::dynamic_pointer_cast<AutopayViewController>(Utils::getStoryboardInitialViewController("Autopay"));
        auto screen = presenter->viewController();
        auto stack = screen ? screen->navigationController() : nullptr;
        if (enrolment && stack) stack->pushViewController(enrolment, true);
        presenter->reportSetUpAutoPayAnalytics();
        release();
    });
}

// Stops the enrolment only on what is known to be wrong: no payment method at all, or a single one
// that is an expired credit card. With one expired card the result is false and an alert is shown;
// with that card and a second method the size test already returns true. Missing figures also let
// the person go on.
bool BillingLandingPresenter::canProceedPayment(bool isAutoPay) {
    auto model = billingPresenter_->billingViewModel();
    if (!model) return true;
    if (model->hasPaymentMethods == false) {
        showNoPaymentMethodAlert(isAutoPay);
        return false;
    }
    if (model->paymentMethods.size() != 1 || !model->paymentMethods.front()) return true;
    const auto& method = *model->paymentMethods.front();
    // A card without an expiry date counts as usable, and so does any method that is not a credit
    // card.
    if (method.type != rizirara::PaymentType::CreditCard || !method.expDate || !hasExpirationDateExpired(*method.expDate)) {
        return true;
    }
    if (viewController()) showExpiredPaymentMethodAlert(method);
    return false;
}

void BillingLandingPresenter::showExpiredPaymentMethodAlert(const rizirara::PaymentMethodEntity& method) {
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(std::string(),
                                                     getLocalizedString("PaymentMethod.Expired.Description"));
    // Held weakly because the screen presents the alert and the alert keeps this handler; a strong
    // pointer could close that ring and keep the screen alive.
    std::weak_ptr<platform::ViewController> weakScreen = screen;
    // Describes a row that was never in the list, so that "Continue" can reach the payment method
    // page through ActionHandler like a tapped row. The handler keeps a copy of these values and
    // makes the row only when tapped.
    veltroui::ListRowItem::Params expired;
    expired.id = std::string(PAYMENT_METHOD_EXPIRED_ID);
    expired.title = method.nickname;
    expired.subTitle = getLocalizedString("PaymentMethod.Expired");
    expired.action = rizirara::Action::NAV;
    expired.actionURI = std::string(billing_rows::PAYMENT_METHOD_MANAGE);
    expired.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_12.identifier;
    expired.style = veltroui::ListRowStyle::style4;
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("Continue"), platform::AlertAction::Style::standard, [weakScreen, expired](platform::AlertAction&) {
            if (auto opener = weakScreen.lock()) ActionHandler::execute(veltroui::ListRowItem::make(expired), opener);
        }));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    screen->present(alert, true);
}

// The argument is unnamed because the alert is the same for either value.
void BillingLandingPresenter::showNoPaymentMethodAlert(bool) {
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(std::string(),
                                                     getLocalizedString("Billing.QuickPay.AutoPayAlert"));
    reportAutoPayPaymentMethodWarningAnalytics();
    std::weak_ptr<platform::ViewController> weakScreen = screen;
    std::weak_ptr<BillingLandingPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("Billing.QuickPay.Add"), platform::AlertAction::Style::standard,
        [weakScreen, weak](platform::AlertAction&) {
            // Not marked `addCardFromMakePayment`, which a summary of this
            // page's services asks for: that mark lets the person switch the
            // saving off, and the enrolment this alert leads to needs the
            // method stored. Opened as here, the form saves it.
            auto adding = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
                Utils::getStoryboardInitialViewController("AddPaymentMethod"));
            if (!adding) return;
            auto presenter = weak.lock();
            // Set before the push, so the form already knows whom to tell when a method is added.
            // If this presenter is gone the form still opens, without a delegate.
            if (auto addPresenter = adding->presenter(); addPresenter && presenter) addPresenter->setDelegate(presenter);
            auto opener = weakScreen.lock();
            if (auto stack = opener ? opener->navigationController() : nullptr) stack->pushViewController(adding, true);
        }));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    screen->present(alert, true);
}

void BillingLandingPresenter::selectedPayment(const std::string& id) { openAutopay(id); }

void BillingLandingPresenter::payment(const std::string& id) { openAutopay(id); }

// Opens the enrolment for a method that has already been chosen, and so without the tap guard and
// the check in canProceedPayment() that autoPayEnroll() goes through.
void BillingLandingPresenter::openAutopay(const std::string& id) {
    selectedPaymentId_ = id;
    auto enrolment = std::dynamic_pointer_cast<AutopayViewController>(Utils::getStoryboardInitialViewController("Autopay"));
    if (!enrolment) return;
    // Set before the push, so that the screen has the id before it appears.
    enrolment->setSelectedPaymentId(id);
    auto screen = viewController();
    if (auto stack = screen ? screen->navigationController() : nullptr) stack->pushViewController(enrolment, true);
}

// --- Analytics -------------------------------------------------------------------

void BillingLandingPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // Failures are tracked under the same page name as a successful load; the error passed along
    // is what tells the two apart.
    trackPage(billingLandingSubsection(), std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_BILLING_SUMMARY),
              {}, errorEntity);
}

void BillingLandingPresenter::reportBillingSummaryAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    AnalyticsDictionary data;
    auto model = billingPresenter_->billingViewModel();
    // An unknown state is reported as "false", the same as no automatic payment.
    const bool autoPay = model && model->hasAutoPayMethod == true;
    data[std::string(Keys::KEY_APP_AUTOPAY)] = std::string(autoPay ? "true" : "false");
    // The two texts are joined with nothing between them. If only the next due text exists, the
    // message is that text alone; if neither does, the message key is left out instead of being
    // sent empty.
    const std::string message =
        billingPresenter_->pastDueText().value_or("") + billingPresenter_->nextDueText().value_or("");
    if (!message.empty()) data[std::string(Keys::KEY_APP_MESSAGE)] = message;
    trackPage(billingLandingSubsection(), std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_BILLING_SUMMARY),
              data);
}

void BillingLandingPresenter::reportBillingCTAAnalytics() {
    if (!ctaBillingEntity_) return;
    // A call to action titled "Pay now" is tracked as "CTA:Pay now".
    trackAction(billingLandingSubsection(), "CTA:" + ctaBillingEntity_->itemTitle, billingLandingTabPageName());
}

void BillingLandingPresenter::reportServiceCreditAppliedClicked() {
    trackAction(billingLandingSubsection(),
                std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_SERVICE_CREDIT_APPLIED_CLICKED),
                billingLandingTabPageName());
}

void BillingLandingPresenter::reportFDPAnalytics() {
    trackPage(billingLandingSubsection(), std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_BILLING_FDP));
}

void BillingLandingPresenter::reportSetUpAutoPayAnalytics() {
    trackPage(billingLandingSubsection(), std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_AUTOPAY_SETUP));
}

void BillingLandingPresenter::reportAutoPayPaymentMethodWarningAnalytics() {
    AnalyticsDictionary data;
    // Uses the same key as the alert in showNoPaymentMethodAlert(), so the tracked message is the
    // text the person saw, in their language. Change both together.
    data[std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_MESSAGE)] =
        getLocalizedString("Billing.QuickPay.AutoPayAlert");
    trackPage(billingLandingSubsection(), std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_PAYMENT_WARNING),
              data);
}

} // namespace veltro
