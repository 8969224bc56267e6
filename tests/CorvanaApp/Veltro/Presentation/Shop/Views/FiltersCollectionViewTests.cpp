#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionViewDelegate.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"

namespace filters_collection_view_tests {

using veltro::FiltersCollectionView;
using Filter = FiltersCollectionView::Filter;

// Joins key, image and title into one string per tap, so a single comparison covers the whole
// filter and the number of taps. The order differs from the test data, where the title stands
// before the image.
class Taps : public veltro::FiltersCollectionViewDelegate {
public:
    void filterClicked(const Filter& filter) override {
        taps.push_back(filter.key + "|" + filter.image + "|" + filter.title);
    }
    std::vector<std::string> taps;
};

class FiltersCollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        FiltersCollectionView::registerNib();
        grid = std::dynamic_pointer_cast<FiltersCollectionView>(platform::Nib::firstView(FiltersCollectionView::kNibName));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the grid
        // without checking it again.
        ASSERT_TRUE(grid);
        grid->setDelegate(taps);
        grid->setFrame({0, 0, 350, 0});
        shown = std::make_unique<testsupport::ShownScreen>(grid);
    }

    // Members are destroyed in reverse order: the screen goes first, then the grid and the
    // delegate, and the loop last.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<Taps> taps = std::make_shared<Taps>();
    std::shared_ptr<FiltersCollectionView> grid;
    std::unique_ptr<testsupport::ShownScreen> shown;
};

// Two cards a row, 150 x 97.5 on a 350-point grid, as high as its rows; a tap
// hands the delegate the filter at that place whole, each time; no filters,
// no cards and no height; a reused card keeps one picture, drawn whole.
TEST_F(FiltersCollectionViewTest, CardsTwoARowHandTheirFilterToTheDelegate) {
    const std::vector<Filter> filters{{"ALL", "All phones", "/content/dam/veltro/shop/all.png"},
                                      {"NEW", "New arrivals", "/content/dam/veltro/shop/new.png"},
                                      {"DEALS", "Deals", "/content/dam/veltro/shop/deals.png"}};
    grid->populateCollectionView(filters);
    const auto& items = grid->collectionView()->items();
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items) {
        EXPECT_DOUBLE_EQ(item.frame.width, 150);
        EXPECT_DOUBLE_EQ(item.frame.height, 97.5);
    }
    EXPECT_DOUBLE_EQ(items[1].frame.y, items[0].frame.y) << "two side by side";
    EXPECT_GT(items[2].frame.y, items[0].frame.maxY()) << "the third on the next row";
    // Three filters at two a row make two rows, so the height is two cards and three gaps of 10:
    // 225 points.
    EXPECT_DOUBLE_EQ(grid->fittingHeight(350), 10 + 97.5 + 10 + 97.5 + 10);

    // Section 0, item 1 is the "NEW" filter. It is tapped twice because a repeated tap on the same
    // card must be reported again.
    auto second = grid->collectionView()->cellForItem({0, 1});
    ASSERT_TRUE(platform::UIDriver::tap(second).ok());
    ASSERT_TRUE(platform::UIDriver::tap(second).ok());
    EXPECT_EQ(taps->taps, (std::vector<std::string>{"NEW|/content/dam/veltro/shop/new.png|New arrivals",
                                                    "NEW|/content/dam/veltro/shop/new.png|New arrivals"}));

    // The same filters again, so cards that already hold a picture are filled a second time; a
    // card that added a view instead of reusing its own would count two.
    grid->populateCollectionView(filters);
    for (const auto& item : grid->collectionView()->items()) {
        int pictures = 0;
        for (const auto& view : item.cell->contentView()->subviews()) {
            auto picture = std::dynamic_pointer_cast<platform::ImageView>(view);
            if (!picture) continue;
            ++pictures;
            EXPECT_EQ(picture->contentMode(), platform::ImageView::ContentMode::scaleAspectFit)
                << "the picture is fitted whole, never cut at its sides";
        }
        EXPECT_EQ(pictures, 1);
    }

    grid->populateCollectionView({});
    EXPECT_TRUE(grid->collectionView()->items().empty());
    // The gaps go too: an empty grid takes 0 points, not the 10 or 20 that the spacing alone would
    // leave.
    EXPECT_DOUBLE_EQ(grid->fittingHeight(350), 0);
}

// A content server that gives no picture.
class NoPictures : public platform::RemoteImageLoader {
public:
    void load(const std::string& url, Completion completion) override {
        asked.push_back(url);
        // Answers inside the call itself, after the address is noted, so the failure reaches the
        // card without a network.
        completion(std::nullopt);
    }
    std::vector<std::string> asked;
};

// A card asks for its picture at the content server's address, escaped, and
// shows the fan background when the picture does not come.
TEST_F(FiltersCollectionViewTest, APictureThatDoesNotLoadShowsTheFanBackground) {
    auto loader = std::make_shared<NoPictures>();
    platform::RemoteImageLoader::setShared(loader);
    grid->populateCollectionView({{"ALL", "All phones", "/content/dam/veltro/shop/all phones.png"}});
    loop->runUntilIdle();
    // The shared loader is put back before the first assertion that can end the test early, so a
    // failure below can't leave this one in place for later tests.
    platform::RemoteImageLoader::setShared(nullptr);
    const auto& items = grid->collectionView()->items();
    ASSERT_EQ(items.size(), 1u);
    std::shared_ptr<platform::ImageView> picture;
    for (const auto& view : items[0].cell->contentView()->subviews()) {
        if (auto image = std::dynamic_pointer_cast<platform::ImageView>(view)) picture = image;
    }
    ASSERT_TRUE(picture);
    ASSERT_FALSE(loader->asked.empty());
    // Only the path is looked for, as the full address begins with the server. The space in "all
    // phones.png" must arrive as %20.
    EXPECT_NE(loader->asked.back().find("/content/dam/veltro/shop/all%20phones.png"), std::string::npos)
        << loader->asked.back();
    EXPECT_EQ(picture->remoteState(), platform::ImageView::RemoteState::failed);
    ASSERT_TRUE(picture->image());
    EXPECT_EQ(picture->image()->name, FiltersCollectionView::kErrorImage);
}

} // namespace filters_collection_view_tests
