/*
 * Checks the rows and sections built from decoded stores. Each store starts as JSON that a test
 * may alter, is decoded through the entity, and goes either to the row functions or to a builder
 * that wraps the rows in sections. The row tests pass the same kept list from call to call, since
 * that list decides which row objects come back. Reuse is judged by comparing pointers, and
 * content by comparing the fields of a row as one tuple.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro::testing {
namespace find_store_view_builder_tests {

using Store = rizirara::FindStoreEntity::Store;

// Returned by value, so a test can change its copy and still get the unchanged store from the next
// call. The coordinates, the distance and the service flag are texts here, so decoding them is
// part of what the tests run through.
nlohmann::json loopStore() {
    return {{"storeId", "2102"},
            {"name", "Veltro Loop"},
            {"latitude", "41.8830"},
            {"longitude", "-87.6290"},
            {"distance", "1.2"},
            {"timezone", "America/Chicago"},
            {"phone", "3125550102"},
            {"salesServiceInd", "true"},
            {"salesHours", "Mon-Fri 10am-8pm"},
            {"address", {{"address1", "120 S State St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60603"}}}};
}

// Wraps the one store in the list the entity decodes. The JSON must decode to at least one store,
// because the optional is dereferenced and front() taken without a check.
Store storeOf(const nlohmann::json& json) {
    const nlohmann::json answer = {{"storesInfo", nlohmann::json::array({json})}};
    return rizirara::FindStoreEntity(veltro::Decoder(answer)).stores->front();
}

// Everything a store row holds.
auto fieldsOf(const ListRowFourTextItem& row) {
    // Lets two row objects be compared by content, where their pointers only tell whether they are
    // the same object. A row field left out of this tuple would not be compared by the kept-row
    // test.
    return std::tuple(row.id, row.title, row.address, row.cityStateZip, row.phoneNumber, row.action, row.template_,
                      row.salesFilter, row.repairFilter, row.spanishFilter, row.paymentFilter, row.distance,
                      row.latitude, row.longitude, row.showInventory, row.inventoryTitle);
}

// Gives null for an item of another type, which is how the tests tell a store row from a divider
// or the no-results message.
std::shared_ptr<ListRowFourTextItem> fourText(const std::shared_ptr<veltroui::ListRowItem>& item) {
    return std::dynamic_pointer_cast<ListRowFourTextItem>(item);
}

// A list shown again keeps a store's row while the row would come out the
// same (the cells then find the texts they show); any field the row shows
// that changed makes it anew.
TEST(FindStoreViewBuilderTest, AKeptRowIsShownAgainOnlyWhileItsStoreMakesTheSameRow) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        bool sameRow;
    };
    // Each change is applied to a fresh copy of the store. "312-555-0102" counts as the same row
    // because "3125550102" is shown with those dashes too, and the hours appear in no field of the
    // row. The phone one digit longer begins with the same ten digits, so matching only the start
    // of the number would wrongly keep the row.
    const std::vector<Case> cases = {
        {"nothing", [](nlohmann::json&) {}, true},
        {"the phone written with dashes", [](nlohmann::json& s) { s["phone"] = "312-555-0102"; }, true},
        {"hours the row does not show", [](nlohmann::json& s) { s["salesHours"] = "Mon-Sun 9am-9pm"; }, true},
        {"the id", [](nlohmann::json& s) { s["storeId"] = "2103"; }, false},
        {"the name", [](nlohmann::json& s) { s["name"] = "Veltro Loop East"; }, false},
        {"the street", [](nlohmann::json& s) { s["address"]["address1"] = "121 S State St"; }, false},
        {"the city", [](nlohmann::json& s) { s["address"]["city"] = "Evanston"; }, false},
        {"the state", [](nlohmann::json& s) { s["address"]["state"] = "IN"; }, false},
        {"the ZIP code", [](nlohmann::json& s) { s["address"]["zip"] = "60604"; }, false},
        {"the city taking the state in", [](nlohmann::json& s) {
             // Unchanged, the line reads "Chicago, IL 60603". Here the letters "Chicago, IL" all
             // come from the city and the state is empty, so a check that merely found the old
             // city and state text at the start of the line would take the row for unchanged.
             s["address"]["city"] = "Chicago, IL";
             s["address"]["state"] = "";
         }, false},
        {"the phone", [](nlohmann::json& s) { s["phone"] = "3125550103"; }, false},
        {"the phone one digit longer", [](nlohmann::json& s) { s["phone"] = "31255501021"; }, false},
        {"the distance", [](nlohmann::json& s) { s["distance"] = "1.3"; }, false},
        {"the latitude", [](nlohmann::json& s) { s["latitude"] = "41.8831"; }, false},
        {"the longitude", [](nlohmann::json& s) { s["longitude"] = "-87.6291"; }, false},
    };
    // Runs the whole table with and without the stock line, as a row must be kept or made anew by
    // the same rules in both; the title is given only when the line shows.
    for (const bool showInventory : {true, false}) {
        const std::optional<std::string> title = showInventory ? std::optional<std::string>("In stock") : std::nullopt;
        for (const auto& c : cases) {
            const Store before = storeOf(loopStore());
            auto json = loopStore();
            c.change(json);
            const Store after = storeOf(json);

            // Starts empty for every case, so the first call has to make the row and the second
            // can only find that one.
            FindStoreViewBuilder::KeptRows kept;
            const auto first = FindStoreViewBuilder::storeRows({&before}, showInventory, title, &kept);
            ASSERT_EQ(kept.size(), 1u);
            // The kept entry is the very object that was shown, not a copy; the pointer
            // comparisons below rest on this.
            ASSERT_EQ(fourText(first.front()), kept.front());
            const auto again = FindStoreViewBuilder::storeRows({&after}, showInventory, title, &kept);
            // Made without the kept list, this row is the reference for what the changed store
            // should look like.
            const auto made = fourText(FindStoreViewBuilder::storeRow(after, showInventory, title));
            ASSERT_TRUE(made);
            // First checks the table itself: the freshly made row must differ in content exactly
            // where the case says so. Then the pointers must agree with that, and whichever row
            // came back must hold the changed store's content, so a stale kept row fails even if
            // the pointers look right.
            EXPECT_EQ(fieldsOf(*made) == fieldsOf(*fourText(first.front())), c.sameRow) << c.what;
            EXPECT_EQ(fourText(again.front()) == fourText(first.front()), c.sameRow) << c.what;
            EXPECT_EQ(fieldsOf(*fourText(again.front())), fieldsOf(*made)) << c.what << ": the row shows the store";
            EXPECT_EQ(kept.front(), fourText(again.front())) << c.what;
            EXPECT_EQ(again.size(), 2u) << "a divider under the row";
        }
    }
    // The stock line's text is the row's too, and whether it shows.
    const Store store = storeOf(loopStore());
    FindStoreViewBuilder::KeptRows kept;
    const auto inStock = FindStoreViewBuilder::storeRows({&store}, true, "In stock", &kept);
    // The store is the same and only the stock text differs, yet a new row is expected. The
    // earlier result still holds the first row, so a new one cannot turn up at the same address
    // and pass for it.
    EXPECT_NE(FindStoreViewBuilder::storeRows({&store}, true, "Available", &kept).front(), inStock.front());
    const auto services = FindStoreViewBuilder::storeRows({&store}, false, std::nullopt, &kept);
    EXPECT_TRUE(fourText(services.front())->salesFilter) << "the services show without the stock line";
}

// Rows are kept by place: a longer list makes rows for the stores below, a
// shorter one lets the rest go, and no store at all shows the no-results rows.
TEST(FindStoreViewBuilderTest, KeptRowsFollowTheListsLength) {
    auto second = loopStore();
    second["storeId"] = "2101";
    second["name"] = "Veltro Lakeview";
    const Store loop = storeOf(loopStore());
    const Store lakeview = storeOf(second);
    FindStoreViewBuilder::KeptRows kept;
    const auto one = FindStoreViewBuilder::storeRows({&loop}, true, "In stock", &kept);
    const auto two = FindStoreViewBuilder::storeRows({&loop, &lakeview}, true, "In stock", &kept);
    // Every store gives its row and a divider, so the stores sit at indexes 0 and 2. The first row
    // is the object from the shorter list, as the same store is still in first place.
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(two[0], one[0]);
    EXPECT_EQ(fourText(two[2])->id, "2101");
    EXPECT_EQ(kept.size(), 2u);
    // Place 0 now holds a row for 2102 while the store there is 2101, so the place alone must not
    // be enough to reuse a row.
    const auto swapped = FindStoreViewBuilder::storeRows({&lakeview, &loop}, true, "In stock", &kept);
    EXPECT_EQ(fourText(swapped[0])->id, "2101");
    EXPECT_EQ(fourText(swapped[2])->id, "2102");
    // An empty list still gives two rows, but neither is a store row, so nothing may stay in the
    // kept list.
    const auto none = FindStoreViewBuilder::storeRows(std::vector<const Store*>{}, true, "In stock", &kept);
    EXPECT_EQ(none.size(), 2u) << "the spacer and the no-results message";
    EXPECT_FALSE(fourText(none.back()));
    EXPECT_TRUE(kept.empty());
}

// The favourite section only for a favourite store; the result section
// always, under its header, with the no-results rows when no store is left.
TEST(FindStoreViewBuilderTest, AFavouriteSectionOnlyForAFavouriteAndAlwaysOneResultSection) {
    auto json = loopStore();
    // Added only so that the check on the address below has a second line to find missing.
    json["address"]["address2"] = "Suite 200";
    const Store store = storeOf(json);
    const FindStoreViewBuilder builder(nullptr);

    // No list and an empty list are treated alike: no section at all, rather than a header with
    // nothing under it.
    EXPECT_TRUE(builder.buildUI(std::optional<std::vector<Store>>{}).empty()) << "no favourite";
    EXPECT_TRUE(builder.buildUI(std::optional<std::vector<Store>>(std::vector<Store>{})).empty()) << "none listed";
    const auto favourite = builder.buildUI(std::optional<std::vector<Store>>(std::vector<Store>{store}));
    ASSERT_EQ(favourite.size(), 1u);
    EXPECT_EQ(favourite[0].sectionName, getLocalizedString("FindStore.FavoriteStore.SectionHeader"));
    ASSERT_EQ(favourite[0].listRowItems.size(), 2u);
    auto row = fourText(favourite[0].listRowItems[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->address, "120 S State St") << "the second address line is not shown";
    EXPECT_EQ(row->cityStateZip, "Chicago, IL 60603");
    EXPECT_EQ(row->phoneNumber, "312-555-0102");
    EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(favourite[0].listRowItems[1]));

    // With a header text the call builds the result section, and here both a missing and an empty
    // list must still give one section, holding the spacer and the message.
    for (const auto& stores : {std::optional<std::vector<Store>>{}, std::optional<std::vector<Store>>(std::vector<Store>{})}) {
        const auto result = builder.buildUI(stores, "Near Chicago");
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].sectionName, "Near Chicago");
        ASSERT_EQ(result[0].listRowItems.size(), 2u);
        auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(result[0].listRowItems[0]);
        ASSERT_TRUE(spacer);
        EXPECT_EQ(spacer->height, 50.0);
        EXPECT_FALSE(spacer->showSeparator);
        const auto& message = result[0].listRowItems[1];
        EXPECT_EQ(message->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier);
        ASSERT_TRUE(message->attributedTitle);
        EXPECT_EQ(message->attributedTitle->string(), getLocalizedString("FindStore.Search.NoResults"));
    }
    // The same store listed twice is not merged: two stores with a divider each make four rows.
    const auto listed = builder.buildUI(std::optional<std::vector<Store>>(std::vector<Store>{store, store}), "Near");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].listRowItems.size(), 4u) << "each store row followed by a divider";
}

} // namespace find_store_view_builder_tests
} // namespace veltro::testing
