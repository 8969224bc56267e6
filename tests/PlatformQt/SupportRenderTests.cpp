#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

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
        fprintf(stderr, "DBG %s %s %d,%d %dx%d in %dx%d\n", around->metaObject()->className(), qPrintable(around->objectName()), shown.x(), shown.y(), shown.width(), shown.height(), around->width(), around->height());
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

} // namespace support_render_tests
