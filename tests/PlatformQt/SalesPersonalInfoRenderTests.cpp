#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace sales_personal_info_render_tests {

// The checkout's personal information of a one-device cart as the catalogue
// opens it with the Sandbox's data, in a phone-sized window; the grab is left
// in the build folder for a person to look at.
using SalesPersonalInfoRenderTest = veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>;

TEST_F(SalesPersonalInfoRenderTest, TheFormShowsTheBuyerAndTheBillingAddressCard) {
    auto screen = std::dynamic_pointer_cast<veltro::SalesPersonalInfoViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesPersonalInfo")));
    ASSERT_TRUE(screen);
    draw();
    // The fresh cart still lists the billing address as incomplete.
    for (const char* text : {"Personal information", "Billing address", "Incomplete"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    EXPECT_GT(qttest::saveGrab(root(), "sales-personal-info"), 0u);
}

// Each field says what it is for: its title stands above it while it holds
// text (the placeholder says it while it is empty), and follows what a
// person types: gone once the field is emptied, back with the first letter.
TEST_F(SalesPersonalInfoRenderTest, EachFieldKeepsItsTitleAboveItWhileItHoldsText) {
    ASSERT_TRUE(veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesPersonalInfo")));
    draw();
    const std::pair<QString, QString> fields[] = {{"First name", "Alex"},
                                                  {"Last name", "Rivera"},
                                                  {"Phone number", "555-555-0100"},
                                                  {"Email", "owner1@example.com"}};
    for (const auto& [title, value] : fields) EXPECT_TRUE(qttest::showsTitledField(root(), title, value));

    auto* firstName = qttest::findShown<QLineEdit>(root(), "First name");
    ASSERT_TRUE(firstName);
    QTest::mouseClick(firstName, Qt::LeftButton);
    draw();
    firstName->selectAll();
    QTest::keyClick(firstName, Qt::Key_Backspace);
    draw();
    ASSERT_TRUE(firstName->text().isEmpty());
    EXPECT_FALSE(qttest::findShown<QLabel>(root(), "First name")) << "the empty field says it itself";
    QTest::keyClicks(firstName, "P");
    draw();
    EXPECT_TRUE(qttest::showsTitledField(root(), "First name", "P")) << "typed text has its title";
    EXPECT_GT(qttest::saveGrab(root(), "sales-personal-info-typed"), 0u);
}

} // namespace sales_personal_info_render_tests
