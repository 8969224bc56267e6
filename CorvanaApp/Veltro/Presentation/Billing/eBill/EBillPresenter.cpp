/*
 * Runs the paperless-billing screen from load to save. presentScene() starts three requests under
 * one dispatch group; their answers are stored in fields, and when the group empties buildScene()
 * turns those fields into a page, or a stored error ends the load. A tapped row opens a sub-screen
 * with this object as its delegate, and the choice that comes back overwrites the target or
 * language. saveBillInfo() sends both and shows the confirmation. Asynchronous closures hold the
 * presenter weakly, so a closed screen can go away while a request is running.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewModelBuilder.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "Rizirara/Domain/Ebill/EBillRequestEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {

namespace ebill_rows {
// These ids are tested in both selectedItem() and answers(); a row handled in one has to be known
// to the other too.
constexpr std::string_view EBILL_METHOD = "EBILL_METHOD";
constexpr std::string_view LANGUAGE = "LANGUAGE";
constexpr std::string_view CANCEL_EBILL = "CANCEL_EBILL";
} // namespace ebill_rows

// Load and save failures are reported under this one page name, whichever page is showing.
std::string ebillPageName() { return std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_ENROLL_EBILL); }

} // namespace

std::shared_ptr<EBillPresenter> EBillPresenter::self() {
    return std::static_pointer_cast<EBillPresenter>(appBaseWeak().lock());
}

std::shared_ptr<EBillViewController> EBillPresenter::viewController() const {
    return std::dynamic_pointer_cast<EBillViewController>(viewControllerObject());
}

// Clears only what a new load must supply again. The chosen target and language stay, and so do
// the primary number and the ASL flag until an answer replaces them.
void EBillPresenter::reset() {
    ebillEntity_.reset();
    errorEntity_.reset();
}

// An unset target and an empty string both count as no target.
bool EBillPresenter::hasTarget() const { return selectedValue_ && !selectedValue_->empty(); }

// --- Loading -------------------------------------------------------------------

void EBillPresenter::presentScene() {
    // Clearing comes before the requests start: an error left from an earlier load would otherwise
    // fail this one even when all its answers are good.
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    std::weak_ptr<EBillPresenter> weak = self();
    // Shows the indicator and runs the load; a cached answer never calls it.
    rizirara::ShowStatusBlock status = [weak](std::function<void()> work) {
        // The work is the request itself, so it has to run in either case. With the presenter gone
        // it runs without an indicator; dropping it would leave the group waiting for an answer
        // that never comes.
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
    // Each of the three calls enters the group before it returns, which is why notify() is set up
    // after them. On a group nobody has entered yet, notify() would fire at once and build a page
    // without data.
    callBillingSummary(group, pass, status);
    getEbill(group, pass, status);
    getSubscribers(group, pass, status);
    // The closure runs on the main queue, as it goes on to touch the screen.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            // Taking the indicator down can outlast this pass. If the screen has appeared again
            // meanwhile, the fields belong to the newer pass, and this one must not build from
            // them.
            if (!shown || !shown->isCurrentLoadPass(pass)) return;
            // One failed load out of three is enough to fail the pass. When several fail, the
            // error stored last is the one shown.
            if (shown->errorEntity_) {
                shown->failLoad(pass, shown->errorEntity_, true);
                return;
            }
            shown->buildScene();
            shown->loadSucceeded(pass);
        });
    });
}

void EBillPresenter::callBillingSummary(platform::DispatchGroup group, LoadPass pass,
                                        rizirara::ShowStatusBlock showStatusBlock) {
    // Entering comes before the request, so that an answer given at once cannot leave a group that
    // was not entered.
    group.enter();
    // The closure keeps its own copy of the group and is handed to both the success and the error
    // answer, since either one can end this load.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<EBillPresenter> weak = self();
    rizirara::BillingSummaryInteractorImpl().getBillingSummary(
        answerFor<std::shared_ptr<rizirara::FinancialStatus>>(
            pass,
            [weak](auto status) {
                auto presenter = weak.lock();
                // Without a status the flag keeps its earlier value.
                if (presenter && status) presenter->isASLCustomer_ = status->aslAccount;
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                // A failure here is stored for the group's end but not sent to analytics, unlike
                // the failures of the other two loads.
                if (auto presenter = weak.lock()) presenter->errorEntity_ = std::move(error);
            },
            leave),
        std::move(showStatusBlock));
}

void EBillPresenter::getEbill(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<EBillPresenter> weak = self();
    rizirara::EBillInteractorImpl().getEbill(
        answerFor<std::shared_ptr<rizirara::EBillEntity>>(
            pass,
            [weak](auto entity) {
                // A null answer is stored as it is; buildScene() then treats it as an internal
                // error.
                if (auto presenter = weak.lock()) presenter->ebillEntity_ = std::move(entity);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The error is copied here, not moved, because the report below still needs it.
                presenter->errorEntity_ = error;
                presenter->reportErrorAnalytics(ebillPageName(), error);
            },
            leave),
        std::move(showStatusBlock));
}

void EBillPresenter::getSubscribers(platform::DispatchGroup group, LoadPass pass,
                                    rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<EBillPresenter> weak = self();
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(
            pass,
            [weak](auto lines) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The last primary line of the list wins.
                for (const auto& line : lines) {
                    // A list without a primary line leaves the number from an earlier load in
                    // place.
                    if (line && line->primary == true) presenter->primaryMDN_ = line->mdn;
                }
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->errorEntity_ = error;
                presenter->reportErrorAnalytics(ebillPageName(), error);
            },
            leave),
        std::move(showStatusBlock));
}

// --- Page ------------------------------------------------------------------------

void EBillPresenter::buildScene() {
    // Reached when no load reported an error and yet there are no settings: the user sees an
    // internal error in place of an empty page.
    if (!ebillEntity_) {
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), viewController(), true);
        return;
    }
    // A default is worked out only while nothing is chosen, so a reload does not overwrite the
    // user's choice. The order is address on file, number on file, primary line: with no address,
    // a number on file wins over the primary line.
    if (!selectedValue_) {
        const auto& options = ebillEntity_->ebillOptions;
        if (options && options->emailId) {
            selectedValue_ = options->emailId;
        } else if (options && options->phoneNumber) {
            // Numbers are kept in formatAsPhone() form because the delivery-target screen compares
            // them with its rows in that form.
            selectedValue_ = formatAsPhone(*options->phoneNumber);
        } else if (primaryMDN_) {
            selectedValue_ = formatAsPhone(*primaryMDN_);
        }
    }
    // The same rule for the language: the bill's own is taken only until one has been chosen.
    if (!languageSelected_) languageSelected_ = ebillEntity_->billLanguage;
    auto screen = viewController();
    if (ebillEntity_->isEnrolledInEBill()) {
        if (!screen) return;
        screen->setTitle(getLocalizedString("Manage.eBill.Title"));
        // The management page only ever switches Save off here. With a target present the button
        // keeps its state, and a choice made on a sub-screen enables it through
        // enableRightButton().
        if (!hasTarget()) {
            if (auto manager = screen->tableViewManager()) manager->setRightButtonEnabled(false);
        }
        screen->displayActionListRow(EBillViewModelBuilder(self()).buildManageEBill(selectedValue_, languageSelected_));
        return;
    }
    if (!screen) return;
    screen->setTitle(getLocalizedString("EBill.Enroll.Title"));
    // Save starts enabled only when there is somewhere to send the bill.
    if (hasTarget()) {
        enableRightButton();
    } else if (auto manager = screen->tableViewManager()) {
        manager->setRightButtonEnabled(false);
    }
    screen->displayActionListRow(EBillViewModelBuilder(self()).build(selectedValue_, languageSelected_));
}

// --- Rows -----------------------------------------------------------------------------

template <typename Screen>
void EBillPresenter::open(const std::string& storyboard, const std::function<void(Screen&)>& prepare) {
    // Nothing is pushed when this presenter has no screen, or when the storyboard's first screen
    // is missing or not a Screen; the tap then has no effect.
    auto screen = viewController();
    if (!screen) return;
    auto next = std::dynamic_pointer_cast<Screen>(Utils::getStoryboardInitialViewController(storyboard));
    if (!next) return;
    // Preparation comes before the push, so that the new screen has its delegates and current
    // values by the time it appears. An empty function, as for the cancel screen, is skipped.
    if (prepare) prepare(*next);
    BaseActionHandler::pushViewController(next, screen);
}

void EBillPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    auto me = self();
    if (item->id == ebill_rows::EBILL_METHOD) {
        // The closure holds this presenter strongly, but open() calls it on the spot and it is
        // gone when open() returns. The options presenter keeps its two delegates weakly, so no
        // ownership cycle arises.
        open<EBillOptionsViewController>("EBillOptions", [me](EBillOptionsViewController& options) {
            auto optionsPresenter = options.presenter();
            if (optionsPresenter) optionsPresenter->setDelegate(me);
            // Handed over so that the list can mark the row of the target chosen so far.
            options.setCurrentEnrolledMethod(me->selectedValue_);
            if (optionsPresenter) optionsPresenter->setNewEmailDelegate(me);
        });
        return;
    }
    if (item->id == ebill_rows::LANGUAGE) {
        open<EBillLanguageViewController>("EBillLanguage", [me](EBillLanguageViewController& language) {
            if (me->languageSelected_ == rizirara::EBillEntity::Language::english) {
                language.setCurrentLanguage(me->languageSelected_);
            }
            language.setDelegate(me);
            language.setSpanishInvoiceDelegate(me);
        });
        return;
    }
    if (item->id == ebill_rows::CANCEL_EBILL) {
        open<CancelEBillViewController>("CancelEBill", {});
        return;
    }
    // Rows without an id of this page go to the general action handler, matching the last test in
    // answers().
    if (auto screen = viewController()) ActionHandler::execute(item, screen);
}

bool EBillPresenter::answers(const veltroui::ListRowItem& item) const {
    // Has to agree with selectedItem(): the three ids that open screens, or whatever the action
    // handler takes.
    return item.id == ebill_rows::EBILL_METHOD || item.id == ebill_rows::LANGUAGE ||
           item.id == ebill_rows::CANCEL_EBILL || ActionHandler::answers(item);
}

// --- Choices of the sub-screens ---------------------------------------------------------

void EBillPresenter::selectedEBillMethod(const std::optional<std::string>& value) {
    // The value replaces the old target even when it is unset. An unset value lets the next
    // buildScene() pick a default again, while an empty string counts as set and blocks the
    // default.
    selectedValue_ = value;
    enableRightButton();
}

void EBillPresenter::enteredEmail(const std::optional<std::string>& value) {
    // A newly typed address lands in the same field as a picked target, so whichever came last is
    // saved.
    selectedValue_ = value;
    enableRightButton();
}

void EBillPresenter::selectedLanguage() {
    // The choice is only stored here; it reaches the server with the next save.
    languageSelected_ = rizirara::EBillEntity::Language::english;
    enableRightButton();
}

void EBillPresenter::spanishLanguageSelected() {
    languageSelected_ = rizirara::EBillEntity::Language::spanish;
    enableRightButton();
}

void EBillPresenter::enableRightButton() {
    auto screen = viewController();
    // The table manager holds the button, so without a screen or a manager there is nothing to
    // switch.
    auto manager = screen ? screen->tableViewManager() : nullptr;
    if (!manager) return;
    // No target, nothing to save: Save stays as it is until one is chosen.
    if (!hasTarget()) return;
    manager->setRightButtonEnabled(true);
}

// --- Save ---------------------------------------------------------------------------------

void EBillPresenter::checkFreeAlertAndProceed() {
    // Settings are absent until a load has succeeded, and again while a reload runs; a tap in that
    // time does nothing.
    if (!ebillEntity_) return;
    // Delivery of any other type is saved at once; checkFree first needs the user's confirmation.
    if (ebillEntity_->billDeliveryType != rizirara::EBillEntity::BillDeliveryType::checkFree) {
        saveBillInfo();
        return;
    }
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(std::string(), getLocalizedString("EBill.Check.Free.Alert"),
                                                     platform::AlertController::Style::alert);
    // The alert owns its actions and they own their closures, so a strong pointer to the alert in
    // here would keep it alive for good.
    std::weak_ptr<platform::AlertController> weakAlert = alert;
    // Cancel in the device's language, as the alert's other words are.
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                 [weakAlert](platform::AlertAction&) {
                                                     if (auto shown = weakAlert.lock()) shown->dismiss(true);
                                                 }));
    // Held weakly, so that an open alert does not keep the presenter alive; confirming after it
    // has gone saves nothing.
    std::weak_ptr<EBillPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(getLocalizedString("Billing.QuickPay.Confirm"),
                                                 platform::AlertAction::Style::standard,
                                                 [weak](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) presenter->saveBillInfo();
                                                 }));
    screen->present(alert, true);
}

void EBillPresenter::saveBillInfo() {
    // Tested again although checkFreeAlertAndProceed() has done so: a reload may have cleared the
    // settings while the alert was open.
    if (!ebillEntity_) return;
    // Without a target the request would enrol an e-mail delivery with no address.
    if (!hasTarget()) return;
    // A copy, so that the request and the confirmation name the same target even if the choice
    // changes while the save is running.
    const std::string target = *selectedValue_;
    const std::string digits = unFormatPhoneNumber(target);
    // The target's form decides the kind of delivery. For example 555-010-0100 becomes 5550100100,
    // which is all digits, so the bill goes out as a text; a target that is not numeric is sent as
    // an e-mail address.
    isPhoneNumber_ = isNumeric(digits);
    const auto language = languageSelected_ ? std::optional<std::string>(std::string(rawValue(*languageSelected_)))
                                            : std::nullopt;
    // The two delivery flags are opposites, and just one of address and number is filled in to
    // match. The number is sent as bare digits, not in the dashed form shown on screen. An unset
    // language is sent as unset.
    auto request = std::make_shared<rizirara::EBillRequestEntity>(
        std::string(rawValue(ebillEntity_->billFormatType)), true, !isPhoneNumber_, isPhoneNumber_,
        isPhoneNumber_ ? std::nullopt : std::optional<std::string>(target),
        isPhoneNumber_ ? std::optional<std::string>(digits) : std::nullopt, std::nullopt, language);
    std::weak_ptr<EBillPresenter> weak = self();
    // Each way out of the save has to reach done(), which marks the tap as finished: directly when
    // something is missing or has failed, or through pushViewController() once the confirmation is
    // pushed. A new early return needs the call as well.
    runGuardedTap("saveBillInfo", [weak, request, target](std::function<void()> done) {
        auto presenter = weak.lock();
        if (!presenter) {
            done();
            return;
        }
        rizirara::EBillInteractorImpl().putEbill(
            request,
            [weak, target, done] {
                auto saved = weak.lock();
                if (!saved) {
                    done();
                    return;
                }
                // The confirmation is pushed from this callback so that the indicator is down
                // first. The presenter is looked up again inside, as it may have gone in between.
                saved->indicateNotLoading([weak, target, done] {
                    auto shown = weak.lock();
                    auto screen = shown ? shown->viewController() : nullptr;
                    if (!screen) {
                        done();
                        return;
                    }
                    auto confirmation = std::dynamic_pointer_cast<ConfirmationEBillViewController>(
                        Utils::getStoryboardInitialViewController("ConfirmationEBill"));
                    if (!confirmation) {
                        done();
                        return;
                    }
                    // The confirmation shows the target as the user saw it, dashes included; the
                    // false below marks this as a save, not a cancellation.
                    confirmation->setSelectedEBillMethod(target);
                    confirmation->setIsCancelConfirmation(false);
                    BaseActionHandler::pushViewController(confirmation, screen, done);
                });
            },
            [weak, done](std::shared_ptr<ErrorEntity> error) {
                auto failed = weak.lock();
                if (!failed) {
                    done();
                    return;
                }
                failed->indicateNotLoading([weak, error, done] {
                    // The last argument is false here and true for load failures, after which the
                    // screen closes.
                    if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
                    done();
                });
                // Reported outside the closure above, so the report does not depend on the
                // presenter still being there when the indicator has gone.
                failed->reportErrorAnalytics(ebillPageName(), error);
            },
            [weak](std::function<void()> work) {
                if (auto blocking = weak.lock()) {
                    // The true blocks the screen during the save, where the loads pass false. As
                    // with them, the work runs even when the presenter has gone.
                    blocking->indicateLoading({}, true, nullptr, std::move(work));
                } else if (work) {
                    work();
                }
            });
    });
}

void EBillPresenter::reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

} // namespace veltro
