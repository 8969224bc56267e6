/*
 * Checks the header height and the header view that a table manager gives for the same section,
 * which have to agree, going from no data through unnamed and named sections to an index past the
 * end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"

namespace veltro {
namespace custom_section_height_lrtvm_tests {

// Named sections get a 50-point header showing the name as a black heading;
// unnamed ones none, and before anything is shown no section has one.
TEST(CustomSectionHeightLRTVM, NamedSectionsGetAHeadingOfFiftyPoints) {
    // Declared first, so this reference to the loop is released after the table and the manager.
    auto loop = platform::TestRunLoop::install();
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 600});
    auto manager = std::make_shared<CustomSectionHeightLRTVM>();
    manager->setTableView(table);
    // With no sections yet, even index 0 is out of range and must give zero and no view.
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 0), 0.0);
    EXPECT_FALSE(manager->viewForHeaderInSection(*table, 0));

    auto row = veltroui::ListRowItem::make({.id = "r", .title = std::string("Row")});
    manager->displayActionListRow({veltroui::ListRowSection("", {row}), veltroui::ListRowSection("THIS CYCLE", {row})});
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 0), 0.0);
    // Once data is shown, an unnamed section gets a view of zero height, not null as before.
    auto unnamed = manager->viewForHeaderInSection(*table, 0);
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->frame().height, 0.0);

    EXPECT_EQ(manager->heightForHeaderInSection(*table, 1), 50.0);
    auto named = std::dynamic_pointer_cast<veltroui::SectionHeaderView>(manager->viewForHeaderInSection(*table, 1));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->frame().height, 50.0);
    // The width is the table's own, 375.
    EXPECT_EQ(named->frame().width, 375.0);
    EXPECT_EQ(named->titleLabel()->text(), "THIS CYCLE");
    EXPECT_EQ(named->titleLabel()->textColor(), platform::Color::black());
    EXPECT_TRUE(named->titleLabel()->accessibilityTraits() & platform::AccessibilityTraits::header);
    EXPECT_NE(manager->viewForHeaderInSection(*table, 1), named) << "a new header for every request";
    // Two sections are shown, so index 2 is one past the last.
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 2), 0.0) << "no such section";
}

} // namespace custom_section_height_lrtvm_tests
} // namespace veltro
