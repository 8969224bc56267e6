/*
 * Runs the closing screen of a payment: it shows the rows its presenter builds and leaves when
 * "OK" is tapped. makeScene joins the screen, its presenter and its table manager; the opener then
 * sets the type and data, and viewDidLoad asks the presenter for the matching rows. For a one-time
 * payment the presenter reads the data back from the screen; both paths end in
 * displayPaymentConfirmation. A tap on "OK" returns through the presenter to
 * dismissPaymentConfirmationView. The type decides the rows, the title, the way out and the page
 * reported, so it has to be set before the view loads.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationPresenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

// Maps the payment's type to its analytics value: Checking gives the ACH value, ApplePay its own,
// and every other type, CreditCard included, the CC value.
std::string confirmationPaymentType(const std::optional<ConfirmationViewModel>& data) {
    using Billing = AnalyticsConstants::BillingConstants;
    // Without data the value is empty and the page can still be tracked; the switch below reads
    // through the optional, so this check has to come first.
    if (!data) return {};
    switch (data->type) {
        case rizirara::PaymentType::Checking: return std::string(Billing::PAYMENT_TYPE_ACH);
        case rizirara::PaymentType::ApplePay: return std::string(Billing::PAYMENT_TYPE_APPLEPAY);
        default: return std::string(Billing::PAYMENT_TYPE_CC);
    }
}

} // namespace

std::shared_ptr<PaymentConfirmationViewController> PaymentConfirmationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PaymentConfirmationViewController>();
    // The table manager has to be a list-row one: displayPaymentConfirmation shows nothing without
    // it.
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<PaymentConfirmationPresenter>());
    return screen;
}

std::shared_ptr<PaymentConfirmationPresenter> PaymentConfirmationViewController::paymentConfirmationPresenter() const {
    return std::dynamic_pointer_cast<PaymentConfirmationPresenter>(presenterObject());
}

void PaymentConfirmationViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    // Hidden before the presenter is looked up, so the button is gone on every path.
    navigationItem().setHidesBackButton(true);
    auto presenter = paymentConfirmationPresenter();
    if (!presenter) return;
    // An unset type compares unequal to autopay and takes the one-time payment path.
    if (isType(PaymentConfirmationType::autopay)) {
        presenter->configureViewForAutoPay(autoPayInfo_);
    } else {
        presenter->presentScene();
    }
}

bool PaymentConfirmationViewController::holdsNewStart() const {
    // The appearing state counts too, so the result is already held while the screen is still
    // coming in.
    return appearanceState() == AppearanceState::appearing || appearanceState() == AppearanceState::appeared;
}

void PaymentConfirmationViewController::viewDidAppear(bool animated) {
    ListRowViewController::viewDidAppear(animated);
    if (auto presenter = paymentConfirmationPresenter()) presenter->requestAppStoreReview();
}

std::optional<std::string> PaymentConfirmationViewController::navigationTitle() {
    return getLocalizedString(isType(PaymentConfirmationType::autopay) ? "Autopay.Confirmation.AutoPayConfirmation"
                                                                       : "Payment.Confirmation.PaymentConfirmation");
}

void PaymentConfirmationViewController::displayPaymentConfirmation(
    const std::vector<veltroui::ListRowSection>& sections) {
    // Without a table manager the result is neither shown nor spoken.
    if (!paymentConfirmationTableView()) return;
    displayActionListRow(sections);
    // The first row says the payment went through: it is said as the screen comes in.
    if (!sections.empty() && !sections.front().listRowItems.empty()) {
        tellResult(sections.front().listRowItems.front()->displayTitle());
    }
}

void PaymentConfirmationViewController::dismissPaymentConfirmationView() {
    auto navigation = navigationController();
    if (!navigation) return;
    // An express payment returns to its own screen; without it in the stack
    // (the Dashboard is the root of its tab) "OK" goes to the root, where a
    // tap that did nothing would leave a screen without a back button for good.
    if (isType(PaymentConfirmationType::expressPay)) {
        // The first express-pay screen in the stack wins. The loop returns right after the pop, so
        // it never goes on over a stack that has changed and never reaches the pop to the root
        // below.
        for (const auto& screen : navigation->viewControllers()) {
            if (std::dynamic_pointer_cast<ExpressPayBillingViewController>(screen)) {
                navigation->popToViewController(screen, true);
                return;
            }
        }
    }
    navigation->popToRootViewController(true);
}

void PaymentConfirmationViewController::reportAnalytics() {
    // Returns ahead of the base class call, so for an express payment neither the base's reporting
    // nor the page below runs.
    if (isType(PaymentConfirmationType::expressPay)) return;
    ListRowViewController::reportAnalytics();
    auto presenter = paymentConfirmationPresenter();
    if (!presenter) return;
    using A = AnalyticsConstants;
    const bool autopay = isType(PaymentConfirmationType::autopay);
    // An automatic-payment enrolment is not a payment of one type: its payment type key is sent
    // with an empty value.
    const std::string paymentType = autopay ? std::string() : confirmationPaymentType(confirmationData_);
    // Only zuvaPayoff counts as a lump sum. A partialPayoff, for example, is reported like a bill
    // payment: the pay-bill type, the billing subsection and the payment confirmation page.
    const bool lumpSum = isType(PaymentConfirmationType::zuvaPayoff);
    const AnalyticsDictionary data{
        {std::string(A::KeyDefinitions::KEY_APP_SELF_SERVICE_COMPLETE), std::string(A::KeyValues::KEY_VALUE_TRUE)},
        {std::string(A::KeyDefinitions::KEY_APP_SELF_SERVICE_TYPE),
         std::string(lumpSum ? A::ZuvaConstants::ID_LUMP_SUM_PURCHASE : A::BillingConstants::ID_APP_PAY_BILL)},
        {std::string(A::KeyDefinitions::KEY_APP_APP_PAYMENT_TYPE), paymentType},
    };
    // The lump sum has its own subsection and page; the return keeps it from being tracked a
    // second time as a billing page.
    if (lumpSum) {
        presenter->trackPage(std::string(A::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                             std::string(A::ZuvaConstants::PAGE_NAME_LUMP_SUM_PAYMENT_CONFIRMATION), data);
        return;
    }
    presenter->trackPage(std::string(A::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
                         std::string(autopay ? A::BillingConstants::PAGE_NAME_AUTOPAY_CONFIRMATION
                                             : A::BillingConstants::PAGE_NAME_PAYMENT_CONFIRMATION),
                         data);
}

} // namespace veltro
