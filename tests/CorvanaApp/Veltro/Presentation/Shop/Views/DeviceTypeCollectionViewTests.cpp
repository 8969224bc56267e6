#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionViewDelegate.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/support/ShownScreen.hpp"

namespace device_type_collection_view_tests {

using veltro::DeviceTypeCollectionView;

class Taps : public veltro::DeviceTypeCollectionViewDelegate {
public:
    void itemClicked(const platform::IndexPath& indexPath) override { items.push_back(indexPath.item()); }
    std::vector<int> items;
};

// The strip as its nib gives it, shown, with a delegate that records taps.
class DeviceTypeCollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceTypeCollectionView::registerNib();
        strip = std::dynamic_pointer_cast<DeviceTypeCollectionView>(
            platform::Nib::firstView(DeviceTypeCollectionView::kNibName));
        ASSERT_TRUE(strip);
        strip->setDelegate(taps);
        shown = std::make_unique<testsupport::ShownScreen>(strip);
    }
    // Per item: whether it has the pill (selected look). An item is told
    // chosen to a screen reader exactly when it is drawn so.
    std::vector<bool> pills() const {
        std::vector<bool> looks;
        for (const auto& item : strip->collectionView()->items()) {
            const bool pill = item.cell->backgroundColor() == veltroui::Colors::shopDeviceTypeBackgroundColor() &&
                              item.cell->borderWidth() > 0;
            EXPECT_EQ(item.cell->isCellSelected(), pill) << "item " << item.indexPath.item() << " told otherwise than drawn";
            looks.push_back(pill);
        }
        return looks;
    }

    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<Taps> taps = std::make_shared<Taps>();
    std::shared_ptr<DeviceTypeCollectionView> strip;
    std::unique_ptr<testsupport::ShownScreen> shown;
};

// Up to four titles share the screen's width less the two 15-point insets,
// each 94 % of an equal share, 35 high; a fifth lies beyond the edge.
TEST_F(DeviceTypeCollectionViewTest, ItemsShareTheScreenWidthUpToFour) {
    const double screen = platform::Screen::main()->bounds().width;
    for (std::size_t count : {1u, 2u, 3u, 4u, 5u}) {
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < count; ++i) titles.push_back("Type " + std::to_string(i));
        strip->populateCollectionView(titles);
        const double share = (screen - 30) / static_cast<double>(std::min<std::size_t>(count, 4)) * 0.94;
        ASSERT_EQ(strip->collectionView()->items().size(), count);
        for (const auto& item : strip->collectionView()->items()) {
            EXPECT_DOUBLE_EQ(item.frame.width, share) << count;
            EXPECT_DOUBLE_EQ(item.frame.height, 35) << count;
        }
        const auto& last = strip->collectionView()->items().back().frame;
        EXPECT_EQ(last.maxX() > screen - 15 + 1e-6, count > 4) << count;
    }
}

// The pill starts on the first title; a tap moves it and tells the delegate
// only once the slide has ended, with the tapped position; tapping the
// selected title again tells it again. New titles keep the pill's position,
// and a list too short for it shows no pill. A reused cell keeps one label.
TEST_F(DeviceTypeCollectionViewTest, APillMovesOnATapAndTheDelegateHearsAfterTheSlide) {
    strip->populateCollectionView({"Phones", "Tablets", "Watches"});
    EXPECT_EQ(pills(), (std::vector<bool>{true, false, false}));

    ASSERT_TRUE(platform::UIDriver::tapText(shown->window, "Watches").ok());
    EXPECT_TRUE(taps->items.empty()) << "told before the slide ended";
    loop->runUntilIdle();
    EXPECT_EQ(taps->items, std::vector<int>{2});
    EXPECT_EQ(pills(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(strip->subviews().size(), 1u) << "the sliding overlay is gone";

    ASSERT_TRUE(platform::UIDriver::tapText(shown->window, "Watches").ok());
    loop->runUntilIdle();
    EXPECT_EQ(taps->items, (std::vector<int>{2, 2}));
    EXPECT_EQ(pills(), (std::vector<bool>{false, false, true}));

    strip->populateCollectionView({"Phones", "Tablets", "Hotspots"});
    EXPECT_EQ(pills(), (std::vector<bool>{false, false, true}));
    for (const auto& item : strip->collectionView()->items()) {
        int labels = 0;
        for (const auto& view : item.cell->contentView()->subviews()) labels += static_cast<bool>(std::dynamic_pointer_cast<platform::Label>(view));
        EXPECT_EQ(labels, 1);
    }
    strip->populateCollectionView({"Phones", "Tablets"});
    EXPECT_EQ(pills(), (std::vector<bool>{false, false}));
}

} // namespace device_type_collection_view_tests
