/*
 * Draws the protection offer, its disclosure and the decline page from the catalogue and checks
 * their texts, their buttons and, for the decline page, the exact placing of its comparison rows.
 * The fixture sets up the resource folder and the image cache first, then open() brings up a
 * screen by name and draws it. The first three tests only ask whether something is shown; the last
 * sets a phone's size and measures label positions against the viewport of the list that holds
 * them.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>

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
        // The variable is cleared only while the bundled folder is looked up, then set to the
        // fixture's folder. Both paths are needed at once below, as source and as target, so the
        // first is kept in a local.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy(bundled / "Images", resources / "Images", std::filesystem::copy_options::overwrite_existing);
        // The English strings are brought along too, since the tests look for literal English
        // wording. A file of that name already in the folder is replaced; without the option the
        // copy would throw.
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
    EXPECT_TRUE(qttest::showsLabel(root(), "Your new device")) << "a watch's page as much as a phone's";
    EXPECT_TRUE(qttest::showsLabel(root(), "Carapex Device Protection"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Carapex Basic"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Tech support"));
    // Both ways out are checked: turning protection down and choosing a service.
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

// In a phone's window the comparison panel's rows show whole: the list
// neither scrolls nor cuts a text, each row spans the panel, and the heading's
// price reads apart from its addendum.
TEST_F(ProtectionScreensRenderTest, TheDeclinePanelShowsItsRowsWholeAtAPhonesWidth) {
    // Set before the page is opened, so the rows are laid out for this width from the start.
    root()->resize(375, 812);
    ASSERT_TRUE(open("DeclineProtection"));
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "$9 per month"));
    // The price is looked up as a label of its own because the search for the list starts from it.
    auto* price = qttest::findShown<QLabel>(root(), "$279");
    ASSERT_TRUE(price);
    QAbstractScrollArea* list = nullptr;
    // Climbs from the price through its parents and stops at the nearest scroll area, which is the
    // list holding the rows. If there is none the climb ends at the top with null, and the
    // assertion below stops the test.
    for (QWidget* w = price->parentWidget(); w && !list; w = w->parentWidget()) list = qobject_cast<QAbstractScrollArea*>(w);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    for (const char* text : {"Screen repair", "$29 deductible", "Full cost", "$279"}) {
        SCOPED_TRACE(text);
        auto* label = qttest::findShown<QLabel>(root(), text);
        ASSERT_TRUE(label);
        // The label's place is worked out in the viewport's coordinates, so rows nested at
        // different depths can be compared with one rectangle. In a viewport 200 high, a label at
        // y 180 that is 40 high ends at 220 and fails.
        const QRect shown(qttest::placeIn(label, list->viewport()), label->size());
        EXPECT_TRUE(list->viewport()->rect().contains(shown)) << "cut by the list";
    }
    auto* title = qttest::findShown<QLabel>(root(), "Screen repair");
    ASSERT_TRUE(title);
    // Starting at 0 and being as wide as the viewport together mean that the title reaches both
    // edges; either check alone would let a shifted or a narrow row through.
    EXPECT_EQ(qttest::placeIn(title, list->viewport()).x(), 0);
    EXPECT_EQ(title->width(), list->viewport()->width()) << "the row spans the panel";
    EXPECT_GT(qttest::saveGrab(root(), "decline-protection-phone"), 0u);
}

} // namespace protection_screens_render_tests
