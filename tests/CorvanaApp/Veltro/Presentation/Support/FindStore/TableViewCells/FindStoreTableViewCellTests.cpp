/*
 * Checks how a store cell turns a row item into visible marks, a distance text and a stock line. A
 * helper builds the item from the few values that vary, and another reads the cell's marks back
 * into the same struct, so what went in can be compared with what shows. Both tests configure one
 * cell more than once, because the state left by an earlier call is what they examine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FindStoreTableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {
namespace find_store_table_view_cell_tests {

// The cases fill this by position, so reordering the fields would silently change what each row of
// braces means.
struct Marks {
    bool sales, repair, spanish, payment;
    bool operator==(const Marks&) const = default;
};

// Inverts each view's hidden flag, so true means the mark can be seen.
Marks shownMarks(const FindStoreTableViewCell& cell) {
    return {!cell.sales()->isHidden(), !cell.repair()->isHidden(), !cell.spanish()->isHidden(),
            !cell.payment()->isHidden()};
}

std::shared_ptr<ListRowFourTextItem> store(Marks marks, std::string distance, bool inventory) {
    return ListRowFourTextItem::make({.title = std::string("Veltro Lakeview"),
                                      .address = std::string("3100 N Clark St"),
                                      .cityStateZip = std::string("Chicago, IL 60657"),
                                      .phoneNumber = std::string("312-555-0101"),
                                      .salesFilter = marks.sales,
                                      .repairFilter = marks.repair,
                                      .spanishFilter = marks.spanish,
                                      .paymentFilter = marks.payment,
                                      .distance = std::move(distance),
                                      .showInventory = inventory,
                                      .inventoryTitle = std::string("In stock")});
}

// One cell shows store after store, as a list reuses it: each store's marks,
// distance and stock line are its own, nothing stays from the store before,
// and the cell lies on the list's ground whatever it showed.
TEST(FindStoreTableViewCell, AReusedCellShowsOnlyItsNewStore) {
    struct Case {
        const char* name;
        Marks marks;
        std::string distance;
        bool inventory;
        std::string distanceShown;
    };
    // The order matters: the full store comes first, so the bare one after it would expose any
    // leftover mark or distance. An empty distance is expected to read as a single space, without
    // the "mi." that turns "0.8" into "0.8 mi.".
    const std::vector<Case> cases{
        {"every service, near, in stock", {true, true, true, true}, "0.8", true, "0.8 mi."},
        {"no service, no distance, no stock", {false, false, false, false}, "", false, " "},
        {"repair and payment only", {false, true, false, true}, "12.4", false, "12.4 mi."},
    };
    FindStoreTableViewCell cell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Painted white on every pass; otherwise the clear colour left by the previous pass could
        // satisfy the check below.
        cell.setBackgroundColor(platform::Color::white());
        cell.configure(store(c.marks, c.distance, c.inventory));
        EXPECT_EQ(shownMarks(cell), c.marks);
        EXPECT_EQ(cell.distance()->text(), c.distanceShown);
        EXPECT_EQ(!cell.inventoryStack()->isHidden(), c.inventory);
        EXPECT_EQ(cell.storeName()->text(), "Veltro Lakeview");
        EXPECT_EQ(cell.backgroundColor(), std::optional<platform::Color>(platform::Color::clear()));
    }
}

// A row of another kind is not a store: the cell stays as it was.
TEST(FindStoreTableViewCell, ARowOfAnotherKindLeavesTheCellAsItWas) {
    FindStoreTableViewCell cell;
    // Gives the cell contents it could lose in the next call.
    cell.configure(store({true, false, false, false}, "0.8", true));
    cell.configure(veltroui::ListRowItem::make({.id = "other", .title = std::string("Not a store")}));
    EXPECT_EQ(cell.storeName()->text(), "Veltro Lakeview");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(shownMarks(cell), (Marks{true, false, false, false}));
    EXPECT_EQ(cell.distance()->text(), "0.8 mi.");
    EXPECT_FALSE(cell.inventoryStack()->isHidden());
}

} // namespace find_store_table_view_cell_tests
} // namespace veltro
