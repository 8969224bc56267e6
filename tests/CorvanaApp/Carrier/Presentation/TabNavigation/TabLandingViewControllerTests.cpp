/*
 * Checks how a tab's landing screen looks after its bars and how it builds call-to-action views.
 * Two tests bring up the whole shell, because the tab bar and the moment before a screen shows
 * matter only for a screen inside a tab's stack. The other two call the builders on a landing
 * screen that stands alone. The helper ctaItem makes an item by parsing JSON, and brandImageOf
 * reads the navigation bar's image back as a name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CTACell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/TabNavigation/TabShellTest.hpp"

namespace veltro::testing {
namespace tab_landing_view_controller_tests {

using platform::UIDriver;

using TabLandingTest = TabShellTest;

// Without a colour the key is left out of the JSON altogether, so the item has no colour rather
// than an empty one. The icon is always sent, even as an empty text.
std::shared_ptr<rizirara::ActionListItem> ctaItem(const std::string& image, std::optional<std::string> color) {
    nlohmann::json item = {{"id", "CTA_1"},        {"title", "Pay your bill"}, {"subtitle", "Due on the 5th"},
                           {"actionType", "NAV"},  {"actionUri", "BILLING_TAB"}, {"icon", image}};
    if (color) item["color"] = *color;
    return veltro::BaseEntity::parse<rizirara::ActionListItem>(item.dump());
}

// Gives the empty text whenever the brand image is not the single left item: another number of
// items, a custom view that is no image view, or an image view with no image. The tests can then
// compare names without checking each step.
std::string brandImageOf(platform::ViewController& screen) {
    const auto& left = screen.navigationItem().leftBarButtonItems();
    if (left.size() != 1) return "";
    auto image = std::dynamic_pointer_cast<platform::ImageView>(left.front()->customView());
    return image && image->image() ? image->image()->name : "";
}

TEST_F(TabLandingTest, ALandingScreenKeepsTheTabBarShownWhateverTheCallerAsks) {
    showShell();
    auto landing = std::make_shared<TabLandingViewController>();
    // The request is made before the push, when a navigation stack would normally act on it, and
    // the screen must still report false.
    landing->setHidesBottomBarWhenPushed(true);
    selectedStack()->pushViewController(landing, false);
    loop->runUntilIdle();
    EXPECT_FALSE(landing->hidesBottomBarWhenPushed());
    EXPECT_FALSE(shell->isTabBarHidden());
    // Set again once it is on the stack: still no effect.
    landing->setHidesBottomBarWhenPushed(true);
    loop->runUntilIdle();
    EXPECT_FALSE(landing->hidesBottomBarWhenPushed());
    EXPECT_FALSE(shell->isTabBarHidden());
    // A working tap on another tab shows that the bar can really be used, beyond what the flag
    // says.
    EXPECT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));
}

TEST_F(TabLandingTest, TheBrandImageIsPutBackEachTimeTheScreenIsAboutToShow) {
    showShell();
    auto dashboard = rootOf<TabLandingViewController>(TabViewController::INDEX_ACCOUNT);
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(brandImageOf(*dashboard), "veltro-fan-navbar");
    // The replacement has a title and no image view, so brandImageOf would give an empty text if
    // the screen did not restore its own item.
    dashboard->navigationItem().setLeftBarButtonItem(
        std::make_shared<platform::BarButtonItem>("Other", platform::BarButtonItem::Style::plain));
    // Going to another tab and back makes the same dashboard object appear a second time; nothing
    // is built anew, so the image must come from the step before showing.
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_ACCOUNT));
    loop->runUntilIdle();
    EXPECT_EQ(brandImageOf(*dashboard), "veltro-fan-navbar");
}

TEST_F(TabLandingTest, ACallToActionShowsItsTextsAndThePictureOnlyWhenOneIsAsked) {
    auto landing = std::make_shared<TabLandingViewController>();
    auto item = ctaItem("/content/dam/cta-bill.png", std::nullopt);
    ASSERT_TRUE(item);

    // The second argument only decides whether a picture is shown. Its path differs from the
    // item's on purpose, and the address checked below must hold the item's path.
    auto withPicture = landing->populateCTAView(*item, std::string("/elsewhere/other.png"));
    ASSERT_TRUE(withPicture);
    EXPECT_EQ(withPicture->titleLabel()->text(), "Pay your bill");
    EXPECT_EQ(withPicture->textLabel()->text(), "Due on the 5th");
    EXPECT_EQ(withPicture->titleLabel()->textColor(), veltroui::Colors::appWhiteColor());
    EXPECT_FALSE(withPicture->imageHolder()->isHidden());
    const auto& loading = withPicture->imageView()->remoteURL();
    EXPECT_NE(loading.find("/content/dam/cta-bill.png"), std::string::npos) << "the item's own picture: " << loading;
    ASSERT_TRUE(withPicture->imageView()->image());
    // The loop has not run since the view was made, so the placeholder is still in place.
    EXPECT_EQ(withPicture->imageView()->image()->name, "ic_default") << "until it arrives";

    // No text and an empty text both mean that no picture is wanted, even though this item has one
    // of its own.
    for (const auto& image : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto plain = landing->populateCTAView(*item, image);
        ASSERT_TRUE(plain);
        EXPECT_TRUE(plain->imageHolder()->isHidden());
        EXPECT_EQ(plain->imageSpacing(), 15);
    }
}

TEST_F(TabLandingTest, ACallToActionCardTakesTheItemsColourOrBlackAndRunsItsTap) {
    auto landing = std::make_shared<TabLandingViewController>();
    // A card may be made with no tap handler.
    auto noColour = landing->createCTA(*ctaItem("", std::nullopt), nullptr);
    ASSERT_TRUE(noColour);
    EXPECT_EQ(noColour->backgroundView()->backgroundColor(), veltroui::Colors::appBlackColor());
    auto content = noColour->contentView();
    ASSERT_TRUE(content);
    auto cell = std::dynamic_pointer_cast<veltroui::CTACell>(content);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->imageHolder()->isHidden()) << "an item without a picture";
    // The cell must have no colour of its own, since one would cover the card's background.
    EXPECT_FALSE(cell->backgroundColor()) << "the card's colour shows behind the white texts";

    int taps = 0;
    auto coloured = landing->createCTA(*ctaItem("", std::string("#1A2B3C")), [&taps] { ++taps; });
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->backgroundView()->backgroundColor(), veltroui::Colors::hexString("#1A2B3C", 1.0));
    // The card was built outside the window, so it gets a size and a place there before it is
    // tapped.
    coloured->setFrame({0, 0, 320, 120});
    window->addSubview(coloured);
    EXPECT_TRUE(UIDriver::tap(coloured));
    EXPECT_EQ(taps, 1);
}

} // namespace tab_landing_view_controller_tests
} // namespace veltro::testing
