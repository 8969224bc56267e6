/*
 * Builds subscriber cards from JSON-described lines and checks what ends up on them: the coloured
 * bar, the status row, the detail view, the upgrade button and the options menu. A test turns a
 * Line into a card model, hands it to SubscriberCardsViewBuilder together with the fixture's
 * manager, and then reads the resulting view tree. The role, the loaded shop content and the
 * sessions are state outside the builder, so a test sets them before it builds. The tables of
 * cases run many lines through one body, with SCOPED_TRACE naming the case that failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsViewBuilder.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsFixture.hpp"

namespace subscriber_cards_view_builder_tests {

using nlohmann::json;
using veltro::AccountRoleType;
using veltro::SubscriberCardsViewBuilder;
using veltroui::Colors;

// Eligibility answers shared by the cases. This one leads to the bar, the status row and the main
// upgrade button when the line is an active smartphone.
const json kEligible = {{"eligible", true}};
// The two amounts differ on purpose: the early upgrade case expects $120.50, so a card that showed
// the buyout of 300 would fail.
const json kEarly = {{"eligible", false},
                     {"earlyUpgradeEligible", true},
                     {"buyoutAmount", 300.0},
                     {"turnInOrGiveBackAmount", 120.5}};
// Neither eligible nor early: the smartphone lines that carry it get the full price button.
const json kFullPrice = {{"eligible", false}};

// Cards built on a manager whose request has loaded the shop content, the
// action lists and the configuration strings.
class SubscriberCardsViewBuilderTest : public veltro::testing::SubscriberCardsTest {
protected:
    // The base set-up runs first because the calls after it work on what it prepares. L99 is a
    // line that no test builds a card for, so the cards under test come from build() and not from
    // this first load.
    void SetUp() override {
        SubscriberCardsTest::SetUp();
        useRole(AccountRoleType::account_owner);
        cardsOf({{"L99", true}});
    }
    std::shared_ptr<veltroui::CardView> build(const Line& line) { return build(model(line)); }
    // Makes a new builder for each card, so nothing carries over between cards except what the
    // manager holds. A card that comes back null is not added to the screen and is returned as it
    // is, which leaves the check to the caller.
    std::shared_ptr<veltroui::CardView> build(const std::shared_ptr<CardModel>& cardModel) {
        auto card = SubscriberCardsViewBuilder(manager, cardModel).getSubscriberCard();
        // The card joins the screen's view tree, so that a tap on one of its labels acts on a view
        // that is on screen.
        if (card) screen->view()->addSubview(card);
        return card;
    }
    // The card's top-level rows from top to bottom. A content view that is not a stack gives an
    // empty list, so callers check for that before they read items[0]. The card itself must not be
    // null.
    static std::vector<std::shared_ptr<platform::View>> rows(const std::shared_ptr<veltroui::CardView>& card) {
        auto stack = std::dynamic_pointer_cast<platform::StackView>(card->contentView());
        return stack ? stack->arrangedSubviews() : std::vector<std::shared_ptr<platform::View>>{};
    }
    // The marker text keeps a card without a detail view apart from a detail view whose label is
    // empty. Many cases expect "", and would pass by mistake if both gave the same string.
    static std::string leaseText(const std::shared_ptr<veltroui::CardView>& card) {
        auto view = first<veltro::SubscriberView>(card);
        return view ? text(view->leaseInfo()) : "<no detail view>";
    }
    static std::string payoffText(const std::shared_ptr<veltroui::CardView>& card) {
        auto view = first<veltro::SubscriberView>(card);
        return view ? text(view->payoffInfo()) : "<no detail view>";
    }
};

// The bar and status row by the line's status and eligibility, and the
// upgrade button with its title, look and target.
TEST_F(SubscriberCardsViewBuilderTest, BarStatusRowAndUpgradeButtonFollowTheLine) {
    // One line and what its card must show. When bar is empty, status and image are not read, so
    // those cases leave them as "".
    struct Case {
        const char* name;
        Line line;
        std::optional<platform::Color> bar;  // none: the card starts with the detail view
        std::string status;
        std::string image;
        // No value means that the card must have no upgrade button at all.
        std::optional<std::string> button;
        // Cases that leave out this last value expect the plain look. The expected look is the
        // primary one where the line is eligible.
        bool primaryLook = false;
    };
    // The bar and the button are decided apart from each other. L06 is suspended but eligible: its
    // bar is red with the past-due icon, yet its button is still "Get a new device". L02 is
    // eligible too, but as a hotspot it gets a grey bar, "Not yet" and no button. L03 and L04 are
    // active without being eligible, so they have a button but no bar.
    const std::vector<Case> cases = {
        {"eligible", {"L01", true, "ACTIVE", "SMRTPH", json::array(), kEligible}, Colors::appGreenColor(),
         "Ready to upgrade", "icon-confirm", "Get a new device", true},
        {"hotspot: the shop allows no upgrade", {"L02", true, "ACTIVE", "MBB", json::array(), kEligible},
         Colors::gray3(), "Not yet", "status_Important", std::nullopt},
        {"early upgrade", {"L03", true, "ACTIVE", "SMRTPH", json::array(), kEarly}, std::nullopt, "", "",
         "Upgrade early"},
        {"full price", {"L04", true, "ACTIVE", "SMRTPH", json::array(), kFullPrice}, std::nullopt, "", "",
         "Buy at full price"},
        {"unknown device kind", {"L05", true, "ACTIVE", "XYZ", json::array(), kEligible}, std::nullopt, "", "",
         std::nullopt},
        {"suspended but eligible", {"L06", true, "SUSPENDED", "SMRTPH", json::array(), kEligible},
         Colors::appRedColor(), veltro::getLocalizedString("Account.Suspended.Message"), "pastdue_icon",
         "Get a new device", true},
        {"canceled", {"L07", true, "CANCELED", "SMRTPH", json::array(), kFullPrice}, Colors::appRedColor(),
         veltro::getLocalizedString("Account.Suspended.Message"), "pastdue_icon", "Buy at full price"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = build(c.line);
        ASSERT_TRUE(card);
        const auto items = rows(card);
        ASSERT_FALSE(items.empty());
        auto status = first<veltro::LabelWithImageView>(card);
        // The bar and the status row come as a pair: either both are there, with the 4-point bar
        // as the first row, or neither is.
        if (c.bar) {
            EXPECT_EQ(items[0]->backgroundColor(), c.bar);
            EXPECT_EQ(items[0]->layoutHints().height, 4.0);
            ASSERT_TRUE(status);
            EXPECT_EQ(text(status->titleLabel()), c.status);
            ASSERT_TRUE(status->imageView()->image());
            EXPECT_EQ(status->imageView()->image()->name, c.image);
        } else {
            // Without the bar the detail view moves up to be the first row, and no status row may
            // be found anywhere in the card.
            EXPECT_TRUE(std::dynamic_pointer_cast<veltro::SubscriberView>(items[0]));
            EXPECT_FALSE(status);
        }
        auto button = upgradeButton(card);
        // This has to be a fatal check: past this point a button that exists also has an expected
        // title, and the comparisons below rely on that.
        ASSERT_EQ(static_cast<bool>(button), c.button.has_value());
        if (!button) continue;
        EXPECT_EQ(button->title(platform::ControlState::normal), c.button);
        EXPECT_EQ(button->isPrimaryLook(), c.primaryLook);
        EXPECT_FALSE(button->bordered());
        // The card model can be read back from the button itself, which ties a tap to its line.
        // Each case has its own id, so a model taken from another card would show.
        EXPECT_EQ(veltro::SubscriberCardsManager::cardModel(*button)->subscriber->id, c.line.id);
    }
}

// Content without the button's row (or with an empty title) gives the card
// no button rather than a blank one.
TEST_F(SubscriberCardsViewBuilderTest, AButtonWithoutItsTitleIsNotOffered) {
    // The element type is spelled out because "" and nullptr have different types, from which a
    // list type cannot be deduced.
    for (const char* title : std::initializer_list<const char*>{"", nullptr}) {
        SCOPED_TRACE(title ? "empty title" : "no row");
        // Needed before the new script, so that the second pass works from its own buttons and not
        // from answers kept from the first.
        forgetCachedAnswers();
        std::vector<nlohmann::json> buttons{contentRow("EARLY_UPGRADE_BTN", "Upgrade early")};
        // The empty title pushes a row with no text, while null leaves the row out altogether.
        // Both must end in the same card without a button.
        if (title) buttons.push_back(contentRow("FULLPRICE_UPGRADE_BTN", title));
        scriptActionList({row("AGREEMENT", "View agreements", "NAV", "AGREEMENT")}, buttons);
        const Line fullPrice{"L04", true, "ACTIVE", "SMRTPH", json::array(), kFullPrice};
        // Runs after the script is in place, since the content has to be loaded again before the
        // card is built from it.
        cardsOf({fullPrice});
        auto card = build(fullPrice);
        ASSERT_TRUE(card);
        EXPECT_FALSE(upgradeButton(card));
        // The counter-check: the same content still has a titled row for the early upgrade. If
        // this button shows, the content did load, and the full price button is missing because of
        // its title alone.
        const Line early{"L03", true, "ACTIVE", "SMRTPH", json::array(), kEarly};
        cardsOf({early});
        auto offered = build(early);
        ASSERT_TRUE(offered);
        auto button = upgradeButton(offered);
        ASSERT_TRUE(button) << "a button with its title is offered";
        EXPECT_EQ(button->title(platform::ControlState::normal), "Upgrade early");
    }
}

// A device user's eligible line offers the plain upgrade item.
TEST_F(SubscriberCardsViewBuilderTest, ADeviceUserSeesTheUpgradeItemsTitle) {
    // The set-up loaded everything as account owner, and the role changes only afterwards. An
    // owner's card for this same line reads "Get a new device", so the title depends on the role
    // at the time the card is built.
    useRole(AccountRoleType::device_user);
    auto button = upgradeButton(build({"L01", true, "ACTIVE", "SMRTPH", json::array(), kEligible}));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(platform::ControlState::normal), "Upgrade now");
}

// The agreement summary and the payable amount by the line's contracts.
TEST_F(SubscriberCardsViewBuilderTest, TheAgreementSummaryFollowsTheContracts) {
    const std::string multiple = veltro::getLocalizedString("Dashboard.MultipleAgreements");
    const std::string none = veltro::getLocalizedString("Dashboard.Subscriber.NoContract");
    struct Case {
        const char* name;
        json contracts;
        json eligibility;
        std::string lease;
        std::string payoff;
    };
    // Placed inside a lease as ppoContractDetails. The line then has one contract in its list but
    // is summed up as having multiple agreements.
    const json pendingPlan = {{"term", 12},
                              {"loanAmount", 200.0},
                              {"installmentAmount", 20.0},
                              {"lastInstallmentAmount", 20.0},
                              {"firstInstallmentDueDate", "2026-01-01"},
                              {"lastInstallmentDueDate", "2026-12-01"},
                              {"status", "P"}};
    // The payable amount needs several things at once: early eligibility, a single agreement and
    // months left. With kEarly, 2 months on one lease give "Pay $120.50 to upgrade early", while 0
    // months, a second contract or a pending plan leave the amount empty. In the summary, -3
    // months are shown as 0, a missing count gives no text, and the unit is singular for 1. A list
    // with no contracts has its own text, but a full price contract gives an empty one.
    const std::vector<Case> cases = {
        {"lease, two months", json::array({contract("LEASE", {{"timeRemainingInMonths", 2}})}), kFullPrice,
         "Lease: 2 months remaining", ""},
        {"lease, one month", json::array({contract("LEASE", {{"timeRemainingInMonths", 1}})}), kFullPrice,
         "Lease: 1 month remaining", ""},
        {"zuva lease", json::array({contract("LEASE", {{"timeRemainingInMonths", 3}, {"zuvaLeaseInd", true}})}),
         kFullPrice, "Zuva lease: 3 months remaining", ""},
        {"loan", json::array({contract("LOAN", {{"timeRemainingInMonths", 4}})}), kFullPrice,
         "Monthly installments: 4 months remaining", ""},
        {"subsidy, one month", json::array({contract("SUBSIDY", {{"timeRemainingInMonths", 1}})}), kFullPrice,
         "Device agreement: 1 Remaining", ""},
        {"negative months", json::array({contract("LEASE", {{"timeRemainingInMonths", -3}})}), kFullPrice,
         "Lease: 0 months remaining", ""},
        {"no months: no summary", json::array({contract("LEASE")}), kFullPrice, "", ""},
        {"month to month", json::array({contract("LEASE", {{"timeRemainingInMonths", 2}, {"currentLeaseTermStatus", "M2M"}})}),
         kFullPrice, "", ""},
        {"full price only", json::array({contract("FULLPRICE", {{"timeRemainingInMonths", 2}})}), kFullPrice, "", ""},
        {"no contracts", json::array(), kFullPrice, none, ""},
        {"lease and loan", json::array({contract("LEASE", {{"timeRemainingInMonths", 2}}), contract("LOAN", {{"timeRemainingInMonths", 5}})}),
         kEarly, multiple, ""},
        {"lease with a pending plan",
         json::array({contract("LEASE", {{"timeRemainingInMonths", 2}, {"ppoContractDetails", pendingPlan}})}), kEarly,
         multiple, ""},
        {"early upgrade", json::array({contract("LEASE", {{"timeRemainingInMonths", 2}})}), kEarly,
         "Lease: 2 months remaining", "Pay $120.50 to upgrade early"},
        {"early upgrade, no months left", json::array({contract("LEASE", {{"timeRemainingInMonths", 0}})}), kEarly,
         "Lease: 0 months remaining", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Line id, status and device kind stay the same for all cases, so a difference in the
        // texts can come only from the contracts and the eligibility.
        auto card = build({"L01", true, "ACTIVE", "SMRTPH", c.contracts, c.eligibility});
        ASSERT_TRUE(card);
        EXPECT_EQ(leaseText(card), c.lease);
        EXPECT_EQ(payoffText(card), c.payoff);
    }
}

// The months and unit stand out; the multiple-agreements text is tappable
// and its details part blue; a tap opens the line's agreements.
TEST_F(SubscriberCardsViewBuilderTest, SummaryEmphasisAndTheTappableMultipleAgreementsText) {
    auto card = build({"L01", true, "ACTIVE", "SMRTPH", json::array({contract("LEASE", {{"timeRemainingInMonths", 2}})})});
    auto lease = first<veltro::SubscriberView>(card)->leaseInfo();
    ASSERT_TRUE(lease->attributedText());
    // The font that marks the emphasised part. The runs are compared with it rather than with a
    // font name or size.
    const auto medium = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::medium);
    // Both flags start as false, so a text in which the expected piece is missing fails the test
    // instead of passing unchecked.
    bool labelPlain = false, monthsBold = false;
    for (const auto& run : lease->attributedText()->runs()) {
        // A run stores only its position and length, so its text is cut out of the whole string.
        const auto piece = lease->attributedText()->string().substr(run.range.location, run.range.length);
        // The label must not have the medium font and the months must have it. One run that
        // covered the whole "Lease: 2 months remaining" could not meet both conditions, so the
        // text has to be split between label and months.
        if (piece.find("Lease") != std::string::npos) labelPlain = run.attributes.font != medium;
        if (piece.find("2 months remaining") != std::string::npos) monthsBold = run.attributes.font == medium;
    }
    EXPECT_TRUE(labelPlain);
    EXPECT_TRUE(monthsBold);

    // A different id from the first card, which is on the same screen: the model on the label and
    // the line stored by the tap must both be L02.
    auto both = build({"L02", true, "ACTIVE", "SMRTPH",
                       json::array({contract("LEASE", {{"timeRemainingInMonths", 2}}), contract("LOAN", {{"timeRemainingInMonths", 5}})})});
    auto agreements = first<veltro::SubscriberView>(both)->leaseInfo();
    EXPECT_TRUE(agreements->isUserInteractionEnabled());
    ASSERT_FALSE(agreements->gestureRecognizers().empty());
    EXPECT_EQ(veltro::SubscriberCardsManager::cardModel(*agreements)->subscriber->id, "L02");
    bool detailsBlue = false;
    for (const auto& run : agreements->attributedText()->runs()) {
        const auto piece = agreements->attributedText()->string().substr(run.range.location, run.range.length);
        // Compared as a whole, not searched for: the coloured run must cover exactly the details
        // text. Blue that spread over the rest of the sentence would leave the flag false.
        if (piece == veltro::getLocalizedString("Dashboard.MultipleAgreements.Details")) {
            detailsBlue = run.attributes.foregroundColor == Colors::appBlueColor();
        }
    }
    EXPECT_TRUE(detailsBlue);
    ASSERT_TRUE(platform::UIDriver::tap(agreements));
    // Lets the work started by the tap finish before the stored line is read.
    loop->runUntilIdle();
    // Read through a newly made repository, so the tap must have stored the line where other
    // instances see it too.
    EXPECT_EQ(rizirara::SubscriberRepositoryImpl().getCurrentSubscriberId(), "L02");
}

// The device's name: the catalogue's group name, an empty name when the
// catalogue does not list the line's item, the model without a catalogue.
TEST_F(SubscriberCardsViewBuilderTest, TheDeviceNameComesFromTheCatalogue) {
    const Line line{"L01", true};
    // Supplies the contract, subscriber and eligibility for all three models below, which differ
    // in nothing but the catalogue.
    const auto bare = model(line);
    // Makes a catalogue with a single device group, whose one colour entry carries the given item
    // id. That id is what links a line to the group's name.
    auto content = [](const std::string& item) {
        const json value = {{"devices",
                             {{{"groupName", "Testphone 12"},
                               {"reviewcount", "3"},
                               {"averagerating", "4.5"},
                               {"groupId", "G"},
                               {"deviceDetails", {{{"skuColorData", {{{"ensembleId", item}}}}}}}}}}};
        return std::make_shared<rizirara::DevicesContentEntity>(veltro::Decoder(value));
    };
    struct Case {
        const char* name;
        std::shared_ptr<rizirara::DevicesContentEntity> content;
        std::string deviceName;
    };
    // The model name stands in only when there is no catalogue. ITEM-L01 finds "Testphone 12";
    // with a catalogue that lists just ITEM-OTHER the name is empty, not "Model L01".
    for (const auto& c : std::vector<Case>{{"listed", content("ITEM-L01"), "Testphone 12"},
                                           {"not listed", content("ITEM-OTHER"), ""},
                                           {"no catalogue", nullptr, "Model L01"}}) {
        SCOPED_TRACE(c.name);
        auto card = build(std::make_shared<CardModel>(bare->subscriptionContractEntity, bare->subscriber,
                                                      bare->upgradeEligibilityEntity, c.content));
        auto view = first<veltro::SubscriberView>(card);
        ASSERT_TRUE(view);
        EXPECT_EQ(text(view->deviceName()), c.deviceName);
        EXPECT_EQ(text(view->name()), "Name L01");
        EXPECT_EQ(text(view->phoneNumber()), veltro::formatAsPhone(mdnOf("L01")));
    }
}

// Which server rows a line's menu offers, by its contracts and the role.
TEST_F(SubscriberCardsViewBuilderTest, TheMenuOffersTheRowsTheLinesContractsAndTheRoleAllow) {
    using Section = rizirara::ActionListEntity::Tab::Section;
    auto owners = row("OWNERS", "Owners only", "NAV", "OWNERS");
    // Limits the row to the account owner. Rows without userRoles, such as ALL, are offered to
    // each of the three roles tried here.
    owners["userRoles"] = {"ACCOUNT_OWNER"};
    const json first = {{"title", "Menu"},
                        {"items",
                         {row("ZUVA_CTA", "Zuva", "NAV", "Z"), row("AGREEMENT", "Agreement", "NAV", "A"),
                          row("ZUVA_PREFERENCE", "Preference", "NAV", "P"), owners, row("ALL", "All", "NAV", "X")}}};
    // LATER appears in none of the expected lists: the menu is made from the first section, and
    // this one shows that later sections are left out.
    const json second = {{"title", "More"}, {"items", {row("LATER", "Later", "NAV", "L")}}};
    const std::vector<Section> sections = {Section(veltro::Decoder(first)), Section(veltro::Decoder(second))};
    // Keeps the order of the items, so the comparison also proves that filtering leaves the
    // server's order unchanged.
    auto ids = [](const SubscriberCardsViewBuilder::MenuItems& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item->id);
        return out;
    };
    struct Case {
        const char* name;
        json contracts;  // null: no contract entity
        AccountRoleType role;
        std::vector<std::string> offered;
    };
    // AGREEMENT needs a lease or a loan; a subsidy or a full price contract is not enough.
    // ZUVA_CTA comes with a loan that can be paid off or a lease that can sign a plan. Purchase
    // intent brings ZUVA_PREFERENCE on a zuva lease but adds nothing on an ordinary one. OWNERS
    // follows the role alone, so a device user with a lease gets AGREEMENT and ALL.
    const std::vector<Case> cases = {
        {"no contract entity", nullptr, AccountRoleType::account_owner, {"OWNERS", "ALL"}},
        {"subsidy and full price", json::array({contract("SUBSIDY"), contract("FULLPRICE")}),
         AccountRoleType::account_owner, {"OWNERS", "ALL"}},
        {"loan", json::array({contract("LOAN")}), AccountRoleType::account_owner, {"AGREEMENT", "OWNERS", "ALL"}},
        {"loan that can be paid off", json::array({contract("LOAN", {{"canPayoffLoan", true}})}),
         AccountRoleType::account_owner, {"ZUVA_CTA", "AGREEMENT", "OWNERS", "ALL"}},
        {"lease that can sign a plan", json::array({contract("LEASE", {{"canSignIBPPO", true}})}),
         AccountRoleType::account_owner, {"ZUVA_CTA", "AGREEMENT", "OWNERS", "ALL"}},
        {"ordinary lease with purchase intent", json::array({contract("LEASE", {{"canSetPurchaseIntent", true}})}),
         AccountRoleType::account_owner, {"AGREEMENT", "OWNERS", "ALL"}},
        {"zuva lease with purchase intent",
         json::array({contract("LEASE", {{"zuvaLeaseInd", true}, {"canSetPurchaseIntent", true}, {"canPayoffLease", true}})}),
         AccountRoleType::account_owner, {"ZUVA_CTA", "AGREEMENT", "ZUVA_PREFERENCE", "OWNERS", "ALL"}},
        {"device user", json::array({contract("LEASE")}), AccountRoleType::device_user, {"AGREEMENT", "ALL"}},
        {"authorized user", json::array({contract("LEASE")}), AccountRoleType::account_authorized, {"AGREEMENT", "ALL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useRole(c.role);
        // model() is given an empty array where the case has null; the contract entity it makes is
        // then left out of the card model below. An absent entity is thus tested apart from an
        // empty list.
        const auto bare = model({"L01", true, "ACTIVE", "SMRTPH", c.contracts.is_null() ? json::array() : c.contracts});
        // Eligibility and catalogue are null for every case, so the menu must not need either of
        // them.
        const CardModel cardModel(c.contracts.is_null() ? nullptr : bare->subscriptionContractEntity, bare->subscriber,
                                  nullptr, nullptr);
        const auto [items, title] = SubscriberCardsViewBuilder::getActionListItems(sections, cardModel);
        EXPECT_EQ(ids(items), c.offered);
        EXPECT_EQ(title, "Options for " + veltro::formatAsPhone(mdnOf("L01")));
    }

    // No sections, or no account data: no rows, the title all the same.
    const auto lease = model({"L01", true, "ACTIVE", "SMRTPH", json::array({contract("LEASE")})});
    EXPECT_TRUE(SubscriberCardsViewBuilder::getActionListItems({}, *lease).first.empty());
    // The lease model was made while the session was still there, so what is missing in the next
    // call is the account data and not the line. Nothing after this may rely on a session.
    endAllSessions();
    const auto [items, title] = SubscriberCardsViewBuilder::getActionListItems(sections, *lease);
    EXPECT_TRUE(items.empty());
    // The title is made from the line's own number, which is why it survives the loss of the
    // account data.
    EXPECT_EQ(title, "Options for " + veltro::formatAsPhone(mdnOf("L01")));
}

} // namespace subscriber_cards_view_builder_tests
