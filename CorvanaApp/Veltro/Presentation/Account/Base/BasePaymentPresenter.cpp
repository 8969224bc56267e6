#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/WalletPaymentInfo.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/StoredMethodChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PayOffEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

namespace {

std::shared_ptr<ErrorEntity> basePaymentInternalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

std::string basePaymentToday() { return toPaymentDateFormat(platform::Clock::current()->now()); }

} // namespace

BasePaymentPresenter::BasePaymentPresenter() = default;
BasePaymentPresenter::~BasePaymentPresenter() = default;

std::shared_ptr<BasePaymentPresenter> BasePaymentPresenter::basePaymentSelf() {
    return std::static_pointer_cast<BasePaymentPresenter>(appBaseWeak().lock());
}

std::shared_ptr<BasePaymentViewController> BasePaymentPresenter::viewController() const {
    return std::dynamic_pointer_cast<BasePaymentViewController>(viewControllerObject());
}

std::shared_ptr<rizirara::PaymentInteractor> BasePaymentPresenter::paymentInteractor() {
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    return paymentInteractor_;
}
void BasePaymentPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}
void BasePaymentPresenter::setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
    paymentMethodInteractor_ = std::move(interactor);
}
void BasePaymentPresenter::setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor) {
    configurationInteractor_ = std::move(interactor);
}

rizirara::ShowStatusBlock BasePaymentPresenter::loadingBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

rizirara::ShowStatusBlock BasePaymentPresenter::blockingBlock() {
    return PaymentFormLoads::loadingBlock(appBaseWeak(), true);
}

std::function<void(std::shared_ptr<ErrorEntity>)> BasePaymentPresenter::keepLoadError(LoadPass pass,
                                                                                     std::function<void()> leave) {
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    return answerFor<std::shared_ptr<ErrorEntity>>(
        pass,
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto p = weak.lock()) p->apiError_ = error ? error : basePaymentInternalError();
        },
        std::move(leave));
}

void BasePaymentPresenter::resetBasePayment() {
    // One reset per pass: every failure of the pass stays until the pass ends,
    // whichever load reports it first.
    apiError_.reset();
    paymentMethodEntity_.reset();
}

// --- Loading -------------------------------------------------------------------

void BasePaymentPresenter::callBasePaymentApis(platform::DispatchGroup group, LoadPass pass) {
    const PaymentFormLoads::Pass load{appBaseWeak(), group, pass, loadingBlock()};
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    const auto kept = [weak](std::shared_ptr<ErrorEntity> error) {
        if (auto p = weak.lock()) p->apiError_ = std::move(error);
    };
    if (!paymentMethodInteractor_) paymentMethodInteractor_ = std::make_shared<rizirara::PaymentMethodInteractorImpl>();
    PaymentFormLoads::storedMethods(
        load, paymentMethodInteractor_,
        [weak](MethodList methods) { if (auto p = weak.lock()) p->paymentMethods_ = std::move(methods); }, kept);
    PaymentFormLoads::walletNetworks(load, paymentInteractor(), false, [weak](auto networks, bool supported) {
        if (auto p = weak.lock()) {
            p->isApplePaySupported_ = supported;
            p->allowedNetworks_ = std::move(networks);
        }
    });
    // A policy that does not load only leaves the accepted brands empty.
    PaymentFormLoads::paymentPolicy(load, paymentInteractor(), [weak](auto policy) {
        if (auto p = weak.lock()) p->paymentPolicy_ = std::move(policy);
    });
    if (!configurationInteractor_) configurationInteractor_ = std::make_shared<rizirara::ConfigurationInteractorImpl>();
    PaymentFormLoads::ownershipTexts(
        load, configurationInteractor_,
        [weak](PaymentFormLoads::OwnershipTexts texts) {
            if (auto p = weak.lock()) {
                p->poofQuestion_ = std::move(texts.question);
                p->poofDisclaimer_ = std::move(texts.disclaimer);
            }
        },
        kept, kept);
}

// --- The form ------------------------------------------------------------------

std::vector<rizirara::CardType> BasePaymentPresenter::getallowedPaymentMethods() const {
    return PaymentAmountChecks::acceptedBrands(paymentPolicy_.get());
}

bool BasePaymentPresenter::isValidPayment() const {
    if (!postPaymentAmount_ || *postPaymentAmount_ <= 0) return false;
    if (paymentMethodId_ && !paymentMethodId_->empty() && paymentMethodEntity_ && !paymentMethodEntity_->isExpired()) {
        const bool unansweredCard = paymentMethodEntity_->type != rizirara::PaymentType::Checking && !isAOOwned_ &&
                                    paymentMethodEntity_->isCardAOOwned == rizirara::CardAOOwned::undefined;
        return !unansweredCard;
    }
    return oneTimeChecking_ || oneTimeCredit_ || paymentMethodId_ == kApplePayId;
}

void BasePaymentPresenter::manageRightButton() {
    if (continueButton) continueButton->setEnabled(isValidPayment() && !payoffInFlight_);
}

void BasePaymentPresenter::setValues() {
    if (paymentMethodId_ == kApplePayId) return;
    if (oneTimeChecking_ || oneTimeCredit_) return;
    if (paymentMethodId_ && paymentMethods_) {
        if (auto named = StoredMethodChoice::withId(*paymentMethods_, *paymentMethodId_)) {
            setPaymentInfo(named);
            return;
        }
    }
    auto chosen = paymentMethods_ ? StoredMethodChoice::primaryOrFirst(*paymentMethods_) : nullptr;
    paymentMethodEntity_ = chosen;
    if (chosen) setPaymentInfo(chosen);
}

void BasePaymentPresenter::setPaymentInfo(const std::shared_ptr<rizirara::PaymentMethodEntity>& method) {
    paymentMethodId_ = method->id;
    isAOOwned_ = rizirara::CardAOOwnedConversion::convertToBool(method->isCardAOOwned);
    paymentMethodEntity_ = method;
    if (!method->type || !method->number) return;
    paymentMethodNickName_ = method->nickname.value_or("");
    paymentMethodViewmodel_ =
        PaymentMethodViewModel{.expDate = method->expDate,
                               .type = *method->type,
                               .cardImage = platform::Image::named(std::string(method->getCardType().iconImageName())),
                               .number = *method->number,
                               .isCardAOOwned = isAOOwned_,
                               .nickName = std::nullopt};
}

std::string BasePaymentPresenter::paymentMethodName() const {
    if (paymentMethodId_ == kApplePayId) return getLocalizedString("ApplePay.Title");
    if (paymentMethodNickName_ && !paymentMethodNickName_->empty()) return *paymentMethodNickName_;
    if (paymentMethodViewmodel_ && !paymentMethodViewmodel_->number.empty()) {
        return PaymentAmountChecks::getNickName(paymentMethodViewmodel_->type, paymentMethodViewmodel_->number);
    }
    return getLocalizedString("Billing.MakePayment.DefaultMethodName");
}

// --- Taps ----------------------------------------------------------------------

void BasePaymentPresenter::changePaymentMethodTapped() {
    auto chooser = std::dynamic_pointer_cast<SelectPaymentViewController>(
        Utils::getStoryboardInitialViewController("SelectPayment"));
    if (!chooser) return;
    if (auto listPresenter = chooser->selectPaymentPresenter()) {
        listPresenter->setDelegate(basePaymentSelf());
        listPresenter->setAddPaymentDelegate(basePaymentSelf());
    }
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(chooser, true);
}

void BasePaymentPresenter::goToAddPayment() {
    auto addScreen = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentMethod"));
    if (!addScreen) return;
    if (auto addPresenter = addScreen->presenter()) addPresenter->setDelegate(basePaymentSelf());
    addScreen->addCardFromMakePayment = true;
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->pushViewController(addScreen, true);
}

void BasePaymentPresenter::proceedWithPayment(bool isPartialPayoff) {
    if (payoffInFlight_) return;
    isPartialPayoff_ = isPartialPayoff;
    if (paymentMethodId_ == kApplePayId) {
        launchApplePay();
        return;
    }
    auto model = getReviewModel();
    auto screen = viewController();
    if (!model || !screen) return;
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    ReviewPaymentViewController::openSheet(std::move(model), screen, [weak] {
        if (auto presenter = weak.lock()) presenter->postPayment();
    });
}

std::shared_ptr<ReviewPaymentViewModel> BasePaymentPresenter::getReviewModel() {
    if (!postPaymentAmount_) {
        handleError(basePaymentInternalError(), viewController());
        return nullptr;
    }
    return std::make_shared<ReviewPaymentViewModel>(veltroui::Formatters::formatForCurrencyDisplay(*postPaymentAmount_),
                                                    paymentMethodName(), basePaymentToday(), std::nullopt,
                                                    ReviewPaymentViewModel::PaymentType::buyout);
}

// --- Answers of other screens ----------------------------------------------------

void BasePaymentPresenter::selectedPayment(const std::string& id) {
    paymentMethodId_ = id;
    oneTimeChecking_.reset();
    oneTimeCredit_.reset();
}

void BasePaymentPresenter::payment(const std::string& id) {
    paymentMethodId_ = id;
    oneTimeChecking_.reset();
    oneTimeCredit_.reset();
}

void BasePaymentPresenter::localSavedChecking(const std::string& number, const std::string& routingNumber,
                                              const std::string& nickName) {
    auto screen = viewController();
    if (!screen || !screen->sequenceNumber()) return;
    oneTimeChecking_ = std::make_shared<rizirara::OneTimePayoffCheckingRequestEntity>(
        0, std::to_string(*screen->sequenceNumber()), rizirara::PaymentType::Checking, number, routingNumber);
    paymentMethodViewmodel_ = PaymentMethodViewModel{.expDate = std::nullopt,
                                                     .type = rizirara::PaymentType::Checking,
                                                     .cardImage = platform::Image::named("checking"),
                                                     .number = number,
                                                     .isCardAOOwned = std::nullopt,
                                                     .nickName = nickName};
    paymentMethodNickName_ = nickName;
    oneTimeCredit_.reset();
    paymentMethodId_.reset();
}

void BasePaymentPresenter::localSavedCredit(const std::string& number, const std::string& securityCode,
                                            const std::string& expDate, const std::string& name,
                                            const std::string& zip, bool isCardAOOwned, const std::string& nickName) {
    auto screen = viewController();
    if (!screen || !screen->sequenceNumber()) return;
    oneTimeCredit_ = std::make_shared<rizirara::OneTimePayoffRequestEntity>(
        0, std::to_string(*screen->sequenceNumber()), rizirara::PaymentType::CreditCard, number, securityCode, expDate,
        std::nullopt, name, zip, isCardAOOwned);
    paymentMethodViewmodel_ = PaymentMethodViewModel{
        .expDate = expDate,
        .type = rizirara::PaymentType::CreditCard,
        .cardImage = platform::Image::named(std::string(rizirara::CardType::fromNumber(number).iconImageName())),
        .number = number,
        .isCardAOOwned = isCardAOOwned,
        .nickName = nickName};
    paymentMethodNickName_ = nickName;
    paymentMethodId_.reset();
    oneTimeChecking_.reset();
}

void BasePaymentPresenter::optionSelected(CreditCardOwnershipView& view) {
    isAOOwned_ = view.isAccountOwner();
    manageRightButton();
}

// --- Posting ---------------------------------------------------------------------

void BasePaymentPresenter::invalidPayment() {
    handleError(basePaymentInternalError(), viewController());
    showDebugMessage("invalid payment");
}

void BasePaymentPresenter::postPayment() {
    if (payoffInFlight_) return;
    if (oneTimeChecking_) {
        postOneTimeCheckingPayOff();
    } else if (oneTimeCredit_) {
        postOneTimePayOff();
    } else {
        postPayoffWallet();
    }
}

std::pair<BasePaymentPresenter::PayOffBlock, BasePaymentPresenter::FailureBlock> BasePaymentPresenter::payoffAnswers(
    double amount, rizirara::PaymentType type, std::function<void(BasePaymentPresenter&)> clearHeld) {
    payoffInFlight_ = true;
    manageRightButton();
    const std::string name = paymentMethodName();
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    PayOffBlock success = [weak, amount, type, name, clearHeld](std::shared_ptr<rizirara::PayOffEntity> paid) {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, amount, type, name, clearHeld, paid] {
            auto p = weak.lock();
            if (!p) return;
            p->payoffInFlight_ = false;
            if (clearHeld) clearHeld(*p);
            p->manageRightButton();
            // The gateway took the payment: it is shown as taken, under the
            // method's own name or a generic one.
            ConfirmationViewModel confirmation{.amount = amount,
                                               .date = basePaymentToday(),
                                               .confirmation = paid ? paid->confirmation : std::string(),
                                               .paymentMethodNickName = name,
                                               .type = type};
            if (auto screen = p->viewController()) screen->postPaymentSuccess(confirmation);
        });
    };
    FailureBlock failure = [weak](std::shared_ptr<ErrorEntity> error) {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, error] {
            auto p = weak.lock();
            if (!p) return;
            p->payoffInFlight_ = false;
            p->manageRightButton();
            const auto shown = error ? error : basePaymentInternalError();
            p->handleError(shown, p->viewController(), false);
            p->apiError_ = shown;
        });
    };
    return {std::move(success), std::move(failure)};
}

void BasePaymentPresenter::postOneTimeCheckingPayOff() {
    auto screen = viewController();
    const auto& held = oneTimeChecking_;
    if (!postPaymentAmount_ || !screen || !screen->sequenceNumber() || !held || held->routingNumber.empty() ||
        held->accountNumber.empty()) {
        return invalidPayment();
    }
    auto body = std::make_shared<rizirara::OneTimePayoffCheckingRequestEntity>(
        *postPaymentAmount_, std::to_string(*screen->sequenceNumber()), held->type, held->accountNumber,
        held->routingNumber);
    auto [success, failure] = payoffAnswers(*postPaymentAmount_, held->type,
                                            [](BasePaymentPresenter& p) { p.oneTimeChecking_.reset(); });
    paymentInteractor()->postPayoff(isPartialPayoff_, body, std::move(success), std::move(failure), blockingBlock());
}

void BasePaymentPresenter::postOneTimePayOff() {
    auto screen = viewController();
    const auto& held = oneTimeCredit_;
    if (!postPaymentAmount_ || !screen || !screen->sequenceNumber() || !held || held->number.empty() ||
        held->securityCode.empty() || held->expDate.empty() || held->zip.empty() || held->name.empty()) {
        return invalidPayment();
    }
    auto body = std::make_shared<rizirara::OneTimePayoffRequestEntity>(
        *postPaymentAmount_, std::to_string(*screen->sequenceNumber()), held->type, held->number, held->securityCode,
        held->expDate, std::nullopt, held->name, held->zip, held->isCardAOOwned);
    auto [success, failure] =
        payoffAnswers(*postPaymentAmount_, held->type, [](BasePaymentPresenter& p) { p.oneTimeCredit_.reset(); });
    paymentInteractor()->postPayoff(isPartialPayoff_, body, std::move(success), std::move(failure), blockingBlock());
}

void BasePaymentPresenter::postPayoffWallet() {
    auto screen = viewController();
    const auto& method = paymentMethodEntity_;
    if (!postPaymentAmount_ || !screen || !screen->sequenceNumber() || !method || !method->type) {
        return invalidPayment();
    }
    auto body = std::make_shared<rizirara::WalletPayoffRequestEntity>(
        *postPaymentAmount_, std::to_string(*screen->sequenceNumber()), method->id, isAOOwned_);
    auto [success, failure] = payoffAnswers(*postPaymentAmount_, *method->type, {});
    paymentInteractor()->postPayoff(isPartialPayoff_, body, std::move(success), std::move(failure), blockingBlock());
}

// --- The wallet sheet --------------------------------------------------------------

void BasePaymentPresenter::launchApplePay() {
    if (!postPaymentAmount_) {
        handleError(basePaymentInternalError(), viewController());
        return;
    }
    auto screen = viewController();
    auto sheet = platform::PaymentAuthorizationViewController::make(
        MakePaymentWalletSheet::paymentRequest(*postPaymentAmount_, allowedNetworks_));
    if (!sheet || !screen) return;
    // Only this sheet's outcome is shown when it closes: an error kept from
    // an earlier load or post is not this payment's.
    apiError_.reset();
    isApplePaySuccessful_ = false;
    confirmationData_.reset();
    payoffInFlight_ = true;
    manageRightButton();
    sheet->setDelegate(basePaymentSelf());
    screen->present(sheet, true);
}

void BasePaymentPresenter::paymentAuthorizationViewControllerDidAuthorizePayment(
    platform::PaymentAuthorizationViewController&, const platform::Payment& payment, ResultHandler handler) {
    const auto failed = [handler] { handler({platform::PaymentAuthorizationStatus::failure}); };
    if (!postPaymentAmount_) return failed();
    auto info = WalletPaymentInfo::read(payment);
    if (!info) return failed();
    auto screen = viewController();
    if (!screen || !screen->sequenceNumber()) return failed();
    const double amount = *postPaymentAmount_;
    auto body = std::make_shared<rizirara::ApplePayPayoffRequestEntity>(
        std::to_string(*screen->sequenceNumber()), amount,
        std::string(rawValue(rizirara::PaymentType::ApplePay)), std::move(*info));
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    paymentInteractor()->postPayoff(
        isPartialPayoff_, body,
        [weak, handler, amount](std::shared_ptr<rizirara::PayOffEntity> paid) {
            if (auto p = weak.lock()) {
                p->isApplePaySuccessful_ = true;
                p->apiError_.reset();
                p->confirmationData_ = ConfirmationViewModel{.amount = amount,
                                                             .date = basePaymentToday(),
                                                             .confirmation = paid ? paid->confirmation : std::string(),
                                                             .paymentMethodNickName = getLocalizedString("ApplePay.Title"),
                                                             .type = rizirara::PaymentType::ApplePay};
            }
            handler({platform::PaymentAuthorizationStatus::success});
        },
        [weak, handler](std::shared_ptr<ErrorEntity> error) {
            if (auto p = weak.lock()) p->apiError_ = error ? error : basePaymentInternalError();
            handler({platform::PaymentAuthorizationStatus::failure});
        },
        // The sheet shows its own progress.
        [](std::function<void()> work) {
            if (work) work();
        });
}

void BasePaymentPresenter::paymentAuthorizationViewControllerDidFinish(
    platform::PaymentAuthorizationViewController& sheet) {
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    sheet.dismiss(true, [weak] {
        auto p = weak.lock();
        if (!p) return;
        p->payoffInFlight_ = false;
        p->manageRightButton();
        if (p->isApplePaySuccessful_) {
            if (p->confirmationData_) {
                if (auto screen = p->viewController()) screen->postPaymentSuccess(*p->confirmationData_);
            }
        } else if (p->apiError_) {
            auto error = p->apiError_;
            p->apiError_.reset();
            p->handleError(error, p->viewController());
        }
    });
}

} // namespace veltro
