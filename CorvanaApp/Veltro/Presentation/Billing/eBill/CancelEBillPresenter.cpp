/*
 * Drives the page that returns an account from paperless to paper billing. Each load runs two
 * requests side by side under one load pass and one dispatch group, and the page is built or the
 * error shown once both have answered. A tap on a format row changes the stored pick and rebuilds
 * the whole page from the presenter's state. Save runs through a guarded tap whose `done` callback
 * is handed from the warning to the request to the push of the confirmation screen. Callbacks hold
 * the presenter weakly, so a path that finds it gone still has to run `done`.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreens.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "Rizirara/Domain/Ebill/EBillRequestEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

// Names the guarded tap for Save in runGuardedTap().
constexpr const char* kCancelEBillSave = "CancelEBill.save";

// The page name under which both a failed settings load and a failed save are reported.
std::string cancelEBillPage() { return std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_MANAGE_EBILL); }

} // namespace

// Null when no screen is attached or it is of another type, so each caller checks the result
// before using it.
std::shared_ptr<CancelEBillViewController> CancelEBillPresenter::viewController() const {
    return std::dynamic_pointer_cast<CancelEBillViewController>(viewControllerObject());
}

// Drops the results of the previous load so an old error cannot fail the new one. The picked
// format is not touched: a user who chose the detailed statement still sees it chosen after the
// page loads again.
void CancelEBillPresenter::reset() {
    errorEntity_.reset();
    ebillEntity_.reset();
}

// The order matters: the pass is opened and the old results cleared before either request starts,
// and both requests enter the group before notify() is set, so the closing block cannot run
// between them.
void CancelEBillPresenter::presentScene() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    std::weak_ptr<CancelEBillPresenter> weak = std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock());
    auto status = EBillScreens::statusBlock(weak);
    callBillingSummary(group, pass, status);
    getEbill(group, pass, status);
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The page is built only after the loading indicator is gone. The presenter is locked
        // again there because it may have been released in the meantime.
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->pageLoaded(pass);
        });
    });
}

// Runs once for each load pass, after both answers. A pass that a later presentScene() has
// replaced stops here, so it neither shows its error nor draws the page. One stored error is
// enough to fail the page, even if the other request succeeded.
void CancelEBillPresenter::pageLoaded(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    loadSucceeded(pass);
    buildScene();
}

void CancelEBillPresenter::callBillingSummary(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request is sent, so that even an immediate answer finds a matching
    // enter() for its leave().
    group.enter();
    std::weak_ptr<CancelEBillPresenter> weak = std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock());
    rizirara::BillingSummaryInteractorImpl().getBillingSummary(
        answerFor<std::shared_ptr<rizirara::FinancialStatus>>(
            pass,
            [weak](std::shared_ptr<rizirara::FinancialStatus> status) {
                auto presenter = weak.lock();
                // A missing status leaves the flag as it was. The flag decides later whether Save
                // warns first or sends at once.
                if (presenter && status) presenter->isASLCustomer_ = status->aslAccount;
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                // Both loads write this one field, so if both fail the later answer is the one
                // shown. Unlike in getEbill(), the failure is stored here without an analytics
                // report.
                if (auto presenter = weak.lock()) presenter->errorEntity_ = error;
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

void CancelEBillPresenter::getEbill(platform::DispatchGroup group, LoadPass pass,
                                    rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CancelEBillPresenter> weak = std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock());
    rizirara::EBillInteractorImpl().getEbill(
        answerFor<std::shared_ptr<rizirara::EBillEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::EBillEntity> settings) {
                // These settings supply both the price line of the page and the format, language
                // and contact values of the cancellation request. Without them
                // cancellationRequest() gives null.
                if (auto presenter = weak.lock()) presenter->ebillEntity_ = std::move(settings);
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // Stored for pageLoaded(), which shows it after both requests have answered; the
                // analytics report goes out right away. The leave() stands in its own callback, so
                // it does not depend on the presenter still being alive.
                presenter->errorEntity_ = error;
                presenter->reportErrorAnalytics(cancelEBillPage(), error);
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

// Redraws the full list from the current fields. It is used after a load and after each tap on a
// format row, and does nothing without a screen.
void CancelEBillPresenter::buildScene() {
    auto screen = viewController();
    if (!screen) return;
    screen->displayActionListRow(
        CancelEBillViewBuilder().build(std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock())));
}

// Rows other than the two formats are ignored. For example, a tap on kDetailedRow sets the pick to
// true, and the rebuild then gives that row the chosen style and shows the detailed statement's
// price.
void CancelEBillPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !answers(*item)) return;
    if (item->id == kPaperRow) isDetailedBill_ = false;
    if (item->id == kDetailedRow) isDetailedBill_ = true;
    buildScene();
}

bool CancelEBillPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == kPaperRow || item.id == kDetailedRow;
}

void CancelEBillPresenter::saveClicked() {
    auto screen = viewController();
    // Without a screen or manager the guarded tap gets a null control instead of the Save button.
    auto manager = screen ? screen->singleSelectManager() : nullptr;
    std::weak_ptr<CancelEBillPresenter> weak = std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock());
    // One save at a time: Save stays disabled until the request (or the warning) has answered.
    runGuardedTap(
        kCancelEBillSave,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            if (presenter->isASLCustomer_) {
                presenter->doubleCheckCancelEBill(std::move(done));
            } else {
                presenter->cancelEBill(std::move(done));
            }
        },
        manager ? std::static_pointer_cast<platform::Control>(manager->rightButton()) : nullptr);
}

// Exactly one path ends the tap: no screen ends it at once, Cancel ends it and leaves the page,
// and Continue passes `done` on to cancelEBill(). A path that dropped `done` would leave Save
// blocked.
void CancelEBillPresenter::doubleCheckCancelEBill(std::function<void()> done) {
    auto screen = viewController();
    if (!screen) {
        if (done) done();
        return;
    }
    // The amount in the warning comes from the configuration and is put into the localized text.
    const auto message = StringFormatting::format(getLocalizedString("AutoPay.EBill.Discount.Warning.Message"),
                                                  {ConfigManager().getStringValueForKey(WebURLKeys::ASLValue)});
    auto alert = veltroui::BaseAlertController::make(std::string(), message, platform::AlertController::Style::alert);
    std::weak_ptr<CancelEBillPresenter> weak = std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock());
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                 [weak, done](platform::AlertAction&) {
                                                     // The tap is ended before the presenter is looked
                                                     // up, so it ends even when presenter or screen is
                                                     // gone.
                                                     if (done) done();
                                                     auto presenter = weak.lock();
                                                     auto shown = presenter ? presenter->viewController() : nullptr;
                                                     if (shown) shown->popVC(true);
                                                 }));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Continue"), platform::AlertAction::Style::standard,
                                                 [weak, done](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) {
                                                         // From here cancelEBill() owns the duty to call
                                                         // `done`; it is called directly below only when
                                                         // there is no presenter to take it.
                                                         presenter->cancelEBill(done);
                                                     } else if (done) {
                                                         done();
                                                     }
                                                 }));
    screen->present(alert, true);
}

// The bill format and language are sent back as loaded, and only the paper choice comes from this
// page. With no tap the detailed flag is false; after a tap on the detailed row it is true, and a
// later tap on the paper row makes it false again. E-mail and phone stay empty when the settings
// carry no options.
std::shared_ptr<rizirara::EBillRequestEntity> CancelEBillPresenter::cancellationRequest() const {
    if (!ebillEntity_) return nullptr;
    const auto& options = ebillEntity_->ebillOptions;
    return std::make_shared<rizirara::EBillRequestEntity>(
        std::string(veltro::rawValue(ebillEntity_->billFormatType)), false, false, false,
        options ? options->emailId : std::nullopt, options ? options->phoneNumber : std::nullopt,
        // The format shown as chosen: the plain paper statement until the user taps the other.
        isDetailedBill_.value_or(false),
        std::string(veltro::rawValue(ebillEntity_->billLanguage)));
}

// Sends the request and ends in one of two ways: success pushes the confirmation screen, failure
// shows the error on this one. `done` may be empty, so it is tested before each direct call.
void CancelEBillPresenter::cancelEBill(std::function<void()> done) {
    // Nothing is sent without loaded settings.
    auto request = cancellationRequest();
    if (!request) {
        if (done) done();
        return;
    }
    std::weak_ptr<CancelEBillPresenter> weak = std::static_pointer_cast<CancelEBillPresenter>(appBaseWeak().lock());
    rizirara::EBillInteractorImpl().putEbill(
        request,
        [weak, done] {
            auto presenter = weak.lock();
            if (!presenter) {
                if (done) done();
                return;
            }
            presenter->indicateNotLoading([weak, done] {
                auto shown = weak.lock();
                auto screen = shown ? shown->viewController() : nullptr;
                auto confirmation = screen ? std::dynamic_pointer_cast<ConfirmationEBillViewController>(
                                                 Utils::getStoryboardInitialViewController("ConfirmationEBill"))
                                           : nullptr;
                // The confirmation can be missing because the screen is gone or the storyboard
                // gave another type. The change has already been accepted by then, so only the tap
                // is ended.
                if (!confirmation) {
                    if (done) done();
                    return;
                }
                // Must be set before the push: the confirmation screen builds its page once, in
                // viewDidLoad(), and without the flag it would show the enrolment text. `done`
                // goes along with the push.
                confirmation->setIsCancelConfirmation(true);
                BaseActionHandler::pushViewController(confirmation, screen, done);
            });
        },
        [weak, done](std::shared_ptr<ErrorEntity> error) {
            auto presenter = weak.lock();
            if (!presenter) {
                if (done) done();
                return;
            }
            presenter->indicateNotLoading([weak, error, done] {
                // The error is shown once the loading indicator is gone, and only then is Save
                // released. The analytics report below does not wait for that.
                if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
                if (done) done();
            });
            presenter->reportErrorAnalytics(cancelEBillPage(), error);
        },
        // The window is held while the change is sent: a tap on the format
        // rows meanwhile would show a choice other than the one sent.
        EBillScreens::statusBlock(weak, true));
}

void CancelEBillPresenter::reportErrorAnalytics(const std::string& pageName,
                                                const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

} // namespace veltro
