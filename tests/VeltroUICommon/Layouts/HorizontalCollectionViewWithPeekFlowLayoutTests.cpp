#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Layouts/HorizontalCollectionViewWithPeekFlowLayout.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace horizontal_collection_view_with_peek_flow_layout_tests {

using veltroui::HorizontalCollectionViewWithPeekFlowLayout;

// `count` plain cards, the drags handed to the layout as a carousel does.
class Carousel : public platform::CollectionViewDataSource, public platform::ScrollViewDelegate {
public:
    explicit Carousel(int count) : count_(count) {}
    int numberOfItemsInSection(platform::CollectionView&, int) override { return count_; }
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView&,
                                                                const platform::IndexPath&) override {
        return std::make_shared<platform::CollectionViewCell>();
    }
    void scrollViewWillBeginDragging(platform::ScrollView&) override {
        if (auto peek = layout.lock()) peek->willBeginDragging();
    }
    void scrollViewWillEndDragging(platform::ScrollView&, platform::Point velocity, platform::Point& target) override {
        if (auto peek = layout.lock()) peek->willEndDragging(velocity, target);
    }
    std::weak_ptr<HorizontalCollectionViewWithPeekFlowLayout> layout;

private:
    int count_;
};

class PeekLayoutTest : public ::testing::Test {
protected:
    // A 375 x 150 carousel of `count` cards, shown.
    void make(int count, bool centred) {
        carousel = std::make_shared<Carousel>(count);
        collection = std::make_shared<platform::CollectionView>(platform::Rect{0, 0, 375, 150});
        layout = std::make_shared<HorizontalCollectionViewWithPeekFlowLayout>(centred, 20, 10, 20);
        carousel->layout = layout;
        collection->setDataSource(carousel);
        collection->setScrollDelegate(carousel);
        collection->setCollectionViewLayout(layout);
        shown = std::make_unique<testsupport::ShownScreen>(collection);
        collection->setFrame({0, 0, 375, 150});
        collection->invalidateLayout();
    }
    std::vector<double> restingOffsets() const {
        std::vector<double> offsets;
        for (int i = 0; i < collection->numberOfItems(0); ++i) offsets.push_back(layout->restingOffset(*collection, i));
        return offsets;
    }

    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<Carousel> carousel;
    std::shared_ptr<platform::CollectionView> collection;
    std::shared_ptr<HorizontalCollectionViewWithPeekFlowLayout> layout;
    std::unique_ptr<testsupport::ShownScreen> shown;
};

// Cards as high as the carousel less two gaps (free below them), as wide as it less two peeks and two gaps,
// 10 apart and 20 from the ends; a centred card shows 20 points of each
// neighbour, the first and the last rest at the content's ends.
TEST_F(PeekLayoutTest, CardsLeaveRoomForTheNeighboursAndRestCentredOrAtTheEnds) {
    make(4, true);
    std::vector<double> lefts;
    for (const auto& item : collection->items()) {
        EXPECT_DOUBLE_EQ(item.frame.width, 315);
        EXPECT_DOUBLE_EQ(item.frame.height, 130);
        lefts.push_back(item.frame.x);
    }
    EXPECT_EQ(lefts, (std::vector<double>{20, 345, 670, 995}));
    EXPECT_DOUBLE_EQ(collection->contentSize().width, 1330);
    EXPECT_DOUBLE_EQ(collection->contentSize().height, 130);
    EXPECT_EQ(restingOffsets(), (std::vector<double>{0, 315, 640, 955}));
    // The second card centred: the first shows its last 20 points, the third its first 20.
    const double offset = layout->restingOffset(*collection, 1);
    EXPECT_DOUBLE_EQ(lefts[1] - offset, 30);
    EXPECT_DOUBLE_EQ((lefts[0] + 315) - offset, 20);
    EXPECT_DOUBLE_EQ(375 - (lefts[2] - offset), 20);

    make(4, false);
    EXPECT_EQ(restingOffsets(), (std::vector<double>{0, 325, 650, 955}));
}

// On a desktop's width the cards keep their most width and stand side by
// side, 10 apart: a card as wide as the window less the peeks left the next
// one stranded at the far edge.
TEST_F(PeekLayoutTest, ACardKeepsItsMostWidthOnAWideWindow) {
    make(3, true);
    layout->setMostItemWidth(325);
    collection->setFrame({0, 0, 640, 150});
    collection->invalidateLayout();
    std::vector<double> lefts;
    for (const auto& item : collection->items()) {
        EXPECT_DOUBLE_EQ(item.frame.width, 325);
        lefts.push_back(item.frame.x);
    }
    EXPECT_EQ(lefts, (std::vector<double>{20, 355, 690}));
    collection->setFrame({0, 0, 375, 150});
    collection->invalidateLayout();
    EXPECT_DOUBLE_EQ(collection->items().front().frame.width, 315) << "a phone's width keeps the peeks";
}

// A drag (the driver's, as the window's scrolling) comes to rest on a card:
// one on from where it began, the way it went, however short or long.
TEST_F(PeekLayoutTest, ADragRestsOnTheNextCardItsWay) {
    struct Case {
        const char* name;
        bool centred;
        double from;
        double to;
        double rest;
    };
    const std::vector<Case> cases{
        {"a short drag on", true, 0, 200, 315},
        {"a long drag on moves one card", true, 0, 900, 315},
        {"a one-point drag on", true, 315, 316, 640},
        {"a drag back", true, 640, 450, 315},
        {"a small drag back from the last card", true, 955, 950, 640},
        {"a long drag back moves one card", true, 955, 0, 640},
        {"left-aligned cards", false, 0, 10, 325},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(4, c.centred);
        collection->setContentOffset({c.from, 0});
        ASSERT_TRUE(platform::UIDriver::scroll(collection, {c.to, 0}).ok());
        EXPECT_DOUBLE_EQ(collection->contentOffset().x, c.rest);
    }
}

// Without a collection view laid out by it, the drag callbacks leave the target alone.
TEST_F(PeekLayoutTest, ALayoutWithoutItsCollectionViewLeavesTheDragAlone) {
    HorizontalCollectionViewWithPeekFlowLayout unused(true, 20, 10, 20);
    unused.willBeginDragging();
    platform::Point target{123, 4};
    unused.willEndDragging({50, 0}, target);
    EXPECT_DOUBLE_EQ(target.x, 123);
    EXPECT_DOUBLE_EQ(target.y, 4);
}

} // namespace horizontal_collection_view_with_peek_flow_layout_tests
