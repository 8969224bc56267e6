#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManagerDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportCollectionViewCell.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro::testing {
namespace collection_view_manager_tests {

class TappedTiles : public CollectionViewManagerDelegate {
public:
    void selectedCollectionItem(const std::shared_ptr<veltroui::ListRowItem>& item) override { ids.push_back(item->id); }
    std::vector<std::string> ids;
};

std::shared_ptr<veltroui::ListRowItem> tile(const std::string& id, std::optional<std::string> title = std::nullopt,
                                            std::optional<std::string> image = std::nullopt) {
    return veltroui::ListRowItem::make({.id = id, .title = std::move(title), .imageName = std::move(image)});
}

// The tiles' collection shows the first section's tiles only, and a tap
// reports the very tile tapped, to a delegate when there is one.
TEST(CollectionViewManager, OnlyTheFirstSectionsTilesShowAndATapReportsThatTile) {
    auto view = std::make_shared<platform::CollectionView>(platform::Rect{0, 0, 375, 400});
    view->registerCell(CollectionViewManager::kReuseIdentifier, [] { return std::make_shared<SupportCollectionViewCell>(); });
    auto manager = std::make_shared<CollectionViewManager>();
    manager->setLocalCollectionView(view);
    EXPECT_EQ(view->numberOfItems(0), 0) << "no tiles before any are given";

    manager->displayCollectionItems({veltroui::ListRowSection("FIRST", {tile("a", "A"), tile("b", "B")}),
                                     veltroui::ListRowSection("SECOND", {tile("c", "C"), tile("d", "D"), tile("e", "E")})},
                                    nullptr);
    EXPECT_EQ(view->numberOfSections(), 1);
    ASSERT_EQ(view->numberOfItems(0), 2);
    auto second = std::dynamic_pointer_cast<SupportCollectionViewCell>(view->cellForItem({0, 1}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->supportLabel()->text(), "B");

    manager->didSelectItemAt(*view, {0, 1});  // no delegate: nothing to tell
    auto tapped = std::make_shared<TappedTiles>();
    manager->setDelegate(tapped);
    manager->didSelectItemAt(*view, {0, 1});
    EXPECT_EQ(tapped->ids, std::vector<std::string>{"b"});

    manager->displayCollectionItems({veltroui::ListRowSection("", {tile("z", "Z")})}, nullptr);
    ASSERT_EQ(view->numberOfItems(0), 1) << "a new set replaces every tile";
    manager->didSelectItemAt(*view, {0, 0});
    EXPECT_EQ(tapped->ids, (std::vector<std::string>{"b", "z"}));
}

// One cell shows tile after tile, as a reused cell does: each shows its own
// title in blue (read out as its name) and its own image, and keeps nothing
// of the tile before; a name the resources hold no image for shows none.
TEST(CollectionViewManager, ATileShowsOnlyWhatItsItemGives) {
    struct Case {
        const char* name;
        std::optional<std::string> title;
        std::optional<std::string> image;
        bool showsImage;
    };
    const Case cases[] = {
        {"title and image", "Device", "icon-support-device", true},
        {"no title", std::nullopt, "icon-support-account", true},
        {"an image the resources do not hold", "Roaming", "no-such-support-image", false},
        {"no image", "International", std::nullopt, false},
        {"image again", "Device", "icon-support-device", true},
    };
    SupportCollectionViewCell cell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell.configure(*tile("1", c.title, c.image));
        EXPECT_EQ(cell.supportLabel()->text(), c.title.value_or(""));
        EXPECT_EQ(cell.supportLabel()->textColor(), veltroui::Colors::appBlueColor());
        EXPECT_TRUE(cell.isAccessibilityElement());
        EXPECT_EQ(cell.accessibilityLabel(), c.title.value_or(""));
        EXPECT_EQ(cell.supportImage()->image().has_value(), c.showsImage);
        if (c.showsImage) {
            ASSERT_TRUE(cell.supportImage()->image());
            EXPECT_EQ(cell.supportImage()->image()->name, *c.image);
        }
    }
}

// A cell registered under "SupportCell" that is no tile, and a place the
// tiles do not reach, both give an empty plain cell instead of a tile; a tap
// on a place without a tile reports nothing.
TEST(CollectionViewManager, AForeignCellOrAMissingTileGivesAnEmptyPlainCell) {
    auto view = std::make_shared<platform::CollectionView>(platform::Rect{0, 0, 375, 400});
    view->registerCell(CollectionViewManager::kReuseIdentifier,
                       [] { return std::make_shared<platform::CollectionViewCell>(CollectionViewManager::kReuseIdentifier); });
    auto manager = std::make_shared<CollectionViewManager>();
    manager->setLocalCollectionView(view);
    auto tapped = std::make_shared<TappedTiles>();
    manager->setDelegate(tapped);
    manager->displayCollectionItems({veltroui::ListRowSection("", {tile("a", "A")})}, nullptr);

    for (const platform::IndexPath place : {platform::IndexPath{0, 0}, platform::IndexPath{0, 3}}) {
        SCOPED_TRACE(place.row);
        auto cell = manager->cellForItemAt(*view, place);
        ASSERT_TRUE(cell);
        EXPECT_FALSE(std::dynamic_pointer_cast<SupportCollectionViewCell>(cell));
        EXPECT_TRUE(cell->reuseIdentifier().empty()) << "a new plain cell, not the one dequeued";
    }
    manager->didSelectItemAt(*view, {0, 3});
    EXPECT_TRUE(tapped->ids.empty());
}

} // namespace collection_view_manager_tests
} // namespace veltro::testing
