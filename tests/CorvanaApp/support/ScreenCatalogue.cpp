/*
 * Builds a table of named application screens, each with a function that brings the screen up and
 * the way to leave it again. openCatalogueScreen() signs in the entry's user, rebuilds the tabs
 * and runs the opener; leaveCatalogueScreen() pops, dismisses or rebuilds as the entry says.
 * Openers work through process-wide state, chiefly the shared shopping session and the shared
 * cart, so they write it before the screen is created. The cart helpers fill the Sandbox's cart
 * through the application's own interactors and drain the run loop after each asynchronous call
 * before reading its result. An opener whose preparation fails can return null instead of a
 * screen.
 */
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/PlacedOrder.hpp"

#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayInfo.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "tests/CorvanaApp/support/ProtectionSession.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace veltro::testing {

namespace screen_catalogue {

using Screen = std::shared_ptr<platform::ViewController>;
using Leave = CatalogueScreen::Leave;

// The tabs of the tab bar, in their order.
enum class Tab : int { account = 0, billing = 1, shop = 2, usage = 3, support = 4 };

// The Sandbox's tablet line of account 100000001, which holds a lease.
constexpr const char* kTabletLine = "SUB-100000001-02";
constexpr const char* kTabletNumber = "5555550101";
constexpr const char* kTabletItem = "ITEM-100000001-02";

// The enum's value is used as the tab index, so Tab::usage selects index 3 and the enum has to
// follow the tab bar's order. Draining the loop lets the tab's first screen finish its loading
// before an opener puts something on top of it.
void selectTab(SandboxScreenTest& test, Tab tab) {
    test.tabs->setSelectedIndex(static_cast<int>(tab));
    test.loop->runUntilIdle();
}

// Returns whatever is on top of the tab's stack. That is the tab's first screen as long as nothing
// has been pushed there, which is why openCatalogueScreen() rebuilds the tabs before it runs an
// opener.
Screen tabRoot(SandboxScreenTest& test, Tab tab) {
    selectTab(test, tab);
    return test.selectedStack()->topViewController();
}

// A scene pushed on the tab's stack after `configure` saw it, as its opener does.
template <typename T = platform::ViewController>
Screen pushScene(SandboxScreenTest& test, Tab tab, const std::string& storyboard, const std::string& scene = {},
                 const std::function<void(T&)>& configure = {}) {
    selectTab(test, tab);
    auto named = platform::Storyboard::named(storyboard);
    if (!named) return nullptr;
    // An empty scene name means the storyboard's initial view controller; otherwise the scene is
    // looked up by its identifier within the storyboard.
    auto screen = scene.empty() ? named->instantiateInitialViewController() : named->instantiateViewController(scene);
    auto typed = std::dynamic_pointer_cast<T>(screen);
    // The type is checked before anything is pushed, so a scene of another class gives null and
    // leaves the stack as it was. With the default T, any view controller passes.
    if (!typed) return nullptr;
    // The screen gets its input before the push, so values such as a sequence number or an address
    // are in place by the time it is shown. Setting them after the push could come too late for a
    // screen that reads them while loading.
    if (configure) configure(*typed);
    test.push(screen);
    return screen;
}

// The scene in a navigation stack of its own, presented over the tab bar.
template <typename T = platform::ViewController>
Screen presentScene(SandboxScreenTest& test, const std::string& storyboard, const std::string& scene = {},
                    const std::function<void(T&)>& configure = {}) {
    auto named = platform::Storyboard::named(storyboard);
    if (!named) return nullptr;
    auto screen = scene.empty() ? named->instantiateInitialViewController() : named->instantiateViewController(scene);
    auto typed = std::dynamic_pointer_cast<T>(screen);
    if (!typed) return nullptr;
    if (configure) configure(*typed);
    // A storyboard may open with a navigation stack of its own, as Login does; that stack is used
    // as it is. Any other screen is wrapped in a new one, so the presented controller is a
    // navigation stack in both cases.
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(screen);
    if (!stack) stack = platform::NavigationController::make(screen);
    test.topScreen()->present(stack, false);
    test.loop->runUntilIdle();
    // The screen on top is returned rather than the stack around it. A caller that needs the stack
    // can reach it through navigationController(), as pushInSettings() does.
    return stack->topViewController();
}

// A developer settings' screen pushed on the presented settings stack, as its row opens it.
Screen pushInSettings(SandboxScreenTest& test, const std::string& storyboard) {
    auto settings = presentScene(test, "Settings");
    auto named = platform::Storyboard::named(storyboard);
    if (!settings || !named) return nullptr;
    auto page = named->instantiateInitialViewController();
    // The page goes on the stack that presentScene() put over the tab bar, not on a tab's stack.
    // One dismissal therefore removes the page and the settings together, which is why entries
    // opened this way leave by Leave::dismiss.
    settings->navigationController()->pushViewController(page, false);
    test.loop->runUntilIdle();
    return page;
}

// The line in hand is the tablet with its lease.
void holdTabletLine() {
    // Changes the current subscriber for the whole process, so it has to run before the screen
    // that reads it is opened. The three values belong to one line and must be changed together.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(kTabletLine, kTabletNumber, kTabletItem);
}

std::shared_ptr<rizirara::SubscribersCardViewModel> tabletCard() {
    // The subscriber is decoded from JSON written here instead of being fetched, so no request is
    // needed. The id, number and item come from the same constants holdTabletLine() uses, which
    // keeps the card and the Sandbox's tablet line in step.
    const nlohmann::json line = {{"id", kTabletLine},          {"ptn", kTabletNumber},
                                 {"itemId", kTabletItem},       {"nickName", "Family tablet"},
                                 {"modelName", "Testtab 10"},   {"deviceType", "TABLET"}};
    return std::make_shared<rizirara::SubscribersCardViewModel>(
        nullptr, std::make_shared<rizirara::SubscriberEntity>(Decoder(line)), nullptr, nullptr);
}

// A new line with the Testphone 13 financed over 24 months: the session as the pricing step leaves it.
void addALineWithFinancedPhone() {
    // Sets the session up without asking the Sandbox, unlike ProtectionSession::choose(), which
    // looks the item up and takes its pricing from the answer. The pricing here is written out by
    // hand and needs no run loop.
    rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
    auto session = rizirara::ShoppingEntity::shared();
    session->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
    session->itemId = "ITEM-TP13-128-MID";
    // The contract id is the item's id with "-FIN24" added, so the two must change together. Both
    // discount lists are null, and in keeping with that the base and the final monthly payment are
    // the same 33.34.
    const nlohmann::json pricing = {
        {"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FIN24"}, {"tradeInRequired", false}}},
        {"nonMACDiscounts", nullptr}, {"macDiscounts", nullptr}, {"todaysTotal", 0},
        {"baseMonthlyPayment", 33.34}, {"finalMonthlyPayment", 33.34}};
    // The parse result is dereferenced directly, so the JSON above must stay complete enough to be
    // read as a ContractPricing.
    session->contractPricing = *BaseEntity::parse<rizirara::ShoppingEntity::ContractPricing>(pricing.dump());
}

// The record, plan and add-on the wall hands the details page for Unlimited
// Plus with Carapex Basic (the Sandbox's plan, credit and content).
void showUnlimitedPlusWithBasicProtection(PlanDetailsViewController& page) {
    // The prices agree with the credit: a base of 80.0 less the monthly 10.0 gives the final 70.0.
    // The outer braces around the credit make planMACList an array with one object. Its legal text
    // holds bold markup and an ampersand, so the page is given more than plain text to show.
    const nlohmann::json line = {
        {"uniqueId", "TP13-UNLPLUS"}, {"planSOCSKU", "UNLPLUS"}, {"planBasePrice", 80.0}, {"planFinalPrice", 70.0},
        {"nonMACDiscounts", nlohmann::json::array()},
        {"planMACList",
         {{{"macId", "MAC-UNLPLUS"}, {"macType", "SOC"}, {"amount", 10.0}, {"duration", 24}, {"title", "Plan credit"},
           {"description", "A monthly credit while the device is financed"},
           {"legalese", "Ends when the line is cancelled or the device is paid off early & is <b>not</b> combinable with "
                        "other plan credits."},
           {"displayPriority", 1}, {"macStatus", "NEW_MAC"}}}}};
    // The plan has this single line, so its totals repeat the line's 80.0 and 70.0. A second line
    // in linesDetail would mean raising them too.
    const nlohmann::json plan = {{"planDetails",
                                  {{"planName", "Unlimited Plus"}, {"planType", "INDIVIDUAL"}, {"existingInAccount", false},
                                   {"totalBasePrice", 80.0}, {"totalFinalPrice", 70.0},
                                   {"linesDetail", nlohmann::json::array({line})}}}};
    // The record holds the prices of the plan with its add-on: 89.0 and 79.0 are each 9.0 above
    // the plan's own 80.0 and 70.0. The gap between base and final stays at 10.0, the plan credit.
    PlanDetailsViewModel record;
    record.planName = "Unlimited Plus with Carapex Basic";
    record.basePrice = 89.0;
    record.finalPrice = 79.0;
    record.serviceBasicBullets = std::vector<PlanDetailsViewModel::BasicBullet>{
        {"/content/dam/veltro/services/repair_48x48.png", "Device repair"},
        {"/content/dam/veltro/services/support_48x48.png", "Screen repair"}};
    record.serviceBullets = std::vector<std::string>{"Repairs in two days"};
    // The page takes its data in three parts that must describe the same offer: the record with
    // its texts and prices, the decoded plan, and the id of the add-on. Changing the plan or the
    // add-on means changing the matching parts as well.
    page.setPlanDetailsViewModel(record);
    page.setPlan(rizirara::SalesPlansEntity::Plan(Decoder(plan)));
    page.setServiceSOCSKU("CPXBASIC");
}

// Entries are kept in the order they are added here, and catalogueNames() reports them in that
// order. An entry's name is the key catalogueScreen() searches for, and the first match is
// returned, so names have to be unique.
std::vector<CatalogueScreen> makeCatalogue() {
    std::vector<CatalogueScreen> all;
    // Unless told otherwise, an entry is left by popping it and is opened with "owner1" signed in.
    // The storyboard and scene are given where the entry's name alone does not identify them:
    // PricingOptionsAddALine, for example, names the storyboard PricingOptions.
    const auto add = [&all](std::string name, std::function<Screen(SandboxScreenTest&)> open, Leave leave = Leave::back,
                            std::string user = "owner1", std::string storyboard = {}, std::string scene = {}) {
        all.push_back({std::move(name), std::move(open), leave, std::move(user), std::move(storyboard), std::move(scene)});
    };

    // The tabs' first screens.
    add("Dashboard", [](SandboxScreenTest& t) { return tabRoot(t, Tab::account); }, Leave::tabsRebuilt);
    // A tab's first screen was neither pushed nor presented, so there is nothing to pop or
    // dismiss. Leaving it rebuilds the tabs instead.
    add("BillingLanding", [](SandboxScreenTest& t) { return tabRoot(t, Tab::billing); }, Leave::tabsRebuilt);
    add("ShopLanding", [](SandboxScreenTest& t) { return tabRoot(t, Tab::shop); }, Leave::tabsRebuilt);
    // The product page of the Testphone 13, upgrading line 1 as the shopping intent leaves the session.
    add("ProductDetails", [](SandboxScreenTest& t) {
        // The flow is started first, then the device type and item are written to the shared
        // session, and the screen is pushed last. The screen is given nothing directly, so what it
        // knows of the phone has to be in the session by then.
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-128-MID";
        return pushScene(t, Tab::shop, "ProductDetails");
    });
    // The reservation programme's screens, in the upgrade of line 1: its
    // information page, the wall of reservable phones and one phone's page.
    add("QVSplashScreen", [](SandboxScreenTest& t) {
        // The information page needs just the campaign. The two entries after it also set the flow
        // and device type, and the product page adds an item.
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        return pushScene(t, Tab::account, "QVSplashScreen");
    });
    add("ReserveDeviceWall", [](SandboxScreenTest& t) {
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        // The flow is written straight to the session here, without startShopping as in the shop
        // entries. Fields this opener does not set therefore keep the values an earlier opener
        // left in them.
        rizirara::ShoppingEntity::shared()->flow = rizirara::ShoppingEntity::Flow::upgrade;
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        return pushScene(t, Tab::account, "ReserveDeviceWall");
    });
    add("QVProductDetails", [](SandboxScreenTest& t) {
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        rizirara::ShoppingEntity::shared()->flow = rizirara::ShoppingEntity::Flow::upgrade;
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        // The QuorvelConfirmation entry hands its page this same item id, so the reserved phone is
        // the one shown here. Keep the two equal when changing either.
        rizirara::ShoppingEntity::shared()->itemId = "QV-PHONE-X-128-BLUE";
        return pushScene(t, Tab::account, "QVProductDetails");
    });
    // How to pay for that Testphone 13: in the upgrade of line 1, and when a
    // line is added (with the switch between bringing a number and a new one).
    add("PricingOptions", [](SandboxScreenTest& t) {
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-128-MID";
        return pushScene(t, Tab::shop, "PricingOptions");
    });
    // Opens the same storyboard as the entry before it; the grossAdd flow is what makes the
    // difference. Because the entry's name is not a storyboard's name, PricingOptions is passed
    // explicitly at the end.
    add("PricingOptionsAddALine", [](SandboxScreenTest& t) {
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-128-MID";
        return pushScene(t, Tab::shop, "PricingOptions");
    }, Leave::back, "owner1", "PricingOptions");
    // The trade-in step of the Testphone 13's 36-month pricing: the form of a
    // new line, and the upgraded line's device.
    add("AALTradeIn", [](SandboxScreenTest& t) {
        // This session and the next entry's differ in the flow alone: grossAdd here, upgrade
        // there, with the same item in both. Neither writes a device type or a contract pricing.
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
        rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-128-MID";
        return pushScene(t, Tab::shop, "AALTradeIn");
    });
    add("TradeInDeviceConditionDetails", [](SandboxScreenTest& t) {
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-128-MID";
        return pushScene(t, Tab::shop, "TradeInDeviceConditionDetails");
    });
    // The plan wall of a new line with the Testphone 13 on 24 months, as the pricing step leaves the session.
    add("SalesPlans", [](SandboxScreenTest& t) {
        addALineWithFinancedPhone();
        return pushScene(t, Tab::shop, "SalesPlans");
    });
    // The details of Unlimited Plus with the basic protection add-on, as the wall's details link opens them.
    add("PlanDetails", [](SandboxScreenTest& t) {
        addALineWithFinancedPhone();
        // The empty braces are the scene name, so the storyboard's initial screen is used. The
        // session is prepared before the push for the plan step, and the page's own data is set on
        // it just before it is shown.
        return pushScene<PlanDetailsViewController>(t, Tab::shop, "PlanDetails", {}, [](PlanDetailsViewController& page) {
            showUnlimitedPlusWithBasicProtection(page);
        });
    });
    add("UsageLanding", [](SandboxScreenTest& t) { return tabRoot(t, Tab::usage); }, Leave::tabsRebuilt);
    add("SupportLanding", [](SandboxScreenTest& t) { return tabRoot(t, Tab::support); }, Leave::tabsRebuilt);

    // The Account tab.
    add("AccountLanding", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "AccountLanding"); });
    // This and the other plain entries of the tab need no input beyond the signed-in user, so the
    // opener is a bare push and the default Leave::back pops the screen again.
    add("MyVeltroProfile", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "MyVeltroProfile"); });
    add("EditUsername", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "EditUsername"); });
    add("EditPassword", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "EditPassword"); });
    add("EditEmailID", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "EditEmailID"); });
    add("ChangePIN", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "ChangePIN"); });
    add("SecurityInfo", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "SecurityInfo"); });
    add("SecurityQuestions", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "SecurityQuestions"); });
    // The billing address: the form, the suggestions for a new street address, and its lines page.
    add("EditBillingAddress", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "EditBillingAddress"); });
    add("EditBillingAddressConfirmation", [](SandboxScreenTest& t) {
        return pushScene<EditBillingAddressConfirmationViewController>(
            t, Tab::account, "EditBillingAddressConfirmation", {}, [](auto& list) {
                // The suggestions are set on the page directly, so no address search runs. The
                // constructor's arguments are told apart by position alone, so the empty ones must
                // stay where they are.
                list.setAddressSuggestionList({std::make_shared<rizirara::BillingAddressEntity>(
                    std::nullopt, "12 ELM STREET", std::nullopt, "SPRINGFIELD", std::nullopt, "IL", "62701", "0000")});
                list.setPhoneNumber("5555550100");
            });
    });
    // The service address of chosen lines: the choice of lines, and the new address for two of them.
    add("SubscriberAddresses", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "SubscriberAddresses"); });
    add("EnterSubscriberAddress", [](SandboxScreenTest& t) {
        return pushScene<EnterSubscriberAddressViewController>(t, Tab::account, "EnterSubscriberAddress", {}, [](auto& form) {
            form.setSelectedSubscribers(std::vector<std::string>{"SUB-100000001-01", "SUB-100000001-02"});
        });
    });
    add("EditSubscriberAddress", [](SandboxScreenTest& t) {
        return pushScene<EditSubscriberAddressViewController>(t, Tab::account, "EditSubscriberAddress", {}, [](auto& page) {
            // The new address travels inside a contact together with the phone number. The three
            // leading empty values hold the places of fields this page is not given.
            page.setNewAddress(std::make_shared<rizirara::BillingContactEntity>(
                std::nullopt, std::nullopt, std::nullopt,
                std::make_shared<rizirara::BillingAddressEntity>(std::nullopt, "12 ELM STREET", std::nullopt, "SPRINGFIELD",
                                                                 std::nullopt, "IL", "62701", "0000"),
                "5555550100", true));
        });
    });
    add("PlansAndServices", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "PlansAndServices"); });
    add("Subscribers", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "Subscribers"); });
    add("AdditionalInfo", [](SandboxScreenTest& t) {
        return pushScene<AdditionalInfoViewController>(t, Tab::account, "AdditionalInfo", {}, [](auto& info) {
            info.setAlertType(AdditionalInfoViewController::AlertType::buyoutOption);
            info.setSequenceNumber(3);
        });
    });
    add("ZuvaBuyout", [](SandboxScreenTest& t) {
        holdTabletLine();
        return pushScene<ZuvaBuyoutViewController>(t, Tab::account, "ZuvaBuyout", {},
                                                    [](auto& buyout) { buyout.setSequenceNumber(3); });
    });
    // The lease agreements of line 1: the choice between its lease's buyout and
    // installments and its loan's payoff, the lease's installment agreement, the
    // cancellation of that agreement once pending, and its lease's agreement document.
    add("ZuvaAgreementSelector", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "ZuvaAgreementSelector"); });
    add("ZuvaInstallmentAgreement", [](SandboxScreenTest& t) {
        return pushScene<ZuvaInstallmentAgreementViewController>(t, Tab::account, "ZuvaInstallmentAgreement", {},
                                                                  [](auto& agreement) { agreement.setSequenceNumber(1); });
    });
    // The return type is written out because the body returns nullptr in one place and a Screen in
    // another, and a lambda cannot deduce one type from both. Other openers that can fail do the
    // same.
    add("ZuvaPendingAgreementCancellation", [](SandboxScreenTest& t) -> Screen {
        // Line 1's lease with its installment agreement signed.
        bool pending = false;
        // The two calls are chained because submitting needs the loan that creating returns. The
        // flag is set when the second call succeeds; a failure of either leaves it false. The
        // signed agreement then stays in the Sandbox for the rest of the test, as SetUp() makes a
        // new server for each one.
        rizirara::SubscriptionContractInteractor().createLoanContract(
            1,
            [&pending](auto loan) {
                rizirara::SubscriptionContractInteractor().submitLoanContract(
                    loan, 1, [&pending](bool) { pending = true; }, [](auto) {}, nullptr);
            },
            [](auto) {}, nullptr);
        // One drain is enough for both requests: the loop runs until idle, so it also runs the
        // submit request that the first answer starts.
        t.loop->runUntilIdle();
        if (!pending) return nullptr;
        return pushScene<ZuvaPendingAgreementCancellationViewController>(
            t, Tab::account, "ZuvaPendingAgreementCancellation", {},
            [](auto& cancellation) { cancellation.setSequenceNumber(1); });
    });
    add("ZuvaViewAgreements", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "ZuvaViewAgreements"); });
    add("ZuvaLeasePreference", [](SandboxScreenTest& t) { return pushScene(t, Tab::account, "ZuvaLeasePreference"); });
    add("Agreements", [](SandboxScreenTest& t) {
        return pushScene<AgreementsViewController>(t, Tab::account, "Agreements", {},
                                                   [](auto& viewer) { viewer.setContractID("CT-100000001-01"); });
    });
    add("UpgradeEligibility", [](SandboxScreenTest& t) -> Screen {
        auto opener = tabRoot(t, Tab::account);
        auto popup = std::dynamic_pointer_cast<UpgradeEligibilityViewController>(
            platform::Storyboard::named(UpgradeEligibilityViewController::kStoryboard)
                ->instantiateViewController(UpgradeEligibilityViewController::kScene));
        if (!popup) return nullptr;
        // The pop-up is not presented by itself but placed inside an action sheet, and the two are
        // linked both ways. The sheet, the line's card and the opener are all set before the sheet
        // is shown, so the pop-up has them when it appears.
        auto sheet = ActionController::make(std::nullopt, "Cancel");
        sheet->addCustomViewControllerAction(popup);
        popup->setActionController(sheet);
        popup->setSelectedSubscriber(tabletCard());
        popup->setParentUIViewController(opener);
        sheet->showInViewController(opener);
        t.loop->runUntilIdle();
        return popup;
    }, Leave::dismiss);
    add("AddNewDevice", [](SandboxScreenTest& t) -> Screen {
        auto opener = tabRoot(t, Tab::account);
        // Utils creates and presents the pop-up in one call and returns it, so there is nothing to
        // configure in between. It lies over the Account tab's first screen and is left by
        // dismissal.
        auto popup = Utils::presentActionSheet("AddNewDevice", opener);
        t.loop->runUntilIdle();
        return popup;
    }, Leave::dismiss);
    add("Campaign", [](SandboxScreenTest& t) -> Screen {
        // A campaign not yet seen shows over the Dashboard.
        platform::UserDefaults::standard()->removeObject(std::string(UserDefaultsConstants::campaignKey));
        // openCatalogueScreen() has already rebuilt the tabs, but at that point the campaign still
        // counted as seen, because SetUp() stores its key. The tabs are built again after the key
        // is removed, so that a new Dashboard can put the campaign up. topMost() then returns
        // whatever lies over everything else.
        t.rebuildTabs();
        return t.topMost();
    }, Leave::dismiss);

    // The Usage tab.
    add("PreviousPlan", [](SandboxScreenTest& t) { return pushScene(t, Tab::usage, "PreviousPlan"); });

    // The Billing tab.
    // The phone wall of an upgrade of the default line: phones, every phone.
    add("PhoneWall", [](SandboxScreenTest& t) {
        // Pushed on the Shop tab, although the entry stands among those of the Billing tab. The
        // flow, device type and filter are all set before the wall is created, since they decide
        // which devices it asks for.
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->filter = "ALL";
        return pushScene(t, Tab::shop, "PhoneWall");
    });
    add("PaymentActivity", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "PaymentActivity"); });
    add("BillPDF", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "BillPDF"); });
    add("MakePayment", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "MakePayment"); });
    add("ManagePayment", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "ManagePayment"); });
    add("AddPaymentMethod", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "AddPaymentMethod"); });
    add("AddPaymentAlert", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "AddPaymentAlert"); });
    add("SelectPayment", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "SelectPayment"); });
    add("Autopay", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "Autopay"); });
    add("AutoPayTerms", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "AutoPayTerms"); });
    add("AutoPaySelectPayment", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "AutoPaySelectPayment"); });
    add("PaymentConfirmation", [](SandboxScreenTest& t) {
        return pushScene<PaymentConfirmationViewController>(t, Tab::billing, "PaymentConfirmation", {}, [](auto& done) {
            done.setType(PaymentConfirmationViewController::PaymentConfirmationType::billPay);
            // The page is handed a finished payment, so no payment is made in the Sandbox and the
            // balance is untouched. The amount is a number, while the date is already formatted
            // text.
            ConfirmationViewModel paid;
            paid.amount = 95.0;
            paid.date = "Dec 18, 2026";
            paid.confirmation = "CONF-100000001-7";
            paid.paymentMethodNickName = "Visa ending in 1111";
            done.setConfirmationData(paid);
        });
    });
    add("ReviewPayment", [](SandboxScreenTest& t) -> Screen {
        // The sheet needs a screen to lie over, so MakePayment is pushed first. Leaving dismisses
        // just the sheet, and MakePayment stays on the Billing stack until the tabs are rebuilt
        // for the next entry.
        auto opener = pushScene(t, Tab::billing, "MakePayment");
        ReviewPaymentViewController::openSheet(
            std::make_shared<ReviewPaymentViewModel>("$95.00", "Visa ending in 1111", "Dec 18, 2026"), opener, [] {});
        t.loop->runUntilIdle();
        return t.topMost();
    }, Leave::dismiss);
    add("QuickPay", [](SandboxScreenTest& t) -> Screen {
        // No screen opens the pop-up yet: it shows over the Billing tab with
        // the account's balance and its first stored method, as whoever
        // presents it gives them once its view has loaded.
        std::shared_ptr<rizirara::FinancialStatus> balance;
        std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods;
        // Both requests are started before the loop is drained, so their answers may arrive in
        // either order. The locals are captured by reference, which is sound because the loop runs
        // the callbacks while this opener is still active.
        rizirara::BillingSummaryInteractorImpl().getBillingSummary(
            [&balance](std::shared_ptr<rizirara::FinancialStatus> status) { balance = std::move(status); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        rizirara::PaymentMethodInteractorImpl().getPaymentMethods(
            [&methods](std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> stored) { methods = std::move(stored); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        t.loop->runUntilIdle();
        // Both parts are required: the info object takes the balance, and methods.front() needs at
        // least one stored method. A refused request leaves its local empty and ends here with
        // null.
        if (!balance || methods.empty()) return nullptr;
        auto opener = tabRoot(t, Tab::billing);
        auto popUp = std::dynamic_pointer_cast<QuickPayViewController>(
            platform::Storyboard::named(QuickPayViewController::kStoryboard)->instantiateInitialViewController());
        if (!popUp) return nullptr;
        opener->present(popUp, false);
        t.loop->runUntilIdle();
        // Set after the pop-up has been presented and the loop drained, so its view exists by now.
        // This is the reverse of pushScene(), where the input is set before the screen is shown.
        // The second drain lets the pop-up take in the data.
        popUp->setQuickPayInfo(QuickPayInfo(balance, methods, methods.front()));
        t.loop->runUntilIdle();
        return popUp;
    }, Leave::dismiss);
    add("EBill", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "EBill"); });
    add("EBillOptions", [](SandboxScreenTest& t) {
        return pushScene<EBillOptionsViewController>(t, Tab::billing, "EBillOptions", {},
                                                     [](auto& options) { options.setCurrentEnrolledMethod("EMAIL"); });
    });
    add("EBillNewEmail", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "EBillNewEmail"); });
    add("EBillLanguage", [](SandboxScreenTest& t) {
        // The language page is told which language is in force instead of asking for it.
        // EBillOptions receives its current method in the same way, as the text "EMAIL".
        return pushScene<EBillLanguageViewController>(t, Tab::billing, "EBillLanguage", {}, [](auto& language) {
            language.setCurrentLanguage(rizirara::EBillEntity::Language::english);
        });
    });
    add("SpanishInvoice", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "SpanishInvoice"); });
    add("CancelEBill", [](SandboxScreenTest& t) { return pushScene(t, Tab::billing, "CancelEBill"); });

    // The product page's side screens, for Testphone 13 128 GB Midnight in an
    // upgrade of the default line: its specifications, its deals and its pictures.
    add("DeviceOverview", [](SandboxScreenTest& t) {
        return pushScene<DeviceOverviewViewController>(t, Tab::shop, "DeviceOverview", {}, [](auto& overview) {
            // Two different ids are needed: the item stands for one colour and storage size, while
            // "DEV-TP13-128" is the product. The section name picks which part of the page opens,
            // here the specifications.
            overview.setEnsembleId("ITEM-TP13-128-MID");
            overview.setProductId("DEV-TP13-128");
            overview.setSectionName(DeviceOverviewViewController::SectionName::specs);
        });
    });
    // The financing offers of a cart that must carry one, as the flow opens them after the number set-up.
    add("FinancingOffers", [](SandboxScreenTest& t) -> Screen {
        // The returned package id serves only as a sign of success. When it is empty the cart was
        // not filled, and the opener gives up before pushing a screen that would have no order to
        // show. The checkout entries below use the same check.
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        return pushScene(t, Tab::shop, "FinancingOffers");
    });
    // The checkout's add-card form for a financed upgrade in the cart, as the order summary opens it.
    add("SalesAddCreditCard", [](SandboxScreenTest& t) -> Screen {
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        return pushScene(t, Tab::shop, "SalesAddCreditCard");
    });
    // The checkout's stored-card form for the wallet's Visa, as the order summary opens it.
    add("UpdateCartPayment", [](SandboxScreenTest& t) -> Screen {
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        // The cart has to exist before the form is opened, and the wallet id tells the form which
        // stored card to edit. Without that id the form would not know its card.
        return pushScene<UpdateCartPaymentViewController>(t, Tab::shop, "UpdateCartPayment", {},
                                                          [](auto& screen) { screen.setSelectedWalletId("W-VISA-1111"); });
    });
    // The number set-up of two new lines, the first free to choose, the second bound to transfer its number.
    add("PortIn", [](SandboxScreenTest& t) -> Screen {
        // The order of the plans matters, because the first line is free to choose its number and
        // the second must transfer one. putNewLinesIntoCart() pairs SHARE20 with the Testphone 13
        // and UNLSTART with the second device of its list.
        if (!putNewLinesIntoCart(t, {"SHARE20", "UNLSTART"})) return nullptr;
        return pushScene(t, Tab::shop, "PortIn");
    });
    // The review cart of a financed and a full-price upgrade.
    add("CartSummary", [](SandboxScreenTest& t) -> Screen {
        if (!putFinancedAndFullPriceUpgradesIntoCart(t)) return nullptr;
        return pushScene(t, Tab::shop, "CartSummary");
    });
    // The price breakdown of a cart with a financed and a full-price device, as
    // the review cart's totals box opens it.
    add("CartDetails", [](SandboxScreenTest& t) -> Screen {
        if (!putFinancedAndFullPriceUpgradesIntoCart(t)) return nullptr;
        return pushScene(t, Tab::shop, "CartDetails");
    });
    // The delivery step of a cart with a financed upgrade, shipped at the saved speed.
    add("SalesShipping", [](SandboxScreenTest& t) -> Screen {
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        return pushScene(t, Tab::shop, "SalesShipping");
    });
    // The store locator, as the Support tab opens it.
    add("FindStore", [](SandboxScreenTest& t) -> Screen { return pushScene(t, Tab::support, "FindStore"); });
    // The network issue report, as the Support action "/app/zidizade" opens it, its location map
    // as the form's "map" row pushes it, and the confirmation of a poor-experience report.
    add("ZidizadeExperience", [](SandboxScreenTest& t) -> Screen {
        return pushScene(t, Tab::support, "ZidizadeExperience");
    });
    add("ZidizadeAddress", [](SandboxScreenTest& t) -> Screen {
        // The map is a second scene of the ZidizadeExperience storyboard, so both names are
        // passed, to the push and to the entry. It is pushed straight onto the Support tab's first
        // screen, without the report form beneath it.
        return pushScene(t, Tab::support, "ZidizadeExperience", "ZidizadeAddress");
    }, Leave::back, "owner1", "ZidizadeExperience", "ZidizadeAddress");
    add("ZidizadeExperienceConfirmation", [](SandboxScreenTest& t) -> Screen {
        return pushScene<ZidizadeExperienceConfirmationViewController>(
            t, Tab::support, "ZidizadeExperienceConfirmation", {}, [](auto& screen) { screen.setIssueCode("Slow data"); });
    });
    // The call-back request, as the Support tab's row opens it.
    add("ContactSupport", [](SandboxScreenTest& t) -> Screen { return pushScene(t, Tab::support, "ContactSupport"); });
    // The pickup-store choice, as the delivery step's change-store button opens it over the step.
    add("ChangeStore", [](SandboxScreenTest& t) -> Screen {
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        auto step = std::dynamic_pointer_cast<SalesShippingViewController>(pushScene(t, Tab::shop, "SalesShipping"));
        if (!step || !step->presenter()) return nullptr;
        // The delivery step has to finish loading before its presenter is asked for the stores,
        // hence a drain between the push and the call. The second drain completes the
        // presentation.
        t.loop->runUntilIdle();
        step->presenter()->presentChangeStoreVC();
        t.loop->runUntilIdle();
        // The choice is shown in a navigation stack presented by the step, so the screen wanted is
        // that stack's top. If the presenter put nothing up, the cast gives null and so does the
        // opener. Leaving dismisses the choice and keeps the delivery step on the stack until the
        // next rebuild.
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(step->presentedViewController());
        return stack ? stack->topViewController() : nullptr;
    }, Leave::dismiss);
    // The checkout's device agreements of a cart with a financed and a
    // full-price device, line 1's own phone going on in installments.
    add("CartViewAgreements", [](SandboxScreenTest& t) -> Screen {
        if (!putFinancedAndFullPriceUpgradesIntoCart(t, kLineOnesPhoneInInstallments)) return nullptr;
        return pushScene(t, Tab::shop, "CartViewAgreements");
    });
    // The checkout summary of a financed upgrade whose sections are all filled in.
    add("OrderSummary", [](SandboxScreenTest& t) -> Screen {
        // The summary needs more than a package in the cart: putCompletedUpgradeIntoCart() also
        // has the Sandbox mark the checkout's sections as filled in. With just the plain helper
        // they would still be open.
        if (putCompletedUpgradeIntoCart(t).empty()) return nullptr;
        return pushScene(t, Tab::shop, "OrderSummary");
    });
    // The confirmation of a financed upgrade ordered through the Sandbox for pickup at a store.
    add("OrderConfirmation", [](SandboxScreenTest& t) -> Screen {
        // The page is opened after a real run through the Sandbox's ordering, not with data set on
        // it. If the order does not go through, there is nothing to confirm and the opener returns
        // null.
        if (!placeSandboxOrder(t)) return nullptr;
        return pushScene(t, Tab::shop, "OrderConfirmation");
    });
    // The confirmation of owner1's reservation of the Phone X, as the reservation product page hands over.
    add("QuorvelConfirmation", [](SandboxScreenTest& t) -> Screen {
        return pushScene<QuorvelConfirmationViewController>(t, Tab::shop, "QuorvelConfirmation", {}, [](auto& page) {
            page.setFlow("Upgrade");
            page.setReservedItemID("QV-PHONE-X-128-BLUE");
        });
    });
    // The manage page of owner1's account, whose only reservation is in progress: the empty message.
    add("ManageReservation", [](SandboxScreenTest& t) -> Screen {
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        return pushScene(t, Tab::shop, "ManageReservation");
    });
    // The checkout's personal information of a one-device cart, as the flow opens it.
    add("SalesPersonalInfo", [](SandboxScreenTest& t) -> Screen {
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        return pushScene(t, Tab::shop, "SalesPersonalInfo");
    });
    // The address form with the order's billing address, as the personal information's Edit opens it.
    add("SalesAddress", [](SandboxScreenTest& t) -> Screen {
        if (putFinancedUpgradeIntoCart(t).empty()) return nullptr;
        return pushScene<SalesAddressViewController>(t, Tab::shop, "SalesAddress", {}, [](auto& form) {
            // The postal code comes before the city and state here, while the BillingAddressEntity
            // calls above put it after the state. These arguments are all texts, so a mix-up would
            // still compile.
            form.setAddressToChange(std::make_shared<rizirara::AddressEntity>("100 N 5th St", "Apt 3", std::nullopt,
                                                                              "62701", "Springfield", "IL"));
        });
    });
    // The viewer of the installment agreement of line 1's own phone, downloaded as the list does.
    add("LoanAgreements", [](SandboxScreenTest& t) -> Screen {
        if (!putFinancedAndFullPriceUpgradesIntoCart(t, kLineOnesPhoneInInstallments)) return nullptr;
        // Reading the cart without a check is allowed because the helper returned true, which
        // means the shared details exist and hold two packages. front() is therefore valid below.
        const auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
        std::optional<std::filesystem::path> file;
        // The agreement is asked for by the first package's subpackage id with "_PPOIB" added, so
        // an id of "P1" would give "P1_PPOIB". The answer is the path of the downloaded file. An
        // error leaves the path empty, and the opener then returns null.
        rizirara::SalesAgreementInteractorImpl().getDeviceAgreementPdf(
            cart->packages.front().subpackage.subPackageID + "_PPOIB", [&file](auto path) { file = path; }, [](auto) {},
            nullptr);
        t.loop->runUntilIdle();
        if (!file) return nullptr;
        // The path is captured by value, so the function that configures the viewer holds its own
        // copy. The viewer is given the file and a title, unlike the Agreements entry, which
        // passes a contract id.
        return pushScene<AgreementsViewController>(t, Tab::shop, "LoanAgreements", {}, [file](auto& viewer) {
            viewer.setNavTitle(getLocalizedString("Sales.View.Agreements.Title"));
            viewer.setFilepathURL(file);
        });
    });
    add("PromoDetails", [](SandboxScreenTest& t) {
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-128-MID";
        return pushScene(t, Tab::shop, "PromoDetails");
    });
    // The protection step of an upgrade of line 1 with Testphone 13 on its 24-month
    // pricing: the offer, the disclosure of its first service and the decline page
    // after CPXBASIC was picked and skipped.
    add("EquipmentProtection", [](SandboxScreenTest& t) -> Screen {
        // choose() drains the loop itself and returns false when the item or its 24-month pricing
        // is not found. In that case no screen is pushed, since the protection step depends on the
        // chosen device.
        if (!ProtectionSession::choose(*t.loop, rizirara::ShoppingEntity::Flow::upgrade)) return nullptr;
        return pushScene(t, Tab::shop, "EquipmentProtection");
    });
    add("ImportantDisclosure", [](SandboxScreenTest& t) -> Screen {
        if (!ProtectionSession::choose(*t.loop, rizirara::ShoppingEntity::Flow::upgrade)) return nullptr;
        // The content is fetched before the page exists and handed over as it came, null included
        // if the Sandbox did not answer. Capturing the shared pointer by value keeps the entity
        // alive until the page has it.
        auto content = ProtectionSession::content(*t.loop, "CPXPLUS");
        return pushScene<ImportantDisclosureViewController>(
            t, Tab::shop, "ImportantDisclosure", {},
            [content](auto& disclosure) { disclosure.setEquipmentProtectionContent(content); });
    });
    add("DeclineProtection", [](SandboxScreenTest& t) -> Screen {
        if (!ProtectionSession::choose(*t.loop, rizirara::ShoppingEntity::Flow::upgrade)) return nullptr;
        auto services = ProtectionSession::services(*t.loop);
        auto content = ProtectionSession::content(*t.loop, "CPXBASIC");
        return pushScene<DeclineProtectionViewController>(t, Tab::shop, "DeclineProtection", {},
                                                          [services, content](auto& decline) {
                                                              // The selected id has to be that of the content
                                                              // fetched above, CPXBASIC in both places, and it
                                                              // should be among the services handed over. The page
                                                              // gets all three because no earlier screen in this
                                                              // run has made the choice.
                                                              decline.setSelectedId("CPXBASIC");
                                                              decline.setLookupServicesEntity(services);
                                                              decline.setEquipmentProtectionEntity(content);
                                                          });
    });
    // The current-device step of an upgrade of line 1 (a lease): the device and its three options.
    add("CurrentDevice", [](SandboxScreenTest& t) -> Screen {
        if (!ProtectionSession::choose(*t.loop, rizirara::ShoppingEntity::Flow::upgrade)) return nullptr;
        return pushScene(t, Tab::shop, "CurrentDevice");
    });
    add("DeviceCarousel", [](SandboxScreenTest& t) -> Screen {
        auto opener = tabRoot(t, Tab::shop);
        auto gallery = std::dynamic_pointer_cast<DeviceCarouselViewController>(
            platform::Storyboard::named("DeviceCarousel")->instantiateInitialViewController());
        if (!gallery) return nullptr;
        // The pictures are set before the gallery is presented, and their order is the order in
        // the list. It is presented on its own, without a navigation stack around it, so leaving
        // means dismissing it from the Shop tab's first screen.
        gallery->setImageURLs({"/content/dam/veltro/devices/ITEM-TP13-128-MID/front.png",
                               "/content/dam/veltro/devices/ITEM-TP13-128-MID/back.png"});
        opener->present(gallery, false);
        t.loop->runUntilIdle();
        return gallery;
    }, Leave::dismiss);
    add("ConfirmationEBill", [](SandboxScreenTest& t) {
        return pushScene<ConfirmationEBillViewController>(t, Tab::billing, "ConfirmationEBill", {}, [](auto& done) {
            done.setSelectedEBillMethod("EMAIL");
            done.setIsCancelConfirmation(false);
        });
    });
    // The two ExpressPay entries sign in as "device1" instead of "owner1". Their storyboard and
    // scene come from constants of the view controllers and are repeated at the end, so that the
    // entry records the same scene the opener shows.
    add("ExpressPayBilling", [](SandboxScreenTest& t) {
        return pushScene<ExpressPayBillingViewController>(
            t, Tab::billing, ExpressPayBillingViewController::kStoryboard, ExpressPayBillingViewController::kScene,
            [](auto& express) { express.setIsSupportedDeviceUser(true); });
    }, Leave::back, "device1", ExpressPayBillingViewController::kStoryboard, ExpressPayBillingViewController::kScene);
    add("ExpressPayPaymentMethod", [](SandboxScreenTest& t) {
        return pushScene(t, Tab::billing, ExpressPayPaymentMethodViewController::kStoryboard,
                         ExpressPayPaymentMethodViewController::kScene);
    }, Leave::back, "device1", ExpressPayPaymentMethodViewController::kStoryboard,
        ExpressPayPaymentMethodViewController::kScene);

    // The Support tab.
    add("ChatSurvey", [](SandboxScreenTest& t) { return pushScene(t, Tab::support, "ChatSurvey"); });
    add("Chat", [](SandboxScreenTest& t) { return pushScene(t, Tab::support, "Chat"); });
    add("ChatSplash", [](SandboxScreenTest& t) { return pushScene(t, Tab::support, "ChatSplash"); });
    add("BottomSheet", [](SandboxScreenTest& t) -> Screen {
        auto opener = tabRoot(t, Tab::support);
        auto sheet = std::dynamic_pointer_cast<BottomSheetViewController>(
            Utils::getStoryboardInitialViewController("BottomSheet"));
        if (!sheet) return nullptr;
        // The presentation style is chosen before present() is called, as it governs how that call
        // shows the sheet. The form id is set beforehand too, so that the sheet knows its form
        // when it loads.
        sheet->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
        // As the chat raises it for the agent's card form.
        sheet->setStaticFormID(2100);
        opener->present(sheet, false);
        t.loop->runUntilIdle();
        return sheet;
    }, Leave::dismiss);
    add("Acknowledgement", [](SandboxScreenTest& t) {
        // The list the application ships with, among the test's resources.
        const std::string testResources = t.resources.string();
        // VELTRO_RESOURCES directs the resource lookup to the test's own directory, so it is
        // removed while the shipped list is located and put back straight after. Leaving it unset
        // would make later lookups in the test read the application's resources.
        unsetenv("VELTRO_RESOURCES");
        const auto shipped = platform::AppContainer::resourcesDirectory() / "Acknowledgements.plist";
        setenv("VELTRO_RESOURCES", testResources.c_str(), 1);
        // Overwriting makes the opener repeatable: without that option, copying onto an existing
        // file fails with an exception the second time round.
        std::filesystem::copy_file(shipped, t.resources / "Acknowledgements.plist",
                                   std::filesystem::copy_options::overwrite_existing);
        return pushScene(t, Tab::support, "Acknowledgement");
    });
    add("TermsAndConditions", [](SandboxScreenTest& t) {
        return pushScene<TermsAndConditionsViewController>(t, Tab::support, "TermsAndConditions", {}, [](auto& terms) {
            // Both the type and the text are set before the push. The type tells the page which
            // terms it shows, and the text saves it from needing an earlier screen to fetch them.
            terms.setTermsType(TermsAndConditionsType::WIRELESS);
            // The terms as the content server gives them to the screen that opens the page.
            terms.setTermsText(std::string("Service is subject to the Wireless Customer Agreement, including "
                                           "arbitration of disputes. Coverage is not available everywhere."));
        });
    });
    add("AppSearch", [](SandboxScreenTest& t) { return pushScene(t, Tab::support, "AppSearch"); });
    // The upgrade flow's first screen, after "All phones" of the Shop tab.
    add("ShoppingIntent", [](SandboxScreenTest& t) {
        // No flow is started and no item is chosen, because this screen comes before those
        // choices. The device type and the filter are what the Shop tab would have left in the
        // session.
        auto session = rizirara::ShoppingEntity::shared();
        session->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        session->filter = "ALL";
        return pushScene(t, Tab::shop, "ShoppingIntent");
    });
    add("WebView", [](SandboxScreenTest& t) {
        return pushScene<WebViewController>(t, Tab::support, "WebView", {}, [](auto& page) {
            // The address is built on the same origin the environment list uses, so a request for
            // it goes to the Sandbox's handler. The std::string around the origin is needed
            // because two character pointers cannot be added.
            page.setUrl(std::string(SandboxScreenTest::kSandboxOrigin) + "/web/help.html");
            page.setPageTitle(std::string("Support"));
        });
    });
    // The sales screens' web page, as the product page opens the device's reviews.
    add("SalesWebview", [](SandboxScreenTest& t) {
        return pushScene<SalesWebviewController>(t, Tab::shop, "SalesWebview", {}, [](auto& page) {
            page.setUrl(std::string(SandboxScreenTest::kSandboxOrigin) + "/web/help.html");
            page.setPageTitle(std::string("Reviews"));
        });
    });

    // Signing in, and what it opens.
    // The sign-in screen's first scene is its navigation stack; the screen on top is its own scene.
    add("Login", [](SandboxScreenTest& t) { return presentScene(t, "Login"); }, Leave::dismiss, "", "Login", "LoginVC");
    // An empty user makes openCatalogueScreen() skip the sign-in, so after a fresh SetUp() the
    // screen opens with the device session alone. It does not sign anyone out: a user signed in
    // earlier in the same test remains.
    add("ForgotPassword", [](SandboxScreenTest& t) { return presentScene(t, "ForgotPassword"); }, Leave::dismiss, "");
    add("ResetPassword", [](SandboxScreenTest& t) {
        // ResetPassword is a second scene of the ForgotPassword storyboard, so both names are
        // given. The transaction id is set directly, because the step that would supply it is
        // skipped.
        return presentScene<ResetPasswordVC>(t, "ForgotPassword", "ResetPassword",
                                             [](auto& reset) { reset.setTransactionID("TX-100000001"); });
    }, Leave::dismiss, "", "ForgotPassword", "ResetPassword");
    add("ForgotUsername", [](SandboxScreenTest& t) { return presentScene(t, "ForgotUsername"); }, Leave::dismiss, "");
    // The overflow menu's settings page, presented in its own stack.
    add("Settings", [](SandboxScreenTest& t) { return presentScene(t, "Settings"); }, Leave::dismiss, "owner1",
        "Settings", "Settings");
    // The developer settings' screens, pushed inside the settings stack.
    add("Environment", [](SandboxScreenTest& t) { return pushInSettings(t, "Environment"); }, Leave::dismiss);
    add("MDN", [](SandboxScreenTest& t) { return pushInSettings(t, "MDN"); }, Leave::dismiss);
    add("TouchIDSplash", [](SandboxScreenTest& t) {
        // The splash is told whose sign-in it is for. The name is the same "owner1" the entry
        // signs in by default, and the two should stay equal.
        return presentScene<TouchIDSplashViewController>(t, "TouchIDSplash", {}, [](auto& splash) {
            splash.setUsername(std::string("owner1"));
            splash.setUserRole(AccountRoleType::account_owner);
        });
    }, Leave::dismiss);

    // The start-up screens, each in the stack the start-up gives it.
    add("WhatsNew", [](SandboxScreenTest& t) {
        // The completion block is given but does nothing, so finishing the page does not carry on
        // with the start-up. LocationPreference is set up in the same way.
        return presentScene<WhatsNewViewController>(t, WhatsNewViewController::kStoryboard, {},
                                                    [](auto& page) { page.setCompletionBlock([] {}); });
    }, Leave::dismiss, "");
    add("LocationPreference", [](SandboxScreenTest& t) {
        return presentScene<LocationPreferenceViewController>(t, LocationPreferenceViewController::kStoryboard, {},
                                                              [](auto& page) { page.setCompletionBlock([] {}); });
    }, Leave::dismiss, "");
    add("Welcome", [](SandboxScreenTest& t) { return presentScene(t, "Welcome"); }, Leave::dismiss, "");
    return all;
}

} // namespace screen_catalogue

namespace {

// An upgrade of the line to the item on that contract put into the signed-in
// account's cart, the cart's details and device content loaded into the
// shared cart. The added package's id; empty when the Sandbox refused.
std::string putUpgradeIntoCart(SandboxScreenTest& test, const std::string& ptn, const std::string& itemId,
                               const std::string& contractId,
                               std::optional<rizirara::ContractTerminationInfoEntity::ContractTerminationOption> settled = {}) {
    // addPackage() below takes no package as an argument, so the upgrade is described entirely by
    // the session. Every field it needs has to be written before that call.
    rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
    auto session = rizirara::ShoppingEntity::shared();
    session->itemId = itemId;
    session->contractPricing = rizirara::testing::contractPricing(contractId, false);
    session->ptn = ptn;
    // Written even when no option is given, so that a second upgrade put into the same cart does
    // not take over the first one's choice.
    session->deviceReturnMode = settled;
    std::shared_ptr<rizirara::AddedPackageToCartEntity> added;
    rizirara::CartInteractor().addPackage([&added](auto package) { added = std::move(package); }, [](auto) {}, nullptr);
    // The package must be in the cart before its details are requested, so the loop is drained
    // between the two calls. With a single drain at the end, the details could be answered without
    // the new package.
    test.loop->runUntilIdle();
    std::shared_ptr<rizirara::CartDetailsEntity> details;
    rizirara::CartInteractor().getCartDetails([&details](auto cart) { details = std::move(cart); }, [](auto) {}, nullptr);
    test.loop->runUntilIdle();
    // Three outcomes count as a refusal and give an empty id: no answer to the add, an answer
    // without packages, and no cart details. The details are needed even though the id comes from
    // the first answer, because the cart's id is taken from them.
    if (!added || added->packages.empty() || !details) return {};
    rizirara::ShoppingCartEntity::shared()->cartID = details->cartID;
    return added->packages.front().packageId;
}

} // namespace

std::string putFinancedUpgradeIntoCart(SandboxScreenTest& test) {
    return putUpgradeIntoCart(test, "5555550100", "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN24");
}

bool putFinancedAndFullPriceUpgradesIntoCart(
    SandboxScreenTest& test, std::optional<rizirara::ContractTerminationInfoEntity::ContractTerminationOption> lineOnesPhone) {
    if (putUpgradeIntoCart(test, "5555550100", "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN24", lineOnesPhone).empty()) {
        return false;
    }
    if (putUpgradeIntoCart(test, "5555550101", "ITEM-TP12-256-BLK", "ITEM-TP12-256-BLK-FULL").empty()) return false;
    const auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    // The count confirms that the cart holds these two packages and nothing else. If one was there
    // already, the total is 3 and the result is false, so the helper needs an empty cart.
    return cart && cart->packages.size() == 2;
}

std::string putCompletedUpgradeIntoCart(SandboxScreenTest& test) {
    auto packageId = putFinancedUpgradeIntoCart(test);
    if (packageId.empty()) return {};
    sandbox::SandboxRequest mark;
    mark.method = "POST";
    // This request goes straight to the server's handler. It is answered on the spot without the
    // run loop, and it does not appear among the transport's recorded requests.
    mark.target = "/__sandbox/cart-sections";
    mark.body = R"({"accountId": "100000001"})";  // the signed-in default account
    const auto marked = test.server->handle(mark);
    // A refused marking gives the same empty text as a cart that could not be filled, so callers
    // have a single failure to check for.
    return marked.status == 200 ? packageId : std::string();
}

bool putNewLinesIntoCart(SandboxScreenTest& test, const std::vector<std::string>& plans) {
    static const std::vector<std::pair<std::string, std::string>> kDevices{
        {"ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"}, {"ITEM-TP12-256-BLK", "ITEM-TP12-256-BLK-FULL"}};
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // Devices are handed out in turn: plans 0, 1 and 2 get the first, the second and again the
        // first device. Each pair keeps an item with its own full-price contract.
        const auto& [item, contract] = kDevices[i % kDevices.size()];
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
        auto session = rizirara::ShoppingEntity::shared();
        session->itemId = item;
        session->contractPricing = rizirara::testing::contractPricing(contract, false);
        session->planID = plans[i];
        // Declared inside the loop so that every line starts from false. Otherwise one success
        // would hide a refusal of a later line.
        bool added = false;
        rizirara::CartInteractor().addPackage([&added](auto package) { added = package && !package->packages.empty(); },
                                              [](auto) {}, nullptr);
        // Each add is finished before the next round starts shopping again and rewrites the shared
        // session that the add reads from.
        test.loop->runUntilIdle();
        if (!added) return false;
    }
    std::shared_ptr<rizirara::CartDetailsEntity> details;
    rizirara::CartInteractor().getCartDetails([&details](auto cart) { details = std::move(cart); }, [](auto) {}, nullptr);
    test.loop->runUntilIdle();
    // The package count must equal the number of plans, so the cart has to be empty beforehand.
    // The device content is checked as well, because a cart without it cannot describe its devices
    // on the screens that follow.
    return details && details->packages.size() == plans.size() &&
           rizirara::ShoppingCartEntity::shared()->deviceDetailsContent != nullptr;
}

// The table is built on the first call and deliberately never destroyed. References and pointers
// to its entries therefore stay valid until the process ends, even while other static objects are
// being destroyed.
const std::vector<CatalogueScreen>& screenCatalogue() {
    static const auto* catalogue = new std::vector<CatalogueScreen>(screen_catalogue::makeCatalogue());
    return *catalogue;
}

const CatalogueScreen& catalogueScreen(const std::string& name) {
    const auto& all = screenCatalogue();
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& entry) { return entry.name == name; });
    // An unknown name throws, so a misspelt screen stops the test with the name in the message
    // instead of returning a reference to nothing. The comparison is exact and case-sensitive.
    if (it == all.end()) throw std::out_of_range("no screen \"" + name + "\" in the catalogue");
    return *it;
}

const std::vector<CatalogueExclusion>& catalogueExclusions() {
    // Every registered storyboard opens with the Sandbox's data; one that
    // cannot joins this list with its reason.
    static const auto* exclusions = new std::vector<CatalogueExclusion>();
    return *exclusions;
}

// Returns copies of the names in catalogue order, for callers that go through the screens by name
// and look each one up with catalogueScreen().
std::vector<std::string> catalogueNames() {
    std::vector<std::string> names;
    for (const auto& entry : screenCatalogue()) names.push_back(entry.name);
    return names;
}

std::shared_ptr<platform::ViewController> openCatalogueScreen(SandboxScreenTest& test, const CatalogueScreen& entry) {
    // The sign-in comes before the rebuild, so the new tabs load with that user's data. An ASSERT
    // that fails inside signInUser() ends that method alone; the test is marked as failed, but
    // this function still goes on to open the screen.
    if (!entry.user.empty()) test.signInUser(entry.user);
    test.rebuildTabs();
    auto screen = entry.open(test);
    // Many openers return right after pushing, so this drain is where their screens finish
    // loading. The result can still be null, and the caller has to check it before use.
    test.loop->runUntilIdle();
    return screen;
}

void leaveCatalogueScreen(SandboxScreenTest& test, const CatalogueScreen& entry) {
    using Leave = CatalogueScreen::Leave;
    switch (entry.leave) {
    case Leave::back:
        // One pop without animation takes off the single screen the opener pushed. The stack is
        // that of the selected tab, so the test must not have switched tabs in the meantime.
        if (auto stack = test.selectedStack()) stack->popViewController(false);
        break;
    case Leave::dismiss:
        if (auto stack = test.selectedStack()) {
            // Dismissal is asked of the screen underneath, and only when it is presenting
            // something. A screen that has already closed itself is therefore no error, and
            // whatever the opener pushed as its base stays on the stack.
            if (auto top = stack->topViewController(); top && top->presentedViewController()) top->dismiss(false);
        }
        break;
    case Leave::tabsRebuilt:
        test.rebuildTabs();
        break;
    }
    // Work started by leaving, such as a screen underneath loading again, is finished here, so it
    // does not spill into the next screen or the end of the test.
    test.loop->runUntilIdle();
}

} // namespace veltro::testing
