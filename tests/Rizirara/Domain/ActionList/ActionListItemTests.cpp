/*
 * Checks how one row of the action list is turned into an item: which action its kind selects, how
 * its link is rewritten, and how roles and sign-in flags are reduced to enum values. Rows are
 * built as JSON, changed per case and decoded from text, with a null pointer for a rejected row.
 * The last test follows the opposite direction, from action codes to the server's wording, where
 * several codes share one word.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace action_list_item_tests {

using veltro::AccountRoleType;
using veltro::SecurityType;

// The web base link of the test environment is kGateway.
class ActionListItemTest : public DomainTest {
protected:
    // Decodes from dumped text, so a row takes the same path as one received as a string; a
    // rejected row gives a null pointer.
    static std::shared_ptr<ActionListItem> decode(const nlohmann::json& item) {
        return veltro::BaseEntity::parse<ActionListItem>(item.dump());
    }
    // Holds just the three required members, so a test that adds or removes one member changes
    // only that.
    static nlohmann::json row(const std::string& actionType, const std::string& actionUri) {
        return {{"title", "Pay bill"}, {"actionType", actionType}, {"actionUri", actionUri}};
    }
};

TEST_F(ActionListItemTest, TheActionKindChoosesTheActionAndHowTheUriIsRewritten) {
    struct Case {
        const char* actionType;
        const char* actionUri;
        Action action;
        std::string uri;
    };
    const std::string web = kGateway;
    // The kind is matched without regard to case and decides how the link is treated. A webview
    // link is trimmed, and a path then gets the web base: "  /support/faq\n" becomes the base plus
    // "/support/faq". A full address is only trimmed, and a blank one ends up empty without the
    // base. An external link is trimmed too, while internal and call links stay as received.
    const Case cases[] = {
        {"internal", " /billing ", Action::NAV, " /billing "},
        {"INTERNAL", "/billing", Action::NAV, "/billing"},
        {"external", " \n https://x.example/a b \t", Action::APP, "https://x.example/a b"},
        {"webview", "  /support/faq\n", Action::WEBVIEW, web + "/support/faq"},
        {"WebView", "/pay", Action::WEBVIEW, web + "/pay"},
        {"WEBVIEW", " https://other.example/page ", Action::WEBVIEW, "https://other.example/page"},
        {"webview", "  ", Action::WEBVIEW, ""},
        {"call", " 1-800-555-0100 ", Action::CALL, " 1-800-555-0100 "},
        {"popup", " keep me ", Action::APP, " keep me "},
        {"", "x", Action::APP, "x"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the assertions below are shared by all cases.
        SCOPED_TRACE(std::string(c.actionType) + " | " + c.actionUri);
        auto item = decode(row(c.actionType, c.actionUri));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->itemAction, c.action);
        EXPECT_EQ(item->itemActionUri, c.uri);
    }
}

TEST_F(ActionListItemTest, OptionalMembersTakeTheirDefaults) {
    auto bare = decode(row("internal", "/a"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id, "noID");
    EXPECT_EQ(bare->itemTitle, "Pay bill");
    EXPECT_EQ(bare->itemText, "");
    EXPECT_EQ(bare->itemImage, "");
    EXPECT_EQ(bare->analyticsId, "");
    EXPECT_EQ(bare->itemActionUriExtra, "");
    // Missing texts above become empty or "noID", but these three stay unset, so an absent value
    // can be told from an empty one.
    EXPECT_FALSE(bare->color);
    EXPECT_FALSE(bare->minAppVersion);
    EXPECT_FALSE(bare->userRoles);
    EXPECT_EQ(bare->itemType, SecurityType::no_login);

    auto full = row("internal", "/a");
    // The result must come from "minimumAppVersion": with "5.2" there and "9" under
    // "minAppVersion", the item reports "5.2". The number in "subtitleExtra" does not fail the
    // row.
    full.update({{"id", "profile"}, {"subtitle", "Due soon"}, {"icon", "bill"}, {"analyticsId", "a-1"},
                 {"actionUriExtra", "x"}, {"color", ""}, {"minimumAppVersion", "5.2"}, {"minAppVersion", "9"},
                 {"subtitleExtra", 3}});
    auto item = decode(full);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "profile");
    EXPECT_EQ(item->itemText, "Due soon");
    EXPECT_EQ(item->itemImage, "bill");
    EXPECT_EQ(item->analyticsId, "a-1");
    EXPECT_EQ(item->itemActionUriExtra, "x");
    // An empty colour is kept as a present, empty text and is not turned into an unset one.
    EXPECT_EQ(item->color, "");
    EXPECT_EQ(item->minAppVersion, "5.2");

    auto nulls = row("internal", "/a");
    // For these optional members an explicit null must act exactly like a missing key.
    nulls.update({{"id", nullptr}, {"subtitle", nullptr}, {"color", nullptr}, {"userRoles", nullptr}});
    auto withNulls = decode(nulls);
    ASSERT_TRUE(withNulls);
    EXPECT_EQ(withNulls->id, "noID");
    EXPECT_EQ(withNulls->itemText, "");
    EXPECT_FALSE(withNulls->color);
    EXPECT_FALSE(withNulls->userRoles);
}

TEST_F(ActionListItemTest, RolesAreMatchedWithoutCaseAndKeptInAFixedOrder) {
    auto item = row("internal", "/a");
    // Four entries come down to two: "SUPERVISOR" matches no role and is dropped, the two
    // spellings of the device user count once, and the account owner comes first although it was
    // listed second.
    item["userRoles"] = {"DEVICE_USER", "account_Owner", "SUPERVISOR", "device_user"};
    auto decoded = decode(item);
    ASSERT_TRUE(decoded && decoded->userRoles);
    EXPECT_EQ(*decoded->userRoles,
              (std::vector<AccountRoleType>{AccountRoleType::account_owner, AccountRoleType::device_user}));

    // An empty array leaves the roles set but empty, unlike null or a missing key, which leave
    // them unset.
    item["userRoles"] = nlohmann::json::array();
    decoded = decode(item);
    ASSERT_TRUE(decoded && decoded->userRoles);
    EXPECT_TRUE(decoded->userRoles->empty());
}

TEST_F(ActionListItemTest, TheTwoSignInFlagsBecomeOneRequirement) {
    struct Case {
        std::optional<std::string> requireLogin;
        std::optional<std::string> authenticate;
        SecurityType expected;
    };
    // The flags are texts that count only when they equal "true" in any case. Authenticate
    // outranks the login flag, so "false" with "true" still asks for the second factor. Nothing is
    // trimmed: " true" does not count, and the login flag beside it decides.
    const Case cases[] = {
        {std::nullopt, std::nullopt, SecurityType::no_login},
        {"TRUE", std::nullopt, SecurityType::login_intercept},
        {"yes", std::nullopt, SecurityType::no_login},
        {"false", "true", SecurityType::login_2fa_intercept},
        {"true", "True", SecurityType::login_2fa_intercept},
        {"true", " true", SecurityType::login_intercept},
    };
    for (const auto& c : cases) {
        auto item = row("internal", "/a");
        // A flag without a value is left out of the row, so the first case tests absent keys, not
        // nulls.
        if (c.requireLogin) item["requireLogin"] = *c.requireLogin;
        if (c.authenticate) item["authenticate"] = *c.authenticate;
        SCOPED_TRACE(item.dump());
        auto decoded = decode(item);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->itemType, c.expected);
    }
}

TEST_F(ActionListItemTest, MissingRequiredMembersAndWrongTypesFailTheItem) {
    const nlohmann::json base = row("internal", "/a");
    // A JSON true is rejected because the sign-in flags must be texts. A number among the roles
    // fails the row, whereas an unknown role text is merely dropped.
    const std::vector<std::pair<std::string, nlohmann::json>> changes = {
        {"title", nullptr},          {"actionType", nullptr}, {"actionUri", nullptr},
        {"requireLogin", true},      {"userRoles", "ACCOUNT_OWNER"},
        {"id", 7},                   {"color", 1},
        {"userRoles", {"ACCOUNT_OWNER", 3}},
    };
    for (const auto& [key, value] : changes) {
        SCOPED_TRACE(key + "=" + value.dump());
        auto item = base;
        item[key] = value;
        EXPECT_FALSE(decode(item));
    }
    // Erasing the key tests absence, which the null values above do not cover.
    for (const char* key : {"title", "actionType", "actionUri"}) {
        SCOPED_TRACE(std::string("without ") + key);
        auto item = base;
        item.erase(key);
        EXPECT_FALSE(decode(item));
    }
}

TEST_F(ActionListItemTest, ActionCodesMapToTheServerWordingAndBack) {
    struct Case {
        Action action;
        AemActionTypes kind;
    };
    // Only three actions have a server word of their own; the other five share External, so the
    // mapping cannot be undone without loss.
    const Case cases[] = {
        {Action::WEBVIEW, AemActionTypes::Webview}, {Action::NAV, AemActionTypes::Internal},
        {Action::CALL, AemActionTypes::Call},       {Action::NONE, AemActionTypes::External},
        {Action::SELF, AemActionTypes::External},   {Action::APP, AemActionTypes::External},
        {Action::POPUP, AemActionTypes::External},  {Action::ENABLED, AemActionTypes::External},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(veltro::rawValue(c.action)));
        EXPECT_EQ(ActionListItem::getAEMActionType(c.action), c.kind);
    }
    // Server rows only ever come back as the four server codes: a pop-up goes out as
    // "external" and returns as an application link.
    auto back = decode(row(std::string(veltro::rawValue(ActionListItem::getAEMActionType(Action::POPUP))), "/x"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->itemAction, Action::APP);

    // These direct lookups match case exactly, so "NAV" finds nothing. Decoding a row is more
    // lenient, as it accepts "WebView" for the action type.
    EXPECT_EQ(veltro::fromRawValue<Action>(std::string_view("nav")), Action::NAV);
    EXPECT_FALSE(veltro::fromRawValue<Action>(std::string_view("NAV")));
    EXPECT_EQ(veltro::fromRawValue<AemActionTypes>(std::string_view("webview")), AemActionTypes::Webview);
    EXPECT_FALSE(veltro::fromRawValue<AemActionTypes>(std::string_view("Webview")));
}

} // namespace action_list_item_tests
} // namespace rizirara::testing
