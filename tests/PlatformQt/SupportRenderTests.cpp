#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QLabel>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace support_render_tests {

// The Support tab and the call-back request in a phone-sized window, with
// the shipped texts and pictures; the grabs are left in the build folder for
// a person to look at.
class SupportRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        const auto resources = platform::AppContainer::resourcesDirectory();
        std::filesystem::copy(shipped / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        for (const char* table : {"Localizable_en.json", "LocalizableAccessibility_en.json"}) {
            std::filesystem::copy_file(shipped / table, resources / table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
};

// Whether every pixel of `w` lies inside each widget around it, up to `root`
// (nothing around it cuts it off).
bool wholeInside(QWidget* w, QWidget* root) {
    for (QWidget* around = w->parentWidget(); around && around != root->parentWidget(); around = around->parentWidget()) {
        const QRect shown(w->mapTo(around, QPoint(0, 0)), w->size());
        if (!around->rect().contains(shown)) return false;
    }
    return true;
}

TEST_F(SupportRenderTest, TheSupportTabAndTheCallBackRequest) {
    auto landing = std::dynamic_pointer_cast<veltro::SupportLandingViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SupportLanding")));
    ASSERT_TRUE(landing);
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Account & Billing"));
    EXPECT_GT(qttest::saveGrab(root(), "support-landing"), 0u);
    // The banner that offers the chat in the messages app: its icon, and both its lines whole.
    for (const char* line : {"Message us", "Chat with us in your messages app"}) {
        auto* label = qttest::findShown<QLabel>(root(), line);
        ASSERT_TRUE(label) << line;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << line;
        EXPECT_TRUE(wholeInside(label, root())) << line << " is cut off";
    }
    auto* banner = qttest::findShown<QLabel>(root(), "Message us")->parentWidget()->parentWidget();
    bool icon = false;
    for (auto* picture : banner->findChildren<QLabel*>()) icon = icon || (picture->isVisible() && !picture->pixmap().isNull());
    EXPECT_TRUE(icon) << "the banner shows its chat icon";

    ASSERT_TRUE(platform::UIDriver::tapText(window, "Request a call back").ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(platform::UIDriver::tapText(window, "Device support").ok());
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::ContactSupportViewController>(topScreen()));
    EXPECT_GT(qttest::saveGrab(root(), "contact-support"), 0u);
}

// The topic tiles lie two to a row across their card at the window's width,
// on a desktop's wide window as on a phone's, and follow it back: laid out
// once for the phone's width, a wide window kept a phone's grid at its left.
TEST_F(SupportRenderTest, TheTopicTilesSpanTheirCardAtEveryWidth) {
    auto landing = std::dynamic_pointer_cast<veltro::SupportLandingViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SupportLanding")));
    ASSERT_TRUE(landing);
    loop->runUntilIdle();
    auto tiles = landing->collectionViewManager()->localCollectionView();
    ASSERT_TRUE(tiles);
    // As in the program, a change of the views (here: as the room the window
    // gives the tiles changes) asks for the window to be drawn again.
    renderer->setAutoUpdate(true);
    for (const int width : {1280, 1024, 390}) {
        root()->resize(width, 760);
        draw();
        loop->runUntilIdle();  // the program's next turn: the redraw the change asked for
        qttest::settle();
        QWidget* card = renderer->widgetFor(*landing->collectionContentView());
        ASSERT_TRUE(card && card->isVisibleTo(root())) << width;
        std::vector<QRect> shown;
        for (const auto& item : tiles->items()) {
            QWidget* tile = renderer->widgetFor(*item.cell);
            ASSERT_TRUE(tile) << width;
            shown.emplace_back(tile->mapTo(card, QPoint(0, 0)), tile->size());
        }
        ASSERT_EQ(shown.size(), 4u);
        const int slack = card->width() / 10;
        int left = card->width(), right = 0;
        for (const QRect& tile : shown) {
            left = std::min(left, tile.left());
            right = std::max(right, tile.right());
            EXPECT_TRUE(card->rect().contains(tile)) << "a tile lies past its card at " << width;
        }
        EXPECT_LT(left, slack) << "at " << width << " the tiles start " << left << " px into a card of " << card->width();
        EXPECT_GT(right, card->width() - slack)
            << "at " << width << " the tiles end at " << right << " px in a card of " << card->width();
        EXPECT_EQ(shown[0].top(), shown[1].top()) << "two tiles to a row at " << width;
        EXPECT_LT(shown[1].top(), shown[2].top()) << "two tiles to a row at " << width;
    }
}

} // namespace support_render_tests
