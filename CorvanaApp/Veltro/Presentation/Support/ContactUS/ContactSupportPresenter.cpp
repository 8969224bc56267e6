/*
 * Runs the call-back request from load to answer. The line's number is fetched first, then the
 * reasons, and both go into a form of three sections; Call passes the marked row's code on to the
 * request, and the answer ends in an alert. The reason rows and the list of codes are built by the
 * same filter, so a row's index is also the index of its code. Callbacks hold the presenter weakly
 * and lock it again when they run, so an answer that arrives after the screen has gone does
 * nothing to it. The edited number is the one piece of form state kept here between callbacks.
 */
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Support/ContactUs/ContactUsInteractor.hpp"
#include "Rizirara/Domain/Support/ContactUs/CallbackReasonsEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"

namespace veltro {

namespace {

constexpr const char* kCallAction = "ContactSupport.call";
// The gateway's refusal of a second call back to the same number for a line.
constexpr const char* kAlreadyRequested = "CALLBACK_ALREADY_REQUESTED";

// One source for the page name, so the reports for a failed number, failed reasons and a refused
// request all land on the same page.
std::string contactPage() { return std::string(AnalyticsConstants::SupportConstants::PAGE_NAME_CONTACT_SUPPORT); }

// The codes of the reasons listed (those with both a code and a title), in their rows' order: the call back names
// its reason by code ("BILLING"), the same whatever language the rows are in.
std::vector<std::string> listedCodes(const rizirara::CallbackReasonsEntity* reasons) {
    // Example: with reasons A (id and label), B (id, no label) and C (both), the result is {A, C},
    // and row 1 on screen is C as well. The filter must stay the same as the one that makes the
    // rows in buildViewAndDisplay; loosening just one of them would send another reason's code.
    std::vector<std::string> codes;
    // A null entity gives an empty list, with which callTapped sends nothing.
    if (!reasons) return codes;
    for (const auto& reason : reasons->callbackReasons) {
        if (reason.id && reason.label) codes.push_back(*reason.id);
    }
    return codes;
}

} // namespace

// Delegates with the real interactor; the other constructor takes any implementation of the
// protocol, so the flow can run against a substitute.
ContactSupportPresenter::ContactSupportPresenter()
    : ContactSupportPresenter(std::make_shared<rizirara::ContactUsInteractor>()) {}

ContactSupportPresenter::ContactSupportPresenter(
    std::shared_ptr<rizirara::ContactUsInteractorProtocol> contactUsInteractor)
    : contactUsInteractor_(std::move(contactUsInteractor)) {}

// Null once the object behind the base's weak pointer has gone. Callers turn the result straight
// into a weak pointer for their callbacks rather than keeping it, so a pending request does not
// prolong the presenter's life.
std::shared_ptr<ContactSupportPresenter> ContactSupportPresenter::self() {
    return std::static_pointer_cast<ContactSupportPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or it is of another type, so every caller checks before using
// it.
std::shared_ptr<ContactSupportViewController> ContactSupportPresenter::contactSupportViewController() const {
    return std::dynamic_pointer_cast<ContactSupportViewController>(viewControllerObject());
}

std::string ContactSupportPresenter::customerCareNumber() const {
    auto screen = contactSupportViewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Without a screen or a navigation controller the stack is an empty vector, which the next
    // line tests before calling front().
    const auto stack = navigation ? navigation->viewControllers() : std::vector<std::shared_ptr<platform::ViewController>>{};
    // The landing screen is looked for only at the bottom of the stack. If another kind of screen
    // is the root, the cast gives null and the configured number is returned.
    auto root = stack.empty() ? nullptr : std::dynamic_pointer_cast<SupportLandingViewController>(stack.front());
    auto landing = root ? root->presenter() : nullptr;
    if (landing && landing->customerCareNumber()) return *landing->customerCareNumber();
    return CUSTOMER_CARE_NUMBER();
}

// A new block for each request; the number lookup, the reasons lookup and the submission each take
// one.
rizirara::ShowStatusBlock ContactSupportPresenter::statusBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// --- Loading -----------------------------------------------------------------

void ContactSupportPresenter::getSupportItems() {
    // The two requests run in sequence: the reasons are asked for only after the number has
    // arrived, since the form needs both. A failed number lookup therefore never reaches
    // getReasons and goes to numberFailed, while failed reasons are handled as an ordinary error.
    std::weak_ptr<ContactSupportPresenter> weak = self();
    auto interactor = contactUsInteractor_;
    contactUsInteractor_->getPTN(
        [weak, interactor](std::string number) {
            auto presenter = weak.lock();
            // With the presenter gone the chain stops here, and the reasons are not requested at
            // all.
            if (!presenter) return;
            interactor->getReasons(
                [weak, number](std::shared_ptr<rizirara::CallbackReasonsEntity> reasons) {
                    auto presenter = weak.lock();
                    if (!presenter) return;
                    // The form is built in the block given to indicateNotLoading, and the
                    // presenter is locked once more there because it may have gone between the
                    // answer and that block.
                    presenter->indicateNotLoading([weak, number, reasons] {
                        if (auto shown = weak.lock()) shown->buildViewAndDisplay(number, reasons);
                    });
                },
                [weak](std::shared_ptr<ErrorEntity> error) {
                    auto presenter = weak.lock();
                    if (!presenter) return;
                    presenter->indicateNotLoading([weak, error] {
                        auto shown = weak.lock();
                        if (!shown) return;
                        shown->handleError(error, shown->contactSupportViewController(), false);
                        shown->reportErrorAnalytics(contactPage(), error);
                    });
                },
                presenter->statusBlock());
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto presenter = weak.lock()) presenter->numberFailed(error);
        },
        statusBlock());
}

// The form cannot be shown without the line's number: the error is shown
// with the offer to call care; only a tap dials and leaves. A phone call is
// never started that the person did not ask for, and they learn why the form
// did not come.
void ContactSupportPresenter::numberFailed(const std::shared_ptr<ErrorEntity>& error) {
    // Reported and logged before the screen is looked up, so the failure is recorded even when no
    // screen is left to show the alert.
    reportErrorAnalytics(contactPage(), error);
    logError(error);
    std::weak_ptr<ContactSupportPresenter> weak = self();
    indicateNotLoading([weak, error] {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->contactSupportViewController() : nullptr;
        if (!screen) return;
        // The error's own text is used only if it is there and not empty; a null error, a missing
        // message or "" all fall back to the localized text.
        const std::string message =
            error && error->message && !error->message->empty() ? *error->message : getLocalizedString("ContactSupport.Number.Error");
        auto alert = veltroui::BaseAlertController::make(getLocalizedString("ContactSupport.Title"), message,
                                                         platform::AlertController::Style::alert);
        alert->addAction(platform::AlertAction::make(
            getLocalizedString("ContactSupport.Button.Call"), platform::AlertAction::Style::standard,
            [weak](platform::AlertAction&) {
                // The actions hold the presenter weakly: the screen owns the presenter and
                // presents the alert, so a strong capture could tie them into a cycle.
                auto presenter = weak.lock();
                if (!presenter) return;
                // Read before the pop, because customerCareNumber finds the landing page through
                // this screen's navigation controller. Once the screen has left the stack, that
                // path could be gone and the configured number would be used in place of the
                // landing page's.
                const std::string number = presenter->customerCareNumber();
                if (auto shown = presenter->contactSupportViewController()) shown->popToRootViewController(true);
                Utils::callNumber(number);
            }));
        alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                     [weak](platform::AlertAction&) {
                                                         // Cancel goes back one screen, unlike Call, which
                                                         // returns to the root before dialling.
                                                         auto presenter = weak.lock();
                                                         auto shown = presenter ? presenter->contactSupportViewController()
                                                                                : nullptr;
                                                         if (shown) shown->popVC(true);
                                                     }));
        screen->present(alert, true);
    });
}

void ContactSupportPresenter::buildViewAndDisplay(const std::string& phoneNumber,
                                                  const std::shared_ptr<rizirara::CallbackReasonsEntity>& reasons) {
    std::weak_ptr<ContactSupportPresenter> weak = self();
    ListRowTextFieldItem::Arguments field;
    field.id = "2";
    field.action = rizirara::Action::SELF;
    field.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_TEXT_FIELD_01.identifier;
    field.titleLabel = getLocalizedString("Report.Issue.Phone");
    // The field's own name for a screen reader, and its hint when emptied.
    field.placeholder = field.titleLabel;
    // The formatting is for display only; Call captures the unformatted phoneNumber, which is what
    // identifies the line in the request.
    field.textFieldText = formatAsPhone(phoneNumber);
    field.textFieldValidator = TextFieldValidationType::make(TextFieldValidationType::Kind::PhoneNumber);
    field.keyboardType = 4;
    // Keeps the text exactly as typed; the formatting is taken off at submission. Nothing sets the
    // value back to empty, so typing the original number again still counts as an edit.
    field.textFieldChanged = [weak](const std::string& text) {
        if (auto presenter = weak.lock()) presenter->callbackNumber_ = text;
    };

    std::vector<std::shared_ptr<veltroui::ListRowItem>> reasonRows;
    // Without reasons the section is still laid out, with its title and no rows.
    if (reasons) {
        for (const auto& reason : reasons->callbackReasons) {
            // The same test as in listedCodes; a reason skipped here must be skipped there too, or
            // the rows after it would point at the wrong codes.
            if (!reason.id || !reason.label) continue;
            reasonRows.push_back(veltroui::ListRowThreeTextItem::make(
                {.id = *reason.id,
                 .title = *reason.label,
                 .action = rizirara::Action::SELF,
                 .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                 .style = veltroui::ListRowStyle::style6}));
        }
    }
    // Taken from the same entity as the rows and copied into the Call block, along with the
    // number, so a tap uses the list that was on screen and does not depend on the arguments of
    // this method still existing.
    const auto codes = listedCodes(reasons.get());
    auto buttons = TwoButtonsDetailItem::make(
        {.id = "9",
         .action = rizirara::Action::SELF,
         .style = veltroui::ListRowStyle::style1,
         .leftButtonTitle = getLocalizedString("Cancel"),
         .rightButtonTitle = getLocalizedString("ContactSupport.Button.Call"),
         .leftBtnTapEventBlock =
             [weak] {
                 auto presenter = weak.lock();
                 if (auto screen = presenter ? presenter->contactSupportViewController() : nullptr) screen->popVC(true);
             },
         .rightBtnTapEventBlock =
             [weak, phoneNumber, codes] {
                 if (auto presenter = weak.lock()) presenter->callTapped(phoneNumber, codes);
             }});

    // The three sections are made visible: the list's data manager leaves out
    // a section marked not visible, and marked so this page would show none
    // of its rows, neither the number, nor a reason, nor Cancel and Call.
    std::vector<veltroui::ListRowSection> sections{
        {getLocalizedString("ContactSupport.PhoneSection.Title"), {ListRowTextFieldItem::make(std::move(field))}},
        {getLocalizedString("ContactSupport.IntentSection.Title"), std::move(reasonRows)},
        {"", {buttons}}};
    // The sections go up as number, reasons, buttons. With no screen attached they are simply
    // dropped.
    if (auto screen = contactSupportViewController()) screen->displayContactSupportItems(sections);
}

// Call sends the marked reason, once at a time; with no reason marked, or
// none listed, nothing is sent: the first reason would be a call back about
// something the person never chose.
void ContactSupportPresenter::callTapped(const std::string& phoneNumber, const std::vector<std::string>& codes) {
    auto screen = contactSupportViewController();
    // The marked row is read from the table manager at the moment of the tap; the presenter keeps
    // no copy of the selection.
    auto manager = screen ? screen->singleSelectManager() : nullptr;
    const auto row = manager ? manager->selectedRowInSection() : std::nullopt;
    // With two codes, rows 0 and 1 pass, while row 2, a negative row or no row ends the tap here.
    // The size is cast to int so that the comparison is signed, and the negative case is ruled out
    // before the index is cast to size_t.
    if (!row || *row < 0 || *row >= static_cast<int>(codes.size())) return;
    // Fixed at the tap as a copy, so marking another row afterwards does not change the request
    // being sent.
    const std::string intent = codes[static_cast<std::size_t>(*row)];
    std::weak_ptr<ContactSupportPresenter> weak = self();
    runGuardedTap(
        kCallAction,
        [weak, phoneNumber, intent](std::function<void()> done) {
            auto presenter = weak.lock();
            // The guard around the tap waits for done, so it has to be called even when there is
            // no presenter left to send anything.
            if (!presenter) return done();
            presenter->submitCallback(phoneNumber, intent, std::move(done));
        },
        manager ? std::static_pointer_cast<platform::Control>(manager->rightButton()) : nullptr);
}

void ContactSupportPresenter::submitCallback(const std::string& phoneNumber, const std::string& intent,
                                             std::function<void()> done) {
    std::optional<std::string> number;
    // An untouched field leaves number empty, and the request then carries just the line's own
    // number. Once edited, the typed text is passed without its formatting, next to phoneNumber
    // and not in place of it.
    if (callbackNumber_) number = unFormatPhoneNumber(*callbackNumber_);
    std::weak_ptr<ContactSupportPresenter> weak = self();
    contactUsInteractor_->submitCallback(
        phoneNumber, intent, number,
        [weak, done](bool) {
            // The alert needs the presenter but done does not: it runs outside the check, so the
            // guarded tap is released even if the screen was closed while waiting. It is tested
            // first because the header's default for it is an empty function.
            if (auto presenter = weak.lock()) presenter->displaySentAlert();
            if (done) done();
        },
        [weak, done](std::shared_ptr<ErrorEntity> error) {
            if (auto presenter = weak.lock()) {
                // Runs for every refusal, whichever alert follows; the analytics report after the
                // branch does too.
                presenter->logError(error);
                // Every refusal but one is the busy alert. A call back already
                // booked for this line is not "busy, try again": it says the
                // call is coming, so the person does not keep asking for a
                // second one the gateway will refuse each time.
                if (error && error->code == std::string(kAlreadyRequested)) {
                    // This branch does not pop the screen itself, whereas the busy alert closes it
                    // when its button is tapped.
                    presenter->indicateNotLoading([weak] {
                        if (auto shown = weak.lock()) {
                            shown->showMessageAlert(getLocalizedString("ContactSupport.AlreadyRequested.Message"), false);
                        }
                    });
                } else {
                    presenter->displayBusyAlert();
                }
                presenter->reportErrorAnalytics(contactPage(), error);
            }
            // As on success, outside the presenter check, so both answers release the tap.
            if (done) done();
        },
        statusBlock());
}

void ContactSupportPresenter::displaySentAlert() {
    std::weak_ptr<ContactSupportPresenter> weak = self();
    indicateNotLoading([weak] {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->contactSupportViewController() : nullptr;
        // With no screen the alert is skipped; the request has already been answered by then and
        // is not affected.
        if (!screen) return;
        auto alert = veltroui::BaseAlertController::make(getLocalizedString("ContactSupport.Sent.Title"),
                                                         getLocalizedString("ContactSupport.Sent.Message"),
                                                         platform::AlertController::Style::alert);
        alert->addAction(platform::AlertAction::make(
            getLocalizedString("OK"), platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
                // The pop is queued for a later turn of the main queue, after the tap handler has
                // returned. The presenter is locked inside the queued block, since it may be gone
                // by then.
                platform::DispatchQueue::main()->async([weak] {
                    auto presenter = weak.lock();
                    if (auto shown = presenter ? presenter->contactSupportViewController() : nullptr) shown->popVC(true);
                });
            }));
        screen->present(alert, true);
    });
}

// Reached for any refusal other than a call back already booked, including one with a null error.
// Its single button closes the form, so another try starts with a newly loaded one.
void ContactSupportPresenter::displayBusyAlert() {
    std::weak_ptr<ContactSupportPresenter> weak = self();
    indicateNotLoading([weak] {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->contactSupportViewController() : nullptr;
        if (!screen) return;
        auto alert = veltroui::BaseAlertController::make(getLocalizedString("ContactSupport.Busy.Title"),
                                                         getLocalizedString("Callback.Busy.Message"),
                                                         platform::AlertController::Style::alert);
        alert->addAction(platform::AlertAction::make(
            getLocalizedString("Done"), platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
                auto presenter = weak.lock();
                if (auto shown = presenter ? presenter->contactSupportViewController() : nullptr) shown->popVC(true);
            }));
        screen->present(alert, true);
    });
}

void ContactSupportPresenter::reportErrorAnalytics(const std::string& pageName,
                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The empty braces are the extra tracking values, of which there are none. The error is what
    // sets this report apart from the screen's own page view, which names the same page and passes
    // null there.
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT), pageName, {},
              errorEntity);
}

} // namespace veltro
