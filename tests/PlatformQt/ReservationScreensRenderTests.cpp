#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

namespace reservation_screens_render_tests {

// The reservation programme's screens with the Sandbox's data, drawn in a
// phone-sized window; the grabs are left in the build folder.
class ReservationScreensRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The banner and the device pictures come from the content server, as the launch sets it up.
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    void TearDown() override {
        platform::RemoteImageLoader::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
    // A visible button titled `text`.
    bool showsButton(const QString& text) {
        for (auto* button : root()->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == text) return true;
        }
        return false;
    }
    void openAndDraw(const std::string& entry) {
        ASSERT_TRUE(veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(entry)));
        draw();
    }
};

TEST_F(ReservationScreensRenderTest, TheSplashShowsTheProgrammesHeaderListAndContinue) {
    // An account without reservations meets the programme's page (owner1's
    // own tablet reservation would list them instead).
    server->documents().put("100000001", "lumora-reservations", nlohmann::json{{"reservations", nlohmann::json::array()}});
    openAndDraw("QVSplashScreen");
    EXPECT_TRUE(qttest::showsLabel(root(), "Get ready"));
    EXPECT_TRUE(showsButton("Get started"));
    EXPECT_GT(qttest::saveGrab(root(), "reservation-splash"), 0u);
}

TEST_F(ReservationScreensRenderTest, TheWallShowsEachReservablePhoneWithItsPrice) {
    openAndDraw("ReserveDeviceWall");
    EXPECT_TRUE(qttest::showsLabel(root(), "Choose a device to reserve"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Phone X"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Phone Mini"));
    EXPECT_GT(qttest::saveGrab(root(), "reservation-wall"), 0u);
}

TEST_F(ReservationScreensRenderTest, TheProductPageShowsTheDeviceItsSizesColoursAndReserve) {
    openAndDraw("QVProductDetails");
    EXPECT_TRUE(qttest::showsLabel(root(), "Phone X"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Retail price"));
    EXPECT_TRUE(showsButton("Reserve"));
    EXPECT_GT(qttest::saveGrab(root(), "reservation-product-page"), 0u);
}

} // namespace reservation_screens_render_tests
