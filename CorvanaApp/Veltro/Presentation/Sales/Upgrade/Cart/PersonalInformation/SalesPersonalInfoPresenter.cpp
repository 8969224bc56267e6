/*
 * Runs the checkout's personal-information screen, from loading through editing to saving. A load
 * pass fetches the personal record, the texts and the cart status side by side, and the form is
 * built once all three have answered; the record and the texts are required, the status is not.
 * Field events then keep the Continue button in step with the fields' validity, and the address
 * form reports back through savedAddress(). Continue compares the form with the record held, sends
 * it if needed, and moves on in the flow. The held record is replaced only after a successful
 * save, so a failed one can be tried again.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

constexpr const char* kPersonalInfoContinueTap = "SalesPersonalInfo.Continue";

ErrorPtr internalError() { return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL); }

// Compares identity, not content: two fields with the same text are still different, and a field
// that has not been set matches nothing.
bool isSameField(const std::shared_ptr<ValidatingField>& field, const platform::TextField& textField) {
    return field && field.get() == &textField;
}

// The placeholder doubles as the row's name in analytics; a missing row or field gives an empty
// name.
std::string placeholderOf(const std::shared_ptr<ListRowText01TableViewCell>& row) {
    auto field = row ? row->textboxEntry() : nullptr;
    return field ? field->placeholder() : std::string();
}

} // namespace

SalesPersonalInfoPresenter::SalesPersonalInfoPresenter()
    : upgradePersonalInfoInteractor_(std::make_shared<rizirara::SalesPersonalInfoInteractorImpl>()) {}

std::shared_ptr<SalesPersonalInfoPresenter> SalesPersonalInfoPresenter::self() {
    // The cast is unchecked and relies on the base's weak pointer naming this very object. The
    // result is null once no shared owner is left.
    return std::static_pointer_cast<SalesPersonalInfoPresenter>(appBaseWeak().lock());
}

std::shared_ptr<SalesPersonalInfoViewController> SalesPersonalInfoPresenter::viewController() const {
    return std::dynamic_pointer_cast<SalesPersonalInfoViewController>(viewControllerObject());
}

std::shared_ptr<SalesPersonalInfoViewManager> SalesPersonalInfoPresenter::viewManager() {
    // Made on first use and then kept, so that savedAddress() and the field events reach the same
    // rows that buildUI() laid out.
    if (!viewManager_) viewManager_ = std::make_shared<SalesPersonalInfoViewManager>(self());
    return viewManager_;
}

bool SalesPersonalInfoPresenter::isKindOf(std::string_view className) const {
    return className == "SalesPersonalInfoPresenter" || SalesBasePresenter::isKindOf(className);
}

// Clears the errors along with the records, so that a failure from an earlier pass cannot surface
// in buildUI() after a later one. The name, email and phone values are left alone, since
// setInitialValues() overwrites them when the new pass succeeds.
void SalesPersonalInfoPresenter::reset() {
    aemContentError_.reset();
    personalInfoError_.reset();
    personalInfoEntity_.reset();
    aemContentEntity_.reset();
    cartStatusEntity_.reset();
    // The pass loads the order's record anew: an address taken back into the
    // record it replaces is no longer held, so there is nothing left to send.
    isAddressModified_ = false;
}

// --- Load pass -------------------------------------------------------------------------

void SalesPersonalInfoPresenter::presentScene() {
    // The delegate is made before the load begins, so it is ready by the time buildUI() lays out
    // the rows.
    if (auto screen = viewController()) carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
    if (carrierTextFieldDelegate_) carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    callApi();
}

// Starts a new pass and sends its three requests without waiting for one another. The group counts
// those still open, and its notification runs on the main queue once the count is back to zero.
void SalesPersonalInfoPresenter::callApi() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Has to come before the requests: an answer that arrived at once would otherwise be wiped
    // again.
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getPersonalInfo(group, pass, status);
    getAEMContent(group, pass, status);
    getCartStatus(group, pass, status);
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    // Registered after the three calls, each of which has entered the group by then. On a group
    // that nobody has entered, the notification would fire straight away and find no records.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            // The pass is checked again here, after the loading indicator has gone, because a
            // newer pass may have begun in the meantime; building from the older one would then
            // show records that are being reloaded.
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass)) shown->buildUI(pass);
        });
    });
}

void SalesPersonalInfoPresenter::getPersonalInfo(platform::DispatchGroup group, LoadPass pass,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request goes out, so the group cannot reach zero while it is open. The
    // same leave goes to the success and the failure answer, and whichever arrives balances this
    // one enter; a missed leave would keep the form from ever being built.
    group.enter();
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesPersonalInfoInteractorImpl().getPersonalInfo(
        answerFor<std::shared_ptr<rizirara::PersonalInfoEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::PersonalInfoEntity> info) {
                if (auto presenter = weak.lock()) presenter->personalInfoEntity_ = std::move(info);
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // A failure that comes without an error object becomes the internal error, so that
                // both the report below and buildUI() have something to work with.
                presenter->personalInfoError_ = error ? error : internalError();
                presenter->reportErrorAnalytics(presenter->personalInfoError_);
            },
            leave),
        std::move(showStatusBlock));
}

void SalesPersonalInfoPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    // Follows the same pattern as getPersonalInfo(): enter here, one leave per answer. Its error
    // is kept apart from the record's because buildUI() shows this one when both loads fail.
    group.enter();
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(
        answerFor<std::shared_ptr<rizirara::UpgradeSummaryContent>>(
            pass,
            [weak](std::shared_ptr<rizirara::UpgradeSummaryContent> content) {
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->aemContentError_ = error ? error : internalError();
                presenter->reportErrorAnalytics(presenter->aemContentError_);
            },
            leave),
        std::move(showStatusBlock));
}

// A status that does not load only leaves the form read-only; it is not reported.
void SalesPersonalInfoPresenter::getCartStatus(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    // The failure answer does nothing but leave the group. The status then stays null, which does
    // not stop buildUI() but does stop save() from sending anything.
    rizirara::CartStatusInteractor().getCartStatus(
        answerFor<std::shared_ptr<rizirara::CartStatusEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::CartStatusEntity> status) {
                if (auto presenter = weak.lock()) presenter->cartStatusEntity_ = std::move(status);
            },
            leave),
        answerFor<ErrorPtr>(pass, [](ErrorPtr) {}, leave), std::move(showStatusBlock));
}

// The content's error comes first; a pass that ended with a record missing
// and no error is an internal error, never a blank screen.
void SalesPersonalInfoPresenter::buildUI(LoadPass pass) {
    // Only these two records are required. The values are set before the layout so the rows can
    // start from them, and Continue is judged last, once the fields it looks at are in place.
    if (personalInfoEntity_ && aemContentEntity_) {
        setInitialValues();
        viewManager()->setUpBuilderView();
        enableContinueButton();
        lowerFunnelPageDisplayedAnalytics(std::nullopt, pageName());
        loadSucceeded(pass);
        return;
    }
    // With neither record nor error the internal error is shown, not nothing:
    // the screen would stay blank with no way on.
    ErrorPtr error = aemContentError_ ? aemContentError_ : personalInfoError_;
    failLoad(pass, error ? error : internalError(), true);
}

// Copies the record into the form's own values. A record without a contact leaves email and phone
// unset rather than empty, and the phone is formatted for display here.
void SalesPersonalInfoPresenter::setInitialValues() {
    const auto& info = personalInfoEntity_;
    firstName_ = info ? std::optional<std::string>(info->name.firstName) : std::nullopt;
    lastName_ = info ? std::optional<std::string>(info->name.lastName) : std::nullopt;
    email_ = info && info->contact ? std::optional<std::string>(info->contact->email) : std::nullopt;
    phone_ = info && info->contact ? std::optional<std::string>(formatAsPhone(info->contact->phone)) : std::nullopt;
}

void SalesPersonalInfoPresenter::enableContinueButton() {
    if (!continueButton_) return;
    bool valid = true;
    // All four fields must exist and be valid. A field that has not been set counts as invalid, so
    // Continue cannot be enabled for a form that is only partly laid out.
    for (const auto* field : {&firstNameField_, &lastNameField_, &emailField_, &phoneField_}) {
        if (!*field || !(*field)->isValid()) {
            valid = false;
            break;
        }
    }
    continueButton_->setEnabled(valid);
}

// --- Field events ----------------------------------------------------------------------

void SalesPersonalInfoPresenter::carrierTextFieldDidBeginEditing(platform::TextField& textField) {
    // Reports which row was entered, named by its placeholder. A text field that is none of the
    // four is ignored.
    auto rows = viewManager();
    if (isSameField(firstNameField_, textField)) return reportPersonalInfoItemClick(placeholderOf(rows->firstName()));
    if (isSameField(lastNameField_, textField)) return reportPersonalInfoItemClick(placeholderOf(rows->lastName()));
    if (isSameField(emailField_, textField)) return reportPersonalInfoItemClick(placeholderOf(rows->email()));
    if (isSameField(phoneField_, textField)) return reportPersonalInfoItemClick(placeholderOf(rows->phoneNumber()));
}

void SalesPersonalInfoPresenter::carrierTextFieldChanged(platform::TextField&) { enableContinueButton(); }

void SalesPersonalInfoPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    // The return key walks first name, last name, phone, email. Email has no successor, so next
    // stays null there and the focus is not moved.
    std::shared_ptr<ValidatingField> next;
    if (isSameField(firstNameField_, textField)) {
        next = lastNameField_;
    } else if (isSameField(lastNameField_, textField)) {
        next = phoneField_;
    } else if (isSameField(phoneField_, textField)) {
        next = emailField_;
    }
    if (next) next->becomeFirstResponder();
}

void SalesPersonalInfoPresenter::reportPersonalInfoItemClick(const std::string& item) {
    using Context = AnalyticsConstants::ContextVariables;
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackAction(std::string(Context::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE), "Clicked - " + item, pageName(),
                AnalyticsDictionary{{std::string(Keys::KEY_APP_SITE_SUBSUBSECTION),
                                     std::string(Context::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)}});
}

std::string SalesPersonalInfoPresenter::pageName() const {
    // The constant is a format pattern, and the cart type fills its slot, so the page name depends
    // on the kind of cart at the time of the call.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_EDIT_PERSONAL_INFORMATION),
                                    {getCartType()});
}

void SalesPersonalInfoPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

// --- Address ---------------------------------------------------------------------------

void SalesPersonalInfoPresenter::editButtonTapped() {
    // The cast gives null if the storyboard's initial controller is of another type; the tap then
    // does nothing.
    auto form = std::dynamic_pointer_cast<SalesAddressViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getEditAddressStoryboard()));
    if (!form) return;
    form->setAddressToChange(personalInfoEntity_ ? personalInfoEntity_->address : nullptr);
    // Makes this presenter the one told of a saved address, which comes back through
    // savedAddress(). It must be set before the push, or the form would open with nobody to report
    // to.
    if (auto formPresenter = form->presenter()) formPresenter->setDelegate(self());
    auto screen = viewController();
    form->setShowAddressUpdateLegalText(screen && screen->launchFromShippingOrPayment());
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(form, true);
}

void SalesPersonalInfoPresenter::savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) {
    // Only the record in memory changes here; the address goes to the order with the next
    // Continue. With a null address the record and the flag stay as they are, though the row and
    // the button are still refreshed.
    if (personalInfoEntity_ && address) {
        personalInfoEntity_->address = address;
        // The address taken back counts as a change for Continue: the record
        // compared there carries the same address, so without the flag an
        // edited billing address would reach the order only along with a
        // later change of name or contact.
        isAddressModified_ = true;
    }
    viewManager()->updateBillingAddress();
    enableContinueButton();
}

// --- Continue --------------------------------------------------------------------------

void SalesPersonalInfoPresenter::savePersonalInfo() {
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    // The guard hands over a done callback that ends the tap. Each way out of save() and of the
    // callbacks it starts either calls done or passes it on, and any new path must do the same, or
    // the tap would never be finished.
    runGuardedTap(
        kPersonalInfoContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->save(std::move(done));
        },
        continueButton_);
}

void SalesPersonalInfoPresenter::save(std::function<void()> done) {
    if (!personalInfoEntity_) {
        handleError(internalError(), viewController(), false);
        return done();
    }
    // The fields are read all together or not at all. If one is missing, the values from the last
    // load or the last full read are used instead.
    if (firstNameField_ && lastNameField_ && phoneField_ && emailField_) {
        firstName_ = firstNameField_->text();
        lastName_ = lastNameField_->text();
        phone_ = phoneField_->text();
        email_ = emailField_->text();
    }
    // Only the names are trimmed: " Ana " becomes "Ana", while phone and email go in as typed. The
    // address comes from the held record, since this form does not edit it in a field.
    auto record = std::make_shared<rizirara::PersonalInfoEntity>(
        rizirara::SalesCustomerName{trim(firstName_.value_or("")), trim(lastName_.value_or(""))},
        rizirara::SalesCustomerContact{phone_.value_or(""), email_.value_or("")}, personalInfoEntity_->address);
    // An unchanged record is still sent while the order lacks it: the
    // checkout lists the contact or the billing address incomplete.
    using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
    // A missing status counts as nothing lacking, so a person who changed nothing can still move
    // on when the status did not load.
    const bool orderLacksIt = cartStatusEntity_ && (cartStatusEntity_->isIncomplete(Section::CONTACT_INFO) ||
                                                    cartStatusEntity_->isIncomplete(Section::BILLING_ADDRESS_INFO));
    // Sending is skipped only if all three conditions hold. An equal record with the address flag
    // set is still sent, and so is one whose contact the order lists as incomplete.
    if (!isAddressModified_ && !orderLacksIt && record->isEqual(personalInfoEntity_)) {
        return handleNextVC(std::move(done));
    }
    if (!cartStatusEntity_) {
        // Without the cart's status the order cannot say what may change: nothing
        // is sent, and the person is told so rather than left at a Continue that
        // does nothing.
        handleError(internalError(), viewController(), false);
        return done();
    }
    // What the order holds once the save went through: the record as sent,
    // with the contact and billing address kept as loaded where the order does
    // not let them change. A later Continue compares with it, so that a change
    // taken back is sent too.
    auto held = std::make_shared<rizirara::PersonalInfoEntity>(*record);
    // Replacing the contact in the copy leaves the record being sent untouched. Say the phone was
    // changed but the order does not allow it: held keeps the loaded phone, so the next Continue
    // again finds a difference and sends once more.
    if (!cartStatusEntity_->isUpdationAllowedFor(Section::CONTACT_INFO)) held->contact = personalInfoEntity_->contact;
    if (!cartStatusEntity_->isUpdationAllowedFor(Section::BILLING_ADDRESS_INFO)) {
        held->address = personalInfoEntity_->address;
    }
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    upgradePersonalInfoInteractor_->savePersonalInfo(
        *cartStatusEntity_, record,
        [weak, done, held] {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // The held record is swapped and the flag cleared only here, after the save has
            // succeeded and the indicator is gone, and before moving on. The failure path touches
            // neither, so pressing Continue again still sees the change.
            presenter->indicateNotLoading([weak, done, held] {
                auto shown = weak.lock();
                if (!shown) return done();
                shown->personalInfoEntity_ = held;
                shown->isAddressModified_ = false;
                shown->handleNextVC(done);
            });
        },
        [weak, done](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->saveFailed(error ? error : internalError(), done);
        },
        PaymentFormLoads::loadingBlock(appBaseWeak(), true));
}

void SalesPersonalInfoPresenter::saveFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done) {
    std::weak_ptr<SalesPersonalInfoPresenter> weak = self();
    // The error is shown once the loading indicator has gone. done is called even if the presenter
    // no longer exists by then, so that the guarded tap is released either way.
    indicateNotLoading([weak, error, done] {
        if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
        done();
    });
    // Reported at once, without waiting for the indicator to go.
    reportErrorAnalytics(error);
}

void SalesPersonalInfoPresenter::handleNextVC(std::function<void()> done) {
    // Tells the flow which step is finished and lets it choose the next screen; done travels
    // along, so the tap stays guarded until the flow calls it.
    next(SalesFlowNavigation::personalInfo, std::move(done));
}

} // namespace veltro
