/*
 * Drives the billing card manager against scripted gateway answers and checks the card or error it
 * delivers, the requests it sends, the analytics it records and the screens its pay buttons open.
 * A test that loads a card scripts the answers first and then calls load(), which runs the loop
 * until it is idle and returns what the completion received. The view tree of that card is
 * searched for texts and buttons, and a found button is tapped by sending its touch event, after
 * which the loop has to run again before the screen on top is looked at. Screen, presenter and
 * manager are shared through the fixture. Where one test walks through several roles or policies,
 * it drops the cached answers and makes a new manager for each case, so that no state carries
 * over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardInteractor.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace billing_card_manager_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::testing::Answer;

// A landing presenter that counts the network work it was handed.
class CountingPresenter : public BaseLandingPresenter {
public:
    // Counts the call and then hands it on with unchanged arguments, so the base presenter still
    // does its part and the count is the only difference.
    void indicateLoading(const std::string& message, bool blockUI,
                         const std::shared_ptr<platform::ViewController>& viewController,
                         std::function<void()> completionBlock) override {
        ++loadingShown;
        BaseLandingPresenter::indicateLoading(message, blockUI, viewController, std::move(completionBlock));
    }
    // Read before and after a second load to tell whether that load went to the network: an
    // unchanged number means the indicator was not asked for again.
    int loadingShown = 0;
};

// What one card request delivered.
struct Delivered {
    // Counted and not just flagged, so that a completion that never runs (0) and one that runs
    // twice (2) both fail the check in load().
    int calls = 0;
    // Stays false when the completion runs outside any dispatch queue, as well as when it runs on
    // a background one.
    bool onMain = false;
    // The number of events recorded at the moment the completion ran. An event whose index is
    // below this number was recorded before the completion, which is how a test checks the order
    // of report and answer.
    std::size_t analyticsEventsAtCompletion = 0;
    // At most one of card and error is set, because both come from one variant result; the other
    // stays null.
    std::shared_ptr<veltroui::CardView> card;
    std::shared_ptr<ErrorEntity> error;
};

// The first button in the view tree whose title is `title`.
std::shared_ptr<platform::Button> findCardButton(const std::shared_ptr<platform::View>& view, const std::string& title) {
    // Searches depth first and looks at a view before its subviews, so with equal titles the
    // outermost, earliest one wins. The title must match exactly; null means that no such button
    // exists, which tests also use to prove that a button is missing.
    if (!view) return nullptr;
    if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
        button && button->title(platform::ControlState::normal) == title) {
        return button;
    }
    for (const auto& subview : view->subviews()) {
        if (auto found = findCardButton(subview, title)) return found;
    }
    return nullptr;
}

// Needs a label whose whole text equals `text`; a part of a longer line does not count. Hidden
// views are searched too, so a true result says that the label is in the tree, not that it can be
// seen.
bool cardShowsText(const std::shared_ptr<platform::View>& view, const std::string& text) {
    if (!view) return false;
    if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && label->text() == text) return true;
    for (const auto& subview : view->subviews()) {
        if (cardShowsText(subview, text)) return true;
    }
    return false;
}

// Puts a screen with a counting presenter on the navigation stack and keeps a manager ready for
// it. The names fake, loop, analytics and resources come from the base fixture, so its SetUp has
// to run first and its TearDown last.
class BillingCardManagerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The wallet's networks are static state that outlives a test object. They are set to a
        // known value here and emptied in TearDown, or one test's wallet would decide the
        // eligibility seen by the next.
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        screen = std::make_shared<AppBaseViewController>();
        presenter = std::make_shared<CountingPresenter>();
        // Set before the push, so the screen already has its presenter when it comes on top.
        screen->setPresenterObject(presenter);
        push(screen);
        manager = std::make_shared<BillingCardManager>();
    }
    void TearDown() override {
        veltroui::ApplePayManager::setWalletNetworks({});
        ScreenTest::TearDown();
    }

    std::string usersURL() const { return gateway("/api/digital/usr/users"); }
    std::string summaryURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/financial-status"); }
    std::string futureURL() const {
        return gateway(std::string("/api/digital/pay/accounts/") + kAccount + "/future-payments");
    }
    // The query is part of the address: requestsTo() compares whole strings, so a changed
    // parameter counts as a different request.
    std::string methodsURL() const {
        return gateway(std::string("/api/digital/pay/v1/accounts/") + kAccount +
                       "/payment-methods?isCheckAutoPayDiscount=true");
    }
    std::string policyURL() const {
        return gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP");
    }

    // Scripts one user with a single security context for the test account. The role decides which
    // card is built; supportedATST matters for the device user only.
    void answerRole(const std::string& role, bool supportedATST = true) {
        json context = {{"accountId", kAccount}, {"role", role}, {"isSupportedATST", supportedATST}};
        json users = json::array({{{"id", "u1"}, {"username", "owner1"}, {"accountSecurityContexts", {context}}}});
        fake->script(usersURL(), Answer::respond(200, users.dump()));
    }
    // Only the summary can be made to fail. Future payments and payment methods answer 200 with
    // empty lists in both variants, so an error seen after answerBill(500) comes from the summary
    // alone. The good variant is a bill of $80 due on 2019-02-20.
    void answerBill(int summaryStatus = 200) {
        fake->script(summaryURL(),
                     Answer::respond(summaryStatus,
                                     summaryStatus == 200
                                         ? R"({"aslAccount":false,"totalDue":80,"recentPaymentsTotal":0,)"
                                           R"("dueDate":"2019-02-20","lastPayment":45,"recentBillSequenceNumber":2})"
                                         : R"({"errors":[{"code":"BILL-1","message":"down"}]})"));
        fake->script(futureURL(), Answer::respond(200, "[]"));
        fake->script(methodsURL(), Answer::respond(200, R"({"paymentMethods":[]})"));
    }
    // A one-time (non-wallet) part that allows these methods.
    void answerPolicy(const json& guestMethods) {
        // Both parts get the same list, so the result does not depend on which of them is read. A
        // braced list of plain strings such as {"VISA"} becomes a JSON array, since an object
        // needs name and value pairs.
        const json record = {{"guest", {{"allowedPaymentMethods", guestMethods}}},
                             {"non-wallet", {{"allowedPaymentMethods", guestMethods}}}};
        fake->script(policyURL(), Answer::respond(200, json{{"minMaxAmounts", {record}}}.dump()));
    }
    // Counts since the last clearRequests(), or since the start of the test when that was not
    // called.
    std::size_t requestsTo(const std::string& url) const {
        std::size_t count = 0;
        for (const auto& request : fake->requests()) count += request.url == url ? 1 : 0;
        return count;
    }

    std::shared_ptr<Delivered> load(const std::shared_ptr<BillingCardManager>& card) {
        // Shared with the completion by value, so a completion that runs late, even after load()
        // has returned, still writes into a living object.
        auto delivered = std::make_shared<Delivered>();
        // A copy of the pointer, so the completion can read the events without capturing the
        // fixture.
        auto events = analytics;
        card->getBillingCard(screen, presenter, [delivered, events](BillingCardManager::Result result) {
            ++delivered->calls;
            auto queue = platform::DispatchQueue::current();
            // current() can give no queue, hence the null test before isMain().
            delivered->onMain = queue && queue->isMain();
            delivered->analyticsEventsAtCompletion = events->events.size();
            // get_if gives null for the alternative that is not held, so just the matching field
            // is filled.
            if (auto* view = std::get_if<std::shared_ptr<veltroui::CardView>>(&result)) delivered->card = *view;
            if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) delivered->error = *error;
        });
        // The request is asynchronous: before the loop has run, nothing can be expected in
        // `delivered`.
        loop->runUntilIdle();
        EXPECT_EQ(delivered->calls, 1) << "one completion per request";
        return delivered;
    }
    std::shared_ptr<Delivered> load() { return load(manager); }

    // Matches a part of the name and page events only. "Billing" therefore also finds "Billing :
    // Error", and an empty result for "Billing" rules out both.
    std::vector<ScreenAnalytics::Event> pagesNamed(const std::string& name) const {
        std::vector<ScreenAnalytics::Event> pages;
        for (const auto& event : analytics->events) {
            if (event.kind == "page" && event.name.find(name) != std::string::npos) pages.push_back(event);
        }
        return pages;
    }

    std::shared_ptr<AppBaseViewController> screen;
    std::shared_ptr<CountingPresenter> presenter;
    // The manager keeps the role, the errors and the wallet flag of its last load, which is why
    // tests with several cases replace it instead of loading twice with one.
    std::shared_ptr<BillingCardManager> manager;
};

TEST_F(BillingCardManagerTest, TheUsersRoleChoosesTheCardAndOnlyADeviceUserIsAskedAboutTheAccountType) {
    struct Case {
        const char* name;
        std::string role;
        bool supportedATST;
        bool expressCard;
        bool supportedAfter;
        bool payButton;
    };
    // The second and third rows belong together. With supportedATST false the device user loses
    // the pay button, while the owner keeps it and the manager still says supported: the flag from
    // the users service has no effect outside the device user's card.
    const std::vector<Case> cases = {
        {"device user", "DEVICE_USER", true, true, true, true},
        {"device user on an unsupported account", "DEVICE_USER", false, true, false, false},
        {"owner on an account the users service calls unsupported", "ACCOUNT_OWNER", false, false, true, true},
        {"authorised user", "ACCOUNT_AUTHORIZED", true, false, true, true},
    };
    answerBill();
    answerPolicy({"VISA"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first case's role would be answered from the cache and the later cases
        // would test the same card again. The bill and policy scripts stay in force, so they are
        // set once before the loop.
        forgetCachedAnswers();
        answerRole(c.role, c.supportedATST);
        // The counts below must cover this case alone, not the requests of the cases before it.
        fake->clearRequests();
        manager = std::make_shared<BillingCardManager>();
        auto delivered = load();
        ASSERT_TRUE(delivered->card);
        EXPECT_FALSE(delivered->error);
        EXPECT_TRUE(delivered->onMain);
        EXPECT_EQ(manager->isDeviceUser(), c.expressCard);
        EXPECT_EQ(manager->isSupportedAtST(), c.supportedAfter);
        // The two cards ask different services. A device user gives 0 summary requests and 1
        // policy request, any other role here gives 1 and 0.
        EXPECT_EQ(requestsTo(summaryURL()), c.expressCard ? 0u : 1u) << "a device user's card loads no bill data";
        EXPECT_EQ(requestsTo(policyURL()), c.expressCard ? 1u : 0u);
        EXPECT_EQ(manager->billingViewModel() != nullptr, !c.expressCard);
        EXPECT_EQ(cardShowsText(delivered->card, getLocalizedString("Billing.Summary.YourTotalDue")), !c.expressCard);
        // The two cards title their buttons differently, so the title is chosen by the expected
        // card. For the unsupported device user the right title is searched for and must not be
        // found.
        const auto button = getLocalizedString(c.expressCard ? "Billing.Title" : "Billing.Summary.MakePayment");
        EXPECT_EQ(findCardButton(delivered->card, button) != nullptr, c.payButton);
    }
}

TEST_F(BillingCardManagerTest, AFailedDeviceUserCheckEndsTheLoadWithItsErrorAndLoadsNothingElse) {
    fake->script(usersURL(), Answer::respond(500, R"({"errors":[{"code":"USR-9","message":"down"}]})"));
    // Bill and policy would both answer well, so the zero requests further down show that the
    // manager stopped by itself and was not held up by a missing answer.
    answerBill();
    answerPolicy({"VISA"});
    auto delivered = load();
    ASSERT_TRUE(delivered->error);
    // Compares pointers: the completion receives the very object the manager keeps, not an equal
    // copy.
    EXPECT_EQ(delivered->error, manager->supportedAtSTError());
    EXPECT_FALSE(delivered->card);
    // The counts are unsigned, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(requestsTo(summaryURL()) + requestsTo(policyURL()), 0u);
    EXPECT_TRUE(pagesNamed("Billing").empty()) << "the manager reports nothing for this failure";
}

TEST_F(BillingCardManagerTest, AFailedBillLoadIsReportedOnceAsABillSummaryPageBeforeTheFailure) {
    answerRole("ACCOUNT_OWNER");
    answerBill(500);
    auto delivered = load();
    ASSERT_TRUE(delivered->error);
    // The same object again, but kept in errorEntity(), whereas a failed role check is kept in
    // supportedAtSTError().
    EXPECT_EQ(delivered->error, manager->errorEntity());
    EXPECT_FALSE(manager->billingViewModel());
    // The bill-summary page carrying the error is named as the analytics layer names error pages.
    auto pages = pagesNamed("Billing : Error");
    ASSERT_EQ(pages.size(), 1u);
    // Finds the position of the one error page among all events. It is compared with the number of
    // events at completion: position 0 needs at least 1 event by then, position 3 at least 4.
    std::size_t pageIndex = 0;
    for (std::size_t i = 0; i < analytics->events.size(); ++i) {
        if (analytics->events[i].name == pages[0].name) pageIndex = i;
    }
    EXPECT_LT(pageIndex, delivered->analyticsEventsAtCompletion) << "reported before the completion ran";
}

// A bill interactor that answers without a model and without an error.
class EmptyBillInteractor : public rizirara::BillingCardInteractor {
public:
    // Answers from a background queue with a null model, which is neither a usable bill nor an
    // error. The completion is copied into the block because the block runs after this method has
    // returned. The status block is ignored, so no loading is announced.
    void getBillingInfo(Completion completion, rizirara::ShowStatusBlock) override {
        platform::DispatchQueue::global()->async(
            [completion] { completion(std::shared_ptr<rizirara::BillingCardViewModel>()); });
    }
};
class ManagerWithEmptyBill : public BillingCardManager {
protected:
    // The manager gets its interactor from this factory method, so overriding it swaps the bill
    // source while the role check and the rest of the load stay real.
    std::shared_ptr<rizirara::BillingCardInteractor> makeBillingCardInteractor() override {
        return std::make_shared<EmptyBillInteractor>();
    }
};

TEST_F(BillingCardManagerTest, BillDataWithoutAModelOrAnErrorStillEndsTheLoadWithAnInternalError) {
    // Any role but the device user leads to the bill interactor; a device user's card would load
    // no bill and pass by the empty answer.
    answerRole("ACCOUNT_OWNER");
    auto delivered = load(std::make_shared<ManagerWithEmptyBill>());
    ASSERT_TRUE(delivered->error) << "the page waiting for the card is never left hanging";
    EXPECT_EQ(delivered->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_FALSE(delivered->card);
}

TEST_F(BillingCardManagerTest, TheWalletIsOfferedOnlyWhenThePolicyAllowsItAndTheWalletTakesAnAllowedNetwork) {
    struct Case {
        const char* name;
        json methods;
        std::set<std::string> wallet;
        std::vector<platform::PKPaymentNetwork> networks;
        bool eligible;
    };
    using N = platform::PKPaymentNetwork;
    // Eligibility needs the policy's APPLEPAY and a wallet network among the allowed ones. In the
    // first row VISA and AMEX become {visa, amex}, and the wallet's Visa is one of them. In the
    // third row the networks are still filled, yet without APPLEPAY the wallet is not offered.
    // SAVINGS is no card brand and gives no network.
    const std::vector<Case> cases = {
        {"allowed and a Visa in the wallet", {"APPLEPAY", "VISA", "AMEX"}, {"Visa"}, {N::visa, N::amex}, true},
        {"allowed but no allowed card in the wallet", {"APPLEPAY", "VISA"}, {"Discover"}, {N::visa}, false},
        {"not allowed by the policy", {"VISA"}, {"Visa"}, {N::visa}, false},
        {"no card brands", {"APPLEPAY", "SAVINGS"}, {"Visa"}, {}, false},
    };
    answerRole("DEVICE_USER");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        answerPolicy(c.methods);
        // In place before the load, so this case's wallet is the one that eligibility is worked
        // out from.
        veltroui::ApplePayManager::setWalletNetworks(c.wallet);
        manager = std::make_shared<BillingCardManager>();
        auto delivered = load();
        EXPECT_TRUE(delivered->card);
        EXPECT_EQ(manager->allowedNetworks(), c.networks);
        EXPECT_EQ(manager->isApplePayEligible(), c.eligible);
    }
    // An unreadable policy still gives the card, without the wallet.
    forgetCachedAnswers();
    // The role is still answered, so only the policy fails. The load must end with a card and not
    // with the policy's error.
    fake->script(policyURL(), Answer::respond(500, R"({"errors":[{"code":"P","message":"x"}]})"));
    manager = std::make_shared<BillingCardManager>();
    auto delivered = load();
    EXPECT_TRUE(delivered->card);
    EXPECT_FALSE(manager->isApplePayEligible());
}

TEST_F(BillingCardManagerTest, CachedAnswersShowNoLoadingIndicatorAndStillBuildTheCardOnTheMainQueue) {
    answerRole("ACCOUNT_OWNER");
    answerBill();
    ASSERT_TRUE(load()->card);
    // Taken after the first load, so the comparison at the end covers the second load alone.
    const int shown = presenter->loadingShown;
    EXPECT_GT(shown, 0) << "network work runs under the presenter's indicator";
    // A new manager has nothing left over from the first load, so what spares it the network is
    // the answer cache, which is not tied to one manager.
    auto again = load(std::make_shared<BillingCardManager>());
    ASSERT_TRUE(again->card);
    // Answers that are ready at once must not shorten the path: the completion still has to arrive
    // on the main queue, because it delivers views.
    EXPECT_TRUE(again->onMain);
    EXPECT_EQ(presenter->loadingShown, shown);
}

// The full card's pay button opens the one-time payment, which pays with
// the account's stored methods: the device session of the owner's phone (the
// Dashboard before any sign-in) asks for the sign-in first, as the Billing
// tab's row does; signed in, the payment opens at once.
TEST_F(BillingCardManagerTest, TheFullCardsPayButtonPushesTheOneTimePaymentScreenWithoutAnalytics) {
    answerRole("ACCOUNT_OWNER");
    answerBill();
    auto delivered = load();
    auto pay = findCardButton(delivered->card, getLocalizedString("Billing.Summary.MakePayment"));
    ASSERT_TRUE(pay);
    // Drops the events of the load, so the check at the end sees those of the taps only.
    analytics->events.clear();
    pay->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
    ASSERT_TRUE(login) << "the sign-in first";
    EXPECT_TRUE(login->completionBlock()) << "signed in there, it goes on to the payment";
    // Back to the card's screen, so the second tap starts from the same stack as the first.
    selectedStack()->popToViewController(screen, false);
    loop->runUntilIdle();

    // The session lives in a shared repository, so the manager sees it without being told.
    SessionRepository::sharedInstance()->setLoginSession(
        *OAuthEntity::fromData({{"access_token", "login-token"}, {"expires_in", 3600}}));
    // The same button of the same card now leads elsewhere, so the sign-in has to be looked up at
    // each tap and not when the card is built.
    pay->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    auto payment = std::dynamic_pointer_cast<veltro::MakePaymentViewController>(topScreen());
    ASSERT_TRUE(payment) << "the one-time payment screen is on top";
    EXPECT_TRUE(pagesNamed("Express Pay").empty());
}

TEST_F(BillingCardManagerTest, TheExpressPayButtonGoesStraightToCardPaymentOrOffersTheWalletInASheet) {
    answerRole("DEVICE_USER");
    answerPolicy({"VISA"});
    auto delivered = load();
    auto pay = findCardButton(delivered->card, getLocalizedString("Billing.Title"));
    ASSERT_TRUE(pay);
    // A precondition for the first half: the policy allows VISA only, so a tap must not bring up
    // the sheet.
    ASSERT_FALSE(manager->isApplePayEligible());

    // Without the wallet: the card payment at once, reported once.
    pay->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    auto expressPay = std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(expressPay);
    EXPECT_FALSE(expressPay->isApplePayPayment());
    auto pages = pagesNamed("Express Pay Make A Payment");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].data.at("app.siteSection"), "MyVeltroApp");
    EXPECT_EQ(pages[0].data.at("app.selfServiceInitiation"), "1");
    EXPECT_EQ(pages[0].data.at("app.selfServiceType"), "Pay Bill");
    // The card's screen has to be on top again, since the same button is used for the second half.
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();

    // With the wallet: card, wallet and cancel, in that order.
    std::ofstream(resources / "Localizable_en.json") << nlohmann::json{{"ApplePay.Title", "Mobile wallet"}}.dump();
    // Set by hand instead of loading again with another policy. The card is already built, so the
    // tap must read the flag when it happens.
    manager->setIsApplePayEligible(true);
    // From here on the count covers the wallet half only: the cancelled sheet must add no page,
    // the wallet choice exactly one.
    analytics->events.clear();
    pay->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    auto sheet = shownAlert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(alertTitles(sheet), (std::vector<std::string>{getLocalizedString("ExpressPay.paymentOption.CreditDebit"),
                                                     "Mobile wallet", getLocalizedString("Cancel")}));
    // Index 1 is the wallet entry, between the card payment and Cancel; the later tap on the
    // wallet relies on the same position.
    EXPECT_EQ(sheet->actions()[1]->accessibilityIdentifier(), "apple_pay");
    ASSERT_TRUE(UIDriver::tapAlertAction(sheet, getLocalizedString("Cancel")));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "cancel only closes the sheet";
    EXPECT_TRUE(pagesNamed("Express Pay").empty());

    pay->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    sheet = shownAlert();
    ASSERT_TRUE(sheet);
    // Tapped through the action object, not by its title, so this step does not hang on the
    // localized text.
    ASSERT_TRUE(sheet->userTapAction(sheet->actions()[1]));
    loop->runUntilIdle();
    expressPay = std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(expressPay);
    EXPECT_TRUE(expressPay->isApplePayPayment());
    EXPECT_EQ(pagesNamed("Express Pay Make A Payment").size(), 1u);
}

// Two touches that reach a pay button before the screen has changed (taps
// faster than the push) open one screen, or one wallet sheet; once it is on
// screen the button works again.
TEST_F(BillingCardManagerTest, ADoubleTapOnAPayButtonOpensOneScreen) {
    struct Case {
        std::string name;
        std::string role;
        std::string button;
        bool wallet;
    };
    const std::vector<Case> cases{
        {"full card", "ACCOUNT_OWNER", "Billing.Summary.MakePayment", false},
        {"express pay by card", "DEVICE_USER", "Billing.Title", false},
        {"express pay with the wallet offered", "DEVICE_USER", "Billing.Title", true},
    };
    answerBill();
    answerPolicy({"VISA"});
    for (const auto& c : cases) {
        forgetCachedAnswers();
        answerRole(c.role);
        manager = std::make_shared<BillingCardManager>();
        auto pay = findCardButton(load()->card, getLocalizedString(c.button));
        ASSERT_TRUE(pay) << c.name;
        // Set after the load, which works the flag out from a policy without the wallet and would
        // leave it false in the third case.
        manager->setIsApplePayEligible(c.wallet);
        const auto screens = selectedStack()->viewControllers().size();
        // Two rounds of a double tap. The first shows that the second touch opens nothing, the
        // next that the block is lifted once the screen has come and gone; a block that was never
        // lifted would fail there.
        for (int tap = 0; tap < 2; ++tap) {
            // Both touches are sent before the loop runs, so the second one arrives while the
            // first one's screen is still to come.
            pay->sendActions(platform::ControlEvent::touchUpInside);
            pay->sendActions(platform::ControlEvent::touchUpInside);
            loop->runUntilIdle();
            if (c.wallet) {
                auto sheet = shownAlert();
                ASSERT_TRUE(sheet) << c.name;
                // A second sheet could sit on top of the first or be presented in its place, so
                // both the sheet and the card's screen are asked what they present.
                EXPECT_FALSE(sheet->presentedViewController()) << c.name << ": one sheet";
                EXPECT_EQ(screen->presentedViewController(), sheet) << c.name;
                ASSERT_TRUE(UIDriver::tapAlertAction(sheet, getLocalizedString("Cancel"))) << c.name;
            } else {
                // Counts the stack and does not ask for a type, so it holds whether the full
                // card's tap opens the sign-in or the payment.
                EXPECT_EQ(selectedStack()->viewControllers().size(), screens + 1) << c.name << ": one pushed screen";
                EXPECT_NE(topScreen(), screen) << c.name;
                selectedStack()->popToViewController(screen, false);
            }
            loop->runUntilIdle();
            EXPECT_EQ(topScreen(), screen) << c.name << ": the tap is free again";
        }
    }
}

TEST_F(BillingCardManagerTest, WithoutItsScreenThePayActionsShowAndReportNothing) {
    auto alone = std::make_shared<BillingCardManager>();
    // The presenter is given and the screen is left out on purpose, so nothing but the missing
    // screen can stop the actions.
    alone->setPresenter(presenter);
    analytics->events.clear();
    alone->makePayment();
    alone->showPaymentMethodVC();
    // Runs the same action again on its wallet path, which would present a sheet instead of
    // pushing a screen.
    alone->setIsApplePayEligible(true);
    alone->showPaymentMethodVC();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(analytics->events.empty());

    // A screen outside a navigation stack: nothing is pushed, but the express
    // payment's page view is still reported.
    auto loose = std::make_shared<AppBaseViewController>();
    alone->setViewController(loose);
    // Back to the payment by card, which reports its page; with the wallet flag on, the action
    // would offer the sheet first.
    alone->setIsApplePayEligible(false);
    alone->makePayment();
    alone->showPaymentMethodVC();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    // One page from two actions: showPaymentMethodVC() reports it, makePayment() adds none under
    // this name.
    EXPECT_EQ(pagesNamed("Express Pay Make A Payment").size(), 1u);
}

// The pay buttons need the card's screen, not its presenter: without one
// they still open their screens (with nobody to report them to).
TEST_F(BillingCardManagerTest, WithoutAPresenterThePayButtonsStillOpenTheirScreens) {
    auto alone = std::make_shared<BillingCardManager>();
    alone->setViewController(screen);
    analytics->events.clear();
    alone->showPaymentMethodVC();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(topScreen()))
        << "the express payment by card";
    // Returns to the card's screen, so the next check cannot be met by the screen that was just
    // opened.
    selectedStack()->popToViewController(screen, false);
    loop->runUntilIdle();

    // Signed in first, because makePayment() would otherwise lead to the sign-in and not to the
    // payment screen.
    SessionRepository::sharedInstance()->setLoginSession(
        *OAuthEntity::fromData({{"access_token", "login-token"}, {"expires_in", 3600}}));
    alone->makePayment();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::MakePaymentViewController>(topScreen())) << "the one-time payment";
    EXPECT_TRUE(pagesNamed("Express Pay").empty());
}

} // namespace billing_card_manager_tests
} // namespace veltro::testing
