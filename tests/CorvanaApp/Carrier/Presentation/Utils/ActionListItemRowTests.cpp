/*
 * Decodes served JSON rows into action list items, converts them with ActionListItemRow, and
 * compares the resulting list rows field by field. A table of cases covers a full row, a bare one
 * and one with an unknown role. Each decoded item is converted twice, with and without its
 * subtitle, so the two variants are compared on the same input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "Rizirara/Domain/ActionList/Action.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"
#include "VeltroCommon/Shared/Constants/SecurityType.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {
namespace action_list_item_row_tests {

using nlohmann::json;
using Opt = std::optional<std::string>;

// What a list row carries of the server's row; the texts a row leaves out
// arrive as empty texts, never as none, and a missing minimum version as none.
struct Case {
    const char* name;
    json served;
    Opt subTitle, imageName, actionURI, extra, analyticsId, minAppVersion;
    rizirara::Action action;
    SecurityType type;
    // None means the server sent no roles, while an empty list means it sent some and none was
    // recognised. The two must stay distinct.
    std::optional<std::vector<AccountRoleType>> roles;
};

// The cases also fix how words map to values. The action types internal, call and unknown become
// NAV, CALL and APP. A requireLogin of "true" gives login_intercept, an authenticate of "true"
// gives login_2fa_intercept, and with neither the row needs no login.
TEST(ActionListItemRow, EachServedFieldLandsInItsPlaceAndEmptyTextsStayTexts) {
    const std::vector<Case> cases{
        {"every field",
         {{"id", "PAY"}, {"title", "Pay bill"}, {"subtitle", "Due soon"}, {"icon", "bill_icon"},
          {"actionType", "internal"}, {"actionUri", "PAYMENT"}, {"actionUriExtra", "tab=1"},
          {"analyticsId", "pay-bill"}, {"minimumAppVersion", "6.2"}, {"requireLogin", "true"},
          {"userRoles", {"ACCOUNT_OWNER", "DEVICE_USER"}}},
         "Due soon", "bill_icon", "PAYMENT", "tab=1", "pay-bill", "6.2", rizirara::Action::NAV,
         SecurityType::login_intercept,
         std::vector<AccountRoleType>{AccountRoleType::account_owner, AccountRoleType::device_user}},
        {"only what a row must have",
         {{"id", "BARE"}, {"title", "Bare"}, {"actionType", "unknown"}, {"actionUri", "tel:611"}},
         "", "", "tel:611", "", "", std::nullopt, rizirara::Action::APP, SecurityType::no_login, std::nullopt},
        {"roles none of which is known",
         {{"id", "R"}, {"title", "R"}, {"actionType", "call"}, {"actionUri", "611"}, {"authenticate", "true"},
          {"userRoles", {"NOT_A_ROLE"}}},
         "", "", "611", "", "", std::nullopt, rizirara::Action::CALL, SecurityType::login_2fa_intercept,
         std::vector<AccountRoleType>{}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure in this pass, since the checks below are the same
        // lines for every case.
        SCOPED_TRACE(c.name);
        const rizirara::ActionListItem served{Decoder(c.served)};
        const auto row = ActionListItemRow::createActionListItem(served);
        // A failed assertion leaves the whole test, so the remaining cases do not run after a null
        // row.
        ASSERT_TRUE(row);
        // Read back from the JSON instead of a Case field, as every case must serve an id and a
        // title.
        EXPECT_EQ(row->id, c.served["id"].get<std::string>());
        EXPECT_EQ(row->title, c.served["title"].get<std::string>());
        EXPECT_EQ(row->subTitle, c.subTitle);
        EXPECT_EQ(row->imageName, c.imageName);
        EXPECT_EQ(row->actionURI, c.actionURI);
        EXPECT_EQ(row->extra, c.extra);
        EXPECT_EQ(row->analyticsId, c.analyticsId);
        EXPECT_EQ(row->minAppVersion, c.minAppVersion);
        EXPECT_EQ(row->action, c.action);
        EXPECT_EQ(row->type, c.type);
        // Comparing optionals tells none from an empty list: the bare row expects none, and the
        // row with NOT_A_ROLE expects a list of size zero.
        EXPECT_EQ(row->rolesAllowed, c.roles);
        // Template and style do not depend on the served data, so they are the same for all cases.
        EXPECT_EQ(row->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier);
        EXPECT_EQ(row->style, veltroui::ListRowStyle::style3);
        // Passes only when all three are unset, because one set member makes the whole expression
        // true.
        EXPECT_FALSE(row->attributedTitle || row->attributedSubTitle || row->actionControllerItem);

        // The landing page's variant leaves out the subtitle and nothing else.
        const auto short_ = ActionListItemRow::createActionListItemWithoutSubTitle(served);
        // Here the subtitle is none, unlike the full variant, where a subtitle that was not served
        // is an empty text.
        EXPECT_FALSE(short_->subTitle);
        EXPECT_EQ(short_->imageName, c.imageName);
        EXPECT_EQ(short_->extra, c.extra);
        EXPECT_EQ(short_->rolesAllowed, c.roles);
    }
}

} // namespace action_list_item_row_tests
} // namespace veltro
