/*
 * Drives the add-device sheet against a scripted content answer, then checks the arithmetic that
 * places its tiles. Each sheet test describes a shop with kind() and shop(), has open() script it
 * and present the sheet, and reads the result from the grid in the stack view or from what the
 * Opener recorded. Loading, closing and picking finish on the loop, so checks come after
 * runUntilIdle(). The two layout tests at the end need no shop content: one calls the static size
 * functions, the other fills a grid taken from its nib.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDevicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace add_new_device_tests {

using nlohmann::json;
using rizirara::testing::Answer;
using veltro::AddDeviceViewModel;
using veltro::AddNewDeviceCollectionView;
using veltro::AddNewDeviceViewController;
using Keys = AddDeviceViewModel::DeviceTypeFilterKeys;

// open() scripts its answer for this path, so it has to match the path the sheet requests.
constexpr const char* kShopPath = "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json";

// A kind of device of the shop content.
json kind(const std::string& key, const std::string& title, bool reservation) {
    // The blank in the icon path exercises URL escaping: the key PHONES gives "PHONES icon.png",
    // which the first test expects back as "PHONES%20icon.png". The two flags are the strings
    // "true" and "false", not JSON booleans.
    return {{"key", key},
            {"title", title},
            {"icon", "/content/dam/veltro/" + key + " icon.png"},
            {"filters", json::array()},
            {"allowUpgrade", "true"},
            {"isQuorvel", reservation ? "true" : "false"}};
}

// Keeps the kinds in the order given, which is the order the tiles are expected in.
json shop(const std::vector<json>& kinds) {
    return {{"shopBrwsDvcsLbl", "Browse devices"},
            {"sorting", json::array()},
            {"carousel", json::array()},
            {"items", kinds}};
}

// The opener of the sheet: it records each pick and whether the sheet was
// still up when the pick arrived.
class Opener : public veltro::testing::PlainScreen, public veltro::AddNewDeviceDelegate {
public:
    void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) override {
        picks.push_back(deviceModel);
        // Read inside the callback, so the entry records whether closing or notifying came first.
        // Entry i here belongs to entry i of picks.
        sheetUpAtPick.push_back(presentedViewController() != nullptr);
    }
    std::vector<std::shared_ptr<const AddDeviceViewModel>> picks;
    std::vector<bool> sheetUpAtPick;
};

// Each test gets a new Opener with no picks; a test that opens several sheets has to clear them
// itself between turns.
class AddNewDeviceTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        opener = push(std::make_shared<Opener>());
    }

    // Opens the sheet as the Dashboard does, with the shop content answering `body`.
    std::shared_ptr<AddNewDeviceViewController> open(const json& body, int status = 200) {
        // Scripted before the sheet is presented, so that the answer is ready when the content is
        // requested.
        fake->script(content(kShopPath), Answer::respond(status, body.dump()));
        auto sheet = std::dynamic_pointer_cast<AddNewDeviceViewController>(
            veltro::Utils::presentActionSheet("AddNewDevice", opener));
        EXPECT_TRUE(sheet);
        // The delegate must be set before the loop runs: with a single reservation kind the pick
        // happens during runUntilIdle(), with no tap, and would otherwise find no opener.
        if (sheet) sheet->setDelegate(opener);
        loop->runUntilIdle();
        return sheet;
    }

    // Gives null unless the stack holds exactly one view and that view is the grid. An empty stack
    // and a second grid left beside the first therefore both fail the caller's ASSERT_TRUE.
    static std::shared_ptr<AddNewDeviceCollectionView> grid(const AddNewDeviceViewController& sheet) {
        const auto& shown = sheet.stackView()->arrangedSubviews();
        return shown.size() == 1 ? std::dynamic_pointer_cast<AddNewDeviceCollectionView>(shown.front()) : nullptr;
    }

    static std::vector<std::string> tileTitles(const AddNewDeviceCollectionView& grid) {
        std::vector<std::string> titles;
        for (const auto& item : grid.collectionView()->items()) {
            auto tile = std::dynamic_pointer_cast<veltro::AddNewDeviceCollectionViewCell>(item.cell);
            // A cell of another type becomes "?" and keeps its place, so the comparison fails at
            // that position instead of dereferencing null.
            titles.push_back(tile ? tile->deviceImageTitle()->text() : "?");
        }
        return titles;
    }

    // Both presents the sheet and serves as its delegate, so its presentedViewController() tells
    // whether the sheet is still up.
    std::shared_ptr<Opener> opener;
};

TEST_F(AddNewDeviceTest, EveryKindShowsInContentOrderAndATapHandsThatKindToTheOpenerOnceTheSheetIsGone) {
    auto sheet = open(
        shop({kind("PHONES", "Phones", true), kind("TABLETS", "Tablets", false), kind("WEARABLES", "Watches", false),
              kind("HOTSPOTS", "Hotspots", true), kind("other", "Other", false)}));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->titleLabel()->text(), veltro::getLocalizedString("Dashboard.AddNewDevice.Title"));
    auto tiles = grid(*sheet);
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tileTitles(*tiles), (std::vector<std::string>{"Phones", "Tablets", "Watches", "Hotspots", "Other"}));
    auto first =
        std::dynamic_pointer_cast<veltro::AddNewDeviceCollectionViewCell>(tiles->collectionView()->items()[0].cell);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->deviceImageView()->remoteURL(), content("/content/dam/veltro/PHONES%20icon.png"));
    // The title is the only entry: the picture adds nothing of its own to what is read out.
    EXPECT_EQ(first->accessibilityTranscript(), (std::vector<std::string>{"Phones"}));

    // Taken before the tap and compared as a pointer, so the opener must receive the very object
    // the presenter holds, not an equal copy. Index 2 is the WEARABLES kind, whose key decodes to
    // Keys::watch.
    const auto third = sheet->presenter()->newDevicesArray().at(2);
    ASSERT_TRUE(platform::UIDriver::selectItem(tiles->collectionView(), {0, 2}));
    loop->runUntilIdle();
    // Has to stop the test on failure, since the next lines index both of the opener's lists at 0.
    ASSERT_EQ(opener->picks.size(), 1u);
    EXPECT_EQ(opener->picks[0], third);
    EXPECT_EQ(opener->picks[0]->key, Keys::watch);
    EXPECT_FALSE(opener->sheetUpAtPick[0]) << "the opener hears the pick after the sheet has closed";
    EXPECT_FALSE(opener->presentedViewController());
}

// A content server whose pictures come when the test says, or never.
class HeldPictures : public platform::RemoteImageLoader {
public:
    // Only stores the completion, so a picture stays in its loading state until the test calls
    // what is waiting.
    void load(const std::string&, Completion completion) override { waiting.push_back(std::move(completion)); }
    std::vector<Completion> waiting;
};

// A tile shows no picture while its picture loads (nothing of a tile used
// before), and the fan in place of one that does not come.
TEST_F(AddNewDeviceTest, ATileShowsNoPictureWhileItLoadsAndTheFanWhenItFails) {
    auto pictures = std::make_shared<HeldPictures>();
    // Installed before the sheet opens, so that the loads started by its tiles end up in
    // pictures->waiting.
    platform::RemoteImageLoader::setShared(pictures);
    // The loader is shared beyond this test. Resetting it in a destructor also covers the early
    // return of a failed ASSERT, which a plain call at the end would miss.
    struct Restore {
        ~Restore() { platform::RemoteImageLoader::setShared(nullptr); }
    } restore;
    auto sheet = open(shop({kind("PHONES", "Phones", true), kind("TABLETS", "Tablets", false)}));
    ASSERT_TRUE(sheet);
    auto tiles = grid(*sheet);
    ASSERT_TRUE(tiles);
    auto first =
        std::dynamic_pointer_cast<veltro::AddNewDeviceCollectionViewCell>(tiles->collectionView()->items()[0].cell);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->deviceImageView()->remoteState(), platform::ImageView::RemoteState::loading);
    EXPECT_FALSE(first->deviceImageView()->image());
    ASSERT_FALSE(pictures->waiting.empty());
    // An answer of nullopt means that no picture came. Every held load gets one, and the first
    // tile then moves from loading to failed and takes the fan image.
    for (auto& answer : pictures->waiting) answer(std::nullopt);
    loop->runUntilIdle();
    EXPECT_EQ(first->deviceImageView()->remoteState(), platform::ImageView::RemoteState::failed);
    EXPECT_EQ(first->deviceImageView()->image(), std::optional(platform::Image::named("veltro-fan-background")));
}

// Under the campaign only kinds whose isQuorvel is "true" are offered. Of Phones, Tablets and
// Watches, flagged true, false and true, two tiles remain; with Phones alone flagged, that kind is
// picked without a tap; with none flagged, the sheet stays up with an empty grid and no pick.
TEST_F(AddNewDeviceTest, TheReservationCampaignOffersOnlyItsKindsAndPicksASingleOneAtOnce) {
    struct Case {
        const char* what;
        std::vector<json> kinds;
        std::vector<std::string> tiles; // shown when the sheet stays
        std::string picked;             // picked at once, else ""
    };
    const std::vector<Case> cases = {
        {"one reservation kind", {kind("PHONES", "Phones", true), kind("TABLETS", "Tablets", false)}, {}, "Phones"},
        {"two reservation kinds",
         {kind("PHONES", "Phones", true), kind("TABLETS", "Tablets", false), kind("WEARABLES", "Watches", true)},
         {"Phones", "Watches"},
         ""},
        {"none", {kind("TABLETS", "Tablets", false)}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opener->picks.clear();
        // Every case scripts different content for the same path, so answers kept from the
        // previous turn must go first, or a case could be shown the wrong kinds.
        forgetCachedAnswers();
        // Set before open(), because the kinds are filtered, and a single one picked, while open()
        // runs the loop.
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        auto sheet = open(shop(c.kinds));
        ASSERT_TRUE(sheet);
        if (!c.picked.empty()) {
            ASSERT_EQ(opener->picks.size(), 1u);
            EXPECT_EQ(opener->picks[0]->imageTitle, c.picked);
            EXPECT_FALSE(opener->presentedViewController());
            // The sheet has already closed itself after the pick, so there is no grid to read and
            // nothing to pop.
            continue;
        }
        EXPECT_TRUE(opener->picks.empty());
        auto tiles = grid(*sheet);
        ASSERT_TRUE(tiles);
        EXPECT_EQ(tileTitles(*tiles), c.tiles);
        // Nothing was picked, so the sheet is still up. It is closed here so that the next case
        // can present its own from the same opener.
        sheet->actionController()->popActionController();
        loop->runUntilIdle();
    }
}

TEST_F(AddNewDeviceTest, AFailedContentLoadBuildsNoGridAndShowsTheError) {
    auto sheet = open(json{{"error", "down"}}, 503);
    ASSERT_TRUE(sheet);
    // The stack is checked directly because grid() would give null for an empty stack and for an
    // unexpected view alike.
    EXPECT_TRUE(sheet->stackView()->arrangedSubviews().empty());
    ASSERT_TRUE(sheet->presenter()->errorEntity());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::AlertController>(topMost())) << "the error shows in an alert";
    EXPECT_TRUE(opener->picks.empty());
}

// A pick passes two links: from the grid to its delegate, then from the sheet to the opener. Each
// is cut in turn, and with either one missing the sheet neither closes nor reports.
TEST_F(AddNewDeviceTest, APickWithoutAnOpenerOrWithoutTheGridsDelegateLeavesTheSheetUp) {
    auto sheet = open(shop({kind("PHONES", "Phones", false), kind("TABLETS", "Tablets", false)}));
    ASSERT_TRUE(sheet);
    auto tiles = grid(*sheet);
    ASSERT_TRUE(tiles);
    sheet->setDelegate(nullptr);
    ASSERT_TRUE(platform::UIDriver::selectItem(tiles->collectionView(), {0, 1}));
    loop->runUntilIdle();
    EXPECT_TRUE(opener->presentedViewController());

    // The opener is put back before the grid's delegate is removed, so the second tap tests that
    // one missing link alone.
    sheet->setDelegate(opener);
    tiles->setDelegate(nullptr);
    ASSERT_TRUE(platform::UIDriver::selectItem(tiles->collectionView(), {0, 0}));
    loop->runUntilIdle();
    EXPECT_TRUE(opener->presentedViewController());
    EXPECT_TRUE(opener->picks.empty());
}

TEST_F(AddNewDeviceTest, ASecondBuildReplacesTheGridsKindsAndAMissingSheetIsAnInternalError) {
    auto sheet = open(shop({kind("PHONES", "Phones", false)}));
    ASSERT_TRUE(sheet);
    auto presenter = sheet->presenter();
    // Calls the builder directly on a sheet that already shows Phones. As grid() accepts only a
    // single view in the stack, finding a grid afterwards shows that no second one was added
    // beside the first.
    presenter->viewBuilder()->build({std::make_shared<AddDeviceViewModel>("/a.png", "Tablets", Keys::tablets),
                                     std::make_shared<AddDeviceViewModel>("/b.png", "Hotspots", Keys::hotspots)});
    auto tiles = grid(*sheet);
    ASSERT_TRUE(tiles) << "the stack holds one grid";
    EXPECT_EQ(tileTitles(*tiles), (std::vector<std::string>{"Tablets", "Hotspots"}));

    // A presenter whose sheet is gone: the error, and nothing is built.
    struct Recording : veltro::AddNewDevicePresenter {
        // Records the error in place of the normal handling. The screen is expected to be null, as
        // this presenter has no sheet, and pop is expected to be true all the same.
        void handleError(const std::shared_ptr<veltro::ErrorEntity>& error,
                         const std::shared_ptr<veltro::AppBaseViewController>& screen, bool pop) override {
            errors.push_back(error);
            EXPECT_FALSE(screen);
            EXPECT_TRUE(pop);
        }
        std::vector<std::shared_ptr<veltro::ErrorEntity>> errors;
    };
    auto lone = std::make_shared<Recording>();
    lone->viewBuilder()->build({std::make_shared<AddDeviceViewModel>("/a.png", "Tablets", Keys::tablets)});
    ASSERT_EQ(lone->errors.size(), 1u);
    EXPECT_EQ(lone->errors[0]->errorConstant, veltro::ErrorConstants::error_INTERNAL);
    EXPECT_EQ(lone->errors[0]->statusCode, 999);
    // The builder has a collection view even without a sheet, but its kinds stay empty: the
    // missing sheet is noticed before the grid is filled.
    EXPECT_TRUE(lone->viewBuilder()->collectionView()->newDevicesArray().empty());
}

// Tiles are 0.22 of the grid wide and 1.3 times as tall. A full row (four or
// more) has no side inset; two or three tiles stand inside insets of the
// width less one tile more than there are, shared out among them, and spread
// across the room between; a lone tile is centred.
TEST(AddNewDeviceGrid, AShortRowStandsInsideItsInsetsAndAFullRowHasNone) {
    // 0.22 of 375 is 82.5, and 1.3 times 82.5 is 107.25.
    const auto tile = AddNewDeviceCollectionView::tileSize(375);
    EXPECT_DOUBLE_EQ(tile.width, 82.5);
    EXPECT_DOUBLE_EQ(tile.height, 107.25);
    struct Case {
        double width;
        std::size_t count;
        double inset;
        double spacing;
    };
    const double full = AddNewDeviceCollectionView::kTileSpacing;
    // For three tiles in 375 the inset is (375 - 4 * 82.5) / 3 = 15, and the gap is (375 - 2 * 15
    // - 3 * 82.5) / 2 = 48.75. For two, (375 - 3 * 82.5) / 2 = 63.75 leaves one gap of 82.5. A
    // lone tile gets (375 - 82.5) / 2 = 146.25. No tiles and no width both give an inset of 0, and
    // wherever there is no gap to stretch the spacing stays at kTileSpacing.
    for (const auto& c : std::vector<Case>{{375, 5, 0, full},
                                           {375, 4, 0, full},
                                           {375, 3, 15, 48.75},
                                           {375, 2, 63.75, 82.5},
                                           {375, 1, 146.25, full},
                                           {375, 0, 0, full},
                                           {100, 1, 39, full},
                                           {0, 1, 0, full}}) {
        SCOPED_TRACE(std::to_string(c.count) + " tiles in " + std::to_string(c.width));
        EXPECT_DOUBLE_EQ(AddNewDeviceCollectionView::sideInset(c.width, c.count), c.inset);
        EXPECT_DOUBLE_EQ(AddNewDeviceCollectionView::tileSpacing(c.width, c.count), c.spacing);
    }
}

TEST_F(AddNewDeviceTest, TheTilesOfAShortRowSitInsideItsInsetsOnOneRow) {
    // Registered first, because the grid is then looked up by its nib name.
    AddNewDeviceCollectionView::registerNibs();
    struct Case {
        std::size_t count;
        std::vector<double> lefts;
    };
    // Each left edge is the one before plus a tile and a gap: for two tiles 63.75 + 82.5 + 82.5 =
    // 228.75, for three 15 + 82.5 + 48.75 = 146.25 and then 277.5.
    for (const auto& c : std::vector<Case>{{1, {146.25}}, {2, {63.75, 228.75}}, {3, {15, 146.25, 277.5}}}) {
        SCOPED_TRACE(c.count);
        auto grid = std::dynamic_pointer_cast<AddNewDeviceCollectionView>(
            veltro::Utils::getViewFromNib("AddNewDeviceCollectionView"));
        ASSERT_TRUE(grid);
        // The width must be set before the grid is populated, since tile size, insets and gaps all
        // derive from it.
        grid->setFrame({0, 0, 375, 0});
        std::vector<std::shared_ptr<const AddDeviceViewModel>> options;
        for (std::size_t i = 0; i < c.count; ++i) {
            options.push_back(
                std::make_shared<AddDeviceViewModel>("/i.png", "Kind " + std::to_string(i), Keys::phones));
        }
        grid->populateCollectionView(options);
        const auto& items = grid->collectionView()->items();
        // Stops here on a wrong count, because the checks below index the items and call front()
        // and back().
        ASSERT_EQ(items.size(), c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_NEAR(items[i].frame.x, c.lefts[i], 1e-3);
            EXPECT_DOUBLE_EQ(items[i].frame.y, 0) << "one row";
        }
        // With three tiles the last one ends at 277.5 + 82.5 = 360, which leaves 15 on the right,
        // the same as the first tile's left edge.
        EXPECT_NEAR(375 - items.back().frame.maxX(), items.front().frame.x, 1e-3)
            << "as much room on the right as on the left";
    }
}

} // namespace add_new_device_tests
