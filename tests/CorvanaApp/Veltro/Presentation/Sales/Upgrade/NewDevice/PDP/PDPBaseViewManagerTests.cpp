/*
 * Checks how a list of storage sizes is split into chooser rows and how an index into the whole
 * list becomes a selection within one row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleSizeChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewManager.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {
namespace pdp_base_view_manager_tests {

// The using declaration gives addSizeChoosers public access here, so the test can call it directly
// without building a page.
struct SizeRows : PDPBaseViewManager {
    using PDPBaseViewManager::addSizeChoosers;
};

// Five storage sizes make a row of four and a row of one; only the row that
// holds the selected size shows a selection, at its place within that row.
TEST(PDPSizeRows, OnlyTheRowOfTheSelectedSizeShowsItsPlace) {
    struct Case {
        std::size_t selected;
        std::optional<std::size_t> firstRow;
        std::optional<std::size_t> secondRow;
    };
    std::vector<std::shared_ptr<const SizeChoice>> choices;
    for (int i = 0; i < 5; ++i) {
        // Shifting 64 left by i doubles it each time: 64, 128, 256, 512 and 1024 GB, with the ids
        // P0 to P4.
        choices.push_back(std::make_shared<SimpleSizeChoice>("P" + std::to_string(i), std::to_string(64 << i), "GB"));
    }
    // Index 4 lies past the first four sizes, so it becomes place 4 - 4 = 0 of the second row.
    // Index 3 is the last place of the first row and guards the boundary.
    for (const auto& c : {Case{4, std::nullopt, 0}, Case{1, 1, std::nullopt}, Case{3, 3, std::nullopt}}) {
        SCOPED_TRACE(c.selected);
        platform::StackView stack;
        SizeRows::addSizeChoosers(stack, nullptr, choices, c.selected);
        const auto& rows = stack.arrangedSubviews();
        ASSERT_EQ(rows.size(), 2u);
        auto first = std::dynamic_pointer_cast<SizeChooser>(rows[0]);
        auto second = std::dynamic_pointer_cast<SizeChooser>(rows[1]);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(first->choices().size(), 4u);
        ASSERT_EQ(second->choices().size(), 1u);
        EXPECT_EQ(first->choices().front()->id(), "P0");
        EXPECT_EQ(second->choices().front()->id(), "P4");
        EXPECT_EQ(first->selection(), c.firstRow);
        EXPECT_EQ(second->selection(), c.secondRow);
        EXPECT_EQ(stack.spacing(), 10);
    }
}

} // namespace pdp_base_view_manager_tests
} // namespace veltro
