/*
 * Runs a carousel of promotion cards on a shown screen and checks where drags stop, that reused
 * cards hold one picture each, and what a card shows while its picture is missing. The fixture
 * fills the carousel with three promotions; the later tests fill it again, so they begin with
 * cards already in use. The last test replaces the shared image loader with one that holds its
 * answers, which lets it look at a card before and after the load fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Shop/Views/PromotionsCollectionView.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Layouts/HorizontalCollectionViewWithPeekFlowLayout.hpp"
#include "tests/support/ShownScreen.hpp"

namespace promotions_collection_view_tests {

using veltro::PromotionsCollectionView;
using Promotion = rizirara::ShopComponentsEntity::Promotion;

class PromotionsCollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        PromotionsCollectionView::registerNib();
        carousel = std::dynamic_pointer_cast<PromotionsCollectionView>(
            platform::Nib::firstView(PromotionsCollectionView::kNibName));
        ASSERT_TRUE(carousel);
        carousel->setFrame({0, 0, 375, PromotionsCollectionView::kHeight});
        // The carousel is on the screen before it has any promotions, so the cards are made for a
        // view that already has its size.
        shown = std::make_unique<testsupport::ShownScreen>(carousel);
        std::vector<Promotion> promotions;
        for (const char* key : {"a", "b", "c"}) {
            // The first part is made a std::string because two character pointers can't be joined
            // with +. For "a" the path becomes /content/dam/veltro/shop/a.png.
            promotions.emplace_back(key, std::string("/content/dam/veltro/shop/") + key + ".png", key, "NONE", std::nullopt);
        }
        carousel->populateCollectionView(promotions);
    }

    // Declared first, so it is there before the carousel and is destroyed after it.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<PromotionsCollectionView> carousel;
    std::unique_ptr<testsupport::ShownScreen> shown;
};

// The carousel's drags come to rest on a card through its peek layout; once
// the layout was replaced by fixed flow values, a drag rests where it ends.
// A tap on a card selects nothing.
TEST_F(PromotionsCollectionViewTest, DragsRestOnACardOnlyWhileThePeekLayoutIsInPlace) {
    auto collection = carousel->collectionView();
    auto peek = std::dynamic_pointer_cast<veltroui::HorizontalCollectionViewWithPeekFlowLayout>(
        collection->collectionViewLayout());
    ASSERT_TRUE(peek);
    ASSERT_TRUE(platform::UIDriver::scroll(collection, {200, 0}).ok());
    // The drag asks for 200, but the expected offset is the one that the layout itself gives for
    // index 1, so the test holds whatever the card width is.
    EXPECT_DOUBLE_EQ(collection->contentOffset().x, peek->restingOffset(*collection, 1));

    auto fixed = collection->layout();
    // Sets the values that were just read, so the measurements stay the same and only the layout
    // object goes. The next drag can then differ for no other reason.
    collection->setLayout(fixed);
    EXPECT_FALSE(collection->collectionViewLayout());
    ASSERT_TRUE(platform::UIDriver::scroll(collection, {100, 0}).ok());
    EXPECT_DOUBLE_EQ(collection->contentOffset().x, 100);

    // The driver's result is dropped on purpose: whether or not the card takes the tap, the
    // selection must stay empty.
    platform::UIDriver::tap(collection->cellForItem({0, 0}));
    EXPECT_TRUE(collection->indexPathsForSelectedItems().empty());
    for (const auto& item : collection->items()) {
        ASSERT_EQ(item.cell->contentView()->subviews().size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::ImageView>(item.cell->contentView()->subviews().front()));
    }
}

// New promotions reuse the cards: each still holds one picture, now of its
// new promotion; no promotions show no card.
TEST_F(PromotionsCollectionViewTest, NewPromotionsReuseTheCardsWithOnePictureEach) {
    // Two promotions follow the fixture's three, so existing cards are filled again and the number
    // of cards must shrink as well.
    carousel->populateCollectionView({Promotion("d", "/content/dam/veltro/shop/d.png", "d", "NONE", std::nullopt),
                                      Promotion("e", "/content/dam/veltro/shop/e.png", "e", "NONE", std::nullopt)});
    loop->runUntilIdle();
    auto collection = carousel->collectionView();
    ASSERT_EQ(collection->items().size(), 2u);
    for (const auto& item : collection->items()) {
        ASSERT_EQ(item.cell->contentView()->subviews().size(), 1u) << "a reused card stacks a second picture";
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::ImageView>(item.cell->contentView()->subviews().front()));
    }
    // The first card showed promotion "a" before; its label must follow the new content and not
    // just its picture.
    EXPECT_EQ(collection->cellForItem({0, 0})->accessibilityLabel(), "d");

    carousel->populateCollectionView({});
    loop->runUntilIdle();
    // Two things are checked: the number the collection reports for the section and the cards it
    // has laid out. Either could lag behind the other.
    EXPECT_EQ(collection->numberOfItems(0), 0);
    EXPECT_TRUE(collection->items().empty());
}

// A content server that answers only when told, and then with no picture.
class HeldPictures : public platform::RemoteImageLoader {
public:
    void load(const std::string& url, Completion completion) override {
        asked.push_back(url);
        held.push_back(std::move(completion));
    }
    void failAll() {
        // The list is moved out before any answer is given. A completion may start another load,
        // and load() appends to held, which would invalidate a loop over that same vector. Loads
        // started this way wait for the next failAll().
        auto answers = std::move(held);
        held.clear();
        for (auto& answer : answers) answer(std::nullopt);
    }
    std::vector<std::string> asked;
    std::vector<Completion> held;
};

// A card shows the fallback picture while its own is on its way, and keeps it
// when the picture does not come.
TEST_F(PromotionsCollectionViewTest, ACardShowsTheFallbackUntilAndUnlessItsPictureComes) {
    auto loader = std::make_shared<HeldPictures>();
    // Set after the fixture has filled the carousel, so the loader sees requests from the next
    // fill onwards and not those made in SetUp.
    platform::RemoteImageLoader::setShared(loader);
    carousel->populateCollectionView({Promotion("f", "/content/dam/veltro/shop/f.png", "f", "NONE", std::nullopt)});
    loop->runUntilIdle();
    // Finds the view anew at each call, so no check relies on a card that a later layout has
    // replaced. It gives null while there is no card or the card is empty.
    const auto picture = [this]() -> std::shared_ptr<platform::ImageView> {
        const auto& items = carousel->collectionView()->items();
        if (items.empty() || items[0].cell->contentView()->subviews().empty()) return nullptr;
        return std::dynamic_pointer_cast<platform::ImageView>(items[0].cell->contentView()->subviews().front());
    };
    ASSERT_TRUE(picture());
    ASSERT_FALSE(loader->asked.empty());
    EXPECT_NE(loader->asked.back().find("/content/dam/veltro/shop/f.png"), std::string::npos) << loader->asked.back();
    ASSERT_TRUE(picture()->image()) << "nothing shown while the picture loads";
    EXPECT_EQ(picture()->image()->name, PromotionsCollectionView::kPlaceholderImage);

    loader->failAll();
    loop->runUntilIdle();
    platform::RemoteImageLoader::setShared(nullptr);
    // The fallback's name is the same before and after the failure, so only this state shows that
    // the load has ended and is not still waiting.
    EXPECT_EQ(picture()->remoteState(), platform::ImageView::RemoteState::failed);
    ASSERT_TRUE(picture()->image()) << "a picture that did not come leaves the card blank";
    EXPECT_EQ(picture()->image()->name, PromotionsCollectionView::kPlaceholderImage);
}

} // namespace promotions_collection_view_tests
