/*
 * Runs the feature grid with its real nib and layout. One test dequeues cells by identifier and
 * checks that icon and title sit inside the content view; the other checks that height and item
 * positions follow the number of features. Both install a test run loop before building the grid
 * with makeGrid, and the second feeds it from a small data source whose count is set before it is
 * attached.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

#include <gtest/gtest.h>

using namespace veltro;

namespace feature_collection_cell_tests {

// Depth-first search by pointer identity. The root itself counts as a match, so a view passes at
// whatever depth it is nested.
bool contains(const std::shared_ptr<platform::View>& root, const std::shared_ptr<platform::View>& view) {
    if (root == view) return true;
    for (const auto& sub : root->subviews()) {
        if (contains(sub, view)) return true;
    }
    return false;
}

class Features : public platform::CollectionViewDataSource {
public:
    int numberOfItemsInSection(platform::CollectionView&, int) override { return count; }
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& view,
                                                                const platform::IndexPath& ip) override {
        auto cell = std::dynamic_pointer_cast<FeatureCollectionCell>(
            view.dequeueReusableCell(FeatureCollectionCell::kReuseIdentifier, ip));
        if (cell) cell->titleLabel()->setText("Feature " + std::to_string(ip.item()));
        return cell;
    }
    int count = 0;
};

TEST(FeatureCollectionCellTest, ACellTakenByItsIdentifierIsAFeatureCellWithItsIconAndTitleInPlace) {
    auto loop = platform::TestRunLoop::install();
    // With the registry emptied, the exists check below can only be met by what makeGrid
    // registers, not by a nib left over from an earlier test.
    platform::Nib::unregisterAll();
    auto grid = FeatureCollectionCell::makeGrid();
    ASSERT_TRUE(platform::Nib::exists(FeatureCollectionCell::kNibName)) << "the grid registers the nib it needs";
    for (int round = 0; round < 2; ++round) {  // a fresh cell, then a reused one
        auto cell = std::dynamic_pointer_cast<FeatureCollectionCell>(
            grid->dequeueReusableCell("featureCell", {0, 0}));
        ASSERT_TRUE(cell) << round;
        ASSERT_TRUE(cell->iconImage());
        ASSERT_TRUE(cell->titleLabel());
        EXPECT_TRUE(contains(cell->contentView(), cell->iconImage())) << round;
        EXPECT_TRUE(contains(cell->contentView(), cell->titleLabel())) << round;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<FeatureCollectionCell>(platform::Nib::firstView("FeatureCollectionCell")));
}

TEST(FeatureCollectionCellTest, TheGridDoesNotScrollAndGrowsARowForEveryThreeFeatures) {
    auto loop = platform::TestRunLoop::install();
    const double screenWidth = platform::Screen::main()->bounds().width;
    const auto item = FeatureCollectionCell::estimatedItemSize();
    // Three items take 3 * 0.33 = 0.99 of a grid that is 0.8 of the screen wide, so a fourth has
    // to wrap.
    EXPECT_DOUBLE_EQ(item.width, 0.33 * 0.8 * screenWidth);
    EXPECT_DOUBLE_EQ(item.height, 0.75 * item.width);

    struct Case {
        int features;
        int rows;
    };
    for (const auto& c : {Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{6, 2}, Case{7, 3}}) {
        auto grid = FeatureCollectionCell::makeGrid();
        // The width decides how many items fit in a row, so it is set before measuring; the height
        // can start at zero because the intrinsic size is what is tested.
        grid->setFrame({0, 0, 0.8 * screenWidth, 0});
        EXPECT_FALSE(grid->isScrollEnabled());
        auto features = std::make_shared<Features>();
        features->count = c.features;
        grid->setDataSource(features);
        const double spacing = grid->layout().minimumLineSpacing;
        // Gaps lie only between rows: 7 features make 3 rows, so 3 item heights plus 2 spacings.
        EXPECT_DOUBLE_EQ(grid->intrinsicContentSize().height, c.rows * item.height + (c.rows - 1) * spacing)
            << c.features << " features";
        ASSERT_EQ(grid->items().size(), static_cast<std::size_t>(c.features));
        EXPECT_DOUBLE_EQ(grid->items().back().frame.y, (c.rows - 1) * (item.height + spacing)) << c.features;
    }
}

} // namespace feature_collection_cell_tests
