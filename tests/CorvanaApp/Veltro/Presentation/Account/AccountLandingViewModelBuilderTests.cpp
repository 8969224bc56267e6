/*
 * Turns small pieces of JSON into server sections, contracts, an upgrade eligibility and a
 * subscriber, hands them to the view model builder and checks the page sections that come back.
 * The helpers decode through veltro::Decoder, so a change to the keys an entity reads can fail
 * these tests as well as a change to the builder. The page tests go through build(), which makes a
 * new builder without a screen for each call, and the last test calls the static conversion and
 * role check directly. The tests share no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace account_landing_view_model_builder_tests {

using nlohmann::json;
using rizirara::ActionListEntity;
using veltro::AccountLandingViewModelBuilder;
using veltro::AccountRoleType;
using veltroui::ListRowSection;

using Section = ActionListEntity::Tab::Section;

// A decoded entity of the JSON text, as the repositories make them.
template <typename T>
std::shared_ptr<T> decoded(const json& value) {
    // The entity reads its fields from the Decoder while it is being constructed, so the keys
    // written by the helpers below have to match the ones it looks up.
    return std::make_shared<T>(veltro::Decoder(value));
}

// The texts are derived from the id so that a check can tell which server row a page row came
// from: serverRow("A") has the title "Title A", the URI "URI_A" and the extra "extra-A".
json serverRow(const std::string& id, std::optional<std::vector<std::string>> roles = std::nullopt) {
    json row = {{"id", id}, {"title", "Title " + id}, {"subtitle", "Text " + id}, {"actionType", "internal"},
                {"actionUri", "URI_" + id}, {"actionUriExtra", "extra-" + id}};
    // This asks whether a list was given, not whether it has entries. An empty vector is still
    // written as an empty userRoles array, which means no one, while nullopt leaves the key out,
    // which means everyone.
    if (roles) row["userRoles"] = *roles;
    return row;
}

Section section(const std::string& title, const std::vector<json>& rows) {
    const json value = {{"title", title}, {"items", rows}};
    return Section(veltro::Decoder(value));
}

// The flags are merged over the basic fields, so contract("LOAN", {{"canPayoffLoan", true}}) is a
// LOAN contract with one more key, and a flag with the name of a basic field would replace it. The
// default has to be an empty object, because update() throws when it is given a null value.
json contract(const std::string& type, json flags = json::object()) {
    json c = {{"contractType", type}, {"contractTermInMonths", 24}, {"durationInMonths", 6}};
    c.update(flags);
    return c;
}

// An empty list still gives an entity, one with zero contracts. That is a different input from a
// null pointer, which stands for no contract data, and the builder treats the two differently.
std::shared_ptr<rizirara::SubscriptionContractEntity> contracts(const std::vector<json>& list) {
    return decoded<rizirara::SubscriptionContractEntity>(json{{"contracts", list}});
}

// Passing this keeps the no-data section off the page when the contracts are null or empty, so a
// test can look at the server sections alone.
std::shared_ptr<rizirara::UpgradeEligibilityEntity> eligibility() {
    return decoded<rizirara::UpgradeEligibilityEntity>(json{{"eligible", true}});
}

// Only the status varies between tests; the other fields are fixed filler.
std::shared_ptr<rizirara::SubscriberEntity> line(const std::string& status) {
    return decoded<rizirara::SubscriberEntity>(
        json{{"id", "S1"}, {"ptn", "4255550100"}, {"nickName", "Ann"}, {"itemId", "I-1"}, {"status", status}});
}

// The defaults describe an account owner with no eligibility and an unknown line. The order here
// is not the builder's own, which takes the eligibility before the role, so keep the two apart
// when adding an argument.
std::vector<ListRowSection> build(const std::vector<Section>& server,
                                  const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity,
                                  AccountRoleType role = AccountRoleType::account_owner,
                                  const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgrade = nullptr,
                                  const std::shared_ptr<rizirara::SubscriberEntity>& subscriber = nullptr) {
    return AccountLandingViewModelBuilder(nullptr).build(server, contractEntity, upgrade, role, subscriber,
                                                         std::nullopt);
}

// Keeps the order and any duplicates, so comparing the result also checks the sequence of the
// rows.
std::vector<std::string> ids(const ListRowSection& section) {
    std::vector<std::string> out;
    for (const auto& item : section.listRowItems) out.push_back(item->id);
    return out;
}

// The expected lists in the contract test follow this order, because the builder does not sort.
// OTHER is bound to no contract and serves as the control: it has to remain in every case.
const std::vector<std::string> kSpecialRows = {"FAQ_LEASE", "FAQ_LOAN", "AGREEMENT", "ZUVA_PREFERENCE",
                                               "FAQ_ZUVA_LEASE", "OTHER"};

std::vector<json> specialRows() {
    std::vector<json> rows;
    for (const auto& id : kSpecialRows) rows.push_back(serverRow(id));
    return rows;
}

// Which contract-bound rows a line shows, by the line's contracts. The
// action rows are the last section of the page.
TEST(AccountLandingViewModelBuilderTest, ContractBoundRowsFollowTheLinesContracts) {
    struct Case {
        const char* name;
        std::shared_ptr<rizirara::SubscriptionContractEntity> contracts;
        std::vector<std::string> shown;
    };
    // Null data and an empty list part ways here: without data both FAQ_LEASE and FAQ_LOAN stay,
    // with zero contracts they go. FULLPRICE brings FAQ_ZUVA_LEASE but not AGREEMENT.
    // ZUVA_PREFERENCE needs the ZUVALEASE type and canSetPurchaseIntent on the same contract, so a
    // ZUVALEASE beside a LEASE that has the flag does not show it.
    const std::vector<Case> cases = {
        {"no contract data", nullptr, {"FAQ_LEASE", "FAQ_LOAN", "OTHER"}},
        {"no contracts", contracts({}), {"OTHER"}},
        {"lease", contracts({contract("LEASE")}), {"FAQ_LEASE", "OTHER"}},
        {"loan", contracts({contract("LOAN")}), {"FAQ_LOAN", "OTHER"}},
        {"subsidy", contracts({contract("SUBSIDY")}), {"OTHER"}},
        {"full price", contracts({contract("FULLPRICE")}), {"FAQ_ZUVA_LEASE", "OTHER"}},
        {"zuva lease", contracts({contract("ZUVALEASE")}), {"AGREEMENT", "FAQ_ZUVA_LEASE", "OTHER"}},
        {"zuva lease with purchase intent",
         contracts({contract("ZUVALEASE", {{"canSetPurchaseIntent", true}})}),
         {"AGREEMENT", "ZUVA_PREFERENCE", "FAQ_ZUVA_LEASE", "OTHER"}},
        {"intent and zuva lease on different contracts",
         contracts({contract("ZUVALEASE"), contract("LEASE", {{"canSetPurchaseIntent", true}})}),
         {"FAQ_LEASE", "AGREEMENT", "FAQ_ZUVA_LEASE", "OTHER"}},
        {"lease and loan", contracts({contract("LEASE"), contract("LOAN")}), {"FAQ_LEASE", "FAQ_LOAN", "OTHER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = build({section("Help", specialRows())}, c.contracts, AccountRoleType::account_owner,
                                eligibility());
        // back() on an empty vector is undefined, so the test has to stop here if no section came
        // back.
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.back().sectionName, "HELP");
        EXPECT_EQ(ids(page.back()), c.shown);
    }
}

// Allowed roles: none for everyone, an empty list for no one, a list for its
// roles only. The call-to-action row follows the same filter.
TEST(AccountLandingViewModelBuilderTest, RowsAreFilteredByTheAccountRole) {
    const std::vector<json> rows = {serverRow("ALL"), serverRow("NOBODY", std::vector<std::string>{}),
                                    serverRow("OWNERS", std::vector<std::string>{"ACCOUNT_OWNER"}),
                                    serverRow("USERS", std::vector<std::string>{"DEVICE_USER", "ACCOUNT_AUTHORIZED"})};
    struct Case {
        AccountRoleType role;
        std::vector<std::string> shown;
    };
    for (const auto& c : std::vector<Case>{{AccountRoleType::account_owner, {"ALL", "OWNERS"}},
                                           {AccountRoleType::device_user, {"ALL", "USERS"}},
                                           {AccountRoleType::account_authorized, {"ALL", "USERS"}}}) {
        // Zero contracts alone would put a no-data section in front; the eligibility prevents
        // that, so page[0] is the server section.
        const auto page = build({section("rows", rows)}, contracts({}), c.role, eligibility());
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(ids(page[0]), c.shown);
    }

    // The line can pay off its lease, so the role is the only thing that decides between the two
    // results below. Section A has no other row, yet it is counted both times because an emptied
    // section stays on the page.
    const auto payable = contracts({contract("LEASE", {{"canPayoffLease", true}})});
    const auto ownersCta = section("A", {serverRow("ZUVA_CTA", std::vector<std::string>{"ACCOUNT_OWNER"})});
    EXPECT_EQ(build({ownersCta}, payable, AccountRoleType::account_owner).size(), 2u) << "call to action and A";
    EXPECT_EQ(build({ownersCta}, payable, AccountRoleType::device_user).size(), 1u) << "only A";
}

// A qualifying call-to-action row becomes a section of its own ahead of its
// server section, in the call-to-action cell, with its subtitle and without
// its roles or extra; a line that can pay nothing off gets no such section.
TEST(AccountLandingViewModelBuilderTest, TheCallToActionRowGetsItsOwnSectionBeforeItsServerSection) {
    // The two ZUVA_CTA rows stand on either side of TWO, one limited to owners and one open to
    // everyone. For an owner both qualify, so two server sections become four: FIRST, two unnamed
    // ones, then SECOND with just TWO.
    const std::vector<Section> server = {
        section("First", {serverRow("ONE")}),
        section("Second", {serverRow("ZUVA_CTA", std::vector<std::string>{"ACCOUNT_OWNER"}), serverRow("TWO"),
                           serverRow("ZUVA_CTA")}),
    };
    // Any one of the flags is enough. It is set on the second contract, a LOAN, so the case also
    // shows that the first contract need not qualify and that canPayoffLease counts on a contract
    // that is not a lease.
    for (const char* flag : {"canSignIBPPO", "canPayoffLease", "canPayoffLoan"}) {
        SCOPED_TRACE(flag);
        const auto page = build(server, contracts({contract("SUBSIDY"), contract("LOAN", {{flag, true}})}));
        ASSERT_EQ(page.size(), 4u);
        EXPECT_EQ(page[0].sectionName, "FIRST");
        EXPECT_EQ(page[1].sectionName, "");
        EXPECT_EQ(ids(page[1]), std::vector<std::string>{"ZUVA_CTA"});
        EXPECT_EQ(ids(page[2]), std::vector<std::string>{"ZUVA_CTA"}) << "each qualifying row has its section";
        EXPECT_EQ(page[3].sectionName, "SECOND");
        EXPECT_EQ(ids(page[3]), std::vector<std::string>{"TWO"});
        const auto& cta = page[1].listRowItems[0];
        EXPECT_EQ(cta->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier);
        EXPECT_EQ(cta->subTitle, "Text ZUVA_CTA");
        EXPECT_FALSE(cta->rolesAllowed);
        EXPECT_FALSE(cta->extra);
    }
    // Neither contract has a payoff or signing flag. The ZUVA_CTA rows then vanish altogether;
    // they do not fall back to being ordinary rows of their server section.
    const auto page = build(server, contracts({contract("LEASE"), contract("ZUVALEASE")}));
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(ids(page[1]), std::vector<std::string>{"TWO"});
}

// Action rows leave the subtitle out and keep the rest; a section whose rows
// all go stays, with its title in capitals; rows are neither merged nor sorted.
TEST(AccountLandingViewModelBuilderTest, ActionRowsKeepTheirFieldsAndEmptySectionsStay) {
    // The accented title checks that capitals work beyond ASCII, where changing single bytes would
    // leave the í as it is. FAQ_LEASE is dropped because the line has only a LOAN contract, which
    // empties the second section.
    const auto page = build({section("ajustes de línea", {serverRow("B"), serverRow("A"), serverRow("B")}),
                             section("leases", {serverRow("FAQ_LEASE")})},
                            contracts({contract("LOAN")}), AccountRoleType::account_owner, eligibility());
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].sectionName, "AJUSTES DE LÍNEA");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the list would otherwise split the macro's arguments.
    EXPECT_EQ(ids(page[0]), (std::vector<std::string>{"B", "A", "B"}));
    EXPECT_EQ(page[1].sectionName, "LEASES");
    EXPECT_TRUE(page[1].listRowItems.empty());
    const auto& row = page[0].listRowItems[1];
    EXPECT_EQ(row->title, "Title A");
    EXPECT_FALSE(row->subTitle);
    EXPECT_EQ(row->extra, "extra-A");
    EXPECT_EQ(row->actionURI, "URI_A");
    EXPECT_EQ(row->action, rizirara::Action::NAV);
    EXPECT_EQ(row->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier);
    EXPECT_EQ(row->style, veltroui::ListRowStyle::style3);
}

// Nothing to show: one unnamed section first, with the no-data message for an
// active or unknown line, and the suspended message with the web-site button
// for a suspended, cancelled or reserved line.
TEST(AccountLandingViewModelBuilderTest, ALineWithNothingToShowGetsTheNoDataOrSuspendedRows) {
    const std::vector<Section> server = {section("More", {serverRow("OTHER")})};
    struct Case {
        const char* name;
        std::shared_ptr<rizirara::SubscriptionContractEntity> contracts;
        std::shared_ptr<rizirara::SubscriberEntity> subscriber;
        std::vector<std::string> rows;
    };
    const std::string site = "veltro.com";
    // An empty string marks the place of a spacer row, and the other entries are row ids.
    const std::vector<std::string> noData = {"", "NoData", ""};
    const std::vector<std::string> suspended = {"", "SuspendedAccount", "", site};
    for (const auto& c : std::vector<Case>{
             {"no contract data, no line", nullptr, nullptr, noData},
             {"no contracts, active line", contracts({}), line("ACTIVE"), noData},
             {"suspended", nullptr, line("SUSPENDED"), suspended},
             {"cancelled", nullptr, line("CANCELED"), suspended},
             {"reserved", contracts({}), line("RESERVED"), suspended},
         }) {
        SCOPED_TRACE(c.name);
        // The eligibility is null on purpose, since having one would suppress the section under
        // test.
        const auto page = build(server, c.contracts, AccountRoleType::account_owner, nullptr, c.subscriber);
        ASSERT_EQ(page.size(), 2u);
        EXPECT_EQ(page[0].sectionName, "");
        EXPECT_TRUE(page[0].isVisible);
        std::vector<std::string> rowIds = ids(page[0]);
        for (std::size_t i = 0; i < rowIds.size(); ++i) {
            // Spacers are recognised by their type and their ids are blanked, so the expected
            // lists do not depend on what id a spacer has.
            if (std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(page[0].listRowItems[i])) rowIds[i] = "";
        }
        EXPECT_EQ(rowIds, c.rows);
        EXPECT_EQ(page[1].sectionName, "MORE");
        // Only the suspended rows end with a button, so the cast below would fail for the no-data
        // cases.
        if (c.rows == suspended) {
            auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(page[0].listRowItems.back());
            ASSERT_TRUE(button);
            EXPECT_EQ(button->action, rizirara::Action::APP);
            EXPECT_EQ(button->actionURI, veltro::WebViewEndPoint::veltro().endpointString());
            EXPECT_EQ(button->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier);
            // Stops the test before an unset handler is called on the next line.
            ASSERT_TRUE(button->buttonTapEventBlock);
            button->buttonTapEventBlock();  // no screen: nothing happens
        }
    }
    // Contracts or an eligibility to show: no no-data section.
    EXPECT_EQ(build(server, contracts({}), AccountRoleType::account_owner, eligibility()).size(), 1u);
    EXPECT_EQ(build(server, contracts({contract("LEASE")})).size(), 1u);
}

// The shared conversion keeps the subtitle and copies absent and empty role
// lists as they are; each call gives a new row.
TEST(AccountLandingViewModelBuilderTest, TheSharedConversionKeepsSubtitleAndRoles) {
    // The dereference copies the item out before the temporary shared pointer releases it.
    const auto everyone = *decoded<rizirara::ActionListItem>(serverRow("X"));
    // The only role named is an unknown one. It does not survive into the row, but the list itself
    // does, present and empty, so the item is hidden from everyone and not opened to them.
    const auto noOne = *decoded<rizirara::ActionListItem>(serverRow("Y", std::vector<std::string>{"NOT_A_ROLE"}));
    auto row = veltro::ActionListItemRow::createActionListItem(everyone);
    EXPECT_EQ(row->subTitle, "Text X");
    EXPECT_FALSE(row->rolesAllowed);
    EXPECT_EQ(row->style, veltroui::ListRowStyle::style3);
    // Shared pointers compare by address, so this holds although both rows have the same content.
    // A cached row handed out twice would fail here.
    EXPECT_NE(row, veltro::ActionListItemRow::createActionListItem(everyone));
    auto hidden = veltro::ActionListItemRow::createActionListItem(noOne);
    ASSERT_TRUE(hidden->rolesAllowed);
    EXPECT_TRUE(hidden->rolesAllowed->empty());
    EXPECT_FALSE(AccountLandingViewModelBuilder::isItemAllowForRole(noOne, AccountRoleType::account_owner));
    EXPECT_TRUE(AccountLandingViewModelBuilder::isItemAllowForRole(everyone, AccountRoleType::device_user));
}

} // namespace account_landing_view_model_builder_tests
