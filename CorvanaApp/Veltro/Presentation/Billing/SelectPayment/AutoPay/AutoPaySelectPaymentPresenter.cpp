/*
 * Builds the rows of the automatic-payment list and runs the cancellation that starts from one of
 * them. Ordering the methods records which one pays automatically, and that record later decides
 * whether the cancel row appears and which method the cancellation updates. A tap on the cancel
 * row starts two loads in one dispatch group; their answers land in members, and when both are in,
 * the warning is chosen from those members. The tap stays open through the warning and the update
 * call, so each way out has to end it through the stored callback.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdatePaymentMethodForAutoPayEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractor.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"

namespace veltro {

namespace {

// The key under which the cancel tap is guarded.
constexpr const char* kAutoPayCancelTap = "AutoPaySelectPayment.Cancel";

// Builds a text-only row. Only a SELF row is given an action URI, which is present but empty.
std::shared_ptr<veltroui::ListRowItem> autoPayPlainRow(const std::string& id, const std::string& text,
                                                       ornamentable::FontStyle style, rizirara::Action action,
                                                       veltroui::ListRowStyle rowStyle) {
    veltroui::ListRowItem::Params row;
    row.id = id;
    row.action = action;
    if (action == rizirara::Action::SELF) row.actionURI = std::string();
    row.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    row.style = rowStyle;
    row.attributedTitle = StyledText::getAttributedText(text, style);
    return veltroui::ListRowItem::make(std::move(row));
}

} // namespace

// The base keeps a weak pointer to this same object, which is why a static cast is enough. The
// result is null once no owner is left; callers here store it as a weak pointer, so a pending
// answer does not keep the presenter alive.
std::shared_ptr<AutoPaySelectPaymentPresenter> AutoPaySelectPaymentPresenter::autoPaySelf() {
    return std::static_pointer_cast<AutoPaySelectPaymentPresenter>(appBaseWeak().lock());
}

// With blockUI false for the two loads before the warning, and true for the update that switches
// automatic payment off.
rizirara::ShowStatusBlock AutoPaySelectPaymentPresenter::statusBlock(bool blockUI) {
    return PaymentFormLoads::loadingBlock(appBaseWeak(), blockUI);
}

// --- Rows --------------------------------------------------------------------------

SelectPaymentPresenter::MethodList AutoPaySelectPaymentPresenter::getOrderedPaymentMethods(MethodList methods) {
    // The first method flagged as automatic wins; null entries are skipped and an unanswered flag
    // counts as no. With flags none, true, true the second method is taken.
    std::shared_ptr<rizirara::PaymentMethodEntity> enrolled;
    for (const auto& method : methods) {
        if (method && method->isAutopay.value_or(false)) {
            enrolled = method;
            break;
        }
    }
    // Without an enrolled method the list keeps the order it came in.
    if (!enrolled) return methods;
    // This must run before populatePaymentMethods(): the cancel row is added only in the manage
    // state, and cancelAutoPay() later works on the method kept here.
    currentAutoPayMethod_ = enrolled;
    autoPayState_ = AutoPayState::manage;
    // A choice made earlier is kept; the enrolled method is only the default.
    if (!selectedId()) setSelectedId(enrolled->id);
    return CollectionHelpers::sort(methods);
}

void AutoPaySelectPaymentPresenter::populatePaymentMethods(const MethodList& methods) {
    // Only the first primary method is looked at, and only its expiry changes the description;
    // another expired method in the list leaves the text as it is.
    std::shared_ptr<rizirara::PaymentMethodEntity> primary;
    for (const auto& method : methods) {
        if (method && method->isPrimary.value_or(false)) {
            primary = method;
            break;
        }
    }
    std::string description = "PaymentMethod.autopay.Description";
    if (primary && primary->isExpired()) {
        // Sent whenever the rows are built with an expired primary method, so building them again
        // reports the page again.
        reportPrimaryAutopayAlertAnalytics();
        description = "PaymentMethod.Expired.Description";
    }
    // The order of the pushes below is the order on screen: description, each method with a
    // divider, the cancel row if there is one, then the add row. Two methods while enrolled give 1
    // + 4 + 2 + 2 = 9 rows.
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{
        autoPayPlainRow(DESCRIPTION_ID, getLocalizedString(description), ornamentable::FontStyle::Body1,
                        rizirara::Action::NONE, veltroui::ListRowStyle::style1)};
    for (const auto& method : methods) {
        // A null entry loses its divider too, so no two dividers end up side by side.
        if (!method) continue;
        rows.push_back(getPaymentListRowItem(*method));
        rows.push_back(veltroui::ListRowDividerItem::create());
    }
    for (auto& row : populateCustomItems(methods)) rows.push_back(std::move(row));
    rows.push_back(autoPayPlainRow(ADD_PAYMENT_METHOD_ID, getLocalizedString("ManagePayment.AddPayment.Title"),
                                   ornamentable::FontStyle::CellTitle, rizirara::Action::SELF,
                                   veltroui::ListRowStyle::style6));
    rows.push_back(veltroui::ListRowDividerItem::create());
    showRows(std::move(rows));
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> AutoPaySelectPaymentPresenter::populateCustomItems(
    const std::optional<MethodList>&) {
    // An empty result adds nothing, so the add row then follows the methods directly.
    if (autoPayState_ != AutoPayState::manage) return {};
    return {autoPayPlainRow(CANCEL_AUTOPAY_ID, getLocalizedString("Billing.AutoPay.CancelAutoPay"),
                            ornamentable::FontStyle::CellTitle, rizirara::Action::SELF, veltroui::ListRowStyle::style6),
            veltroui::ListRowDividerItem::create()};
}

// --- Taps ----------------------------------------------------------------------------

void AutoPaySelectPaymentPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // The description row at the top is text: a tap on it chooses no method,
    // so it neither reports an update of the method nor changes the choice.
    if (!item || !answers(*item)) return;
    // The two fixed ids are tested first; what is left is a method row, whose choice the base
    // class handles.
    if (item->id == CANCEL_AUTOPAY_ID) {
        // Reported on the tap, before anything is loaded, so an attempt that fails or is declined
        // at the warning counts as well.
        reportCancelAutopayAnalytics();
        prepareCancelAutopay();
    } else if (item->id == ADD_PAYMENT_METHOD_ID) {
        launchAddPaymentMethod();
    } else {
        reportUpdateMethodAutopayAnalytics();
        SelectPaymentPresenter::selectedItem(item);
    }
}

// selectedItem() drops a row that is refused here, so a new tappable row has to be added to this
// test as well as to the branches there.
bool AutoPaySelectPaymentPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == CANCEL_AUTOPAY_ID || item.id == ADD_PAYMENT_METHOD_ID || SelectPaymentPresenter::answers(item);
}

void AutoPaySelectPaymentPresenter::launchAddPaymentMethod() {
    auto adding = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentMethod"));
    // Null when the storyboard's first screen is of another type; the list then stays as it is.
    if (!adding) return;
    // The flag and the delegate are both set before the push, so the add screen has them by the
    // time it is shown.
    adding->addCardFromAutoPay = true;
    // A new method goes to the automatic-payment page, not to this list.
    if (auto addPresenter = adding->presenter()) addPresenter->setDelegate(addPaymentDelegate());
    auto screen = selectPaymentViewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    // The add screen goes on top first and the list is then taken out from beneath it, so going
    // back from the add screen does not return to the list.
    navigation->pushViewController(adding, true);
    Utils::removeControllerFromStack(screen, false);
}

// --- Cancelling automatic payment -------------------------------------------------------

void AutoPaySelectPaymentPresenter::prepareCancelAutopay() {
    // The closures below hold only this weak pointer and lock it again at each step, because the
    // screen can go away while the loads or the loading indicator are still running.
    std::weak_ptr<AutoPaySelectPaymentPresenter> weak = autoPaySelf();
    // One cancellation at a time: a second tap on the row waits for the first to end.
    runGuardedTap(kAutoPayCancelTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        // The guard is released even when the presenter is gone; the same holds for the early
        // returns further down.
        if (!presenter) return done();
        // Each attempt is judged by its own answers: an error kept from an
        // earlier attempt would end this one though both calls succeed.
        presenter->callBillingSummaryError_.reset();
        presenter->getAutoPaymentDiscountError_.reset();
        // The pass marks this attempt's answers, so that they can be told apart from those of a
        // later load.
        const LoadPass pass = presenter->beginLoadPass();
        platform::DispatchGroup group;
        presenter->callBillingSummary(group, pass, presenter->statusBlock(false));
        presenter->getAutoPaymentDiscount(group, pass, presenter->statusBlock(false));
        // Runs on the main queue after both calls have left the group, whichever of them answers
        // first and whether they succeed or fail.
        group.notify(platform::DispatchQueue::main(), [weak, pass, done] {
            auto shown = weak.lock();
            if (!shown) return done();
            shown->indicateNotLoading([weak, pass, done] {
                auto current = weak.lock();
                // Another load has begun since: this attempt ends its tap and shows neither an
                // error nor a warning.
                if (!current || !current->isCurrentLoadPass(pass)) return done();
                // One failed call is enough to stop the cancellation. If both fail, the bill
                // summary's error is the one shown.
                auto error = current->callBillingSummaryError_ ? current->callBillingSummaryError_
                                                               : current->getAutoPaymentDiscountError_;
                if (error) {
                    // The tap ends before the error is shown, so the cancel row can be tapped
                    // again afterwards.
                    done();
                    current->failLoad(pass, error, true);
                    return;
                }
                current->loadSucceeded(pass);
                // The tap ends once the warning is answered.
                current->cancelAutoPayDone_ = done;
                current->doubleCheckCancelAutoPay();
            });
        });
    });
}

void AutoPaySelectPaymentPresenter::callBillingSummary(platform::DispatchGroup group, LoadPass pass,
                                                       rizirara::ShowStatusBlock status) {
    // Entered before the request starts; otherwise the group could be empty and notify the caller
    // before this answer has arrived.
    group.enter();
    // The same closure goes to the success and the failure handler, since one leave must match the
    // enter above. A missing leave would keep the warning from ever appearing and the tap from
    // ending.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<AutoPaySelectPaymentPresenter> weak = autoPaySelf();
    rizirara::BillingSummaryInteractorImpl().getBillingSummary(
        answerFor<std::shared_ptr<rizirara::FinancialStatus>>(
            pass,
            [weak](std::shared_ptr<rizirara::FinancialStatus> summary) {
                // A missing summary counts as no ASL account and is not treated as an error.
                if (auto presenter = weak.lock()) presenter->isASLCustomer_ = summary && summary->aslAccount;
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) {
                    // prepareCancelAutopay() sees a failure only as a non-null error, so a failure
                    // that comes without one is given the internal error; left null, it would pass
                    // for success.
                    presenter->callBillingSummaryError_ =
                        error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                }
            },
            leave),
        std::move(status));
}

void AutoPaySelectPaymentPresenter::getAutoPaymentDiscount(platform::DispatchGroup group, LoadPass pass,
                                                           rizirara::ShowStatusBlock status) {
    // Joins the same group as callBillingSummary() under the same rule: enter before the request,
    // one leave for whichever answer comes.
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<AutoPaySelectPaymentPresenter> weak = autoPaySelf();
    paymentMethodInteractor()->getAutoPaymentDiscount(
        answerFor<bool, float, float>(
            pass,
            [weak](bool existing, float available, float current) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // Of these three values the warning uses only the current discount; the other two
                // are kept for the accessors.
                presenter->isMacsDiscountAvailable_ = existing;
                presenter->availableDiscount_ = available;
                presenter->currentDiscount_ = current;
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) {
                    // As in callBillingSummary(), a failure must leave a non-null error behind to
                    // be noticed.
                    presenter->getAutoPaymentDiscountError_ =
                        error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                }
            },
            leave),
        std::move(status));
}

// Picks one of four texts from the ASL flag and the current discount, so both loads must have
// answered before it is called.
std::string AutoPaySelectPaymentPresenter::setCancelAutopayAlertMessage() const {
    // A discount that is not a number, zero or below counts as none.
    const bool hasDiscount = currentDiscount_ > 0;
    // Two decimals: a discount of 5 is written as 5.00.
    const std::string amount = StringFormatting::format("%.2f", {static_cast<double>(currentDiscount_)});
    // A closure, so the configuration is read only for the two texts that contain this value.
    const auto aslValue = [] { return ConfigManager().getStringValueForKey(WebURLKeys::ASLValue); };
    // The combined case has to come first, since each later test checks just one of the two
    // conditions. An ASL account with a discount of 5 gets this text with 5.00 and the ASL value;
    // with a discount of 0 it falls to the next one.
    if (isASLCustomer_ && hasDiscount) {
        return StringFormatting::format(getLocalizedString("AutoPay.ASL.Only.Current.Discount.Warning.Message"),
                                        {amount, aslValue()});
    }
    if (isASLCustomer_) {
        return StringFormatting::format(getLocalizedString("AutoPay.ASL.Only.Discount.Warning.Message"), {aslValue()});
    }
    if (hasDiscount) {
        return StringFormatting::format(getLocalizedString("AutoPay.Discount.Warning.Message"), {amount});
    }
    return getLocalizedString("AutoPay.Warning.Message");
}

// Entered with the tap still open. Both buttons, and the case of no screen, lead to
// finishCancelTap(), directly or through cancelAutoPay(); a further button would have to do the
// same, or the cancel row would stay blocked.
void AutoPaySelectPaymentPresenter::doubleCheckCancelAutoPay() {
    auto screen = selectPaymentViewController();
    if (!screen) {
        finishCancelTap();
        return;
    }
    auto alert = veltroui::BaseAlertController::make(std::string(), setCancelAutopayAlertMessage(),
                                                     platform::AlertController::Style::alert);
    std::weak_ptr<AutoPaySelectPaymentPresenter> weak = autoPaySelf();
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                 [weak](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) presenter->finishCancelTap();
                                                 }));
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard,
                                                 [weak](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) presenter->cancelAutoPay();
                                                 }));
    screen->present(alert, true);
}

// The callback is taken out and the member cleared before the call, so a cancellation started from
// inside it can store its own callback without losing it. A second call finds nothing and does
// nothing.
void AutoPaySelectPaymentPresenter::finishCancelTap() {
    auto done = std::move(cancelAutoPayDone_);
    cancelAutoPayDone_ = nullptr;
    if (done) done();
}

// The last step, reached only from the OK button. Without a known method, or one whose type is
// missing, no request can be built, so the tap just ends and the list stays.
void AutoPaySelectPaymentPresenter::cancelAutoPay() {
    auto method = currentAutoPayMethod_;
    if (!method || !method->type) {
        finishCancelTap();
        return;
    }
    // The false is what switches automatic payment off; the type and card ownership are passed
    // along from the method itself.
    auto body = std::make_shared<rizirara::UpdatePaymentMethodForAutoPayEntity>(
        *method->type, false, rizirara::CardAOOwnedConversion::convertToBool(method->isCardAOOwned));
    std::weak_ptr<AutoPaySelectPaymentPresenter> weak = autoPaySelf();
    paymentMethodInteractor()->updatePaymentMethod(
        method->id, body,
        [weak] {
            auto presenter = weak.lock();
            if (!presenter) return;
            // The list is closed only after the loading indicator has gone.
            presenter->indicateNotLoading([weak] {
                auto shown = weak.lock();
                if (!shown) return;
                // The tap is ended before the screen is popped, while the presenter is still held
                // by the local pointer.
                shown->finishCancelTap();
                if (auto screen = shown->selectPaymentViewController()) screen->popVC(true);
            });
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Replaced when null so that the message and the analytics below both have an error to
            // work with.
            const auto failure = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            presenter->indicateNotLoading([weak, failure] {
                auto shown = weak.lock();
                if (!shown) return;
                shown->finishCancelTap();
                shown->handleError(failure, shown->selectPaymentViewController(), false);
            });
            // Reported right away, outside the closure above, so it does not depend on the loading
            // indicator ending.
            presenter->reportErrorAnalytics(std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_AUTOPAY_CANCEL),
                                            failure);
        },
        statusBlock(true));
}

// --- Analytics ---------------------------------------------------------------------

void AutoPaySelectPaymentPresenter::reportErrorAnalytics(const std::string& pageName,
                                                         const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The empty braces fill the argument between the page name and the error, which this page has
    // no use for.
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

void AutoPaySelectPaymentPresenter::reportCancelAutopayAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_AUTOPAY_CANCEL));
}

void AutoPaySelectPaymentPresenter::reportUpdateMethodAutopayAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_AUTOPAY_UPDATE_METHOD));
}

void AutoPaySelectPaymentPresenter::reportCancelAutopayAlertAnalytics() { reportCancelAutopayAnalytics(); }

void AutoPaySelectPaymentPresenter::reportPrimaryAutopayAlertAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_PRIMARY_EXPIRED));
}

} // namespace veltro
