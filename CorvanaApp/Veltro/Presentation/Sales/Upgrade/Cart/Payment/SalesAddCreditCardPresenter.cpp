/*
 * Runs the checkout's form for a new card: loads what the form needs, judges the fields as they
 * change, and posts the card as the order's payment. callApi() starts four requests in one
 * dispatch group, each filling its own member; loaded() then either builds the form or fails the
 * load. Typing, a scan and a saved address all lead to userInputValidated(), which switches
 * Continue on or off. A tap on Continue leads to postCartsPayment(), which keeps the card in
 * orderCardInfo_ only until the answer; on success the delegate is told and the screen is popped.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/CheckoutPaymentLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

namespace veltro {

namespace {

using rizirara::CartPaymentOptionsEntity;
using rizirara::CartSummaryPaymentEntity;
using AddressRule = CartPaymentOptionsEntity::PaymentAddressType;

constexpr const char* kContinueAction = "SalesAddCreditCard.continue";

// Used where something must be told but no error came with it: a load that ended with neither
// record nor error, or a post that failed without one.
std::shared_ptr<ErrorEntity> addCardInternalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

// An unset field reads as empty text instead of being dereferenced.
std::string fieldText(const std::shared_ptr<ValidatingField>& field) { return field ? field->text() : std::string(); }

// Answers for whichever kind the caller passes in. A text field that is not a ValidatingField has
// no kind, so the answer is false.
bool isCardNumberField(platform::TextField& field, TextFieldValidationType::Kind kind) {
    auto* validating = dynamic_cast<ValidatingField*>(&field);
    return validating && validating->hasKind(kind);
}

} // namespace

SalesAddCreditCardPresenter::SalesAddCreditCardPresenter() = default;
SalesAddCreditCardPresenter::~SalesAddCreditCardPresenter() = default;

// Null without a screen, and also when the screen is of another class; users of it here test it or
// pass it on as it is.
std::shared_ptr<SalesAddCreditCardViewController> SalesAddCreditCardPresenter::viewController() const {
    return std::dynamic_pointer_cast<SalesAddCreditCardViewController>(viewControllerObject());
}

bool SalesAddCreditCardPresenter::isKindOf(std::string_view className) const {
    return className == "SalesAddCreditCardPresenter" || SalesBasePresenter::isKindOf(className);
}

std::shared_ptr<SalesAddCreditCardPresenter> SalesAddCreditCardPresenter::self() {
    // Null once no shared owner is left. The loads hand the result to intoMembers(), which
    // dereferences it without a test, so they must be started while a shared pointer owns the
    // presenter.
    return std::static_pointer_cast<SalesAddCreditCardPresenter>(appBaseWeak().lock());
}

rizirara::ShowStatusBlock SalesAddCreditCardPresenter::statusBlock() { return SideScreenButtons::loadingBlock(appBaseWeak()); }

std::shared_ptr<SalesAddCreditCardViewManager> SalesAddCreditCardPresenter::viewManager() {
    // Made on first use and kept, so a reload builds the form with the same manager.
    if (!viewManager_) viewManager_ = std::make_shared<SalesAddCreditCardViewManager>(self());
    return viewManager_;
}

// --- Loading ---

void SalesAddCreditCardPresenter::presentScene() {
    // The field delegate is set up before the loads start, so it is in place by the time loaded()
    // builds the form. Without a screen it is not made, but the loads run all the same.
    if (auto screen = viewController()) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    }
    callApi();
}

void SalesAddCreditCardPresenter::callApi() {
    // The new pass begins before anything is emptied or requested, so that loaded() can tell this
    // load from an earlier one that is still waiting for answers.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    callStatusApi(group, pass);
    getAemContent(group, pass);
    getCartPaymentInfo(group, pass);
    getPaymentOptions(group, pass);
    std::weak_ptr<SalesAddCreditCardPresenter> weak = self();
    // Each load has entered the group before this line is reached, so the block cannot run ahead
    // of them; it runs once, after the last one has left. loaded() is handed over as the follow-up
    // to taking the indicator down, not called beside it.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            if (auto owner = weak.lock()) owner->loaded(pass);
        });
    });
}

void SalesAddCreditCardPresenter::loaded(LoadPass pass) {
    // A newer load has begun since and has its own block to answer for it, so this one leaves the
    // screen alone.
    if (!isCurrentLoadPass(pass)) return;
    // Only the options and the content decide whether the form can be built. Missing payment info
    // does not stop it: the person can fill the form in and hears of it on Continue, from
    // postCartsPayment().
    if (paymentOptions_ && aemEntity_) {
        lowerFunnelPageDisplayedAnalytics(std::nullopt, pageName());
        viewManager()->buildUI();
        loadSucceeded(pass);
        return;
    }
    // The first error in this order is the one told: when both the payment info and the options
    // failed, it is the payment info's.
    for (const auto& error : {paymentInfoError_, aemError_, paymentOptionsError_}) {
        if (error) {
            failLoad(pass, error, false);
            return;
        }
    }
    // A load that answered without its record and without an error still
    // leaves no form to fill: the person is told, rather than shown a blank page.
    failLoad(pass, addCardInternalError(), false);
}

std::function<void(SalesAddCreditCardPresenter&, const std::shared_ptr<ErrorEntity>&)>
SalesAddCreditCardPresenter::reported() {
    // Takes the presenter as an argument instead of capturing it: intoMembers() passes in the
    // owner it has just locked, so the handler adds no reference of its own.
    return [](SalesAddCreditCardPresenter& presenter, const std::shared_ptr<ErrorEntity>& error) {
        presenter.reportErrorAnalytics(error);
    };
}

// The null in the error's place means that no member keeps this error, so loaded() has none to
// look at.
void SalesAddCreditCardPresenter::callStatusApi(platform::DispatchGroup group, LoadPass pass) {
    // A failed status is reported only: the form does not need it.
    CheckoutPaymentLoad::intoMembers<SalesAddCreditCardPresenter, rizirara::CartStatusEntity>(
        self(), group, pass, &SalesAddCreditCardPresenter::cartStatusEntity_, nullptr, reported(),
        [](auto success, auto failure, auto status) {
            rizirara::CartStatusInteractor().getCartStatus(success, failure, status);
        },
        statusBlock());
}

void SalesAddCreditCardPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass) {
    CheckoutPaymentLoad::intoMembers<SalesAddCreditCardPresenter, rizirara::UpgradeSummaryContent>(
        self(), group, pass, &SalesAddCreditCardPresenter::aemEntity_, &SalesAddCreditCardPresenter::aemError_,
        reported(),
        [](auto success, auto failure, auto status) {
            rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(success, failure, status);
        },
        statusBlock());
}

// The form is built without this record. It is the post that needs it, both as a condition for
// posting and as a source of the address.
void SalesAddCreditCardPresenter::getCartPaymentInfo(platform::DispatchGroup group, LoadPass pass) {
    CheckoutPaymentLoad::intoMembers<SalesAddCreditCardPresenter, CartSummaryPaymentEntity>(
        self(), group, pass, &SalesAddCreditCardPresenter::paymentInfo_, &SalesAddCreditCardPresenter::paymentInfoError_,
        reported(),
        [](auto success, auto failure, auto status) {
            rizirara::SalesPaymentInteractorImpl().getCartPaymentEntity(success, failure, status);
        },
        statusBlock());
}

void SalesAddCreditCardPresenter::getPaymentOptions(platform::DispatchGroup group, LoadPass pass) {
    // Not reported: the options' failure shows in the alert only.
    CheckoutPaymentLoad::intoMembers<SalesAddCreditCardPresenter, CartPaymentOptionsEntity>(
        self(), group, pass, &SalesAddCreditCardPresenter::paymentOptions_,
        &SalesAddCreditCardPresenter::paymentOptionsError_, nullptr,
        [](auto success, auto failure, auto status) {
            rizirara::SalesPaymentInteractorImpl().getCartPaymentOptions(success, failure, status);
        },
        statusBlock());
}

// The posted card and the post's error are emptied here too, which the loads themselves do not do.
// orderAddressEntity_ is not in the list, so an address saved by the person outlasts a reload.
void SalesAddCreditCardPresenter::reset() {
    aemError_.reset();
    paymentInfoError_.reset();
    paymentOptionsError_.reset();
    postCartsPaymentError_.reset();
    cartStatusEntity_.reset();
    aemEntity_.reset();
    paymentInfo_.reset();
    paymentOptions_.reset();
    orderCardInfo_.reset();
}

// --- Checks ---

void SalesAddCreditCardPresenter::userInputValidated() {
    if (!continueButton) return;
    // A mandatory address goes before the fields: with five valid fields Continue stays off until
    // savedAddress() has set one. The default address of the options does not count here.
    if (paymentOptions_ && paymentOptions_->newCreditCard.newPaymentAddressType == AddressRule::MANDATORY &&
        !orderAddressEntity_) {
        continueButton->setEnabled(false);
        return;
    }
    // An unset field counts as not valid. The code is judged against the number now in the form,
    // so a change of number alone can switch Continue off.
    const bool valid = nameField && nameField->isValid() && cardNumberField && cardNumberField->isValid() &&
                       expirationDateField && expirationDateField->isValid() && zipCodeField &&
                       zipCodeField->isValid() && cvvField && cvvField->isCvvValid(fieldText(cardNumberField));
    continueButton->setEnabled(valid);
}

void SalesAddCreditCardPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    // A new number judges again a code that is already typed, since the two are checked together.
    // An empty code is left alone, so its row isn't judged before the person has typed there.
    if (isCardNumberField(textField, TextFieldValidationType::Kind::CardNumber) && cvvField &&
        !cvvField->text().empty()) {
        if (auto cell = cvvField->parentView()) cell->validateCVVInput(textField.text());
    }
    userInputValidated();
}

void SalesAddCreditCardPresenter::carrierTextFieldDidEndEditing(platform::TextField& textField) {
    // The code's row is judged when the person leaves the field; while the code is being typed,
    // this presenter only updates Continue.
    auto* field = dynamic_cast<ValidatingField*>(&textField);
    // Judged against the number as it stands, also with no number yet: a code
    // typed first is then held to three or four digits.
    if (!field || !field->hasKind(TextFieldValidationType::Kind::CVV) || !cardNumberField) return;
    if (auto cell = field->parentView()) cell->validateCVVInput(cardNumberField->text());
}

void SalesAddCreditCardPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    // The order in which Return walks through the form. From the card number, at 1, it goes to the
    // expiry, at 2. After the code, and in a field that is not listed, nothing happens here.
    const std::shared_ptr<ValidatingField> order[] = {nameField, cardNumberField, expirationDateField, zipCodeField,
                                                      cvvField};
    // With five fields i runs from 0 to 3, which keeps order[i + 1] inside the array. An unset
    // next field is not jumped over: the focus stays where it is.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        if (order[i].get() == &textField) {
            if (order[i + 1]) order[i + 1]->becomeFirstResponder();
            return;
        }
    }
}

void SalesAddCreditCardPresenter::savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) {
    // A null address changes nothing, so one saved earlier stays in force.
    if (!address) return;
    orderAddressEntity_ = address;
    if (addressView) {
        addressView->subTitleLabel()->setText(address->description());
        addressView->complete();
    }
    // A mandatory address may be the last thing the form was waiting for, so Continue is judged
    // again.
    userInputValidated();
}

void SalesAddCreditCardPresenter::cardScanned(const platform::CardScanResult& result) {
    // Only the number and the expiry are taken from the scan; name, ZIP and code are left to the
    // person. The text must be in the field before its row is validated, as the row judges what
    // the field holds.
    if (cardNumberField) {
        cardNumberField->setText(result.cardNumber);
        // Marked by the scanned text, not as valid whatever it holds: the row's
        // validation just below settles the mark in either case (an empty field
        // shows no error, as when the person empties it).
        cardNumberField->setValid(cardNumberField->isValid());
        if (auto cell = cardNumberField->parentView()) cell->validateInput();
    }
    // The scanner reads the year in four digits: the field keeps its own
    // "MM/yy" form, and a passed or unreadable expiry is left out.
    if (auto expiry = StringFormatting::scannedExpiry(result.expiry); expiry && !hasExpirationDateExpired(*expiry)) {
        if (expirationDateField) expirationDateField->setValue(*expiry);
    }
    // Judged once the expiry is in: a scanned card that completes the form enables Continue.
    userInputValidated();
    // The section closes after a scan; a scan handed over while it is already
    // closed (the simulated scanner) must not open it and start the camera view.
    if (expandableView && expandableView->isExpanded()) expandableView->toggle();
}

// --- Taps ---

void SalesAddCreditCardPresenter::continueButtonClick() {
    std::weak_ptr<SalesAddCreditCardPresenter> weak = self();
    // done tells the guard that the tap's work is over. Each way out of postCartsPayment()
    // therefore calls it, the early returns included; a new return there must do the same.
    runGuardedTap(
        kContinueAction,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->postCartsPayment(std::move(done));
        },
        continueButton);
}

void SalesAddCreditCardPresenter::postCartsPayment(std::function<void()> done) {
    // Clears what an earlier try left behind. The checks that follow come before the card record
    // is made, so a return from them leaves no card data in the presenter.
    orderCardInfo_.reset();
    postCartsPaymentError_.reset();
    if (auto screen = viewController()) {
        // The field being edited gives up the focus before the texts are read below.
        if (auto stack = screen->stackView()) stack->endEditing(true);
    }
    if (!cardNumberField || !expirationDateField || !zipCodeField || !cvvField || !nameField) return done();
    // The payment of the order did not load: say so rather than post nothing.
    if (!paymentInfo_) {
        // The load's own error is preferred; the internal one stands in when the load left none.
        auto error = paymentInfoError_ ? paymentInfoError_ : addCardInternalError();
        handleError(error, viewController(), false);
        return done();
    }
    // Read once, so the card type and the number in the record come from the same text.
    const std::string number = cardNumberField->text();
    orderCardInfo_ = std::make_shared<rizirara::SalesCreditCardEntity>(
        rizirara::CardType::fromNumber(number), number,
        StringFormatting::toSalesDateFormat(expirationDateField->text()), std::nullopt, zipCodeField->text(),
        cvvField->text(), nameField->text());
    auto payment = createCartPaymentMethodEntity();
    if (!payment) {
        orderCardInfo_.reset();
        return done();
    }
    // Held strongly by both answer blocks: the presenter lives until the post has answered, and
    // can then drop the card record. The screen is looked up only at that time and may be gone.
    auto presenter = self();
    rizirara::SalesPaymentInteractorImpl().postCartsPayment(
        payment,
        [presenter, done] {
            // The record held the number (then its token) and the code: both go now.
            presenter->orderCardInfo_.reset();
            presenter->indicateNotLoading([presenter, done] {
                // The tap is ended first, then the delegate hears of the payment, and the pop
                // comes last, so the delegate is told while this screen has not yet been asked to
                // leave.
                done();
                if (auto delegate = presenter->delegate()) delegate->addedPayment();
                if (auto screen = presenter->viewController()) screen->popVC(true);
            });
        },
        [presenter, done](std::shared_ptr<ErrorEntity> error) {
            presenter->orderCardInfo_.reset();
            // Filled in before the alert and the report, so both have an error to work with.
            if (!error) error = addCardInternalError();
            presenter->indicateNotLoading([presenter, done, error] {
                // Keeping and showing the error waits until the indicator is taken down; the
                // report to analytics is sent without waiting for that.
                presenter->postCartsPaymentError_ = error;
                presenter->handleError(error, presenter->viewController(), false);
                done();
            });
            presenter->reportErrorAnalytics(error);
        },
        CheckoutPaymentLoad::blockingStatus(appBaseWeak()));
}

std::shared_ptr<CartSummaryPaymentEntity> SalesAddCreditCardPresenter::createCartPaymentMethodEntity() const {
    // Needs both the loaded payment and the typed card; on null postCartsPayment() posts nothing.
    if (!paymentInfo_ || !orderCardInfo_) return nullptr;
    std::shared_ptr<rizirara::AddressEntity> address;
    // The address is chosen in this order: the one saved on this form, the loaded payment's, the
    // options' default. With none saved, "A" on the payment and "B" as the default, "A" is sent.
    // Where the options allow no address, or did not load, none is sent.
    if (paymentOptions_ && paymentOptions_->newCreditCard.newPaymentAddressType != AddressRule::NOT_ALLOWED) {
        if (orderAddressEntity_) {
            address = orderAddressEntity_;
        } else if (paymentInfo_->paymentAddress) {
            address = paymentInfo_->paymentAddress;
        } else {
            address = paymentOptions_->newCreditCard.defaultNewPaymentAddress;
        }
    }
    // A record of its own: the loaded payment is the cached answer and stays as loaded.
    return std::make_shared<CartSummaryPaymentEntity>(CartSummaryPaymentEntity::CartPaymentType::NEW_CARD,
                                                      orderCardInfo_, nullptr, address, nullptr);
}

void SalesAddCreditCardPresenter::pushNamed(const std::shared_ptr<platform::ViewController>& screen) {
    // Does nothing when the new screen, this presenter's screen or its navigation controller is
    // missing, so the callers need not look for the navigation themselves.
    auto shown = viewController();
    auto navigation = shown ? shown->navigationController() : nullptr;
    if (screen && navigation) navigation->pushViewController(screen, true);
}

void SalesAddCreditCardPresenter::launchCVVInfoView() {
    auto help = std::dynamic_pointer_cast<AddPaymentAlertViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentAlert"));
    if (!help) return;
    // Set before the push, so the help screen has it when it appears.
    help->accountType = "CREDITCARD";
    pushNamed(help);
}

void SalesAddCreditCardPresenter::cardAddressEditButtonTap() {
    auto form = Utils::getStoryboardInitialViewController(SalesControllerManager::getEditAddressStoryboard());
    // One screen under two types: as inputs it takes the start address and the delegate, as form
    // it is pushed. A storyboard screen that does not implement SalesAddressInputs is not opened.
    auto inputs = std::dynamic_pointer_cast<SalesAddressInputs>(form);
    if (!inputs || !viewController()) return;
    // Editing goes on from the address saved last, else from the options' default; with neither,
    // the form is given null. The result comes back through savedAddress().
    auto start = orderAddressEntity_;
    if (!start && paymentOptions_) start = paymentOptions_->newCreditCard.defaultNewPaymentAddress;
    inputs->setAddressToChange(start);
    inputs->setAddressDelegate(self());
    pushNamed(form);
}

void SalesAddCreditCardPresenter::launchPersonalInfo() {
    auto form = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getPersonalInfoStoryboard()));
    if (!form || !viewController()) return;
    // Opened from here: its address form carries the legal text, and Continue comes back to this card.
    form->setLaunchFromShippingOrPayment(true);
    pushNamed(form);
}

void SalesAddCreditCardPresenter::cameraIconClickedAnalytics() {
    // Only reports the tap; the scanner is not opened here.
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                std::string(AnalyticsConstants::BillingConstants::ACTION_ID_SKANVO_CLICKED), pageName());
}

// --- Analytics ---

std::string SalesAddCreditCardPresenter::pageName() const {
    // The cart type is filled into the name, so it is worked out at each call. The page view, the
    // scanner's tap and the error reports all use this name.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_ENTER_PAYMENT_METHOD),
                                    {getCartType()});
}

void SalesAddCreditCardPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // Adds this page's name, so the callers here pass the error alone.
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

} // namespace veltro
