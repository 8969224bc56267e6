/*
 * Checks the decoding of the action list document, a tree of tabs that hold sections and optional
 * contents, which in turn hold item rows. The tests build the tree as nlohmann JSON, pass it as
 * text through one helper and look at the entity that comes back. Order, duplicates and rows with
 * blank links survive, but a single malformed member anywhere leaves no entity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace action_list_entity_tests {

using Tabs = ActionListEntity::ActionListTabTypes;

// Builds the smallest row these tests need; the title also makes the link, so item("a") points to
// "/a" and can be recognised after decoding.
nlohmann::json item(const std::string& title) {
    return {{"title", title}, {"actionType", "internal"}, {"actionUri", "/" + title}};
}

// Goes through dumped text, so the parser is exercised as well as the member rules. The pointer is
// null when the document is rejected.
std::shared_ptr<ActionListEntity> decode(const nlohmann::json& document) {
    return veltro::BaseEntity::parse<ActionListEntity>(document.dump());
}

class ActionListEntityTest : public DomainTest {};

// A row with a blank link still carries what a screen picks it out for (its
// id, its title, the number in its extra), so decoding keeps it in its place.
TEST_F(ActionListEntityTest, RowsWithABlankLinkAreKeptInPlace) {
    // The id doubles as the title, so the list of ids gathered below identifies each row and its
    // place.
    auto row = [](const std::string& id, const std::string& kind, const std::string& uri) {
        return nlohmann::json{{"id", id}, {"title", id}, {"actionType", kind}, {"actionUri", uri}};
    };
    auto contact = row("contact", "call", "");
    contact["actionUriExtra"] = "5555550100";
    // Brace depth matters here: nlohmann makes an object of a list whose elements are all pairs
    // starting with a text, and an array of any other list. Dropping one pair of braces can turn
    // an array of one section into a bare object.
    const nlohmann::json document = {
        {"tabs",
         {{{"id", "support"},
           {"title", "Support"},
           {"sections",
            {{{"items", {row("blank-web", "webview", "  "), row("kept", "internal", "/pay"),
                         row("empty-nav", "internal", ""), row("blank-call", "call", " \n")}}}}},
           {"contents", {{{"items", {contact, row("link", "app", "https://example.com")}}}}}}}}};
    auto list = decode(document);
    ASSERT_TRUE(list);
    // The reference points into the decoded list, so the list must outlive it. Reading with at()
    // turns a missing tab into a failed test instead of an invalid access.
    const auto& tab = list->tabs.at(0);
    std::vector<std::string> ids;
    for (const auto& item : tab.sections.at(0).items) ids.push_back(item->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"blank-web", "kept", "empty-nav", "blank-call"}));
    // The size has to be asserted first, because operator[] on the vector does not check its
    // index.
    ASSERT_EQ(tab.contents->at(0).items.size(), 2u);
    EXPECT_EQ(tab.contents->at(0).items[0]->id, "contact");
    EXPECT_EQ(tab.contents->at(0).items[0]->itemActionUriExtra, "5555550100");
}

TEST_F(ActionListEntityTest, TabsSectionsAndContentsKeepTheirOrderAndDefaults) {
    // Two tabs share the id "billing" and both must survive, so tabs are not merged or looked up
    // by id while decoding.
    const nlohmann::json document = {
        {"extra", true},
        {"tabs",
         {{{"id", "billing"},
           {"title", "Billing"},
           {"sections", {{{"title", "Pay"}, {"items", {item("a"), item("b")}}}, {{"items", nlohmann::json::array()}}}},
           {"unknown", 1}},
          {{"id", "billing"}, {"title", "Second"}, {"sections", nlohmann::json::array()}, {"contents", nullptr}},
          {{"id", "usage"},
           {"title", "Usage"},
           {"sections", nlohmann::json::array()},
           {"contents", nlohmann::json::array()}},
          {{"id", "Other"},
           {"title", "Other"},
           {"sections", {{{"title", nullptr}, {"items", {item("c")}}}}},
           {"contents", {{{"items", {item("d")}}}}}}}}};
    auto list = decode(document);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->tabs.size(), 4u);
    const auto& billing = list->tabs[0];
    EXPECT_EQ(billing.id, "billing");
    ASSERT_EQ(billing.sections.size(), 2u);
    EXPECT_EQ(billing.sections[0].title, "Pay");
    ASSERT_EQ(billing.sections[0].items.size(), 2u);
    EXPECT_EQ(billing.sections[0].items[1]->itemTitle, "b");
    // A section title that is missing, as here, or null, as in the fourth tab, becomes empty text.
    EXPECT_EQ(billing.sections[1].title, "");
    EXPECT_TRUE(billing.sections[1].items.empty());
    // Contents that are missing or null stay unset, while an empty array gives a list that is
    // present but empty. Code that reads contents has to test for presence before it looks inside.
    EXPECT_FALSE(billing.contents);
    EXPECT_EQ(list->tabs[1].title, "Second");
    EXPECT_FALSE(list->tabs[1].contents);
    ASSERT_TRUE(list->tabs[2].contents);
    EXPECT_TRUE(list->tabs[2].contents->empty());
    EXPECT_EQ(list->tabs[3].sections[0].title, "");
    ASSERT_TRUE(list->tabs[3].contents);
    EXPECT_EQ(list->tabs[3].contents->at(0).items.at(0)->itemTitle, "d");

    auto empty = decode({{"tabs", nlohmann::json::array()}});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->tabs.empty());
}

TEST_F(ActionListEntityTest, OneBadMemberAnywhereFailsTheWholeDocument) {
    const nlohmann::json good = {
        {"tabs",
         {{{"id", "account"}, {"title", "Account"}, {"sections", {{{"title", "S"}, {"items", {item("a")}}}}}},
          {{"id", "usage"}, {"title", "Usage"}, {"sections", nlohmann::json::array()}}}}};
    // The unbroken document must decode first; otherwise the rejections below would prove nothing
    // about the member that was changed.
    ASSERT_TRUE(decode(good));
    // Required and optional members differ in what they accept: a null title fails a tab but not a
    // section, whose title fails only for a wrong type such as 5.
    const std::vector<std::pair<std::string, nlohmann::json>> breaks = {
        {"/tabs/1/title", nullptr},
        {"/tabs/0/id", 3},
        {"/tabs/0/sections", nullptr},
        {"/tabs/0/contents", nlohmann::json::object()},
        {"/tabs/0/sections/0/title", 5},
        {"/tabs/0/sections/0/items", nullptr},
        {"/tabs/0/sections/0/items/0/actionType", nullptr},
        {"/tabs", nullptr},
    };
    for (const auto& [pointer, value] : breaks) {
        SCOPED_TRACE(pointer);
        auto broken = good;
        // Indexing with a pointer replaces an existing value and creates a missing one, which is
        // how "/tabs/0/contents" gets its object although the good document has no contents there.
        broken[nlohmann::json::json_pointer(pointer)] = value;
        EXPECT_FALSE(decode(broken));
    }
    // Assigning null does not cover absence, so the key is erased for a separate check.
    auto withoutTitle = good;
    withoutTitle["tabs"][1].erase("title");
    EXPECT_FALSE(decode(withoutTitle));
    EXPECT_FALSE(decode(nlohmann::json::array()));
}

TEST_F(ActionListEntityTest, TabKindsAreMatchedExactly) {
    // The lookup is case-sensitive: "billing" finds a kind and "Billing" finds none.
    EXPECT_EQ(veltro::fromRawValue<Tabs>(std::string_view("billing")), Tabs::Billing);
    EXPECT_FALSE(veltro::fromRawValue<Tabs>(std::string_view("Billing")));
    EXPECT_EQ(veltro::rawValue(Tabs::Support), "support");
}

} // namespace action_list_entity_tests
} // namespace rizirara::testing
