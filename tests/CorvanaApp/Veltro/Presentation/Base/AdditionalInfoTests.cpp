/*
 * Checks the additional-information screen at two levels: the rows, mode and title its builder
 * derives from lease contracts, and the running screen with scripted network answers. The builder
 * tests hand a parsed contract entity straight to the view-model builder, which writes its chosen
 * mode and title back to the screen through the presenter. The screen tests script the answers
 * first, then push the screen, run the loop until idle and inspect the window, the navigation
 * stack and the analytics events. Answers have to be scripted before the screen opens, and cached
 * ones dropped before a second opening, or the loads would not see the intended replies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace additional_info_tests {

using nlohmann::json;
using rizirara::SubscriptionContractEntity;
using rizirara::testing::Answer;
using veltro::AdditionalInfoViewController;
using veltro::AdditionalInfoViewModelBuilder;
using Mode = AdditionalInfoViewController::AlertType;

// Builds one lease contract as JSON, complete enough to give every buyout row, so that a test
// spells out just the fields it changes. The default amounts add up: 420.5 unbilled plus the 300
// purchase option gives 720.5 to own the device today.
json lease(int sequence, const json& patch = json::object()) {
    json contract = {{"contractType", "LEASE"},         {"contractTermInMonths", 18},
                     {"durationInMonths", 3},           {"leaseSequenceNumber", sequence},
                     {"leaseUnbilledAmount", 420.5},    {"purchaseOptionPrice", 300},
                     {"amtFromCustToPurchase", 720.5}};
    // Merge-patch semantics matter here: a null in the patch deletes the key instead of storing a
    // null. Thus lease(2, {{"purchaseOptionPrice", nullptr}}) yields a contract with no
    // purchaseOptionPrice at all, while a patched 0 stays as a real value.
    contract.merge_patch(patch);
    return contract;
}

// Goes through JSON text and the entity's own parser rather than filling fields by hand, so the
// tests also depend on the key names used in lease(). An empty list still gives an entity with an
// empty contracts array, which is a different case from passing a null entity to the builder.
std::shared_ptr<SubscriptionContractEntity> contracts(const std::vector<json>& list) {
    return veltro::BaseEntity::parse<SubscriptionContractEntity>(json{{"contracts", list}}.dump());
}

// The row ids of the section, a spacer written "-".
std::vector<std::string> rowIds(const std::vector<veltroui::ListRowSection>& sections) {
    std::vector<std::string> ids;
    for (const auto& section : sections) {
        for (const auto& row : section.listRowItems) {
            // Spacers are recognised by their type, not by their id, so whatever id a spacer
            // carries does not affect the expected lists.
            ids.push_back(std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row) ? "-" : row->id);
        }
    }
    return ids;
}

// Runs the builder against a real scene that is never pushed, so no load takes part and the
// contracts come directly from the test.
class AdditionalInfoBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        screen = AdditionalInfoViewController::makeScene();
    }
    // Puts the screen into a known state before each build. The screen is shared by the cases of a
    // table, and the builder changes its mode and title, so all three values must be reset or one
    // case would leak into the next.
    std::vector<veltroui::ListRowSection> build(std::optional<Mode> opened, std::optional<int> sequence,
                                                const std::shared_ptr<SubscriptionContractEntity>& entity) {
        screen->setAlertType(opened);
        screen->setSequenceNumber(sequence);
        // A marker title: if it is still "before" afterwards, the builder left the title alone, as
        // the general-information case expects.
        screen->setTitle("before");
        return AdditionalInfoViewModelBuilder(screen->presenter()).build(entity);
    }
    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<AdditionalInfoViewController> screen;
};

// The content follows the mode the screen was opened in and the line's
// contracts: a month-to-month contract wins over the sequence number, a
// contract with the screen's sequence number gives the lease buyout, no
// match turns the screen into the upgrade-eligibility explanation.
TEST_F(AdditionalInfoBuilderTest, PicksTheContentFromTheModeAndTheContracts) {
    const std::string upgradeTitle = veltro::getLocalizedString("UpgradeEligibility.Title");
    const std::string leaseTitle = veltro::getLocalizedString("Accounts.Lease.Purchase");
    const std::vector<std::string> upgradeRows{"-", "9", "9", "9", "9", "9", "9", "11"};
    // One row of the table. "opened" is the mode set before the build and "mode" the one read back
    // from the screen afterwards; they differ whenever the builder picks the content from the
    // contracts.
    struct Case {
        const char* name;
        std::optional<Mode> opened;
        std::optional<int> sequence;
        std::shared_ptr<SubscriptionContractEntity> entity;
        std::vector<std::string> rows;
        std::optional<Mode> mode;
        std::string title;
    };
    // The cases pin precedence as well as rows. An upgrade-eligibility opening ignores even an M2M
    // contract. With sequence 2, the matching lease(2) comes first in the list, yet lease(1) with
    // LSEM2M decides the result. A missing amtFromCustToPurchase drops just the PriceToOwnToday
    // row from the month-to-month list, whereas a missing purchaseOptionPrice cuts the buyout list
    // after its fourth row but keeps the buyout mode and title. An absent number on both sides
    // counts as a match. A null entity leaves mode and title untouched.
    const Case cases[] = {
        {"opened for upgrade eligibility", Mode::upgradeEligibility, std::nullopt,
         contracts({lease(1, {{"currentLeaseTermStatus", "M2M"}})}), upgradeRows, Mode::upgradeEligibility,
         upgradeTitle},
        {"month to month wins", std::nullopt, 2,
         contracts({lease(2), lease(1, {{"currentLeaseTermStatus", "LSEM2M"}})}),
         {"-", "9", "11", "10", "PriceToOwnToday", "-", "12", "-", "9", "9", "9", "9", "9", "11"},
         Mode::monthToMonthLease, leaseTitle},
        {"month to month without a price", std::nullopt, std::nullopt,
         contracts({lease(1, {{"currentLeaseTermStatus", "M2M"}, {"amtFromCustToPurchase", nullptr}})}),
         {"-", "9", "11", "10", "-", "12", "-", "9", "9", "9", "9", "9", "11"}, Mode::monthToMonthLease, leaseTitle},
        {"lease buyout", std::nullopt, 2, contracts({lease(1), lease(2)}),
         {"-", "9", "11", "10", "-", "Duration", "PurchaseOptionPrice", "PriceToOwnToday", "-", "-", "12", "9", "11"},
         Mode::buyoutOption, leaseTitle},
        {"lease buyout without a purchase price", std::nullopt, 2,
         contracts({lease(2, {{"purchaseOptionPrice", nullptr}})}), {"-", "9", "11", "10"}, Mode::buyoutOption,
         leaseTitle},
        {"no sequence number matches no sequence number", std::nullopt, std::nullopt,
         contracts({lease(2, {{"leaseSequenceNumber", nullptr}})}),
         {"-", "9", "11", "10", "-", "Duration", "PurchaseOptionPrice", "PriceToOwnToday", "-", "-", "12", "9", "11"},
         Mode::buyoutOption, leaseTitle},
        {"no contract has the number", std::nullopt, 7, contracts({lease(2)}), upgradeRows, Mode::upgradeEligibility,
         upgradeTitle},
        {"no contracts", std::nullopt, 7, contracts({}), upgradeRows, Mode::upgradeEligibility, upgradeTitle},
        {"general information", std::nullopt, 2, nullptr, {"-", "9", "9", "9", "9", "9", "9", "9", "9", "11"},
         std::nullopt, "before"},
    };
    for (const auto& c : cases) {
        auto sections = build(c.opened, c.sequence, c.entity);
        // Has to stop the test on a mismatch, because sections[0] is read right below.
        ASSERT_EQ(sections.size(), 1u) << c.name;
        EXPECT_EQ(sections[0].sectionName, "") << c.name;
        EXPECT_EQ(rowIds(sections), c.rows) << c.name;
        EXPECT_EQ(screen->alertType(), c.mode) << c.name;
        EXPECT_EQ(screen->title(), c.title) << c.name;
        for (const auto& row : sections[0].listRowItems) {
            if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row)) {
                EXPECT_EQ(spacer->height, 10) << c.name;
                EXPECT_TRUE(spacer->showSeparator) << c.name << ": a gap keeps its separator as the rows do";
            }
        }
    }
}

// Without a presenter there is no screen to hold a mode: a month-to-month
// contract still gives the upgrade-eligibility explanation, not its lease rows.
TEST_F(AdditionalInfoBuilderTest, WithoutAScreenExplainsUpgradeEligibility) {
    auto sections = AdditionalInfoViewModelBuilder(nullptr).build(
        contracts({lease(1, {{"currentLeaseTermStatus", "M2M"}})}));
    EXPECT_EQ(rowIds(sections), (std::vector<std::string>{"-", "9", "9", "9", "9", "9", "9", "11"}));
}

// Amounts in US currency style, 0 included.
TEST_F(AdditionalInfoBuilderTest, ShowsTheAmountsInDollars) {
    // The zero must survive as "$0.00" and not be treated like a missing amount. 300 comes from
    // the defaults in lease(), and 1234.5 shows both the thousands separator and the padding to
    // two decimals.
    auto sections =
        build(std::nullopt, 2, contracts({lease(2, {{"leaseUnbilledAmount", 0}, {"amtFromCustToPurchase", 1234.5}})}));
    std::vector<std::string> amounts;
    for (const auto& row : sections[0].listRowItems) {
        // Rows without an attributed subtitle carry no amount and are skipped, so the list holds
        // the amounts in row order.
        if (row->attributedSubTitle) amounts.push_back(row->attributedSubTitle->string());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"$0.00", "$300.00", "$1,234.50"}));
}

// Drives the whole screen: storyboard, both loads, alerts and navigation. Tests choose what the
// contracts load and the chat-eligibility load answer, then open the screen.
class AdditionalInfoScreenTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S1", "4255550101", "I-S1");
    }
    // Stops at "/subscriptions/" on purpose: it is used as a prefix both for scripting answers and
    // for finding the request in the log, so whatever follows in the real URL does not matter.
    std::string contractsURL() const {
        return gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount + "/subscriptions/");
    }
    void answerContracts(const std::vector<json>& list) {
        fake->scriptPrefix(contractsURL(), Answer::respond(200, json{{"contracts", list}}.dump()));
    }
    // Mode and sequence number are set before the push, since the rows depend on them. Running the
    // loop until idle lets scripted answers arrive and the table fill; with held answers it
    // returns while the loads are still waiting.
    std::shared_ptr<AdditionalInfoViewController> open(std::optional<Mode> mode, std::optional<int> sequence) {
        auto screen = std::dynamic_pointer_cast<AdditionalInfoViewController>(
            veltro::Utils::getStoryboardInitialViewController("AdditionalInfo"));
        EXPECT_TRUE(screen);
        screen->setAlertType(mode);
        screen->setSequenceNumber(sequence);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // Returns the page reports in the order they were made, from every screen opened so far in the
    // test. Callers therefore look at the end of the list or compare its length with an earlier
    // count.
    std::vector<std::string> pageNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            if (event.kind == "page") names.push_back(event.name);
        }
        return names;
    }
    static bool shows(const std::shared_ptr<platform::Window>& window, const std::string& key) {
        return static_cast<bool>(platform::UIDriver::findText(window, veltro::getLocalizedString(key)));
    }
};

// Counts the calls, so a test can tell one notification from none or from a repeated one.
struct Listener : veltro::AlertDelegate {
    void viewedDescription() override { ++viewed; }
    int viewed = 0;
};

// Both loads answer: the rows show, without the chat rows when the account
// may not chat; the buyout opener reports two pages; OK closes the screen and
// tells the delegate.
TEST_F(AdditionalInfoScreenTest, ShowsTheLeaseRowsAndClosesWithOK) {
    answerContracts({lease(1), lease(2)});
    answerChatEligibility(false);
    const auto depth = selectedStack()->viewControllers().size();
    auto screen = open(Mode::buyoutOption, 2);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_TRUE(shows(window, "Accounts.LeaseBuyOut.OwnToday"));
    // The default amtFromCustToPurchase of 720.5, formatted as currency.
    EXPECT_TRUE(platform::UIDriver::findText(window, "$720.50"));
    EXPECT_FALSE(shows(window, "Accounts.FMV.ChatText")) << "the account may not chat";
    const auto pages = pageNames();
    ASSERT_GE(pages.size(), 2u);
    // The upgrade page is reported first and the lease page after it, so the last two entries are
    // compared in that order. The size check above keeps the index from wrapping below zero.
    EXPECT_NE(pages[pages.size() - 2].find("Upgrade Information"), std::string::npos);
    EXPECT_NE(pages.back().find("Lease Information"), std::string::npos);

    answerContracts({});
    // The first screen has already loaded contracts for this subscriber; without this the second
    // could be given those instead of the empty list.
    forgetCachedAnswers();
    auto listener = std::make_shared<Listener>();
    const auto reported = pageNames().size();
    // Pushed on top of the first screen, which is why closing it must bring that one back to the
    // top.
    auto upgrade = open(Mode::upgradeEligibility, std::nullopt);
    const auto upgradePages = pageNames();
    ASSERT_EQ(upgradePages.size(), reported + 1) << "one page report";
    EXPECT_NE(upgradePages.back().find("Upgrade Information"), std::string::npos);
    upgrade->setDelegate(listener);
    auto ok = platform::UIDriver::findText<platform::Button>(window, veltro::getLocalizedString("Payment.Confirmation.OK"));
    ASSERT_TRUE(ok);
    ASSERT_TRUE(platform::UIDriver::tapButton(ok.view));
    loop->runUntilIdle();
    EXPECT_EQ(listener->viewed, 1);
    EXPECT_EQ(topScreen(), screen);
    (void)depth;
}

// Either load failing fails the screen: no rows, the error shows, and the
// screen closes after it.
TEST_F(AdditionalInfoScreenTest, EitherFailedLoadShowsTheErrorAndClosesTheScreen) {
    for (bool contractsFail : {true, false}) {
        // Both passes share one fixture, so answers cached by the first must not hide the failure
        // scripted for the second.
        forgetCachedAnswers();
        if (contractsFail) {
            fake->scriptPrefix(contractsURL(), Answer::respond(500, R"({"code":"X","message":"down"})"));
            answerChatEligibility(true);
        } else {
            answerContracts({lease(2)});
            fake->scriptPrefix(eligibilityURL(), Answer::respond(500, R"({"code":"Y","message":"down"})"));
        }
        const auto depth = selectedStack()->viewControllers().size();
        auto screen = open(std::nullopt, 2);
        // The load that succeeded must not put up rows by itself: one failure leaves the table
        // empty.
        EXPECT_EQ(screen->tableView()->numberOfSections(), 0) << contractsFail;
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << contractsFail;
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), depth) << contractsFail;
    }
}

// Both loads failing: the error that arrives last is the one shown, whichever
// load it is.
TEST_F(AdditionalInfoScreenTest, WhenBothLoadsFailTheLastErrorToArriveIsShown) {
    const auto timedOut = Answer::timeout();
    const auto refused = Answer::respond(500, R"({"code":"Y","message":"down"})");
    // Learns the text the screen shows for a given failure by failing the contracts load alone,
    // then dismisses the alert so the next opening starts clean. A missing alert gives a fixed
    // text, so if neither failure raised one the two results would be equal and the comparison
    // below would stop the test.
    const auto messageOf = [this](const Answer& answer) {
        forgetCachedAnswers();
        fake->scriptPrefix(contractsURL(), answer);
        answerChatEligibility(true);
        auto screen = open(std::nullopt, 2);
        auto alert = shownAlert();
        const std::string message = alert ? alert->message().value_or("") : std::string("(no alert)");
        if (alert) platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        return message;
    };
    const std::string timeoutText = messageOf(timedOut);
    const std::string refusedText = messageOf(refused);
    ASSERT_NE(timeoutText, refusedText) << "the two failures read apart";

    for (bool contractsLast : {true, false}) {
        SCOPED_TRACE(contractsLast ? "the contracts answer last" : "the eligibility answers last");
        forgetCachedAnswers();
        // The contracts always time out and the eligibility is always refused; the passes differ
        // just in release order. With contractsLast true, the eligibility is released first and
        // the contracts second, so the timeout text is expected.
        fake->scriptPrefix(contractsURL(), Answer::hold(timedOut));
        fake->scriptPrefix(eligibilityURL(), Answer::hold(refused));
        auto screen = open(std::nullopt, 2);
        const auto requests = fake->requests();
        std::optional<std::size_t> contracts, eligibility;
        // Later matches overwrite earlier ones, so if the log also holds requests from previous
        // openings, the newest of each kind is kept.
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (requests[i].url.starts_with(contractsURL())) contracts = i;
            if (requests[i].url.starts_with(eligibilityURL())) eligibility = i;
        }
        // Tests that an index was found, not its value, so a request at position 0 counts. It must
        // come before the dereferences below.
        ASSERT_TRUE(contracts && eligibility);
        ASSERT_TRUE(fake->releaseRequestAt(contractsLast ? *eligibility : *contracts));
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << "nothing shows before both have answered";
        ASSERT_TRUE(fake->releaseRequestAt(contractsLast ? *contracts : *eligibility));
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message().value_or(""), contractsLast ? timeoutText : refusedText);
        EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
        platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
    }
}

// The find-store row opens the store locator on the stack with the payment
// filter alone preselected.
TEST_F(AdditionalInfoScreenTest, TheFindStoreRowOpensTheLocatorFilteredToPayments) {
    using Filter = veltro::FindStoreViewController::StoreFilter;
    answerContracts({lease(2)});
    answerChatEligibility(true);
    auto screen = open(Mode::buyoutOption, 2);
    auto row = platform::UIDriver::findText<platform::Button>(
        window, veltro::getLocalizedString("Accounts.FMV.FindStoreButton"));
    ASSERT_TRUE(row);
    ASSERT_TRUE(platform::UIDriver::tapButton(row.view)) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto locator = std::dynamic_pointer_cast<veltro::FindStoreViewController>(topScreen());
    ASSERT_TRUE(locator) << "the locator is pushed";
    // The entry just below the top: the locator was pushed over this screen and did not replace
    // it.
    EXPECT_EQ(selectedStack()->viewControllers().end()[-2], screen);
    EXPECT_EQ(locator->preSelectedFilters(), std::vector<Filter>{Filter::payment});
    // Checks the state of each switch as well as the preselected list, so a filter that is on by
    // default would be noticed.
    for (auto filter : {Filter::sales, Filter::repair, Filter::spanish, Filter::payment}) {
        EXPECT_EQ(locator->isFilterOn(filter), filter == Filter::payment);
    }
}

// The chat row reports its tap on the lease page, then opens the pre-chat
// form with the lease reason chosen.
TEST_F(AdditionalInfoScreenTest, TheChatRowOpensThePreChatFormWithTheLeaseReason) {
    answerContracts({lease(2)});
    // The chat row is shown just to accounts that may chat, so eligibility has to be granted for
    // there to be a button to tap.
    answerChatEligibility(true);
    answerActionList({row("CHAT", "Chat with us", "internal", "CHAT")});
    // The lease reason R006 is listed second, so a form that simply chose the first entry would
    // end up with BILLING and fail the last check.
    fake->script(content("/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json"),
                 Answer::respond(200, R"({"components": [{"ComponentProperties": {"chatReasons": [)"
                                      R"({"code": "BILLING", "title": "My bill", "initialMessage": "My bill"},)"
                                      R"({"code": "R006", "title": "My lease", "initialMessage": "My lease"}]}}]})"));
    auto screen = open(Mode::buyoutOption, 2);
    // Drops the page reports made while opening, so that the first event left is the one caused by
    // the tap, ahead of anything the pre-chat form reports.
    analytics->events.clear();
    auto chat = platform::UIDriver::findText<platform::Button>(window, veltro::getLocalizedString("Accounts.FMV.ChatButton"));
    ASSERT_TRUE(chat);
    ASSERT_TRUE(platform::UIDriver::tapButton(chat.view)) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_FALSE(analytics->events.empty());
    const auto& tap = analytics->events.front();
    EXPECT_EQ(tap.kind, "action");
    EXPECT_TRUE(tap.name.ends_with("Account : Lease Information Clicked Yes To Chat")) << tap.name;
    // Guards the at() call below, which throws when the key is absent.
    ASSERT_TRUE(tap.data.contains("app.pageName"));
    EXPECT_TRUE(tap.data.at("app.pageName").ends_with("Account : Lease Information")) << tap.data.at("app.pageName");
    auto survey = std::dynamic_pointer_cast<veltro::ChatSurveyViewController>(topScreen());
    ASSERT_TRUE(survey) << "the pre-chat form is pushed";
    EXPECT_EQ(selectedStack()->viewControllers().end()[-2], screen);
    EXPECT_EQ(survey->selectedReasonId(), "R006");
}

} // namespace additional_info_tests
