/*
 * Drives the protection offer through its real screen, with the service lookup and each service's
 * content answered by a scripted transport. A test scripts the answers first, then opens the
 * screen, taps cards or buttons, and reads the outcome from the view tree, the presenter, the
 * requests sent and the analytics events. Answers can be cached between loads, so a test that
 * wants a second load to see new data forgets the cached ones first. Taps and releases take full
 * effect once the run loop has been run until idle, which most helpers do themselves.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {
namespace equipment_protection_screen_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::ShoppingEntity;
using Answer = platform::FakeTransport::Answer;

// Walks depth first and adds a view before its children, so matches come out in subview order; the
// test of the cards' order relies on this. A match's own subviews are searched as well, and a null
// view adds nothing.
template <typename T>
void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
    if (!view) return;
    if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
    for (const auto& child : view->subviews()) collect(child, found);
}

// The defaults keep the tables short: {"A"} is service A, not preselected, at a price of 9, and
// {"B", true} differs only in being preselected.
struct Offered {
    std::string soc;
    bool preselect = false;
    double price = 9;
};

// The protection offer of a new line, its services and contents scripted.
class ProtectionOfferTest : public ScreenTest {
protected:
    // The base fixture goes first, since the transport used below comes from it. The session is
    // filled in after startShopping has begun the flow, with the item, pricing and plan chosen
    // before the offer is reached.
    void SetUp() override {
        ScreenTest::SetUp();
        rizirara::testing::useAccountAndLine(kAccount, "SUB-1");
        rizirara::ShoppingCartEntity::shared()->cartID = "CART-1";
        ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-1";
        session->contractPricing = rizirara::testing::contractPricing("C24", false);
        session->planID = "PLAN-1";
        // Lets the POST that Continue sends succeed; tests then read the request's body through
        // addedPackages.
        fake->scriptPrefix(gateway("/api/digital/inappupgrade/carts/CURRENT/packages"),
                           Answer::respond(200, R"({"packages":[{"packageId":"PKG-1"}]})"), "POST");
        captureDebugLog();
    }

    // The lookup's answers, one per load in turn.
    void answerServices(const std::vector<std::vector<Offered>>& loads) {
        std::vector<Answer> answers;
        for (const auto& offered : loads) {
            // Has to start as an array: a default json value is null, so a load without services
            // would be sent as "null" instead of "[]".
            json list = json::array();
            for (const auto& each : offered) {
                list.push_back({{"serviceSOCSKU", each.soc}, {"socFinalPrice", each.price}, {"preselect", each.preselect}});
            }
            answers.push_back(Answer::respond(200, list.dump()));
        }
        // All loads go into one script for the prefix. With {{A, B}, {A, C}} the first lookup
        // offers A and B, the second A and C.
        fake->scriptPrefix(gateway("/api/digital/lookup/accounts/100000001/services/"), answers);
    }
    static std::string contentPath(const std::string& soc) {
        return "/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete." + soc + ".json";
    }
    // A service's content (its texts replaced by `texts`); held, it waits for
    // the test to release it.
    void answerContent(const std::string& soc, bool ok = true, bool held = false, const json& texts = json::object()) {
        // Every content starts as a copy of the same fixture and gets texts that name its service,
        // such as "Plan B" and "Header of B", so a test can tell whose content is on screen. The
        // update comes last so that values in `texts` win over these. With ok false the answer is
        // a 503 and the document is not used.
        json document = rizirara::testing::ContentFixtures::byIds("equipment-protection")["CPXPLUS"];
        document["ensembleId"] = soc;
        document["title"] = "Plan " + soc;
        document["yournewphoneheader"] = "Header of " + soc;
        document.update(texts);
        Answer answer = ok ? Answer::respond(200, document.dump())
                           : Answer::respond(503, R"({"errors":[{"code":"DOWN","userMessage":"Down."}]})");
        fake->script(content(contentPath(soc)), held ? Answer::hold(answer) : answer);
    }
    // Answers the held content of a service.
    void releaseContent(const std::string& soc) {
        // The index into sent() is also what releaseRequestAt takes, so the list is walked by
        // position. Requests that are no longer held are passed over, and only the first match is
        // released. Finding none fails the test, since the order of arrival would otherwise not be
        // the one intended.
        const auto sent = fake->sent();
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (sent[i].request.url.find(contentPath(soc)) != std::string::npos && fake->isHeld(sent[i].task)) {
                ASSERT_TRUE(fake->releaseRequestAt(i));
                loop->runUntilIdle();
                return;
            }
        }
        FAIL() << "no held content of " << soc;
    }
    // The common case: a single load, with every content succeeding at once.
    void offer(const std::vector<Offered>& offered) {
        answerServices({offered});
        for (const auto& each : offered) answerContent(each.soc);
    }

    std::shared_ptr<EquipmentProtectionViewController> open() {
        auto screen = std::dynamic_pointer_cast<EquipmentProtectionViewController>(
            platform::Storyboard::named("EquipmentProtection")->instantiateInitialViewController());
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed cast is
        // recorded here and null is returned; callers assert on the result before using it.
        EXPECT_TRUE(screen);
        if (screen) push(screen);
        return screen;
    }
    // Another screen over the offer and back: the offer appears again.
    void comeBack() {
        push(std::make_shared<platform::ViewController>());
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
    // Searches the tree anew on each call. Cards should be fetched again after a reload and not
    // held across it, as the page may have built others.
    std::vector<std::shared_ptr<ProtectionOptionView>> cards(const std::shared_ptr<platform::ViewController>& screen) {
        std::vector<std::shared_ptr<ProtectionOptionView>> found;
        collect(screen->view(), found);
        return found;
    }
    // Asks each card for its selected state, while `checked` asks its check box. Comparing both
    // with the same list shows that state and picture agree. It returns a list so that two picked
    // cards at once would be noticed.
    std::vector<std::string> picked(const std::shared_ptr<platform::ViewController>& screen) {
        std::vector<std::string> socs;
        for (const auto& card : cards(screen)) {
            if (card->isProtectionOptionSelected()) socs.push_back(card->selectedId());
        }
        return socs;
    }
    // The cards whose check box reads checked.
    std::vector<std::string> checked(const std::shared_ptr<platform::ViewController>& screen) {
        std::vector<std::string> socs;
        for (const auto& card : cards(screen)) {
            if (card->checkSelectedBtn()->isChecked()) socs.push_back(card->selectedId());
        }
        return socs;
    }
    // Returns null when no card has that service; `tap` asserts on its argument, so a wrong name
    // fails there.
    std::shared_ptr<ProtectionOptionView> card(const std::shared_ptr<platform::ViewController>& screen,
                                               const std::string& soc) {
        for (const auto& each : cards(screen)) {
            if (each->selectedId() == soc) return each;
        }
        return nullptr;
    }
    void tap(const std::shared_ptr<platform::View>& view) {
        ASSERT_TRUE(view);
        ASSERT_TRUE(UIDriver::tap(view).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The result of a tap is ignored on purpose, because tests also tap a disabled button. With
    // times = 2 both taps come before the loop runs, so the second arrives while work queued by
    // the first is still waiting.
    void tapButton(const std::shared_ptr<platform::Button>& button, int times = 1) {
        ASSERT_TRUE(button);
        for (int i = 0; i < times; ++i) UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    // The bodies of the packages added to the cart.
    std::vector<std::string> addedPackages() const {
        std::vector<std::string> bodies;
        for (const auto& request : fake->requests()) {
            if (request.method == "POST" && request.url.find("/carts/CURRENT/packages") != std::string::npos) {
                bodies.push_back(request.body.value_or(""));
            }
        }
        return bodies;
    }
    // The events whose name (the site's sections, then the page's or action's own) holds `name`.
    std::size_t events(const std::string& kind, const std::string& name) const {
        std::size_t count = 0;
        // Each comparison yields 0 or 1 and is added up. The name is matched as a substring, so a
        // short `name` can count more events than meant.
        for (const auto& event : analytics->events) count += event.kind == kind && event.name.find(name) != std::string::npos;
        return count;
    }
};

// --- Which card starts out picked ---

TEST_F(ProtectionOfferTest, TheFirstPreselectedServiceIsPickedAndContinueFollowsThePick) {
    struct Case {
        const char* name;
        std::vector<Offered> offered;
        std::vector<std::string> picked;
    };
    // The last field lists the services expected to be picked. With A and B both preselected only
    // {"A"} is expected, and with none preselected the list is empty: being the sole service on
    // offer does not make a card picked.
    const std::vector<Case> cases = {
        {"one, not preselected", {{"A"}}, {}},
        {"two, both preselected", {{"A", true}, {"B", true}}, {"A"}},
        {"three, the second preselected", {{"A"}, {"B", true}, {"C"}}, {"B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case could be served the services of the one before.
        forgetCachedAnswers();
        offer(c.offered);
        auto screen = open();
        ASSERT_TRUE(screen);
        ASSERT_EQ(cards(screen).size(), c.offered.size());
        EXPECT_EQ(picked(screen), c.picked);
        EXPECT_EQ(checked(screen), c.picked) << "only the picked card's box is checked";
        auto button = screen->presenter()->selectOptionButton();
        ASSERT_TRUE(button);
        // Continue is enabled exactly when a card is picked.
        EXPECT_EQ(button->isEnabled(), !c.picked.empty());
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The cards stand in the lookup's order, and the page's header is its first
// service's, whatever order the contents arrive in; of two preselected
// services the first in that order is picked, not the first to arrive.
TEST_F(ProtectionOfferTest, TheCardsKeepTheLookupsOrderWhateverOrderTheContentsArriveIn) {
    const std::vector<std::string> offered = {"A", "B", "C"};
    const std::vector<std::vector<std::string>> arrivals = {{"A", "B", "C"}, {"C", "B", "A"}, {"B", "C", "A"}};
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(::testing::PrintToString(arrival));
        forgetCachedAnswers();
        // One load of three services, with B and C preselected. When contents arrive as C, B, A,
        // the preselected C is there first, yet B has to be picked because it comes earlier in the
        // lookup.
        answerServices({{{"A"}, {"B", true}, {"C", true}}});
        // The third argument holds each content back, so nothing arrives until the loop below
        // releases them in the order of `arrival`.
        for (const auto& soc : offered) answerContent(soc, true, true);
        auto screen = open();
        ASSERT_TRUE(screen);
        for (const auto& soc : arrival) releaseContent(soc);
        std::vector<std::string> shown;
        for (const auto& each : cards(screen)) shown.push_back(each->selectedId());
        EXPECT_EQ(shown, offered);
        EXPECT_EQ(picked(screen), std::vector<std::string>{"B"});
        EXPECT_TRUE(UIDriver::findText(window, "Header of A"));
        EXPECT_FALSE(UIDriver::findText(window, "Header of B") || UIDriver::findText(window, "Header of C"));
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// A tap moves the pick (and reports it once); a tap on the picked card changes nothing.
TEST_F(ProtectionOfferTest, ATapMovesThePickAndATapOnThePickedCardDoesNothing) {
    // Neither service is preselected, so the page starts without a pick. The taps B, B, A change
    // the pick twice, from none to B and from B to A, which is why two reports are expected and
    // not three.
    offer({{"A"}, {"B"}});
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->presenter()->selectOptionButton()->isEnabled());
    tap(card(screen, "B"));
    EXPECT_EQ(picked(screen), std::vector<std::string>{"B"});
    EXPECT_TRUE(screen->presenter()->selectOptionButton()->isEnabled());
    tap(card(screen, "B"));
    tap(card(screen, "A"));
    EXPECT_EQ(picked(screen), std::vector<std::string>{"A"});
    EXPECT_EQ(checked(screen), std::vector<std::string>{"A"}) << "the box moves with the pick";
    EXPECT_EQ(events("action", "Clicked view CPX "), 2u) << "one report per change of the pick";

    // Back on the page the user's pick wins over the preselected service.
    forgetCachedAnswers();
    offer({{"A"}, {"B", true}});
    // A is already picked here, so this tap changes nothing; it leaves A as the user's choice
    // before the page loads an offer that preselects B.
    tap(card(screen, "A"));
    comeBack();
    EXPECT_EQ(picked(screen), std::vector<std::string>{"A"});
}

// A pick the offer no longer holds is no pick: no card shows picked, Continue
// is disabled and the decline page cannot be opened with it.
TEST_F(ProtectionOfferTest, APickNoLongerOfferedIsDroppedAndContinueDisabled) {
    // The first load has A preselected and the user moves to B; the second has neither B nor a
    // preselected service. So no other card can take over the pick, and what remains is the
    // dropped one.
    answerServices({{{"A", true}, {"B"}}, {{"A"}, {"C"}}});
    for (const char* soc : {"A", "B", "C"}) answerContent(soc);
    auto screen = open();
    ASSERT_TRUE(screen);
    tap(card(screen, "B"));
    ASSERT_EQ(screen->presenter()->selectedId(), std::optional<std::string>("B"));

    // Makes the next appearance ask the lookup again and receive the second load.
    forgetCachedAnswers();
    comeBack();
    ASSERT_EQ(cards(screen).size(), 2u);
    EXPECT_TRUE(picked(screen).empty());
    EXPECT_FALSE(screen->presenter()->selectedId());
    EXPECT_FALSE(screen->presenter()->currentSelectedOptionView());
    EXPECT_FALSE(screen->presenter()->selectOptionButton()->isEnabled());
    EXPECT_FALSE(screen->presenter()->currentEquipmentProtectionItem());
    // The button is disabled, and the tap still goes through the driver to show that no package is
    // sent.
    tapButton(screen->presenter()->selectOptionButton());
    EXPECT_TRUE(addedPackages().empty()) << "no step without a pick";
}

// --- Continue, skip and the disclosure ---

TEST_F(ProtectionOfferTest, ContinueReplacesTheProtectionAndTakesOneStepOnADoubleClick) {
    // An earlier choice in the session, which must not reach the cart along with the new one.
    ShoppingEntity::shared()->protectionServices = {"OLD"};
    offer({{"A"}, {"B", true}});
    auto screen = open();
    ASSERT_TRUE(screen);
    tapButton(screen->presenter()->selectOptionButton(), 2);
    const auto added = addedPackages();
    // Has to stop the test on a mismatch, because front() on an empty vector is undefined.
    ASSERT_EQ(added.size(), 1u) << joinedLog();
    EXPECT_NE(added.front().find(R"("serviceSOCSKU":"B")"), std::string::npos) << added.front();
    EXPECT_EQ(added.front().find("OLD"), std::string::npos) << added.front();
    EXPECT_EQ(added.front().find(R"("serviceSOCSKU":"A")"), std::string::npos) << added.front();
}

TEST_F(ProtectionOfferTest, SkipOpensTheDeclinePageWithThePickOnlyWhenThereIsOne) {
    ShoppingEntity::shared()->protectionServices = {"OLD"};
    offer({{"A"}, {"B"}});
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::tapText(window, "No protection").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // Skip empties the session's protection even when there is no pick and the page stays where it
    // is.
    EXPECT_TRUE(ShoppingEntity::shared()->protectionServices.empty());
    EXPECT_EQ(topScreen(), screen) << "without a pick the page stays";

    tap(card(screen, "B"));
    ASSERT_TRUE(UIDriver::tapText(window, "No protection").ok()) << UIDriver::lastResult().reason();
    // The second half of the double click. Its result is not checked, since the first tap may
    // already have made the button unavailable; what matters is the stack's size below.
    UIDriver::tapText(window, "No protection");
    loop->runUntilIdle();
    auto decline = std::dynamic_pointer_cast<DeclineProtectionViewController>(topScreen());
    ASSERT_TRUE(decline);
    // Three means the screen below, the offer and one decline page; a second decline page would
    // make it four.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "one decline page for a double click";
    EXPECT_EQ(decline->selectedId(), std::optional<std::string>("B"));
    ASSERT_TRUE(decline->lookupServicesEntity());
    // The decline page receives the whole list of services, not only the picked one, together with
    // the content of the pick.
    EXPECT_EQ(decline->lookupServicesEntity()->size(), 2u);
    ASSERT_TRUE(decline->equipmentProtectionEntity());
    EXPECT_EQ(decline->equipmentProtectionEntity()->title, "Plan B");
}

// A button's text from the content is a key of the string table: one the
// table holds shows the table's text, any other shows as the content has it.
TEST_F(ProtectionOfferTest, AButtonsTextThatTheStringTableHoldsShowsTheTablesText) {
    // The texts must be in place before the page is opened, as the buttons get their titles while
    // it is built.
    copyTheApplicationsTexts(resources, {"en"});
    answerServices({{{"A"}}});
    answerContent("A", true, false, {{"selectOptionLabel", "ReportIssue.Button.Select"}, {"skipProtectionLabel", "Not now"}});
    auto screen = open();
    ASSERT_TRUE(screen);
    std::vector<std::string> titles;
    // The order is part of the check: the skip button stands before the select button.
    for (const auto& button : viewsOfKind<platform::Button>(screen->bottomStackView())) {
        titles.push_back(button->title(platform::ControlState::normal).value_or(""));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Not now", getLocalizedString("ReportIssue.Button.Select")}));
    // Keeps the comparison above from being empty: if the lookup just gave the key back, an
    // untranslated title would match as well.
    EXPECT_NE(getLocalizedString("ReportIssue.Button.Select"), "ReportIssue.Button.Select") << "the table holds the key";
}

TEST_F(ProtectionOfferTest, TheDisclosureRowOpensThePickedOptionsDisclosure) {
    // Nothing is preselected, so the first tap on the row finds no pick and has to leave the offer
    // on top. B alone gets its own popup texts, which shows that the disclosure comes from the
    // picked service and not from the first.
    answerServices({{{"A"}, {"B"}}});
    answerContent("A");
    answerContent("B", true, false, {{"programPopupTitleText", "About plan B"}, {"programPopupDescText", "B covers loss."}});
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::tapText(window, "Important information").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "nothing is picked yet";

    tap(card(screen, "B"));
    ASSERT_TRUE(UIDriver::tapText(window, "Important information").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto disclosure = std::dynamic_pointer_cast<ImportantDisclosureViewController>(topScreen());
    ASSERT_TRUE(disclosure);
    ASSERT_TRUE(disclosure->equipmentProtectionContent());
    EXPECT_EQ(disclosure->equipmentProtectionContent()->title, "Plan B");
    EXPECT_EQ(disclosure->navigationItem().title(), "About plan B");
    EXPECT_EQ(disclosure->disclosureTextView()->text(), "B covers loss.");
    // Shown again (back from another tab), it still has one OK.
    disclosure->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(viewsOfKind<platform::Button>(disclosure->bottomStackView()).size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(window, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(picked(screen), std::vector<std::string>{"B"}) << "the pick stays";
}

// A disclosure that came without its option's content: no title, no OK; the
// back button still leads to the offer.
TEST_F(ProtectionOfferTest, ADisclosureWithoutContentHasNoTitleAndNoOK) {
    // Taken straight from the storyboard and pushed without any content being set, which the offer
    // itself does not do once a card is picked.
    auto disclosure = std::dynamic_pointer_cast<ImportantDisclosureViewController>(
        platform::Storyboard::named(ImportantDisclosureViewController::kStoryboard)->instantiateInitialViewController());
    ASSERT_TRUE(disclosure);
    push(disclosure);
    loop->runUntilIdle();
    EXPECT_EQ(disclosure->navigationItem().title(), "");
    EXPECT_TRUE(viewsOfKind<platform::Button>(disclosure->bottomStackView()).empty());
}

// A disclosure whose text is empty: an empty body, and still the OK that
// leads back.
TEST_F(ProtectionOfferTest, AnEmptyDisclosureStillHasItsOK) {
    // A is preselected, so the disclosure row works without tapping a card first.
    answerServices({{{"A", true}}});
    answerContent("A", true, false, {{"programPopupDescText", ""}});
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::tapText(window, "Important information").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto disclosure = std::dynamic_pointer_cast<ImportantDisclosureViewController>(topScreen());
    ASSERT_TRUE(disclosure);
    EXPECT_EQ(disclosure->disclosureTextView()->text(), "");
    EXPECT_EQ(viewsOfKind<platform::Button>(disclosure->bottomStackView()).size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(window, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
}

// --- Failed loads ---

TEST_F(ProtectionOfferTest, AFailedLoadShowsOneErrorAndClosesTheScreen) {
    // `errorReports` counts analytics events and not alerts. Two failed contents give two reports
    // but a single alert, and an empty lookup gives an alert with no report.
    struct Case {
        const char* name;
        std::vector<Offered> offered;
        std::vector<std::string> failing;
        std::size_t errorReports;
    };
    const std::vector<Case> cases = {
        {"no service", {}, {}, 0},
        {"two of three contents fail", {{"A"}, {"B"}, {"C"}}, {"A", "C"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        // Reports from the case before would otherwise be counted in this one.
        analytics->events.clear();
        answerServices({c.offered});
        for (const auto& each : c.offered) {
            // The second argument is true when the service is not listed in `failing`. With {"A",
            // "C"} only B's content succeeds, and that one is not enough to build the page.
            answerContent(each.soc, std::find(c.failing.begin(), c.failing.end(), each.soc) == c.failing.end());
        }
        // Taken before the screen is pushed, so an equal size at the end means that it has left
        // the stack again.
        const auto before = selectedStack()->viewControllers().size();
        auto screen = open();
        ASSERT_TRUE(screen);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the failure is shown";
        EXPECT_TRUE(cards(screen).empty()) << "the page is not built";
        std::size_t reports = 0;
        for (const auto& event : analytics->events) reports += event.data.count("app.errorHandling") > 0;
        EXPECT_EQ(reports, c.errorReports);
        // The alert has to be answered first; the screen is expected to be gone, and no further
        // alert to be showing, after the loop has run.
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << "one alert";
        EXPECT_EQ(selectedStack()->viewControllers().size(), before) << "the screen is closed";
    }
}

} // namespace equipment_protection_screen_tests
} // namespace veltro::testing
