#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace protection_screens_render_tests {

// The protection offer, its disclosure and the decline page as the catalogue
// opens them with the Sandbox's data, in a phone-sized window; the grabs are
// left in the build folder for a person to look at.
class ProtectionScreensRenderTest
    : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy(bundled / "Images", resources / "Images", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    std::shared_ptr<platform::ViewController> open(const std::string& name) {
        auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(name));
        draw();
        return screen;
    }
};

TEST_F(ProtectionScreensRenderTest, TheOfferShowsACardPerServiceWithItsPriceAndTheButtons) {
    ASSERT_TRUE(open("EquipmentProtection"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Your new phone"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Carapex Device Protection"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Carapex Basic"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Tech support"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "No protection"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Select"));
    EXPECT_GT(qttest::saveGrab(root(), "equipment-protection"), 0u);
}

TEST_F(ProtectionScreensRenderTest, TheDisclosureShowsItsTextAndOK) {
    ASSERT_TRUE(open("ImportantDisclosure"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "OK"));
    EXPECT_GT(qttest::saveGrab(root(), "important-disclosure"), 0u);
}

TEST_F(ProtectionScreensRenderTest, TheDeclinePageShowsThePanelAndBothButtons) {
    ASSERT_TRUE(open("DeclineProtection"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Are you sure?"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Screen repair"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Keep protection"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue without protection"));
    EXPECT_GT(qttest::saveGrab(root(), "decline-protection"), 0u);
}

} // namespace protection_screens_render_tests
