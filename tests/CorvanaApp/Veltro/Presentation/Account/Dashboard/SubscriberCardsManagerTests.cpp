#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsFixture.hpp"

namespace subscriber_cards_manager_tests {

using nlohmann::json;
using platform::UIDriver;
using veltro::AccountRoleType;
using veltro::SubscriberCardsManager;

class SubscriberCardsManagerTest : public veltro::testing::SubscriberCardsTest {
protected:
    std::vector<std::string> sortedIds(const std::vector<Line>& lines) {
        SubscriberCardsManager::CardModels models;
        for (const auto& line : lines) models.push_back(model(line));
        std::vector<std::string> ids;
        for (const auto& sorted : manager->sortSubscriberList(models)) ids.push_back(sorted->subscriber->id);
        return ids;
    }
    static std::string currentLine() { return rizirara::SubscriberRepositoryImpl().getCurrentSubscriberId(); }
};

const json kEligible = {{"eligible", true}};
const json kEarly = {{"eligible", false},
                     {"earlyUpgradeEligible", true},
                     {"turnInOrGiveBackEligible", true},
                     {"turnInOrGiveBackAmount", 120.5},
                     {"buyoutAmount", 300.0}};

TEST_F(SubscriberCardsManagerTest, CompareRanksAnAbsentValueAsFalse) {
    struct Case {
        std::optional<bool> a, b, answer;
    };
    const std::vector<Case> cases = {
        {true, false, true},           {false, true, false},         {true, std::nullopt, true},
        {std::nullopt, true, false},   {true, true, std::nullopt},   {false, false, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt}, {false, std::nullopt, std::nullopt},
        {std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager->compare(c.a, c.b), c.answer)
            << (c.a ? std::to_string(*c.a) : "absent") << " vs " << (c.b ? std::to_string(*c.b) : "absent");
    }
}

// A line without a primary flag, a line marked not primary but eligible, and
// the primary line. Ranked absent-as-false, the primary line leads and the
// eligible line follows, in whatever order the lines arrive; weighing an
// absent flag as neither before nor after the others (and stopping there)
// lets the line without a flag stay ahead of the primary line.
TEST_F(SubscriberCardsManagerTest, ThePrimaryLineLeadsWhateverOrderTheLinesArriveIn) {
    useRole(AccountRoleType::device_user);
    std::vector<Line> lines = {{"L01", std::nullopt}, {"L02", false, "ACTIVE", "SMRTPH", json::array(), kEligible},
                               {"L03", true}};
    std::sort(lines.begin(), lines.end(), [](const Line& x, const Line& y) { return x.id < y.id; });
    do {
        EXPECT_EQ(sortedIds(lines), (std::vector<std::string>{"L03", "L02", "L01"}))
            << "arrived as " << lines[0].id << "," << lines[1].id << "," << lines[2].id;
    } while (std::next_permutation(lines.begin(), lines.end(), [](const Line& x, const Line& y) { return x.id < y.id; }));
}

// Each key outranks the ones after it; lines alike on every key keep the
// order they came in.
TEST_F(SubscriberCardsManagerTest, TheKeysRankInTurnAndTiesKeepTheirOrder) {
    useRole(AccountRoleType::device_user, mdnOf("L06"));
    const std::vector<Line> lines = {
        {"L01", false, "ACTIVE", "MBB"},                        // nothing
        {"L02", false, "ACTIVE", "SMRTPH"},                     // a handset
        {"L03", false, "ACTIVE", "MBB", json::array(), kEarly},  // early upgrade
        {"L04", false, "ACTIVE", "MBB", json::array(), kEligible},
        {"L05", true, "ACTIVE", "MBB"},                         // primary
        {"L06", false, "ACTIVE", "MBB"},                        // in hand
        {"L07", false, "ACTIVE", "MBB"},                        // nothing, after L01
    };
    EXPECT_EQ(sortedIds(lines), (std::vector<std::string>{"L06", "L05", "L04", "L03", "L02", "L01", "L07"}));
}

// The line in hand leads even when another line is primary; without a
// device number in the device session the primary line leads.
TEST_F(SubscriberCardsManagerTest, TheLineInHandLeadsAheadOfThePrimaryLine) {
    const std::vector<Line> lines = {{"L01", true}, {"L02", false}};
    useRole(AccountRoleType::account_owner, mdnOf("L02"));
    EXPECT_EQ(sortedIds(lines), (std::vector<std::string>{"L02", "L01"}));
    useRole(AccountRoleType::account_owner);
    EXPECT_EQ(sortedIds(lines), (std::vector<std::string>{"L01", "L02"}));
}

// The request for the current line makes the line in hand current (the
// primary line when none is in hand) and answers with its card alone; the
// request for every line answers with every card in order. Each completes once.
TEST_F(SubscriberCardsManagerTest, TheCurrentLinesCardAndEveryLinesCards) {
    useRole(AccountRoleType::account_owner, mdnOf("L03"));
    const std::vector<Line> lines = {{"L01", true}, {"L02", false, "ACTIVE", "SMRTPH", json::array(), kEligible},
                                     {"L03", false}};
    scriptLines(lines);
    // A request for the current line: one card, of the line it made current.
    auto currentLinesCard = [this](const std::string& id) {
        auto current = request(true);
        EXPECT_EQ(current->calls, 1);
        ASSERT_FALSE(current->error);
        ASSERT_EQ(current->cards.size(), 1u);
        EXPECT_EQ(phoneOf(current->cards[0]), veltro::formatAsPhone(mdnOf(id)));
        EXPECT_EQ(currentLine(), id);
    };
    currentLinesCard("L03");
    ASSERT_TRUE(manager->subscriberCardInfo());
    EXPECT_EQ(manager->subscriberCardInfo()->subscriber->id, "L03");

    auto every = request(false);
    EXPECT_EQ(every->calls, 1);
    ASSERT_EQ(every->cards.size(), 3u);
    std::vector<std::string> phones;
    for (const auto& card : every->cards) phones.push_back(phoneOf(card));
    EXPECT_EQ(phones, (std::vector<std::string>{veltro::formatAsPhone(mdnOf("L03")), veltro::formatAsPhone(mdnOf("L01")),
                                                veltro::formatAsPhone(mdnOf("L02"))}));
    EXPECT_FALSE(manager->subscriberCardInfo()) << "only a current-line request keeps the current line's model";

    // Without a device number in the device session no line is in hand: the
    // session's primary line becomes current again, and the card is its own.
    veltro::SessionRepository::sharedInstance()->setMagAccountData(
        veltro::AccountData(kAccount, "L01", "I", "R", 1, AccountRoleType::account_owner,
                            AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    currentLinesCard("L01");
}

// Every load is required: a failed configuration load fails the request
// although every label has a fallback; a failed line list fails it before
// any card load. An account without lines gets an empty list.
TEST_F(SubscriberCardsManagerTest, AnyFailedLoadFailsTheRequestAndNoLinesGiveNoCards) {
    useRole(AccountRoleType::account_owner);
    scriptLines({{"L01", true}});
    fake->scriptPrefix(configurationPrefix(), rizirara::testing::Answer::respond(500, "{}"));
    auto failed = request(false);
    EXPECT_EQ(failed->calls, 1);
    EXPECT_TRUE(failed->error);
    EXPECT_TRUE(failed->cards.empty());

    forgetCachedAnswers();
    scriptSharedContent();
    fake->script(linesURL(), rizirara::testing::Answer::respond(500, "{}"));
    fake->clearRequests();
    auto noLines = request(false);
    EXPECT_EQ(noLines->calls, 1);
    EXPECT_TRUE(noLines->error);
    EXPECT_EQ(requestsTo(content("/")), 0) << "no card load starts";

    forgetCachedAnswers();
    scriptLines({});
    auto empty = request(false);
    EXPECT_EQ(empty->calls, 1);
    EXPECT_FALSE(empty->error);
    EXPECT_TRUE(empty->cards.empty());
}

// The contract terms that the page analytics report read the current line's
// first contract.
TEST_F(SubscriberCardsManagerTest, ContractTermsOfTheCurrentLine) {
    useRole(AccountRoleType::account_owner, mdnOf("L01"));
    EXPECT_EQ(manager->getAgreementContractType(), std::nullopt);
    EXPECT_EQ(manager->getTimeRemainingInMonths(), "0");
    EXPECT_EQ(manager->getDurationInMonths(), "0");
    cardsOf({{"L01", true, "ACTIVE", "SMRTPH",
              json::array({contract("LOAN", {{"durationInMonths", 7}}), contract("LEASE", {{"timeRemainingInMonths", 3}})})}},
            true);
    EXPECT_EQ(manager->getAgreementContractType(), "Loan Contract");
    EXPECT_EQ(manager->getTimeRemainingInMonths(), "0") << "the loan has no months remaining";
    EXPECT_EQ(manager->getDurationInMonths(), "7");
    EXPECT_EQ(manager->getContractTermInMonths(), "24");
}

// The overflow sheet of a lease line offers the agreement rows; a device
// user's sheet leaves out the owner-only row; a row makes its line current.
TEST_F(SubscriberCardsManagerTest, TheOverflowSheetOffersTheRowsTheLineAndRoleMaySee) {
    const std::vector<Line> lines = {
        {"L01", true, "ACTIVE", "SMRTPH", json::array({contract("LEASE", {{"timeRemainingInMonths", 5}, {"canPayoffLease", true}})})},
        {"L02", false}};
    useRole(AccountRoleType::account_owner);
    auto cards = cardsOf(lines);
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_TRUE(UIDriver::tapButton(cards[0]->overflowButton()));
    loop->runUntilIdle();
    auto sheet = shownAlert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alertTitle(), "Options for " + veltro::formatAsPhone(mdnOf("L01")));
    EXPECT_EQ(alertTitles(sheet), (std::vector<std::string>{"View agreements", "Purchase options", "Change plan",
                                                            "Caller ID", "Cancel"}));
    ASSERT_TRUE(UIDriver::tapAlertAction(sheet, "Caller ID"));
    loop->runUntilIdle();
    EXPECT_EQ(rizirara::SubscriberRepositoryImpl().getCurrentSubscriberId(), "L01");
    int pageViews = 0;
    for (const auto& event : analytics->events) pageViews += event.name.ends_with("Current Device Options");
    EXPECT_EQ(pageViews, 1);

    forgetCachedAnswers();
    scriptSharedContent();
    useRole(AccountRoleType::device_user);
    cards = cardsOf(lines);
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_TRUE(UIDriver::tapButton(cards[1]->overflowButton()));
    loop->runUntilIdle();
    EXPECT_EQ(alertTitles(shownAlert()), (std::vector<std::string>{"Caller ID", "Cancel"}));
}

// The upgrade button of an eligible line stores the line's device type in
// the shopping session, makes the line current and reports the upgrade-now
// page; a line whose device type the shop does not list sends a device user
// to the Shop tab and shows anyone else the system error.
TEST_F(SubscriberCardsManagerTest, TheUpgradeButtonStartsTheShopFlowOrExplainsWhyNot) {
    useRole(AccountRoleType::account_owner);
    auto cards = cardsOf({{"L01", true}, {"L02", false, "ACTIVE", "SMRTPH", json::array(), kEligible}});
    ASSERT_EQ(cards.size(), 2u);
    rizirara::ShoppingEntity::shared()->setDeviceType(std::nullopt);
    ASSERT_TRUE(UIDriver::tapButton(upgradeButton(cards[1])));
    loop->runUntilIdle();
    EXPECT_EQ(rizirara::ShoppingEntity::shared()->deviceType(),
              rizirara::ShoppingEntity::DeviceType::phones);
    EXPECT_EQ(currentLine(), "L02");
    int upgradeNow = 0;
    for (const auto& event : analytics->events) upgradeNow += event.kind == "page" && event.name.ends_with("Upgrade Now");
    EXPECT_EQ(upgradeNow, 1);
    EXPECT_TRUE(recorder->errors.empty());

    // A watch: a kind the shop content lists under no device type.
    const auto watch = model({"L03", false, "ACTIVE", "CDWVOI", json::array(), kEligible});
    EXPECT_FALSE(manager->setDeviceType(*watch));
    ASSERT_EQ(recorder->errors.size(), 1u);
    EXPECT_EQ(recorder->errors[0]->errorConstant, veltro::ErrorConstants::error_SYSTEM);
    EXPECT_EQ(recorder->errors[0]->statusCode, 999);
    EXPECT_EQ(recorder->popped, std::vector<bool>{true});
    EXPECT_EQ(recorder->shopTabSwitches, 0);

    useRole(AccountRoleType::device_user);
    EXPECT_FALSE(manager->setDeviceType(*watch));
    EXPECT_EQ(recorder->shopTabSwitches, 1);
    EXPECT_EQ(recorder->errors.size(), 1u);
}

// The upgrade button's item is the first of its id that lists the signed-in
// role: an item that lists no roles is never taken, nor is any item without
// account data, which counts its user as a device user for the shop.
TEST_F(SubscriberCardsManagerTest, TheUpgradeItemIsTheFirstOfItsIdTheSignedInRoleMaySee) {
    scriptActionList({row("CALLER_ID", "Caller ID", "NAV", "CALLER_ID")},
                     {row("UPGRADE_BTN", "For no one", "NAV", "UPGRADE_BTN"),
                      contentRow("EARLY_UPGRADE_BTN", "Another button"),
                      contentRow("UPGRADE_BTN", "For owners", {"ACCOUNT_OWNER"}),
                      contentRow("UPGRADE_BTN", "For everyone")});
    useRole(AccountRoleType::account_owner);
    ASSERT_EQ(cardsOf({{"L01", true}}).size(), 1u);
    const auto titleFor = [this](std::optional<AccountRoleType> role) -> std::string {
        if (role) {
            useRole(*role);
        } else {
            veltro::SessionRepository::sharedInstance()->invalidateSession(std::string(veltro::AUTH_MAG));
        }
        const auto item = manager->getUpgradeEligibilityItem();
        return item ? item->itemTitle : "(none)";
    };
    EXPECT_EQ(titleFor(AccountRoleType::account_owner), "For owners");
    EXPECT_EQ(titleFor(AccountRoleType::device_user), "For everyone");
    EXPECT_EQ(titleFor(std::nullopt), "(none)");

    const auto watch = model({"L03", false, "ACTIVE", "CDWVOI", json::array(), kEligible});
    EXPECT_FALSE(manager->setDeviceType(*watch));
    EXPECT_EQ(recorder->shopTabSwitches, 1) << "no account data: the Shop tab, as for a device user";
    EXPECT_TRUE(recorder->errors.empty());
}

// A request for every line made while one for the current line runs (the
// load-more tap) replaces it: its caller hears once, with every line's card.
TEST_F(SubscriberCardsManagerTest, ANewRequestReplacesTheRunningOne) {
    useRole(AccountRoleType::account_owner, mdnOf("L01"));
    scriptLines({{"L01", true}, {"L02", false}});
    int firstCalls = 0;
    manager->getSubscriberCards(true, screen, presenter, [&firstCalls](SubscriberCardsManager::Result) { ++firstCalls; });
    auto second = request(false);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(second->cards.size(), 2u);
}

// The early-upgrade button opens the upgrade-eligibility screen of that line
// in a sheet under the upgrade action; the sheet's action makes the line
// current and reports no upgrade-now page.
TEST_F(SubscriberCardsManagerTest, TheEarlyUpgradeButtonOpensTheLinesUpgradeEligibilitySheet) {
    useRole(AccountRoleType::account_owner);
    auto cards = cardsOf({{"L01", true}, {"L02", false, "ACTIVE", "SMRTPH", json::array(), kEarly}});
    ASSERT_EQ(cards.size(), 2u);
    auto button = upgradeButton(cards[1]);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(platform::ControlState::normal), "Upgrade early");
    ASSERT_TRUE(UIDriver::tapButton(button));
    loop->runUntilIdle();
    auto sheet = std::dynamic_pointer_cast<veltro::ActionController>(topMost());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->hasCustomContent());
    std::shared_ptr<veltro::UpgradeEligibilityViewController> popup;
    for (const auto& child : sheet->children()) {
        if (!popup) popup = std::dynamic_pointer_cast<veltro::UpgradeEligibilityViewController>(child);
    }
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->selectedSubscriber());
    EXPECT_EQ(popup->selectedSubscriber()->subscriber->id, "L02");
    EXPECT_EQ(popup->actionController(), sheet);
    EXPECT_EQ(popup->parentUIViewController(), screen);
    // The screen shows the line's turn-in and buy-out amounts beneath the upgrade action.
    std::vector<std::string> rows;
    for (const auto& item : sheet->items()) {
        if (item->titleStr) rows.push_back(*item->titleStr);
    }
    EXPECT_EQ(rows, std::vector<std::string>{"Upgrade now"});
    EXPECT_EQ(popup->secondRightLabel()->text(), "$300.00");
    EXPECT_EQ(popup->firstRightLabel()->text(), "$120.50");
}

} // namespace subscriber_cards_manager_tests
