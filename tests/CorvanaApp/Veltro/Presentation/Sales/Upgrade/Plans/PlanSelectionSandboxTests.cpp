/*
 * Drives the plan step of a line purchase end to end in the sandbox and checks what it leaves in
 * the shopping session. The fixture signs in, fills ShoppingEntity::shared() and lets a test
 * pricing screen ask the flow for its next screen; the tests then read the screen on top, tap it
 * through UIDriver, and compare the session, the recorded requests, the analytics events and the
 * alert. Tests of the details page alone build its plan with planAnswer() and push the page
 * directly. Screens, cached answers, faults and the session outlive a single step, so tests that
 * loop over cases must clean up between them, and faults have to be in place before the screen
 * that triggers the request is opened.
 */
#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanOffers.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlandetailsViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanFeatureGrid.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace plan_selection_sandbox_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// The item that SetUp() stores in the session and looks up. kFinanced has to be the contract id of
// one of this item's pricings, or SetUp() fails before the test body runs.
constexpr const char* kItem = "ITEM-TP13-128-MID";
constexpr const char* kFinanced = "ITEM-TP13-128-MID-FIN24";
// The path holds an account number, so answerPlansWith() only takes effect while the flow asks for
// the plans of that same account.
constexpr const char* kPlansPath = "/api/digital/lookup/accounts/100000001/plans/mandatoryservices";
constexpr const char* kPageTextsPath = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
// Searched for inside request URLs by requestsTo(). It ends in the same id as kItem, so the two
// have to change together.
constexpr const char* kProtectionLookUp = "/services/ITEM-TP13-128-MID";
// Names the screen registered in SetUp() and is also what protectionScreens() compares with, so
// the count depends on both using this one constant.
constexpr const char* kProtectionScreen = "EquipmentProtectionViewController";

// Walks the tree depth first and adds a parent before its children, siblings in subview order.
// Tests that compare whole lists of cards rely on that order. A match does not end the descent, so
// a T nested in another T is found too, and a null view adds nothing.
template <typename T>
void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
    if (!view) return;
    if (auto typed = std::dynamic_pointer_cast<T>(view)) found.push_back(typed);
    for (const auto& child : view->subviews()) collect(child, found);
}

// T cannot be deduced from the argument and has to be written at the call, as in
// all<PlanView>(wall->view()). A null root gives an empty list. The returned pointers share
// ownership, so the views stay valid even after the page drops them.
template <typename T>
std::vector<std::shared_ptr<T>> all(const std::shared_ptr<platform::View>& root) {
    std::vector<std::shared_ptr<T>> found;
    collect(root, found);
    return found;
}

using Offer = std::pair<std::string, std::string>;  // plan, add-on ("" for none)

// owner1 adds a line with the Testphone 13 on 24 months' financing: the
// session holds the item's own pricing as the pricing step leaves it, and the
// pricing step (a stand-in) asks the flow for its next screen. The protection
// step is a stand-in that counts how often it was pushed.
class PlanSelection : public SandboxScreenTest {
protected:
    // The order matters: the scene is registered before any flow can ask for it, the tabs are
    // rebuilt after the sign-in, and shopping starts before the session's fields are written. A
    // failed ASSERT in here makes GoogleTest skip the test body.
    void SetUp() override {
        SandboxScreenTest::SetUp();
        platform::Storyboard::registerScene(
            "EquipmentProtection", "EquipmentProtection",
            [] { return makeSalesScreen<TestSalesListScreen>(kProtectionScreen, "EquipmentProtectionPresenter").first; },
            true);
        signInUser("owner1");
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
        ShoppingEntity::shared()->itemId = kItem;
        // The success callback writes to this local by reference, so the loop has to run until
        // idle before SetUp() returns. The error callback does nothing; a failed lookup shows up
        // as a null item in the assertion below.
        std::shared_ptr<rizirara::SalesItemEntity> item;
        rizirara::NewDeviceInteractorImpl().getLookupItem(
            kItem, "", true, [&item](std::shared_ptr<rizirara::SalesItemEntity> answer) { item = std::move(answer); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(item);
        const auto found = item->deviceDetails.getItem(kItem);
        ASSERT_TRUE(found);
        // Takes over the pricing whose contract id equals kFinanced; should several match, the
        // last one stays. With no match the session has no pricing and the assertion after the
        // loop stops the test.
        for (const auto& pricing : found->contractPricings) {
            if (pricing.contractInfo.contractID == kFinanced) ShoppingEntity::shared()->contractPricing = pricing;
        }
        ASSERT_TRUE(ShoppingEntity::shared()->contractPricing);
    }

    // The pricing step moves the flow on; the flow's next screen is on top.
    void leavePricing() {
        auto [screen, presenter] = makeSalesScreen<TestSalesScreen>("PricingOptionsViewController", "PricingOptionsPresenter");
        // Kept in the fixture so that a test can later check, by pointer, that closing the wall
        // led back to this very screen.
        pricing = screen;
        pricingPresenter = presenter;
        push(screen);
        // Marked after the push and before next(), so requestsTo() leaves out the sign-in, the
        // item lookup and whatever else was recorded up to here.
        requestsBefore = transport->requests().size();
        presenter->next(SalesFlowNavigation::devicePricingOptions);
        loop->runUntilIdle();
    }
    // Null when the flow put some other screen on top, for instance the details page that a single
    // offer opens. Callers therefore assert the result before using it.
    std::shared_ptr<SalesPlansViewController> openWall() {
        leavePricing();
        return std::dynamic_pointer_cast<SalesPlansViewController>(topScreen());
    }
    // Reduces the cards to comparable pairs in their given order. A card without a plan SKU
    // becomes "?", so it fails a comparison visibly, while a missing add-on becomes "" as the
    // Offer type expects.
    static std::vector<Offer> offers(const std::vector<std::shared_ptr<PlanView>>& cards) {
        std::vector<Offer> list;
        for (const auto& card : cards) list.emplace_back(card->planSOCSKU.value_or("?"), card->serviceSOCSKU.value_or(""));
        return list;
    }
    // Returns the first card on which both the plan and the add-on match; {"UNLSTART", ""} finds
    // the card that has no add-on. The pointer belongs to the cards built at the time of the call,
    // so a wall that was built again has to be searched again.
    std::shared_ptr<PlanView> card(const std::shared_ptr<platform::ViewController>& wall, const Offer& offer) const {
        for (const auto& each : all<PlanView>(wall->view())) {
            if (each->planSOCSKU.value_or("") == offer.first && each->serviceSOCSKU.value_or("") == offer.second) return each;
        }
        return nullptr;
    }
    // Looks through the whole stack of the selected tab, not just its top, so a second push caused
    // by a double tap would give 2. The bool added is 1 for a match and 0 otherwise.
    int protectionScreens() const {
        int count = 0;
        for (const auto& screen : selectedStack()->viewControllers()) {
            auto sales = std::dynamic_pointer_cast<Sales>(screen);
            count += sales && sales->isKindOf(kProtectionScreen);
        }
        return count;
    }
    // Counts the requests since leavePricing() whose URL contains the given part. With 12 requests
    // recorded at that point and 15 now, it looks at indexes 12, 13 and 14. Without a call to
    // leavePricing() the start is 0 and the whole list counts.
    int requestsTo(const std::string& part) const {
        int count = 0;
        const auto requests = transport->requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) count += requests[i].url.find(part) != std::string::npos;
        return count;
    }
    // The loop does not run between the taps, so the second one arrives before work queued by the
    // first is handled. Its result is ignored because the button may rightly refuse it by then. A
    // failed ASSERT only leaves this helper; the calling test goes on.
    void tapTwice(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    // The message of the alert a tap on the page's offer link `index` shows;
    // none when the page has no offers text or the tap shows no alert.
    std::optional<std::string> offerLinkMessage(const std::shared_ptr<platform::ViewController>& details,
                                                std::size_t index) {
        // A function that returns a value cannot use ASSERT, so the size is checked with EXPECT
        // and then tested again to return early, before front() would be called on an empty list.
        auto offersText = all<platform::TextView>(details->view());
        EXPECT_EQ(offersText.size(), 1u);
        if (offersText.size() != 1u) return std::nullopt;
        EXPECT_TRUE(UIDriver::tapLink(offersText.front(), std::string(PlanOffers::kLinkPrefix) + std::to_string(index)).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        // The alert is left on screen. A caller that goes on to use the page has to dismiss it
        // first.
        auto alert = shownAlert();
        if (!alert || !alert->attributedMessage()) return std::nullopt;
        return alert->attributedMessage()->string();
    }
    // False as well when the presenter has no status controller yet.
    bool loadingShown(const std::shared_ptr<AppBasePresenter>& presenter) const {
        return presenter->statusController() && presenter->statusController()->isShown();
    }
    // Back to the tab's first screen, with nothing cached and no faults.
    void startOver() {
        while (selectedStack()->viewControllers().size() > 1) selectedStack()->popViewController(false);
        // Lets work started by the pops finish before the cache is emptied, so that a late answer
        // cannot fill it again. The shopping session is not reset here; values such as
        // planServices carry over from one case to the next unless a test sets them.
        loop->runUntilIdle();
        forgetCachedAnswers();
        server->clearFaults();
    }
    // Uses a fault with status 200 to replace the body of the plans answer, not to make it fail.
    // Call it after startOver(), which clears faults, and before leavePricing(), which triggers
    // the request.
    void answerPlansWith(const nlohmann::json& plans) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = kPlansPath;
        fault.status = 200;
        fault.body = nlohmann::json{{"plans", plans}}.dump();
        server->addFault(fault);
    }

    std::shared_ptr<platform::ViewController> pricing;
    std::shared_ptr<TestSalesPresenter> pricingPresenter;
    // An index into the transport's list of requests, set by leavePricing() and read by
    // requestsTo().
    std::size_t requestsBefore = 0;
};

// --- The wall --------------------------------------------------------------------------

// The pricing step → the plan wall → the basic protection add-on of Unlimited
// Plus → Continue (clicked twice) → the session holds the plan and the one
// add-on, and the protection step was asked for once.
TEST_F(PlanSelection, TheWallShowsEveryOfferAndContinueTakesThePickedOneOnce) {
    auto wall = openWall();
    ASSERT_TRUE(wall) << "the flow pushes the plan wall after the pricing";
    ASSERT_FALSE(shownAlert());
    EXPECT_FALSE(loadingShown(wall->presenter())) << "no indicator stays up";
    // The shared plan already on the account comes first, under its own title.
    EXPECT_EQ(offers(all<PlanView>(wall->view())),
              (std::vector<Offer>{{"SHARE20", "CPXBASIC"}, {"UNLPLUS", "CPXPLUS"}, {"UNLPLUS", "CPXBASIC"}, {"UNLSTART", ""}}));
    for (const auto& text : {"Choose your plan",
                             "Your account already has a shared plan. Add this line to it or choose another plan.",
                             "Your current plan", "More plans", "Unlimited Plus with Carapex Basic",
                             "Unlimited Start"}) {
        EXPECT_TRUE(UIDriver::findText(window, text)) << text;
    }
    auto presenter = wall->presenter();
    auto continueButton = presenter->continueButton();
    ASSERT_TRUE(continueButton);
    EXPECT_FALSE(continueButton->isEnabled()) << "nothing is picked yet";

    // The plan's SKU alone would not name one card: Unlimited Plus has two, one for each add-on,
    // so the pair is needed.
    auto picked = card(wall, {"UNLPLUS", "CPXBASIC"});
    ASSERT_TRUE(picked);
    ASSERT_TRUE(UIDriver::tap(picked).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(picked->isCurrentSelectedPlan());
    EXPECT_EQ(picked->planView()->borderWidth(), PlanView::kPickedBorderWidth);
    EXPECT_TRUE(continueButton->isEnabled());
    ASSERT_TRUE(wall->scrollView());
    EXPECT_EQ(wall->scrollView()->takeViewToShow(), picked) << "the page asks for the picked card to show whole";

    // Puts an unrelated service into the session first. The check below then proves that Continue
    // replaces the list instead of adding to it, which would give INTLTXT and CPXBASIC.
    ShoppingEntity::shared()->planServices = {"INTLTXT"};
    tapTwice(continueButton);
    EXPECT_EQ(ShoppingEntity::shared()->planID, "UNLPLUS");
    EXPECT_EQ(ShoppingEntity::shared()->planServices, std::vector<std::string>{"CPXBASIC"});
    EXPECT_EQ(protectionScreens(), 1) << "the next step is asked for once";
    EXPECT_EQ(requestsTo(kProtectionLookUp), 1);
    EXPECT_FALSE(shownAlert());
}

// Plan content keyed by the content's own plan ids instead of the plans' SOC
// SKUs answers no content for the plan offered alone: the wall says so and
// closes, and nothing goes into the session.
class PlanSelectionWithContentByPlanId : public PlanSelection {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // The process id keeps test processes that run side by side out of each other's copy.
        // remove_all() clears what an earlier run with the same id may have left behind, and does
        // nothing if the directory is not there.
        fixtures = fs::temp_directory_path() / ("plan-ids-" + std::to_string(::getpid()));
        fs::remove_all(fixtures);
        fs::copy(sandbox::SandboxOptions::defaultFixturesDir(), fixtures,
                 fs::copy_options::recursive);
        const auto plans = fixtures / "salescontent" / "en" / "plans.json";
        nlohmann::json byId = nlohmann::json::object();
        // The file is read and parsed completely before the output stream below opens the same
        // path, since opening it for writing empties it.
        const auto original = nlohmann::json::parse(std::ifstream(plans));
        for (const auto& [id, entry] : original.items()) {
            // rfind with start position 0 can only match at the very beginning, so this keeps the
            // entries whose id starts with "PLN-" and drops the others, among them those keyed by
            // SOC SKU.
            if (id.rfind("PLN-", 0) == 0) byId[id] = entry;
        }
        std::ofstream(plans) << byId.dump(2);
        // Has to be set before the base SetUp(), during which the changed fixtures are needed. It
        // is removed right afterwards so that later tests in this process get the default ones;
        // that also happens when an ASSERT fails in the base SetUp(), because the failure only
        // returns from that function.
        setenv("VELTRO_SANDBOX_FIXTURES", fixtures.c_str(), 1);
        PlanSelection::SetUp();
        unsetenv("VELTRO_SANDBOX_FIXTURES");
    }
    // The base class shuts down first, so the fixture files are still there while it does.
    void TearDown() override {
        PlanSelection::TearDown();
        std::filesystem::remove_all(fixtures);
    }
    std::filesystem::path fixtures;
};

TEST_F(PlanSelectionWithContentByPlanId, TheWallFailsAndCloses) {
    // Calls leavePricing() directly because the alert is what matters first; the wall is still on
    // top beneath it.
    leavePricing();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the missing plan content is an error";
    auto wall = std::dynamic_pointer_cast<SalesPlansViewController>(topScreen());
    ASSERT_TRUE(wall);
    EXPECT_TRUE(all<PlanView>(wall->view()).empty()) << "no card is built";
    // Dismissing the error is what closes the wall: it is the top screen before this tap and the
    // pricing screen is afterwards.
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), pricing) << "the wall closed";
    EXPECT_FALSE(ShoppingEntity::shared()->planID);
}

// --- Single offers and plans without lines ---------------------------------------------

nlohmann::json planAnswer(const std::string& soc, const std::string& name, double monthly,
                          const std::vector<std::string>& addOns, bool withLine = true) {
    // Builds one entry of the plans answer. Without a line, linesDetail is still there but empty,
    // which is how the tests make a plan that cannot be offered.
    nlohmann::json lines = nlohmann::json::array();
    if (withLine) {
        lines.push_back({{"uniqueId", "P-" + soc}, {"planSOCSKU", soc}, {"planBasePrice", monthly},
                         {"planFinalPrice", monthly}, {"nonMACDiscounts", nlohmann::json::array()}});
    }
    nlohmann::json plan = {{"planDetails",
                            {{"planName", name}, {"planType", "INDIVIDUAL"}, {"existingInAccount", false},
                             {"totalBasePrice", monthly}, {"totalFinalPrice", monthly}, {"linesDetail", lines}}}};
    nlohmann::json options = nlohmann::json::array();
    // Each add-on raises the plan's price by 9: with monthly 70, the base, final and MRC prices of
    // the combination are all 79. The names follow the same pattern, so "Unlimited Plus" with
    // CPXBASIC is shown as "Unlimited Plus with CPXBASIC".
    for (const auto& code : addOns) {
        options.push_back({{"planWithSocName", name + " with " + code}, {"planWIthSoc", soc + "-" + code},
                           {"planWithSocBasePrice", monthly + 9}, {"planWithSocFinalPrice", monthly + 9},
                           {"planWithSocMRCPrice", monthly + 9},
                           {"service", {{"serviceSKU", "SKU-" + code}, {"serviceSOCSKU", code}, {"preselect", false},
                                        {"socBasePrice", 9.0}, {"socFinalPrice", 9.0}}}});
    }
    // A plan without add-ons lacks the key altogether; it does not get an empty array.
    if (!addOns.empty()) plan["planWithAddOns"] = options;
    return plan;
}

// The details page as the storyboard makes it.
std::shared_ptr<PlanDetailsViewController> detailsScreen() {
    return std::dynamic_pointer_cast<PlanDetailsViewController>(
        platform::Storyboard::named(PlanDetailsViewController::kStoryboard)->instantiateInitialViewController());
}

// The details page of a plan offered alone (a planAnswer()), with its record
// and plan set before it loads, as the wall opens it.
std::shared_ptr<PlanDetailsViewController> detailsPageOf(const nlohmann::json& plan) {
    // The plan has to hold planDetails with planName and totalBasePrice: operator[] on a const
    // json must not be used with a missing key. Each call makes a new page, and null comes back if
    // the storyboard gives another type.
    auto details = detailsScreen();
    if (!details) return nullptr;
    PlanDetailsViewModel record;
    record.planName = plan["planDetails"]["planName"].get<std::string>();
    record.basePrice = record.finalPrice = plan["planDetails"]["totalBasePrice"].get<double>();
    details->setPlanDetailsViewModel(record);
    details->setPlan(SalesPlansPresenter::Plan(Decoder(plan)));
    return details;
}

// A single offer opens its details in the wall's place; a plan without lines
// is no offer at all, and Continue there takes the offer shown.
TEST_F(PlanSelection, ASingleOfferOpensItsDetailsInPlaceOfTheWall) {
    // services is what the session should hold after Continue; it is empty for a plan taken
    // without an add-on.
    struct Case {
        const char* name;
        nlohmann::json plans;
        const char* shownName;
        std::vector<std::string> services;
    };
    const std::vector<Case> cases{
        {"a plan alone", nlohmann::json::array({planAnswer("UNLSTART", "Unlimited Start", 65, {})}), "Unlimited Start", {}},
        {"a plan with one add-on", nlohmann::json::array({planAnswer("UNLPLUS", "Unlimited Plus", 70, {"CPXBASIC"})}),
         "Unlimited Plus with CPXBASIC", {"CPXBASIC"}},
        {"beside a plan without lines",
         nlohmann::json::array({planAnswer("LINELESS", "No lines", 10, {"CPXPLUS"}, false),
                                planAnswer("UNLSTART", "Unlimited Start", 65, {})}),
         "Unlimited Start", {}},
    };
    // In each round startOver() comes first, since it would otherwise remove the plans answer that
    // answerPlansWith() has just added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        answerPlansWith(c.plans);
        leavePricing();
        auto details = std::dynamic_pointer_cast<PlanDetailsViewController>(topScreen());
        ASSERT_TRUE(details);
        ASSERT_FALSE(shownAlert());
        // The whole stack is searched, because a wall left underneath the details page would not
        // show at the top.
        for (const auto& screen : selectedStack()->viewControllers()) {
            EXPECT_FALSE(std::dynamic_pointer_cast<SalesPlansViewController>(screen)) << "the wall left the stack";
        }
        EXPECT_TRUE(UIDriver::findText(window, c.shownName));
        // A service left in the session by an earlier choice goes: the session
        // holds the offer's own add-on alone, or nothing.
        ShoppingEntity::shared()->planServices = {"INTLTXT"};
        tapTwice(details->presenter()->continueButton());
        // The expected plan is read from the last entry of the case's list. In the third case that
        // is UNLSTART, with the plan without lines before it, so a new case has to put the plan to
        // be taken last.
        EXPECT_EQ(ShoppingEntity::shared()->planID, c.plans.back()["planDetails"]["linesDetail"][0]["planSOCSKU"]);
        EXPECT_EQ(ShoppingEntity::shared()->planServices, c.services);
        EXPECT_EQ(protectionScreens(), 1);
    }
}

// The only plan has no lines, so no offer is left once it is skipped. That ends in an error whose
// dismissal leads back to the pricing screen, not in an empty wall.
TEST_F(PlanSelection, AnAnswerWithoutAnyPlanThatHasLinesIsAnError) {
    answerPlansWith(nlohmann::json::array({planAnswer("LINELESS", "No lines", 10, {}, false)}));
    leavePricing();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), pricing);
}

// What a load asks and reports: the plan descriptions only for plans without
// add-ons and the service descriptions only for add-ons; one page view of the
// wall once it is built, none when a single offer takes its place; a failed
// plan description is the wall's error (reported with its page), a failed
// service description only leaves the cards without their extras.
TEST_F(PlanSelection, EachLoadAsksForTheDescriptionsItNeedsAndReportsTheWallOnce) {
    // Only the start of the path, up to the ids, is matched, so the counts do not depend on which
    // ids a request names or in what order.
    constexpr const char* kPlanTexts = "/etc/plans.get.ensembleId.";
    constexpr const char* kServiceTexts = "/etc/services.get.ensembleId.";
    // wall means that the wall is on top with at least one card. wallPages and errorPages are
    // numbers of analytics events, and an alert is expected exactly when errorPages is above 0.
    struct Case {
        const char* name;
        std::optional<nlohmann::json> plans;  // the Sandbox's own when absent
        const char* failing;                  // a description answered with 500
        int planTexts;
        int serviceTexts;
        bool wall;
        int wallPages;
        int errorPages;
    };
    // One request covers several plans: the case without add-ons has two plans and still expects a
    // single plan text request. When the plan texts fail, the service texts are asked for all the
    // same. Cases that expect a wall need at least two offers, because a single one opens its
    // details instead.
    const std::vector<Case> cases{
        {"the Sandbox's plans", std::nullopt, nullptr, 1, 1, true, 1, 0},
        {"service texts fail", std::nullopt, "/etc/services.get.ensembleId.{ids}.json", 1, 1, true, 1, 0},
        {"plan texts fail", std::nullopt, "/etc/plans.get.ensembleId.{ids}.json", 1, 1, false, 0, 1},
        {"every plan with add-ons",
         nlohmann::json::array({planAnswer("UNLPLUS", "Unlimited Plus", 70, {"CPXBASIC"}),
                                planAnswer("SHARE20", "Share 20", 40, {"CPXPLUS"})}),
         nullptr, 0, 1, true, 1, 0},
        {"no add-ons at all",
         nlohmann::json::array({planAnswer("UNLSTART", "Unlimited Start", 65, {}),
                                planAnswer("UNLPLUS", "Unlimited Plus", 70, {})}),
         nullptr, 1, 0, true, 1, 0},
        {"a single offer", nlohmann::json::array({planAnswer("UNLSTART", "Unlimited Start", 65, {})}), nullptr, 1, 0,
         false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.plans) answerPlansWith(*c.plans);
        if (c.failing) {
            sandbox::Fault fault;
            fault.method = "GET";
            fault.path = c.failing;
            fault.status = 500;
            server->addFault(fault);
        }
        // Cleared after startOver(), so that page events from popping the previous case's screens
        // are not counted for this one.
        analytics->events.clear();
        leavePricing();
        EXPECT_EQ(requestsTo(kPlanTexts), c.planTexts);
        EXPECT_EQ(requestsTo(kServiceTexts), c.serviceTexts);
        auto wall = std::dynamic_pointer_cast<SalesPlansViewController>(topScreen());
        // After failed plan texts the wall can still be the top screen but without cards, so
        // finding the screen is not enough. A null wall ends the expression before it is used.
        EXPECT_EQ(wall && !all<PlanView>(wall->view()).empty(), c.wall);
        int wallPages = 0;
        int errorPages = 0;
        for (const auto& event : analytics->events) {
            if (event.kind != "page") continue;
            // A page event that carries app.errorHandling counts as an error page and not as a
            // page view, so one event never raises both counts.
            if (event.data.count("app.errorHandling")) {
                // The key is looked for before at() reads it, since at() throws when it is
                // missing.
                errorPages += event.data.count("app.pageWithMessage") &&
                              event.data.at("app.pageWithMessage") == "Gross Add - Plan Wall";
            } else {
                wallPages += event.name.ends_with("Gross Add - Plan Wall");
            }
        }
        EXPECT_EQ(wallPages, c.wallPages);
        EXPECT_EQ(errorPages, c.errorPages);
        auto alert = shownAlert();
        EXPECT_EQ(static_cast<bool>(alert), c.errorPages > 0);
        // Dismissed before the next round, so that its alert checks do not find this one.
        if (alert) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
    }
}

// --- The details page --------------------------------------------------------------------

// A card's details link pushes the offer's details over the wall; its offer
// link shows the offer's texts as plain text, markup and all.
TEST_F(PlanSelection, TheDetailsOfACardShowItsFeaturesAndOffersAndTakeTheOffer) {
    auto wall = openWall();
    ASSERT_TRUE(wall);
    auto offer = card(wall, {"UNLPLUS", "CPXBASIC"});
    ASSERT_TRUE(offer);
    ASSERT_TRUE(UIDriver::tapButton(offer->detailsButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto details = std::dynamic_pointer_cast<PlanDetailsViewController>(topScreen());
    ASSERT_TRUE(details);
    const auto& stack = selectedStack()->viewControllers();
    // Guards the index below: with fewer than two screens, size() - 2 would wrap around to a huge
    // unsigned number.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], wall) << "pushed over the wall";
    EXPECT_EQ(details->serviceSOCSKU(), "CPXBASIC");
    EXPECT_TRUE(details->isPlanWithAddon());
    EXPECT_TRUE(UIDriver::findText(window, "Unlimited Plus with Carapex Basic"));
    // Titles are compared as a list, so the order in the grid counts as well as the content.
    std::vector<std::string> features;
    for (const auto& feature : details->presenter()->featureGrid()->shown()) features.push_back(feature.title);
    EXPECT_EQ(features, (std::vector<std::string>{"Device repair", "Screen repair"}));

    EXPECT_EQ(offerLinkMessage(details, 0),
              "A monthly credit while the device is financed\n\nEnds when the line is cancelled or the device is paid "
              "off early & is <b>not</b> combinable with other plan credits.");
    // offerLinkMessage() left the alert up; it has to go before the page's Continue button is
    // tapped.
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), details) << "the link opened nothing";

    tapTwice(details->presenter()->continueButton());
    EXPECT_EQ(ShoppingEntity::shared()->planID, "UNLPLUS");
    EXPECT_EQ(ShoppingEntity::shared()->planServices, std::vector<std::string>{"CPXBASIC"});
    EXPECT_EQ(protectionScreens(), 1);
}

// A tap on the picked card is reported again and keeps the pick; back from a
// card's details the wall loads again, with nothing picked and Continue off.
TEST_F(PlanSelection, BackFromACardsDetailsTheWallLoadsAgainWithNothingPicked) {
    auto wall = openWall();
    ASSERT_TRUE(wall);
    auto picked = card(wall, {"UNLPLUS", "CPXBASIC"});
    ASSERT_TRUE(picked);
    // Counts over the events recorded so far, without clearing them. The name is matched by its
    // ending, so whatever stands before "Plan Selected" does not matter.
    const auto selections = [this] {
        std::size_t count = 0;
        for (const auto& event : analytics->events) count += event.kind == "action" && event.name.ends_with("Plan Selected");
        return count;
    };
    // The loop runs after each tap, so these are two separate selections and not one double tap.
    // The second must not undo the first.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(UIDriver::tap(picked).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    EXPECT_TRUE(picked->isCurrentSelectedPlan());
    EXPECT_EQ(selections(), 2u);

    // Opens the details of a card other than the picked one, so the way back is tested while a
    // pick exists elsewhere on the wall.
    auto other = card(wall, {"UNLSTART", ""});
    ASSERT_TRUE(other);
    ASSERT_TRUE(UIDriver::tapButton(other->detailsButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(std::dynamic_pointer_cast<PlanDetailsViewController>(topScreen()));
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), wall);
    // The wall is the same screen object but its cards are new. picked still owns the old card, so
    // a new one cannot end up at the same address and pass for it.
    EXPECT_NE(card(wall, {"UNLPLUS", "CPXBASIC"}), picked) << "the wall is built again";
    for (const auto& view : all<PlanView>(wall->view())) EXPECT_FALSE(view->isCurrentSelectedPlan());
    ASSERT_TRUE(wall->presenter()->continueButton());
    EXPECT_FALSE(wall->presenter()->continueButton()->isEnabled());
}

TEST_F(PlanSelection, CancelGoesBackToTheStepBeforeTheWall) {
    auto wall = openWall();
    ASSERT_TRUE(wall);
    const auto stack = selectedStack();
    ASSERT_GE(stack->viewControllers().size(), 2u);
    // Held before the cancel, because the stack is shorter afterwards and the same index would
    // point elsewhere.
    const auto before = stack->viewControllers()[stack->viewControllers().size() - 2];
    wall->presenter()->cancelClicked();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), before);
}

// The details page waits for the page texts: until they answer there is no
// page (no untitled Continue); once they answered, or failed, the page is
// there and the indicator is down.
TEST_F(PlanSelection, TheDetailsPageIsBuiltOnceItsTextsAnsweredWithTheIndicatorDown) {
    // Without a status the normal answer comes, merely late; with 500 it fails after the same
    // delay. continueTitle is empty for the failure, where the button is built without its text.
    struct Case {
        const char* name;
        std::optional<int> status;
        const char* continueTitle;
        bool alert;
    };
    for (const auto& c : {Case{"answered", std::nullopt, "Select and continue", false},
                          Case{"failed", 500, "", true}}) {
        SCOPED_TRACE(c.name);
        // Texts cached by an earlier round would be used without a request, and the delay would
        // then have no effect.
        forgetCachedAnswers();
        server->clearFaults();
        sandbox::Fault slow;
        slow.method = "GET";
        slow.path = kPageTextsPath;
        slow.delayMs = 3000;
        slow.status = c.status;
        server->addFault(slow);
        auto details = detailsPageOf(planAnswer("UNLSTART", "Unlimited Start", 65, {}));
        ASSERT_TRUE(details);
        push(details);
        EXPECT_FALSE(details->presenter()->continueButton()) << "no page before the texts";
        EXPECT_TRUE(loadingShown(details->presenter()));
        // Moves the clock by 3.5 seconds, past the 3000 ms delay. Up to here the answer was still
        // due, which is why the checks above find no button and a visible indicator.
        loop->advance(3.5);
        auto button = details->presenter()->continueButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->currentTitle(), c.continueTitle);
        EXPECT_FALSE(loadingShown(details->presenter())) << "the indicator is down";
        EXPECT_EQ(static_cast<bool>(shownAlert()), c.alert);
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        while (selectedStack()->viewControllers().size() > 1) selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Opened without its offer, the page shows the internal error, reports its
// error page and no page view, and closes once the error is dismissed; with
// its offer it reports its page once and shows no error.
TEST_F(PlanSelection, ADetailsPageWithoutItsOfferIsAnErrorThatClosesIt) {
    constexpr const char* kPage = "Gross Add - Plan Details";
    struct Case {
        const char* name;
        bool withOffer;
    };
    for (const auto& c : {Case{"without its offer", false}, Case{"with its offer", true}}) {
        SCOPED_TRACE(c.name);
        startOver();
        // A plain screen below the details page, so that the end of the test can tell that exactly
        // one screen was closed.
        auto opener = push(std::make_shared<platform::ViewController>());
        // detailsScreen() gives the page with neither record nor plan set, which is the error
        // being tested; detailsPageOf() sets both.
        auto details = c.withOffer ? detailsPageOf(planAnswer("UNLSTART", "Unlimited Start", 65, {})) : detailsScreen();
        ASSERT_TRUE(details);
        analytics->events.clear();
        push(details);
        loop->runUntilIdle();
        int pageViews = 0;
        int errorPages = 0;
        for (const auto& event : analytics->events) {
            if (event.kind != "page") continue;
            if (event.data.count("app.errorHandling")) {
                errorPages += event.data.count("app.pageWithMessage") && event.data.at("app.pageWithMessage") == kPage;
            } else {
                pageViews += event.name.ends_with(kPage);
            }
        }
        EXPECT_EQ(pageViews, c.withOffer ? 1 : 0);
        EXPECT_EQ(errorPages, c.withOffer ? 0 : 1);
        auto alert = shownAlert();
        ASSERT_EQ(static_cast<bool>(alert), !c.withOffer);
        // With its offer the case is finished here, as there is no error to dismiss.
        if (!alert) continue;
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), opener) << "the page closed";
    }
}

// An offer without legal text shows its description alone: no blank lines
// after it.
TEST_F(PlanSelection, AnOfferWithoutLegalTextShowsItsDescriptionAlone) {
    auto plan = planAnswer("UNLSTART", "Unlimited Start", 65, {});
    // Writes to the first line, which planAnswer() adds by default. The discount has a title and a
    // description but no legal text, so the message must end without the "\n\n" that otherwise
    // separates the two.
    plan["planDetails"]["linesDetail"][0]["nonMACDiscounts"] =
        nlohmann::json::array({{{"amount", 5}, {"title", "Loyalty credit"}, {"description", "$5 off each month"}}});
    auto details = detailsPageOf(plan);
    ASSERT_TRUE(details);
    push(details);
    loop->runUntilIdle();
    EXPECT_EQ(offerLinkMessage(details, 0), "$5 off each month");
}

// What the details card holds for each kind of record: the bundle extra only
// with both its title and its picture; the feature grid unless the list it
// would show is there and empty; the feature text for a short description
// (an empty one wins over the bullets) or for bullets (an empty list still
// shows its title); the offers for a plan whose first line has a titled one.
TEST_F(PlanSelection, TheDetailsCardHoldsWhatItsRecordHas) {
    using Record = PlanDetailsViewModel;
    // record changes the view model before the page gets it, and offer adds a titled discount to
    // the plan's first line. The four flags after them say what the card should then show.
    struct Case {
        const char* name;
        std::function<void(Record&)> record;
        bool offer;
        bool extra, grid, features, offers;
    };
    // An unset field and an empty one differ. An untouched record shows the grid, whereas
    // emplace() creates a list that is there but empty: an empty planIcons removes the grid, and
    // in the case with two empty lists the grid is gone while the "Features" title still shows.
    const Case cases[] = {
        {"a plan alone with its description", [](Record& r) { r.planShortDescription = "<p>Talk and text</p>"; }, false,
         false, true, true, false},
        {"an empty description over bullets", [](Record& r) {
             r.planShortDescription = "";
             r.serviceBullets = std::vector<std::string>{"Screen repair"};
         }, false, false, true, false, false},
        {"an add-on with empty lists", [](Record& r) {
             r.serviceBasicBullets.emplace();
             r.serviceBullets.emplace();
         }, false, false, false, true, false},
        {"an empty icon list", [](Record& r) { r.planIcons.emplace(); }, false, false, false, false, false},
        {"an extra's title without its picture", [](Record& r) { r.bundledExtraTitle = "Carapex extra"; }, false, false,
         true, false, false},
        {"an extra with its picture", [](Record& r) {
             r.bundledExtraTitle = "Carapex extra";
             r.bundledExtraImage = "/content/dam/veltro/extras/carapex.png";
         }, false, true, true, false, false},
        {"a titled offer", [](Record&) {}, true, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto plan = planAnswer("UNLSTART", "Unlimited Start", 65, {});
        if (c.offer) {
            plan["planDetails"]["linesDetail"][0]["nonMACDiscounts"] = nlohmann::json::array(
                {{{"amount", 5}, {"title", "Loyalty credit"}, {"description", "$5 off each month"}}});
        }
        auto details = detailsScreen();
        ASSERT_TRUE(details);
        Record record;
        record.planName = "Unlimited Start";
        record.basePrice = record.finalPrice = 65;
        // Runs after the defaults and before the record is handed over, so the page gets the
        // finished version.
        c.record(record);
        details->setPlanDetailsViewModel(record);
        details->setPlan(SalesPlansPresenter::Plan(Decoder(plan)));
        push(details);
        loop->runUntilIdle();
        // Compares the complete text of a label, so a longer text that merely contains "Features"
        // does not count.
        const auto shows = [&details](const std::string& text) {
            for (const auto& label : all<platform::Label>(details->view())) {
                if (label->text() == text) return true;
            }
            return false;
        };
        // Makes sure the card was built at all; on an empty page the checks that something is
        // absent would pass without proving anything.
        ASSERT_TRUE(shows("Unlimited Start"));
        EXPECT_EQ(shows("Carapex extra"), c.extra);
        EXPECT_EQ(!all<ExpandedCollectionView>(details->view()).empty(), c.grid);
        EXPECT_EQ(shows("Features"), c.features);
        EXPECT_EQ(shows("Plan offers"), c.offers);
        EXPECT_EQ(!all<platform::TextView>(details->view()).empty(), c.offers);

        // A row stored into a builder is styled at once.
        PlandetailsViewModelBuilder builder(details->presenter(), record);
        // The text view and the label row below are made outside the page, which shows that the
        // styling comes from the builder's setters and not from laying out the card.
        auto offersText = std::make_shared<platform::TextView>();
        builder.setOffersTextView(offersText);
        EXPECT_FALSE(offersText->isScrollEnabled());
        EXPECT_FALSE(offersText->isEditable());
        // The cast turns the presenter's pointer into one to its delegate base, so that both sides
        // of the comparison have the same type and address.
        EXPECT_EQ(offersText->delegate().get(), static_cast<platform::TextViewDelegate*>(details->presenter().get()));
        platform::StackView scratch;
        builder.setFeaturesTitleLabel(StackViewRowBuilders::addLabelView(scratch));
        ASSERT_TRUE(builder.featuresTitleLabel());
        EXPECT_EQ(builder.featuresTitleLabel()->titleLabel()->text(), "Features");
        EXPECT_EQ(builder.featuresTitleLabel()->titleLabel()->textAlignment(), platform::TextAlignment::left);
        // This loop cleans up at the end of a round, so the next case pushes its page onto the
        // tab's first screen again.
        startOver();
    }
}

// A plan without lines cannot be taken: Continue shows an internal error and
// leaves the session as it was.
TEST_F(PlanSelection, ContinueOnAPlanWithoutLinesIsAnInternalError) {
    // The page itself opens without complaint for such a plan, as it has both its record and its
    // plan; the missing line only matters when Continue has to read the plan's SKU.
    auto details = detailsPageOf(planAnswer("LINELESS", "No lines", 10, {}, false));
    ASSERT_TRUE(details);
    push(details);
    // Set so that the check below can tell an untouched session from one that was emptied before
    // the error appeared.
    ShoppingEntity::shared()->planServices = {"INTLTXT"};
    ASSERT_TRUE(details->presenter()->continueButton());
    ASSERT_TRUE(UIDriver::tapButton(details->presenter()->continueButton()).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert());
    EXPECT_FALSE(ShoppingEntity::shared()->planID);
    EXPECT_EQ(ShoppingEntity::shared()->planServices, std::vector<std::string>{"INTLTXT"});
    EXPECT_EQ(protectionScreens(), 0);
}

} // namespace plan_selection_sandbox_tests
} // namespace veltro::testing
