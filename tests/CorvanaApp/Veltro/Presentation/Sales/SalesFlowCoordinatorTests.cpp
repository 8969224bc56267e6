/*
 * Sends sales-flow steps from test presenters and checks which screen ends up on the selected tab,
 * what was requested from the scripted gateway and what was logged. A test typically registers
 * storyboard scenes, fills the shared shopping session, scripts the gateway's answers, stands a
 * caller on the navigation stack, calls next() and then runs the loop until it is idle. Routing
 * can wait on gateway answers, so the stack is read only after the loop has run. The session, the
 * cart ID and the cached answers outlive a single step, which is why table-driven tests reset what
 * they depend on before a case. Answers put on hold let a test look at the moment between a step
 * and its result.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/CartSummaryInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/DeclineProtectionInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/EquipmentProtectionSelection.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/QuorvelConfirmationInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"

namespace veltro::testing {
namespace sales_flow_coordinator_tests {

using nlohmann::json;
using platform::Storyboard;
using rizirara::ShoppingEntity;
using rizirara::testing::Answer;
using Step = SalesFlowNavigation;
using Flow = ShoppingEntity::Flow;

// The review cart as the coordinator hands it its inputs.
class ReviewCart : public TestSalesScreen, public CartSummaryInputs {
public:
    // The name given to the base is what topIs() and topClass() match against, so it has to be the
    // same class name that the expectations use.
    ReviewCart() : TestSalesScreen("CartSummaryViewController") {}
    void setAddedPackageToCart(bool added) override { addedPackageToCart = added; }
    void setPackageID(std::optional<std::string> id) override { packageID = std::move(id); }
    // Starts false, so a true value in a test proves that the coordinator called the setter on
    // this very screen.
    bool addedPackageToCart = false;
    std::optional<std::string> packageID;
};

// Records the two values the reservation confirmation is handed. Both start empty, so a test can
// tell values read from a filled session from values read after the session was cleared.
class ReservationConfirmation : public TestSalesScreen, public QuorvelConfirmationInputs {
public:
    ReservationConfirmation() : TestSalesScreen("QuorvelConfirmationViewController") {}
    void setFlow(std::optional<std::string> value) override { flow = std::move(value); }
    void setReservedItemID(std::optional<std::string> id) override { reservedItemID = std::move(id); }
    std::optional<std::string> flow;
    std::optional<std::string> reservedItemID;
};

// Keeps what the decline screen receives from the protection offer's presenter, so the test can
// compare it with what ProtectionPresenter returned.
class DeclineProtection : public TestSalesListScreen, public DeclineProtectionInputs {
public:
    DeclineProtection() : TestSalesListScreen("DeclineProtectionViewController") {}
    void setSelectedId(std::optional<std::string> id) override { selectedId = std::move(id); }
    void setLookupServicesEntity(std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> s) override {
        services = std::move(s);
    }
    void setEquipmentProtectionEntity(std::shared_ptr<rizirara::EquipmentProtectionEntity> item) override {
        entity = std::move(item);
        // The entity handed over may be null, and then the pointer alone looks the same as if the
        // setter had never been called. This flag tells the two apart.
        entitySet = true;
    }
    std::optional<std::string> selectedId;
    std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> services;
    std::shared_ptr<rizirara::EquipmentProtectionEntity> entity;
    bool entitySet = false;
};

// The protection offer's presenter with what it tells the decline screen.
class ProtectionPresenter : public TestSalesPresenter, public EquipmentProtectionSelection {
public:
    // The class name given here makes the presenter pass the class test for the protection offer's
    // steps.
    ProtectionPresenter() : TestSalesPresenter("EquipmentProtectionPresenter") {}
    std::optional<std::string> selectedId() const override { return selected; }
    std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> lookupServicesEntity() const override {
        // An empty list inside a filled optional: the decline screen's services then test as
        // present, which shows that the value was passed on and not left at its default.
        return std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>{};
    }
    std::shared_ptr<rizirara::EquipmentProtectionEntity> currentEquipmentProtectionItem() const override {
        return nullptr;
    }
    // Empty until a test sets it, which stands for a protection offer on which no option is
    // selected.
    std::optional<std::string> selected;
};

// A checkout screen the checkout summary opened to change its data.
class EditScreen : public TestSalesListScreen {
public:
    using TestSalesListScreen::TestSalesListScreen;
    // Answers true so that finishing the step closes this screen instead of opening the next one.
    bool popOnCompletion() const override { return true; }
};

// The screens of the flow, each the first scene of its storyboard, as the
// screens of later subsystems will be.
const std::vector<std::pair<const char*, const char*>> kScreens{
    {"PhoneWall", "PhoneWallViewController"},
    {"ShoppingIntent", "ShoppingIntentViewController"},
    {"ProductDetails", "ProductDetailsViewController"},
    {"PricingOptions", "PricingOptionsViewController"},
    {"TradeInDeviceConditionDetails", "TradeInDeviceConditionDetailsViewController"},
    {"AALTradeIn", "AALTradeInViewController"},
    {"SalesPlans", "SalesPlansViewController"},
    {"EquipmentProtection", "EquipmentProtectionViewController"},
    {"CurrentDevice", "CurrentDeviceViewController"},
    {"PortIn", "PortInViewController"},
    {"FinancingOffers", "FinancingOffersViewController"},
    {"SalesPersonalInfo", "SalesPersonalInfoViewController"},
    {"SalesShipping", "SalesShippingViewController"},
    {"OrderSummary", "OrderSummaryViewController"},
    {"OrderConfirmation", "OrderConfirmationViewController"},
    {"ReserveDeviceWall", "ReserveDeviceWallViewController"},
    {"QVProductDetails", "QVProductDetailsViewController"},
};

// The fixture shared by the tests: scene registration, helpers that put a caller on the stack and
// name the top screen, and builders for the gateway answers. The URLs contain SUB-1 and CART-1,
// the same line and cart that SetUp() makes current, so changing one side without the other leaves
// requests unanswered.
class SalesFlowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        rizirara::testing::useAccountAndLine(kAccount, "SUB-1");
        // The current cart, as the review cart loaded it.
        rizirara::ShoppingCartEntity::shared()->cartID = "CART-1";
        captureDebugLog();
    }

    // Tests call this themselves instead of SetUp(), because some need a storyboard that is absent
    // or one that yields a screen of the wrong class. Each factory builds a new screen per call,
    // and those for kScreens and the review cart also count it in made. The factories capture
    // this, so they must not run after the fixture is gone.
    void registerScreens() {
        for (const auto& [storyboard, cls] : kScreens) {
            // Copied into strings that the factory captures by value, since the factory runs long
            // after this loop iteration has ended.
            std::string name = cls;
            std::string board = storyboard;
            Storyboard::registerScene(
                storyboard, storyboard,
                [this, name, board] {
                    ++made[board];
                    return std::make_shared<TestSalesScreen>(name);
                },
                true);
        }
        Storyboard::registerScene(
            "CartSummary", "CartSummary",
            [this] {
                ++made["CartSummary"];
                return std::make_shared<ReviewCart>();
            },
            true);
        Storyboard::registerScene(
            "QuorvelConfirmation", "QuorvelConfirmation", [] { return std::make_shared<ReservationConfirmation>(); },
            true);
        Storyboard::registerScene(
            "DeclineProtection", "DeclineProtection", [] { return std::make_shared<DeclineProtection>(); }, true);
    }

    // How many screens each storyboard made.
    std::map<std::string, int> made;

    // A sales screen of no particular class whose presenter is of the class, on top of the selected tab.
    template <typename Presenter = TestSalesPresenter>
    std::shared_ptr<Presenter> standAt(const std::string& presenterClass = "") {
        // The screen gets no class name, so topClass() reports it as the caller. It goes on top of
        // whatever the stack already holds, and callers that need the state before a step must
        // read the stack after this call.
        auto screen = std::make_shared<TestSalesScreen>();
        std::shared_ptr<Presenter> presenter;
        // Only the plain presenter takes its class name as an argument. Other types are
        // default-constructed and bring their own name, so presenterClass has no effect for them.
        if constexpr (std::is_same_v<Presenter, TestSalesPresenter>) {
            presenter = std::make_shared<Presenter>(presenterClass);
        } else {
            presenter = std::make_shared<Presenter>();
        }
        // The presenter is attached before the push, so the screen already has it when it appears.
        screen->setPresenterObject(presenter);
        push(screen);
        return presenter;
    }

    // Asks by kind, not by exact type, and answers false when there is no top screen.
    bool topIs(const std::string& cls) const {
        auto top = topScreen();
        return top && Sales::isKindOf(*top, cls);
    }
    // Turns the top screen into a name that can be compared with a table's expectation. It tries
    // the names in kScreens first, then the three screens that have their own test classes. A
    // screen added to the flow has to be added to one of the two lists, or it is reported as the
    // caller.
    std::string topClass() const {
        for (const auto& [storyboard, cls] : kScreens) {
            if (topIs(cls)) return cls;
        }
        for (const char* cls : {"CartSummaryViewController", "QuorvelConfirmationViewController",
                                "DeclineProtectionViewController"}) {
            if (topIs(cls)) return cls;
        }
        // Reached when no known name matches, which is the usual result when a step pushed
        // nothing. A failing comparison then reads as "still on the caller's screen".
        return "(the caller)";
    }

    // A session that can be put in the cart.
    static void chose(std::optional<Flow> flow, bool tradeInRequired) {
        // Clearing comes first, since anything set before it would be lost and values of an
        // earlier case would otherwise leak into this one. With no flow given, startShopping() is
        // not called and the session keeps an empty flow while still having an item, pricing and a
        // plan.
        ShoppingEntity::shared()->clear();
        if (flow) ShoppingEntity::startShopping(*flow);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-1";
        session->contractPricing = rizirara::testing::contractPricing("C24", tradeInRequired);
        session->ptn = "2065550101";
        session->planID = "PLAN-1";
    }

    // --- Scripted answers ---
    void answerServices(std::optional<int> count) {
        // No count scripts a failing lookup (503), zero an empty list, and a positive count that
        // many options. For example, 2 gives P0 and P1, neither of them preselected. Zero and
        // failure are kept apart because the gate must be shown to move on in both cases.
        auto url = gateway("/api/digital/lookup/accounts/100000001/services/");
        if (!count) {
            fake->scriptPrefix(url, Answer::respond(503, R"({"errors":[{"code":"DOWN","userMessage":"Down."}]})"));
            return;
        }
        json list = json::array();
        for (int i = 0; i < *count; ++i) list.push_back({{"serviceSOCSKU", "P" + std::to_string(i)}, {"socFinalPrice", 9}, {"preselect", false}});
        fake->scriptPrefix(url, Answer::respond(200, list.dump()));
    }
    std::string terminationURL() const {
        return gateway("/api/digital/lookup/accounts/100000001/subscriptions/SUB-1/contract-termination-info");
    }
    // The status is the part that varies. The list of termination options stays empty, so the
    // routing seen in the tests follows from the status alone.
    void answerTermination(const std::string& status) {
        json info = {{"contractSubscriptionTerminationInfo",
                      json::array({{{"subscriptionInfo", {{"itemId", "ITEM-0"}, {"currentDeviceESN", "ESN-1"}}},
                                    {"contractTerminationInfo",
                                     {{"contractTerminationStatus", status},
                                      {"contractTerminationOptions", json::array()}}}}})}};
        fake->scriptPrefix(terminationURL(), Answer::respond(200, info.dump()));
    }
    std::string packagesURL() const { return gateway("/api/digital/inappupgrade/carts/CURRENT/packages"); }
    // The order of the IDs matters: the review cart is expected to receive the first one. An empty
    // list is still a successful answer, but it names no package. The answer is scripted for POST
    // only.
    void answerAddPackage(std::vector<std::string> ids) {
        json packages = json::array();
        for (const auto& id : ids) packages.push_back({{"packageId", id}});
        fake->scriptPrefix(packagesURL(), Answer::respond(200, json{{"packages", packages}}.dump()), "POST");
    }
    std::string statusURL() const { return gateway("/api/digital/inappupgrade/orders/CART-1/status"); }
    // The overall status is derived from the second list, so the two cannot contradict each other:
    // {} with {"HC_OFFERS_INFO"} gives INCOMPLETE, {"HC_OFFERS_INFO"} with {} gives COMPLETE.
    void answerStatus(std::vector<std::string> complete, std::vector<std::string> incomplete) {
        fake->script(statusURL(),
                     Answer::respond(200, json{{"complete", complete},
                                                   {"incomplete", incomplete},
                                                   {"errors", json::array()},
                                                   {"status", incomplete.empty() ? "COMPLETE" : "INCOMPLETE"}}
                                              .dump()));
    }
    std::string optionsURL() const { return gateway("/api/digital/inappupgrade/orders/CART-1/number-setup-options"); }
    std::string setupURL() const { return gateway("/api/digital/inappupgrade/orders/CART-1/number-setup"); }
    // Takes the lines as ready JSON so that a case can leave fields out, which is itself something
    // the gate has to cope with.
    void answerOptions(const json& lines) {
        fake->script(optionsURL(), Answer::respond(200, json{{"atleastOnePortInNeeded", false},
                                                             {"defaultNPA", "206"},
                                                             {"subscriptionLineOptions", lines}}
                                                            .dump()));
    }
    // Matches by prefix, so query strings do not matter, and an empty method counts requests of
    // any method. Mind URLs that start alike: setupURL() is a prefix of optionsURL(), so counting
    // set-ups without "POST" would count the options lookup as well.
    std::size_t sentTo(const std::string& url, const std::string& method = "") const {
        std::size_t count = 0;
        for (const auto& request : fake->requests()) {
            if (request.url.rfind(url, 0) == 0 && (method.empty() || request.method == method)) ++count;
        }
        return count;
    }
};

// --- The caller's class test ---

TEST_F(SalesFlowTest, AStepFromAPresenterOfAnotherClassRoutesNothing) {
    registerScreens();
    chose(Flow::upgrade, false);
    answerCartSummary(0);
    // Covers the whole range of steps by number, so a newly added step is tested here as soon as
    // kSalesFlowNavigationCount includes it.
    for (std::size_t i = 0; i < kSalesFlowNavigationCount; ++i) {
        const auto step = static_cast<Step>(i);
        // A conformer that sends no step, and the reservation wall's for the shop wall's step.
        for (const char* cls : {"ImportantDisclosurePresenter", "ReserveDeviceWallPresenter"}) {
            // This pair is the valid one for the step and would route, so it is left out.
            if (requiredPresenter(step) == cls) continue;
            auto caller = standAt(cls);
            // Taken after standAt(), because the caller itself was just pushed. The stack keeps
            // growing through the loops, and only the change made by this one step counts.
            const auto before = selectedStack()->viewControllers();
            const auto requests = fake->requestCount();
            // Emptied for each pair, or the message of an earlier step could satisfy the search
            // below.
            log.clear();
            caller->next(step);
            loop->runUntilIdle();
            EXPECT_EQ(selectedStack()->viewControllers(), before) << toString(step) << " from " << cls;
            EXPECT_EQ(fake->requestCount(), requests) << toString(step) << " from " << cls;
            EXPECT_NE(joinedLog().find(std::string(toString(step)) + " do not match."), std::string::npos)
                << toString(step) << " from " << cls;
        }
    }
}

TEST_F(SalesFlowTest, ASubclassOfTheRequiredPresenterPasses) {
    registerScreens();
    // A presenter of a class derived from the phone wall's.
    class DerivedWall : public TestSalesPresenter {
    public:
        DerivedWall() : TestSalesPresenter("PhoneWallPresenter") {}
        // Answers to its own name and, through the base, to PhoneWallPresenter. The step is routed
        // only if the required class is looked up by kind; a comparison with the most derived name
        // would reject this presenter.
        bool isKindOf(std::string_view name) const override {
            return name == "DerivedWallPresenter" || TestSalesPresenter::isKindOf(name);
        }
    };
    auto caller = standAt<DerivedWall>();
    caller->next(Step::deviceWall);
    loop->runUntilIdle();
    EXPECT_TRUE(topIs("ProductDetailsViewController"));
}

// --- Steps that push one screen ---

TEST_F(SalesFlowTest, StepsThatPushTheirNextScreen) {
    // These steps reach their screen with no session chosen and no gateway answer scripted. The
    // cases share one growing stack, but each puts a fresh caller on top first, so a step that
    // pushes nothing shows up as the caller and not as the screen of the case before.
    registerScreens();
    struct Case {
        Step step;
        const char* presenter;
        const char* screen;
    };
    for (const Case& c : {Case{Step::deviceWall, "PhoneWallPresenter", "ProductDetailsViewController"},
                          Case{Step::deviceDetail, "ProductDetailsPresenter", "PricingOptionsViewController"},
                          Case{Step::financingOffers, "FinancingOffersPresenter", "SalesPersonalInfoViewController"},
                          Case{Step::personalInfo, "SalesPersonalInfoPresenter", "SalesShippingViewController"},
                          Case{Step::deliveryOptions, "SalesShippingPresenter", "OrderSummaryViewController"},
                          Case{Step::orderSubmit, "OrderSummaryPresenter", "OrderConfirmationViewController"},
                          Case{Step::cartSummaryUpgrade, "CartSummaryPresenter", "PhoneWallViewController"},
                          Case{Step::quorvelShoppingIntent, "ShoppingIntentPresenter", "ReserveDeviceWallViewController"},
                          Case{Step::quorvelDeviceWall, "ReserveDeviceWallPresenter", "QVProductDetailsViewController"},
                          Case{Step::manageReservation, "ManageReservationPresenter", "ShoppingIntentViewController"}}) {
        auto caller = standAt(c.presenter);
        caller->next(c.step);
        loop->runUntilIdle();
        EXPECT_EQ(topClass(), c.screen) << toString(c.step);
    }
}

TEST_F(SalesFlowTest, AStepWhoseScreenDoesNotExistYetPushesNothingAndSaysSo) {
    // No storyboard is registered: the reservation's product page does not exist.
    Storyboard::unregisterAll();
    // The caller's class is the right one for the step, so the missing storyboard is the only
    // thing left that can stop the push.
    auto caller = standAt("ReserveDeviceWallPresenter");
    const auto before = selectedStack()->viewControllers();
    caller->next(Step::quorvelDeviceWall);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers(), before);
    EXPECT_NE(joinedLog().find("the screen of \"QVProductDetails\" does not exist yet"), std::string::npos);

    // The step's routing ended: once the screen exists the same step is routed.
    registerScreens();
    caller->next(Step::quorvelDeviceWall);
    loop->runUntilIdle();
    EXPECT_TRUE(topIs("QVProductDetailsViewController"));
}

TEST_F(SalesFlowTest, AStoryboardWhoseFirstScreenIsOfAnotherClassShowsNothing) {
    // Only this one scene is registered, and its screen claims to be the phone wall. The
    // storyboard is found and a screen is made, so what is tested is the check of the made
    // screen's class before it is pushed.
    Storyboard::registerScene(
        "ProductDetails", "ProductDetails", [] { return std::make_shared<TestSalesScreen>("PhoneWallViewController"); },
        true);
    auto caller = standAt("PhoneWallPresenter");
    const auto before = selectedStack()->viewControllers();
    caller->next(Step::deviceWall);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers(), before);
    EXPECT_NE(joinedLog().find("is no ProductDetailsViewController"), std::string::npos);
}

// --- Gates on the way to the cart ---

TEST_F(SalesFlowTest, FromThePricingOptionsTheGatesPickTheNextScreen) {
    registerScreens();
    // One row of input to the gates with the screen they should lead to. The text in what is
    // printed when the row fails.
    struct Case {
        const char* what;
        std::optional<Flow> flow;
        bool tradeIn;
        std::optional<int> services;  // none: the lookup fails
        const char* termination;
        const char* screen;
    };
    // The rows show the order of the gates. Trade-in wins over protection: those rows have one
    // protection option and still open a trade-in screen. Without trade-in a new line goes to the
    // plans. Otherwise two options open the protection offer, while none or a failed lookup moves
    // on to the contract. There an upgrade with MANDATORY_TO_TERMINATE opens the current device
    // screen; the last row has the same status but no flow, so it goes straight to the cart.
    const std::vector<Case> cases{
        {"new line with trade-in", Flow::grossAdd, true, 1, "NO_NEED_TO_TERMINATE", "AALTradeInViewController"},
        {"new line", Flow::grossAdd, false, 1, "NO_NEED_TO_TERMINATE", "SalesPlansViewController"},
        {"upgrade with trade-in", Flow::upgrade, true, 1, "NO_NEED_TO_TERMINATE",
         "TradeInDeviceConditionDetailsViewController"},
        {"no flow with trade-in", std::nullopt, true, 1, "NO_NEED_TO_TERMINATE",
         "TradeInDeviceConditionDetailsViewController"},
        {"upgrade with protection", Flow::upgrade, false, 2, "NO_NEED_TO_TERMINATE", "EquipmentProtectionViewController"},
        {"upgrade, no protection, contract to end", Flow::upgrade, false, 0, "MANDATORY_TO_TERMINATE",
         "CurrentDeviceViewController"},
        {"upgrade, protection lookup down, contract to end", Flow::upgrade, false, std::nullopt,
         "MANDATORY_TO_TERMINATE", "CurrentDeviceViewController"},
        {"upgrade, no protection, no contract to end", Flow::upgrade, false, 0, "NO_NEED_TO_TERMINATE",
         "CartSummaryViewController"},
        {"upgrade, no protection, lost or stolen", Flow::upgrade, false, 0, "NOT_ELIGIBLE_TO_TERMINATE",
         "CartSummaryViewController"},
        {"no flow, no protection", std::nullopt, false, 0, "MANDATORY_TO_TERMINATE", "CartSummaryViewController"},
    };
    for (const auto& c : cases) {
        // Answers, recorded requests and cached results all carry over from row to row. Without
        // the reset a cached protection list could decide the next row, and the request counts
        // would add up.
        fake->clearScript();
        fake->clearRequests();
        forgetCachedAnswers();
        chose(c.flow, c.tradeIn);
        answerServices(c.services);
        answerTermination(c.termination);
        // Scripted for every row although only those that end at the review cart need it, so a row
        // routed there by mistake fails on the screen's name.
        answerAddPackage({"PKG-7"});
        auto caller = standAt("PricingOptionsPresenter");
        caller->next(Step::devicePricingOptions);
        loop->runUntilIdle();
        EXPECT_EQ(topClass(), c.screen) << c.what;
        // Holds for the row with the failed protection lookup too: that error is passed over
        // without telling the user.
        EXPECT_FALSE(shownAlert()) << c.what;
        // Only the upgrade asks for the line's contract.
        if (c.flow != Flow::upgrade) {
            EXPECT_EQ(sentTo(terminationURL()), 0u) << c.what;
        }
    }
}

TEST_F(SalesFlowTest, AcceptingAndDecliningOnTheDeclineScreenRouteAlike) {
    registerScreens();
    for (Step step : {Step::acceptEquipmentProtection, Step::declineEquipmentProtection}) {
        for (Flow flow : {Flow::upgrade, Flow::grossAdd}) {
            fake->clearScript();
            fake->clearRequests();
            forgetCachedAnswers();
            // The session is filled again for each pass, because a pass that reaches the review
            // cart leaves it empty.
            chose(flow, false);
            answerTermination("MANDATORY_TO_TERMINATE");
            answerAddPackage({"PKG-8"});
            auto caller = standAt("DeclineProtectionPresenter");
            caller->next(step);
            loop->runUntilIdle();
            // The contract must be ended in both flows' scripted answer, yet only the upgrade goes
            // to the current device screen. The new line skips that gate and has its package added
            // directly.
            EXPECT_EQ(topClass(), flow == Flow::upgrade ? "CurrentDeviceViewController" : "CartSummaryViewController")
                << toString(step);
        }
    }
}

TEST_F(SalesFlowTest, TheReviewCartTakesThePlaceOfEverySalesScreen) {
    registerScreens();
    chose(Flow::grossAdd, false);
    // Two packages are returned so that the check further down can tell which of them is handed
    // on.
    answerAddPackage({"PKG-1", "PKG-2"});
    // Below the flow: the tab's landing screen and a screen that is no sales
    // screen; among the flow's screens a sales web page, which is none either.
    auto plain = std::make_shared<AppBaseViewController>();
    push(plain);
    auto [oldCart, oldCartPresenter] = makeSalesScreen("CartSummaryViewController");
    push(oldCart);
    auto page = SalesWebviewController::makeScene();
    push(page);
    auto [wall, wallPresenter] = makeSalesScreen("PhoneWallViewController");
    push(wall);
    auto caller = standAt("CurrentDevicePresenter");
    caller->next(Step::currentDevice);
    loop->runUntilIdle();

    auto stack = selectedStack()->viewControllers();
    // Before the step the stack is root, plain, old cart, web page, phone wall and caller, six in
    // all. The old cart, the wall and the caller are sales screens and go; root, plain and the web
    // page keep their order, and the new cart on top makes four.
    ASSERT_EQ(stack.size(), 4u);
    EXPECT_EQ(stack[1], plain);
    EXPECT_EQ(stack[2], page);
    // The cast also proves that this is the newly made cart: the old one came from
    // makeSalesScreen() and is not the instance a ReviewCart factory returns.
    auto cart = std::dynamic_pointer_cast<ReviewCart>(stack[3]);
    ASSERT_TRUE(cart);
    EXPECT_TRUE(cart->addedPackageToCart);
    EXPECT_EQ(cart->packageID, std::optional<std::string>("PKG-1"));
    // The cart layer emptied the session once the package was in.
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
    EXPECT_FALSE(ShoppingEntity::shared()->itemId);
}

TEST_F(SalesFlowTest, AnAddThatNamesNoPackageStillShowsTheReviewCart) {
    registerScreens();
    chose(Flow::grossAdd, false);
    // A successful answer with an empty list, which differs from a refused add: the package counts
    // as added, but there is no ID to pass on.
    answerAddPackage({});
    auto caller = standAt("CurrentDevicePresenter");
    caller->next(Step::currentDevice);
    loop->runUntilIdle();

    // The session is empty now: staying would leave a screen that sends an empty package.
    auto cart = std::dynamic_pointer_cast<ReviewCart>(topScreen());
    ASSERT_TRUE(cart);
    EXPECT_TRUE(cart->addedPackageToCart);
    EXPECT_FALSE(cart->packageID);
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
}

TEST_F(SalesFlowTest, AFailedAddShowsTheErrorAndTheScreenStays) {
    registerScreens();
    chose(Flow::grossAdd, false);
    // The refusal comes from the POST itself, after the gates have let the step through.
    fake->scriptPrefix(packagesURL(),
                 Answer::respond(409, R"({"error":{"errors":[{"code":"CART_LOCKED","message":"The cart is locked."}]}})"),
                 "POST");
    auto caller = standAt("CurrentDevicePresenter");
    auto screen = topScreen();
    caller->next(Step::currentDevice);
    loop->runUntilIdle();
    // The error is shown over the caller's screen, which is compared by identity both before and
    // after the alert is dismissed.
    EXPECT_EQ(topScreen(), screen);
    ASSERT_TRUE(shownAlert());
    // A refusal is the server's answer: no doubt about the outcome is raised.
    EXPECT_NE(shownAlert()->message().value_or(""), getLocalizedString("Sales.AddToCart.OutcomeUnknown"));
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert()).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    // A failed add must leave the session filled, since the user stays on the screen and can send
    // the same step again with the same choices.
    EXPECT_EQ(ShoppingEntity::shared()->flow, Flow::grossAdd);
    bool reported = false;
    for (const auto& event : analytics->events) {
        // The key is looked up with count() before at(), because at() throws on a page event that
        // carries no error code.
        reported |= event.kind == "page" && event.data.count("app.errorCodes") &&
                    event.data.at("app.errorCodes") == "CART_LOCKED";
    }
    EXPECT_TRUE(reported);
}

TEST_F(SalesFlowTest, AFailedContractLookupShowsTheErrorAndTheScreenClosesAfterIt) {
    registerScreens();
    chose(Flow::upgrade, false);
    fake->scriptPrefix(terminationURL(),
                       Answer::respond(500, R"({"errors":[{"code":"DOWN","userMessage":"Try again later."}]})"));
    auto caller = standAt("EquipmentProtectionPresenter");
    caller->next(Step::equipmentProtection);
    loop->runUntilIdle();
    // The contract lookup comes before the add, so its failure must keep any package from being
    // sent.
    EXPECT_EQ(sentTo(packagesURL()), 0u);
    ASSERT_TRUE(shownAlert());
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert()).front()));
    loop->runUntilIdle();
    // Only the root is left, so dismissing the alert closed the caller's screen. This differs from
    // a failed add, after which the screen stays.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

// A step sent again while its checks are still out is routed once.
TEST_F(SalesFlowTest, AStepSentTwiceBeforeItsChecksAnsweredRoutesOnce) {
    registerScreens();
    chose(Flow::grossAdd, false);
    // The held answer keeps the add in flight: the loop goes idle with the request sent but not
    // answered, until releaseAll() lets the answer through.
    fake->scriptPrefix(packagesURL(), Answer::hold(Answer::respond(200, R"({"packages":[{"packageId":"PKG-1"}]})")), "POST");
    auto caller = standAt("CurrentDevicePresenter");
    // Both steps are sent before the loop runs, so the second one arrives while the first is still
    // being routed.
    caller->next(Step::currentDevice);
    caller->next(Step::currentDevice);
    loop->runUntilIdle();
    EXPECT_EQ(sentTo(packagesURL(), "POST"), 1u);
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_TRUE(topIs("CartSummaryViewController"));
    // Root and review cart: the caller's screen was replaced, and a second routing would have
    // shown up as another cart in the stack or in the count below.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u);
    EXPECT_EQ(made["CartSummary"], 1);
}

// The caller hears once when its step's routing has ended: after the push,
// at once for a step sent again while routing, or a step of another presenter.
TEST_F(SalesFlowTest, TheCallerHearsOnceWhenItsStepsRoutingEnded) {
    registerScreens();
    chose(Flow::grossAdd, false);
    fake->scriptPrefix(packagesURL(), Answer::hold(Answer::respond(200, R"({"packages":[{"packageId":"PKG-1"}]})")), "POST");
    auto caller = standAt("CurrentDevicePresenter");
    int first = 0;
    int again = 0;
    int mismatched = 0;
    // Each step has its own counter, so a completion delivered to the wrong call or delivered
    // twice is seen.
    caller->next(Step::currentDevice, [&first] { ++first; });
    caller->next(Step::currentDevice, [&again] { ++again; });
    // planWall belongs to another presenter class than CurrentDevicePresenter, so it ends at the
    // class test. Its completion must still run, or a caller waiting for it would wait forever.
    caller->next(Step::planWall, [&mismatched] { ++mismatched; });
    loop->runUntilIdle();
    EXPECT_EQ(first, 0) << "the package is still being added";
    EXPECT_EQ(again, 1);
    EXPECT_EQ(mismatched, 1);
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_TRUE(topIs("CartSummaryViewController"));
    EXPECT_EQ(first, 1);
    // Still one after the release: the end of the first routing does not call the repeated step's
    // completion a second time.
    EXPECT_EQ(again, 1);
}

// --- Checkout ---

TEST_F(SalesFlowTest, FromTheReviewCartTheNumberSetUpAndFinancingGatesPickTheNextScreen) {
    registerScreens();
    // One row of order status and line options, with the expected screen and the number of set-up
    // requests. A null in lines means that the status mentions no number set-up, so the options
    // must not be asked for; an empty array means they are asked for and come back without lines.
    struct Case {
        const char* what;
        std::vector<std::string> complete;
        std::vector<std::string> incomplete;
        json lines;  // null: no options asked
        const char* screen;
        std::size_t setups;  // automatic number set-ups sent
    };
    const json allowed = json::array({{{"uniqueID", "L1"}, {"isPortInMandatory", false},
                                       {"participatesInPortInDiscount", false}, {"portInAllowed", true}}});
    // Carries no portInAllowed field at all: being mandatory is enough to open the port-in screen.
    const json mandatory = json::array({{{"uniqueID", "L1"}, {"isPortInMandatory", true},
                                         {"participatesInPortInDiscount", false}}});
    // L1 is refused porting outright, while L2 leaves portInAllowed out and takes part in the
    // discount. Neither opens the port-in screen, so a missing field counts as not allowed and the
    // discount alone does not matter.
    const json none = json::array({{{"uniqueID", "L1"}, {"isPortInMandatory", false},
                                    {"participatesInPortInDiscount", false}, {"portInAllowed", false}},
                                   {{"uniqueID", "L2"}, {"isPortInMandatory", false},
                                    {"participatesInPortInDiscount", true}}});
    // A number set-up or an offer opens its screen whether the status lists it as complete or
    // incomplete, so a user coming back can change an earlier choice. The automatic set-up is
    // stricter: with no line to port it is sent only while NUMBER_SETUP_INFO is incomplete, so the
    // row with the set-up done expects 0 requests and the one still to do expects 1.
    const std::vector<Case> cases{
        {"no number set-up, no offer", {"CONTACT_INFO"}, {"PAYMENT_INFO"}, nullptr, "SalesPersonalInfoViewController", 0},
        {"offer to choose", {}, {"HC_OFFERS_INFO"}, nullptr, "FinancingOffersViewController", 0},
        {"offer chosen already", {"HC_OFFERS_INFO"}, {}, nullptr, "FinancingOffersViewController", 0},
        {"a line may port", {}, {"NUMBER_SETUP_INFO"}, allowed, "PortInViewController", 0},
        {"a line must port", {"NUMBER_SETUP_INFO"}, {}, mandatory, "PortInViewController", 0},
        {"no line ports, set-up to do", {}, {"NUMBER_SETUP_INFO"}, none, "SalesPersonalInfoViewController", 1},
        {"no line ports, set-up done", {"NUMBER_SETUP_INFO"}, {}, none, "SalesPersonalInfoViewController", 0},
        {"no lines, set-up to do", {}, {"NUMBER_SETUP_INFO"}, json::array(), "SalesPersonalInfoViewController", 1},
    };
    for (const auto& c : cases) {
        fake->clearScript();
        fake->clearRequests();
        forgetCachedAnswers();
        answerCartSummary(0);
        answerStatus(c.complete, c.incomplete);
        if (!c.lines.is_null()) answerOptions(c.lines);
        // Answered in every row, so an unexpected set-up succeeds quietly and is caught by the
        // request count, not by an alert.
        fake->script(setupURL(), Answer::respond(200, "{}"), "POST");
        auto caller = standAt("CartSummaryPresenter");
        caller->next(Step::cartSummary);
        loop->runUntilIdle();
        EXPECT_EQ(topClass(), c.screen) << c.what;
        // Also checks that the options are not fetched twice for one step.
        EXPECT_EQ(sentTo(optionsURL()), c.lines.is_null() ? 0u : 1u) << c.what;
        EXPECT_EQ(sentTo(setupURL(), "POST"), c.setups) << c.what;
        if (c.setups) {
            json body;
            for (const auto& request : fake->requests()) {
                // Compares the whole URL, since a prefix test would also accept the options
                // lookup.
                if (request.url == setupURL() && request.method == "POST") {
                    // The last argument turns exceptions off, so a malformed body does not throw
                    // out of the parser here.
                    body = json::parse(request.body.value_or("{}"), nullptr, false);
                }
            }
            // Every line takes a local number, none when there are none: no
            // number to bring, no carrier, checked offline.
            EXPECT_EQ(body["validateAccountInfoOffline"], true) << c.what << body.dump();
            // A field that is absent and one that is null both mean that no carrier was given, and
            // either form is accepted.
            EXPECT_FALSE(body.contains("carrier") && !body["carrier"].is_null()) << c.what << body.dump();
            // An assertion, because the loop below indexes the sent list by the position of the
            // lines. In the row without lines it demands an empty list, not a missing request.
            ASSERT_EQ(body["subscriptionPortInInfo"].size(), c.lines.size()) << c.what << body.dump();
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                EXPECT_EQ(body["subscriptionPortInInfo"][i]["selectedLineType"], "LCA") << body.dump();
                // Ties each entry to its line by position: the options call the field uniqueID,
                // the set-up request uniqueId.
                EXPECT_EQ(body["subscriptionPortInInfo"][i]["uniqueId"], c.lines[i]["uniqueID"]) << body.dump();
                EXPECT_FALSE(body["subscriptionPortInInfo"][i].contains("ptn") &&
                             !body["subscriptionPortInInfo"][i]["ptn"].is_null())
                    << body.dump();
            }
        }
    }
}

TEST_F(SalesFlowTest, TheReviewCartSentTwiceSetsTheNumbersUpOnce) {
    registerScreens();
    answerCartSummary(0);
    answerStatus({}, {"NUMBER_SETUP_INFO"});
    answerOptions(json::array({{{"uniqueID", "L1"}, {"isPortInMandatory", false},
                                {"participatesInPortInDiscount", false}}}));
    // Only the set-up is held. Status and options answer at once, so after the first run of the
    // loop the step is waiting on the POST, the one request that must not be repeated.
    fake->script(setupURL(), Answer::hold(Answer::respond(200, "{}")), "POST");
    auto caller = standAt("CartSummaryPresenter");
    caller->next(Step::cartSummary);
    loop->runUntilIdle();
    // Sent after the loop has gone idle, so this repeat meets a routing that is already deep in
    // its checks, not one that has just begun.
    caller->next(Step::cartSummary);
    loop->runUntilIdle();
    EXPECT_EQ(sentTo(setupURL(), "POST"), 1u);
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(sentTo(setupURL(), "POST"), 1u);
    EXPECT_TRUE(topIs("SalesPersonalInfoViewController"));
    EXPECT_EQ(made["SalesPersonalInfo"], 1);
    // Root, the review cart's caller and the personal info screen: unlike the way into the cart,
    // this step keeps the screen it came from, so the user can go back.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u);
}

TEST_F(SalesFlowTest, ANumberSetUpErrorLeavesTheReviewCartOnScreen) {
    registerScreens();
    answerCartSummary(0);
    // The order status is the first thing the number set-up needs, so with it failing there is
    // nothing to base the choice of the next screen on.
    fake->script(statusURL(), Answer::respond(500, R"({"errors":[{"code":"DOWN","userMessage":"Down."}]})"));
    auto caller = standAt("CartSummaryPresenter");
    auto screen = topScreen();
    caller->next(Step::cartSummary);
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert()).front()));
    loop->runUntilIdle();
    // Dismissing the alert must not close the screen, in contrast to a failed contract lookup.
    EXPECT_EQ(topScreen(), screen);
}

TEST_F(SalesFlowTest, AnEditOpenedFromTheCheckoutSummaryOnlyCloses) {
    registerScreens();
    // Outside an edit these two steps open the shipping screen and the order summary. Here the
    // same presenters sit on a screen that closes on completion, so the summary below must come
    // back and no new screen may appear.
    for (auto [step, presenterClass] : {std::pair{Step::personalInfo, "SalesPersonalInfoPresenter"},
                                        std::pair{Step::deliveryOptions, "SalesShippingPresenter"}}) {
        auto [summary, summaryPresenter] = makeSalesScreen("OrderSummaryViewController");
        push(summary);
        // standAt() cannot be used here, because it builds a plain TestSalesScreen and the step's
        // outcome depends on the screen's popOnCompletion().
        auto edit = std::make_shared<EditScreen>();
        auto presenter = std::make_shared<TestSalesPresenter>(presenterClass);
        edit->setPresenterObject(presenter);
        push(edit);
        presenter->next(step);
        loop->runUntilIdle();
        // Compares the instance, as a newly pushed order summary would have the same class name
        // but would not be the one that opened the edit.
        EXPECT_EQ(topScreen(), summary) << toString(step);
    }
}

TEST_F(SalesFlowTest, ClosingTheOrderConfirmationReturnsToTheRoot) {
    registerScreens();
    // A second screen under the confirmation, so that going back to the root differs from closing
    // just the top screen.
    standAt("OrderSummaryPresenter");
    auto caller = standAt("OrderConfirmationPresenter");
    caller->next(Step::orderConfirm);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

TEST_F(SalesFlowTest, ContinueShoppingResetsTheTabsAndSelectsTheShopTab) {
    registerScreens();
    auto caller = standAt("CartSummaryPresenter");
    caller->next(Step::cartSummaryContinueShopping);
    loop->runUntilIdle();
    // The step is judged by the tab it selects, since it ends on another tab and not on a screen
    // pushed over the caller.
    EXPECT_EQ(tabs->selectedIndex(), 2);
}

// --- Protection declined ---

TEST_F(SalesFlowTest, SkippingProtectionOpensTheDeclineScreenOnlyWithASelectedOption) {
    registerScreens();
    auto caller = standAt<ProtectionPresenter>();
    const auto before = selectedStack()->viewControllers();
    caller->next(Step::equipmentProtectionDeclined);
    loop->runUntilIdle();
    // With no option selected there is nothing to decline, so the step pushes no screen and the
    // offer stays where it is.
    EXPECT_EQ(selectedStack()->viewControllers(), before);

    // The same presenter sends the step again. That it now routes shows both that the selection is
    // read when the step is sent and that the first, fruitless attempt did not leave the routing
    // blocked.
    caller->selected = "P360";
    caller->next(Step::equipmentProtectionDeclined);
    loop->runUntilIdle();
    auto decline = std::dynamic_pointer_cast<DeclineProtection>(topScreen());
    ASSERT_TRUE(decline);
    EXPECT_EQ(decline->selectedId, std::optional<std::string>("P360"));
    // Tests that the optional is filled, not that the list has entries: the presenter hands over
    // an empty list.
    EXPECT_TRUE(decline->services);
    // Together with the next check this says that the setter was called and that it was called
    // with null.
    EXPECT_TRUE(decline->entitySet);
    EXPECT_FALSE(decline->entity);
}

// --- Reservations ---

TEST_F(SalesFlowTest, TheSplashScreenAsksForALineOnlyWithoutAFlow) {
    registerScreens();
    for (auto [flow, screen] : {std::pair{std::optional<Flow>(), "ShoppingIntentViewController"},
                                std::pair{std::optional<Flow>(Flow::upgrade), "ReserveDeviceWallViewController"}}) {
        // Cleared for each pair, so the case without a flow really starts without one whatever ran
        // before it.
        ShoppingEntity::shared()->clear();
        if (flow) ShoppingEntity::startShopping(*flow);
        auto caller = standAt("QVSplashScreenPresenter");
        caller->next(Step::quorvelSplashScreen);
        loop->runUntilIdle();
        EXPECT_EQ(topClass(), screen);
    }
}

TEST_F(SalesFlowTest, TheReservationConfirmationReadsTheSessionBeforeEmptyingIt) {
    registerScreens();
    ShoppingEntity::startShopping(Flow::upgrade);
    ShoppingEntity::shared()->itemId = "QV-ITEM-1";
    // A sales screen below the caller, there to show that the confirmation replaces the flow's
    // screens and is not simply pushed over them.
    auto [wall, wallPresenter] = makeSalesScreen("ReserveDeviceWallViewController");
    push(wall);
    auto caller = standAt("QVProductDetailsPresenter");
    caller->next(Step::quorvelPDP);
    loop->runUntilIdle();

    auto stack = selectedStack()->viewControllers();
    // Of root, device wall, caller and confirmation, only the root and the confirmation remain.
    ASSERT_EQ(stack.size(), 2u);
    auto confirmation = std::dynamic_pointer_cast<ReservationConfirmation>(stack[1]);
    ASSERT_TRUE(confirmation);
    // The flow arrives as text, not as the enum value. Had the session been emptied first, this
    // and the item ID below would both be empty.
    EXPECT_EQ(confirmation->flow, std::optional<std::string>("Upgrade"));
    EXPECT_EQ(confirmation->reservedItemID, std::optional<std::string>("QV-ITEM-1"));
    // The other half of the order: once the confirmation has its values, the session is emptied,
    // so the next purchase does not start with the reserved item.
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
    EXPECT_FALSE(ShoppingEntity::shared()->itemId);
}

} // namespace sales_flow_coordinator_tests
} // namespace veltro::testing
