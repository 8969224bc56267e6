#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"

#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/App/VeltroScreenHooks.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeliveryInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeviceSummaryCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/PersonalInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/ShippingInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PromotionsCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/TermsAndConditions/LoanAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaScenes.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace veltro {

void AppStoryboards::registerAll() {
    using platform::Storyboard;
    // The cells the screens' tables and nibs give out, and what the base asks of the screens.
    AppListRowCells::registerAll();
    VeltroScreenHooks::install();
    // The first screen of every start: it signs the device in and hands over to the tabs.
    Storyboard::registerScene(
        "Welcome", "Welcome", [] { return WelcomeViewController::makeScene(); }, true);
    // The sign-in screen with its presenter: alone in a navigation stack when
    // presented, or pushed by itself.
    const auto makeLogin = [] {
        auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
        login->setPresenterObject(std::make_shared<LoginPresenter>());
        return login;
    };
    Storyboard::registerScene(
        "Login", "LoginNavigation", [makeLogin] { return platform::NavigationController::make(makeLogin()); }, true);
    Storyboard::registerScene("Login", "LoginVC", makeLogin);
    // The biometric enrolment page the sign-in hands over to.
    Storyboard::registerScene(
        "TouchIDSplash", "TouchIDSplash", [] { return TouchIDSplashViewController::makeScene(); }, true);
    // Native recovery: the forgot-password screen, which replaces itself with
    // the reset-password scene, and the forgot-user-name screen.
    Storyboard::registerScene(
        "ForgotPassword", "ForgotPassword", [] { return ForgotPasswordVC::makeScene(); }, true);
    Storyboard::registerScene("ForgotPassword", "ResetPassword", [] { return ResetPasswordVC::makeScene(); });
    Storyboard::registerScene(
        "ForgotUsername", "ForgotUsername", [] { return ForgotUsernameViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "WebView", "WebView", [] { return WebViewController::makeScene(); }, true);
    // The sales screens' web page.
    Storyboard::registerScene(
        SalesWebviewController::kStoryboard, SalesWebviewController::kStoryboard,
        [] { return SalesWebviewController::makeScene(); }, true);
    Storyboard::registerScene(
        "Chat", "Chat",
        [] { return ChatViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "ChatSurvey", "ChatSurvey", [] { return ChatSurveyViewController::makeScene(); }, true);
    // The splash of an offline or busy chat service.
    Storyboard::registerScene(
        ChatSplashViewController::kStoryboard, ChatSplashViewController::kStoryboard,
        [] { return ChatSplashViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "BottomSheet", "BottomSheet",
        [] { return AppBaseViewController::fromInterfaceFile<BottomSheetViewController>(); }, true);
    Storyboard::registerScene(
        "Campaign", "Campaign", [] { return CampaignViewController::makeScene(); }, true);
    // The application's own search list of the search index's entries.
    Storyboard::registerScene(
        "AppSearch", "AppSearch",
        [] {
            auto search = AppBaseViewController::fromInterfaceFile<AppSearchViewController>();
            search->setPresenterObject(std::make_shared<AppBasePresenter>());
            return search;
        },
        true);
    // The one-time start-up screens; the start-up sets each one's completion block.
    Storyboard::registerScene(
        WhatsNewViewController::kStoryboard, WhatsNewViewController::kStoryboard,
        [] { return WhatsNewViewController::makeScene(); }, true);
    Storyboard::registerScene(
        LocationPreferenceViewController::kStoryboard, LocationPreferenceViewController::kStoryboard,
        [] { return LocationPreferenceViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "Subscribers", "Subscribers", [] { return SubscribersViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "AdditionalInfo", "AdditionalInfo", [] { return AdditionalInfoViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "Acknowledgement", "Acknowledgement", [] { return AcknowledgementViewController::makeScene(); }, true);
    // The overflow menu's settings page, in its own navigation stack.
    Storyboard::registerScene(
        SettingsViewController::kStoryboard, "SettingsNavigation", [] { return SettingsViewController::makeScene(); },
        true);
    Storyboard::registerScene(SettingsViewController::kStoryboard, SettingsViewController::kStoryboard,
                              [] { return SettingsViewController::makePage(); });
    // The developer settings' environment selector and line-number override.
    Storyboard::registerScene(
        EnvironmentSelectorViewController::kStoryboard, EnvironmentSelectorViewController::kStoryboard,
        [] { return EnvironmentSelectorViewController::makeScene(); }, true);
    Storyboard::registerScene(
        MDNSetViewController::kStoryboard, MDNSetViewController::kStoryboard,
        [] { return MDNSetViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "TermsAndConditions", "TermsAndConditions", [] { return TermsAndConditionsViewController::makeScene(); },
        true);
    // The Billing tab's bill as a PDF and its payment history.
    Storyboard::registerScene(
        DownloadBillPDFViewController::kStoryboard, DownloadBillPDFViewController::kStoryboard,
        [] { return DownloadBillPDFViewController::makeScene(); }, true);
    Storyboard::registerScene(
        PaymentActivityViewController::kStoryboard, PaymentActivityViewController::kStoryboard,
        [] { return PaymentActivityViewController::makeScene(); }, true);
    // The usage of the bill period by plan period, from the Usage tab's row.
    Storyboard::registerScene(
        PreviousPlanUsageViewController::kStoryboard, PreviousPlanUsageViewController::kStoryboard,
        [] { return PreviousPlanUsageViewController::makeScene(); }, true);
    // The product page's side screens: one section of the device's
    // description, the device's deals, and its picture gallery.
    Storyboard::registerScene(
        DeviceOverviewViewController::kStoryboard, DeviceOverviewViewController::kStoryboard,
        [] { return DeviceOverviewViewController::makeScene(); }, true);
    Storyboard::registerScene(
        PromoDetailsViewController::kStoryboard, PromoDetailsViewController::kStoryboard,
        [] { return PromoDetailsViewController::makeScene(); }, true);
    Storyboard::registerScene(
        DeviceCarouselViewController::kStoryboard, DeviceCarouselViewController::kStoryboard,
        [] { return DeviceCarouselViewController::makeScene(); }, true);

    // The tabs' first screens. Until a tab's own screen exists its root shows
    // the tab's title; the real screen takes the place of its line.
    Storyboard::registerScene(
        DashboardViewController::kStoryboard, DashboardViewController::kStoryboard,
        [] { return DashboardViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "BillingLanding", "BillingLanding",
        [] { return BillingLandingViewController::makeScene(); }, true);
    Storyboard::registerScene(
        ShopLandingViewController::kStoryboard, ShopLandingViewController::kStoryboard,
        [] { return ShopLandingViewController::makeScene(); }, true);
    // The Shop tab's carousel, device-type strip and filter grid.
    PromotionsCollectionView::registerNib();
    DeviceTypeCollectionView::registerNib();
    FiltersCollectionView::registerNib();
    Storyboard::registerScene(
        UsageLandingViewController::kStoryboard, UsageLandingViewController::kStoryboard,
        [] { return UsageLandingViewController::makeScene(); }, true);
    Storyboard::registerScene(
        SupportLandingViewController::kStoryboard, SupportLandingViewController::kStoryboard,
        [] { return SupportLandingViewController::makeScene(); }, true);
    // The account landing page of the current line; the Account tab's root
    // stays the Dashboard.
    Storyboard::registerScene(
        "AccountLanding", "AccountLanding", [] { return AccountLandingViewController::makeScene(); }, true);
    // The early-upgrade explanation of a line, shown inside a bottom action sheet.
    Storyboard::registerScene(
        UpgradeEligibilityViewController::kStoryboard, UpgradeEligibilityViewController::kScene,
        [] { return UpgradeEligibilityViewController::makeScene(); }, true);
    // The card on top of the payment review sheet.
    Storyboard::registerScene(
        ReviewPaymentViewController::kStoryboard, ReviewPaymentViewController::kScene,
        [] { return ReviewPaymentViewController::makeScene(); }, true);
    // The sheet in which the user picks the kind of device to add, and the grid it shows.
    Storyboard::registerScene(
        AddNewDeviceViewController::kStoryboard, AddNewDeviceViewController::kStoryboard,
        [] { return AddNewDeviceViewController::makeScene(); }, true);
    AddNewDeviceCollectionView::registerNibs();
    // The label-with-image row of the Dashboard's cards.
    LabelWithImageView::registerNib();
    // The current line's plan and services under the line selector.
    Storyboard::registerScene(
        PlansAndServicesViewController::kStoryboard, PlansAndServicesViewController::kStoryboard,
        [] { return PlansAndServicesViewController::makeScene(); }, true);
    // The express payment screen that the Billing tab puts above its landing screen for a device user.
    Storyboard::registerScene(ExpressPayBillingViewController::kStoryboard, ExpressPayBillingViewController::kScene,
                              [] { return ExpressPayBillingViewController::makeScene(); });
    // The bill card's ways to pay: the express payment form (card or wallet)
    // and the one-time payment screen.
    Storyboard::registerScene(ExpressPayPaymentMethodViewController::kStoryboard,
                              ExpressPayPaymentMethodViewController::kScene,
                              [] { return ExpressPayPaymentMethodViewController::makeScene(); });
    // The centred text button row and the checkout summary's payment row,
    // which the payment forms load by nib name.
    CenteredTextButtonTableViewCell::registerNib();
    UpgradePaymentInformationCell::registerNib();
    // The checkout summary's device, contact, shipping and store-pickup rows,
    // and the add-payment row it shows without a card.
    ManagePaymentAddCell::registerNib();
    DeviceSummaryCell::registerNib();
    PersonalInformationCell::registerNib();
    ShippingInformationCell::registerNib();
    DeliveryInformationCell::registerNib();
    Storyboard::registerScene(
        "MakePayment", "MakePayment", [] { return MakePaymentViewController::makeScene(); }, true);
    // The Dashboard page's section header row.
    LabelButtonView::registerNib();
    // Automatic payment: the enrolment page, its terms, and the list of
    // stored methods it (or the Billing tab) opens.
    Storyboard::registerScene(
        AutopayViewController::kStoryboard, AutopayViewController::kStoryboard,
        [] { return AutopayViewController::makeScene(); }, true);
    Storyboard::registerScene(
        AutoPayTermsViewController::kStoryboard, AutoPayTermsViewController::kStoryboard,
        [] { return AutoPayTermsViewController::makeScene(); }, true);
    Storyboard::registerScene(
        AutoPaySelectPaymentViewController::kStoryboard, AutoPaySelectPaymentViewController::kStoryboard,
        [] { return AutoPaySelectPaymentViewController::makeScene(); }, true);
    // The quick-pay pop-up (no screen opens it).
    Storyboard::registerScene(
        QuickPayViewController::kStoryboard, QuickPayViewController::kStoryboard,
        [] { return QuickPayViewController::makeScene(); }, true);
    // The single-choice list of payment methods a payment opens, and the
    // confirmation that ends every payment.
    Storyboard::registerScene(
        SelectPaymentViewController::kStoryboard, SelectPaymentViewController::kStoryboard,
        [] { return SelectPaymentViewController::makeScene(); }, true);
    Storyboard::registerScene(
        PaymentConfirmationViewController::kStoryboard, PaymentConfirmationViewController::kStoryboard,
        [] { return PaymentConfirmationViewController::makeScene(); }, true);
    // The profile hub and its edit screens.
    Storyboard::registerScene(
        MyVeltroProfileViewController::kStoryboard, MyVeltroProfileViewController::kStoryboard,
        [] { return MyVeltroProfileViewController::makeScene(); }, true);
    Storyboard::registerScene(
        EditUsernameViewController::kStoryboard, EditUsernameViewController::kStoryboard,
        [] { return EditUsernameViewController::makeScene(); }, true);
    Storyboard::registerScene(
        EditPasswordViewController::kStoryboard, EditPasswordViewController::kStoryboard,
        [] { return EditPasswordViewController::makeScene(); }, true);
    // The account's e-mail address, PIN and security question, with the question picker.
    Storyboard::registerScene(
        EditEmailIDViewController::kStoryboard, EditEmailIDViewController::kStoryboard,
        [] { return EditEmailIDViewController::makeScene(); }, true);
    Storyboard::registerScene(
        ChangePINViewController::kStoryboard, ChangePINViewController::kStoryboard,
        [] { return ChangePINViewController::makeScene(); }, true);
    Storyboard::registerScene(
        SecurityInfoViewController::kStoryboard, SecurityInfoViewController::kStoryboard,
        [] { return SecurityInfoViewController::makeScene(); }, true);
    Storyboard::registerScene(
        SecurityQstnViewController::kStoryboard, SecurityQstnViewController::kStoryboard,
        [] { return SecurityQstnViewController::makeScene(); }, true);
    // The billing address: the form, the server's suggestions, and the lines that follow it.
    Storyboard::registerScene(
        EditBillingAddressViewController::kStoryboard, EditBillingAddressViewController::kStoryboard,
        [] { return EditBillingAddressViewController::makeScene(); }, true);
    Storyboard::registerScene(
        EditBillingAddressConfirmationViewController::kStoryboard, EditBillingAddressConfirmationViewController::kStoryboard,
        [] { return EditBillingAddressConfirmationViewController::makeScene(); }, true);
    EditSubscriberAddressViewController::registerScene();
    // The service address of chosen lines: the choice of lines and the new address.
    SubscriberAddressesViewController::registerScene();
    Storyboard::registerScene(
        EnterSubscriberAddressViewController::kStoryboard, EnterSubscriberAddressViewController::kStoryboard,
        [] { return EnterSubscriberAddressViewController::makeScene(); }, true);
    // Paperless billing: enrolment or management, and its confirmation.
    Storyboard::registerScene("EBill", "EBill", [] { return EBillViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "ConfirmationEBill", "ConfirmationEBill", [] { return ConfirmationEBillViewController::makeScene(); }, true);
    // The paperless-billing sub-screens: delivery options, a new e-mail
    // address, the bill's language, the Spanish-invoice consent, and the
    // return to a paper bill.
    Storyboard::registerScene(
        EBillOptionsViewController::kStoryboard, EBillOptionsViewController::kStoryboard,
        [] { return EBillOptionsViewController::makeScene(); }, true);
    Storyboard::registerScene(
        EBillNewEmailViewController::kStoryboard, EBillNewEmailViewController::kStoryboard,
        [] { return EBillNewEmailViewController::makeScene(); }, true);
    Storyboard::registerScene(
        EBillLanguageViewController::kStoryboard, EBillLanguageViewController::kStoryboard,
        [] { return EBillLanguageViewController::makeScene(); }, true);
    Storyboard::registerScene(
        SpanishInvoiceViewController::kStoryboard, SpanishInvoiceViewController::kStoryboard,
        [] { return SpanishInvoiceViewController::makeScene(); }, true);
    Storyboard::registerScene(
        CancelEBillViewController::kStoryboard, CancelEBillViewController::kStoryboard,
        [] { return CancelEBillViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "AddPaymentMethod", "AddPaymentMethod", [] { return AddPaymentMethodViewController::makeScene(); }, true);
    Storyboard::registerScene(
        "AddPaymentAlert", "AddPaymentAlert", [] { return AddPaymentAlertViewController::makeScene(); }, true);
    // The wallet: the stored payment methods, each opened in place to edit or remove it.
    Storyboard::registerScene(
        ManagePaymentViewController::kStoryboard, ManagePaymentViewController::kStoryboard,
        [] { return ManagePaymentViewController::makeScene(); }, true);
    // The lease buyout: its opener sets the lease's sequence number before pushing it.
    Storyboard::registerScene(
        ZuvaBuyoutViewController::kStoryboard, ZuvaBuyoutViewController::kStoryboard,
        [] { return ZuvaBuyoutViewController::makeScene(); }, true);
    // The lease agreements and the viewer of a line's agreement document.
    ZuvaScenes::registerScenes();
    // The first screen of the upgrade flow: whom the customer shops for.
    Storyboard::registerScene(
        ShoppingIntentViewController::kStoryboard, ShoppingIntentViewController::kStoryboard,
        [] { return ShoppingIntentViewController::makeScene(); }, true);
    // The first screen of the shop flow: the devices of the session's type and filter.
    Storyboard::registerScene(
        PhoneWallViewController::kStoryboard, PhoneWallViewController::kStoryboard,
        [] { return PhoneWallViewController::makeScene(); }, true);
    // The new-device product page and the views it loads by nib name.
    ProductDetailsViewController::registerScene();
    // The reservation programme: its information page, the first screen of the flow,
    Storyboard::registerScene(
        QVSplashScreenViewController::kStoryboard, QVSplashScreenViewController::kStoryboard,
        [] { return QVSplashScreenViewController::makeScene(); }, true);
    // the wall of reservable devices,
    ReserveDeviceWallViewController::registerScene();
    // and the product page, where the picked device is reserved in a storage and colour.
    QVProductDetailsViewController::registerScene();
    // How the customer pays for the picked device, and the nibs it loads by name.
    PricingOptionsViewController::registerScene();
    // The trade-in step: the form of a new line's traded-in device, and the upgraded line's device.
    Storyboard::registerScene(
        AALTradeInViewController::kStoryboard, AALTradeInViewController::kStoryboard,
        [] { return AALTradeInViewController::makeScene(); }, true);
    Storyboard::registerScene(
        TradeInDeviceConditionDetailsViewController::kStoryboard, TradeInDeviceConditionDetailsViewController::kStoryboard,
        [] { return TradeInDeviceConditionDetailsViewController::makeScene(); }, true);
    // The checkout's add-card screen, pushed by the order summary and the sales payment list.
    Storyboard::registerScene(
        SalesAddCreditCardViewController::kStoryboard, SalesAddCreditCardViewController::kStoryboard,
        [] { return SalesAddCreditCardViewController::makeScene(); }, true);
    // The checkout's stored-card screen, pushed by the order summary with the chosen card.
    Storyboard::registerScene(
        UpdateCartPaymentViewController::kStoryboard, UpdateCartPaymentViewController::kStoryboard,
        [] { return UpdateCartPaymentViewController::makeScene(); }, true);
    // The cart's financing offers (the flow's step when the cart must carry one) and its offer card.
    FinancingOffersViewController::registerScene();
    // The number set-up step (after the review cart, when a new line may or must bring its number) and its line card.
    PortInViewController::registerScene();
    // The price breakdown of a cart, an offer-priced cart or a placed order, and the nibs it loads by name.
    CartDetailsViewController::registerScene();
    // The plan wall of the add-a-line flow (with its card) and the details of one plan offer.
    SalesPlansViewController::registerScene();
    PlanDetailsViewController::registerScene();
    // The protection step: the offer, its important disclosure and the decline page.
    EquipmentProtectionViewController::registerScene();
    // The checkout's device agreements and the viewer of a downloaded agreement document.
    Storyboard::registerScene(
        CartViewAgreementsViewController::kStoryboard, CartViewAgreementsViewController::kStoryboard,
        [] { return CartViewAgreementsViewController::makeScene(); }, true);
    Storyboard::registerScene(
        LoanAgreementsPresenter::kStoryboard, LoanAgreementsPresenter::kStoryboard,
        [] { return LoanAgreementsPresenter::makeScene(); }, true);
    CurrentDeviceViewController::registerScene();
    // The checkout's personal information and its address form.
    Storyboard::registerScene(
        SalesPersonalInfoViewController::kStoryboard, SalesPersonalInfoViewController::kStoryboard,
        [] { return SalesPersonalInfoViewController::makeScene(); }, true);
    Storyboard::registerScene(
        SalesAddressViewController::kStoryboard, SalesAddressViewController::kStoryboard,
        [] { return SalesAddressViewController::makeScene(); }, true);
    // The review cart: the packages added, their totals, checkout.
    CartSummaryViewController::registerScene();
    // The checkout summary, after the delivery step.
    OrderSummaryViewController::registerScene();
    // The checkout's delivery step: shipping speed and address, or a store pickup.
    SalesShippingViewController::registerScene();
    // The confirmation of the order just placed: the last step of every sales flow.
    OrderConfirmationViewController::registerScene();
    // The store locator, and the delivery step's pickup-store choice that embeds it.
    FindStoreViewController::registerScene();
    ChangeStoreViewController::registerScene();
    // The confirmation of a device reservation, and the page that manages the reservations.
    QuorvelConfirmationViewController::registerScene();
    ManageReservationViewController::registerScene();
    // The network issue report with its location map, and its confirmation.
    ZidizadeExperienceViewController::registerScenes();
    Storyboard::registerScene(
        ZidizadeExperienceConfirmationViewController::kStoryboard, ZidizadeExperienceConfirmationViewController::kStoryboard,
        [] { return ZidizadeExperienceConfirmationViewController::makeScene(); }, true);
    // The call-back request that the Support tab's row opens.
    Storyboard::registerScene(
        ContactSupportViewController::kStoryboard, ContactSupportViewController::kStoryboard,
        [] { return ContactSupportViewController::makeScene(); }, true);
}

} // namespace veltro
