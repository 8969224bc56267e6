/*
 * Checks the sections that ChangeStoreViewBuilder makes from a chosen store and a store search.
 * The stores are written as JSON and decoded through FindStoreEntity, so the builder receives them
 * as the decoder yields them. The sections it builds are flattened into short strings and compared
 * with a table of cases. A second pass over the same sections checks the inventory title and flag,
 * which the flattened form leaves out.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewBuilder.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro::testing {
namespace change_store_view_builder_tests {

using Store = rizirara::FindStoreEntity::Store;
using nlohmann::json;

// A store of the answer, with the cart's device to hand over or without it.
json store(const std::string& id, const std::string& distance, bool stock = true) {
    json out = {{"storeId", id},
                {"name", "Veltro " + id},
                {"latitude", "41.9"},
                {"longitude", "-87.6"},
                {"distance", distance},
                {"timezone", "America/Chicago"},
                {"phone", "3125550101"},
                {"address", {{"address1", "1 Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60657"}}}};
    // Without stock the "inventory" key is absent altogether, which is not the same input as an
    // empty array or a quantity of zero.
    if (stock) {
        out["inventory"] = json::array({{{"deviceId", "ITEM-1"}, {"availableQuantity", 1}, {"isStoreEligibleForPIS", true}}});
    }
    return out;
}

// An empty optional leaves "storesInfo" out of the document, so the cases can tell an answer
// without a list from one whose list has no usable store.
std::shared_ptr<rizirara::FindStoreEntity> answer(const std::optional<json>& stores) {
    json document = json::object();
    if (stores) document["storesInfo"] = *stores;
    return std::make_shared<rizirara::FindStoreEntity>(veltro::Decoder(document));
}

// Takes the same decoding path as a search answer, with a list of one. The store is returned by
// value because the entity is a temporary that ends with this expression. The parameter does not
// hide the type in `json::array`, since variables are ignored in the lookup before `::`.
Store storeOf(const json& json) { return answer(json::array({json}))->stores->front(); }

// What a section shows: its title, then per row the store's id and distance,
// "divider", "spacer" or the message row's template.
std::vector<std::string> shown(const veltroui::ListRowSection& section) {
    std::vector<std::string> out{section.sectionName};
    for (const auto& item : section.listRowItems) {
        if (auto row = std::dynamic_pointer_cast<ListRowFourTextItem>(item)) {
            out.push_back(row->id + "@" + row->distance);
        } else if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(item)) {
            out.push_back("divider");
        } else if (std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(item)) {
            out.push_back("spacer");
        } else {
            // Any row that is not one of the three kinds above lands here, so an unexpected row
            // type shows up in the comparison by its template.
            out.push_back(item->template_);
        }
    }
    return out;
}

// The list of the pickup-store choice by the chosen store and the search's
// answer: the chosen store on top (at the distance the search found it),
// then the stores with stock in the answer's order, the chosen one among
// them, or the no-results rows; nothing for an answer without a store list.
TEST(ChangeStoreViewBuilderTest, TheChosenStoreLeadsAndTheStoresWithStockFollow) {
    rizirara::UpgradeSummaryContent::Component::ComponentProperties content;
    content.bopuisFavoriteStoreHeader = "Your store";
    content.bopuisOtherStoresHeader = "Other stores";
    content.bopuisInstockLabel = "In stock";
    const std::string noResults = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier;
    using Shown = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::optional<json> chosen;
        std::optional<json> stores;
        Shown expected;
    };
    const std::vector<Case> cases = {
        {"nothing chosen, no store list", std::nullopt, std::nullopt, {}},
        {"nothing chosen, no store with stock",
         std::nullopt,
         json::array({store("A", "1.0", false), store("B", "2.0", false)}),
         {{"Other stores", "spacer", noResults}}},
        {"a chosen store, no store list", store("C", "9.0"), std::nullopt, {{"Your store", "C@9.0", "divider"}}},
        {"the chosen store found again, nearer this place",
         store("C", "9.0"),
         json::array({store("A", "1.0"), store("C", "2.0"), store("B", "3.0", false)}),
         {{"Your store", "C@2.0", "divider"}, {"Other stores", "A@1.0", "divider", "C@2.0", "divider"}}},
        {"three stores with stock",
         std::nullopt,
         json::array({store("A", "1.0"), store("B", "2.0"), store("D", "4.0")}),
         {{"Other stores", "A@1.0", "divider", "B@2.0", "divider", "D@4.0", "divider"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = answer(c.stores);
        const std::optional<Store> chosen = c.chosen ? std::optional(storeOf(*c.chosen)) : std::nullopt;
        const auto sections = ChangeStoreViewBuilder(nullptr, chosen, content).buildSections(found->storesWithInventoryInPlace());
        Shown got;
        for (const auto& section : sections) got.push_back(shown(section));
        EXPECT_EQ(got, c.expected);
        // Covers the store rows of both sections, the chosen store's included; cases without store
        // rows expect nothing here.
        for (const auto& section : sections) {
            for (const auto& item : section.listRowItems) {
                if (auto row = std::dynamic_pointer_cast<ListRowFourTextItem>(item)) {
                    EXPECT_TRUE(row->showInventory);
                    EXPECT_EQ(row->inventoryTitle, std::optional<std::string>("In stock"));
                }
            }
        }
    }
}

} // namespace change_store_view_builder_tests
} // namespace veltro::testing
