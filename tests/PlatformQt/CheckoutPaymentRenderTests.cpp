/*
 * Opens the checkout's two card forms in a rendered window, works their fields and checks what the
 * widgets then show and where they stand. SetUp fills the test's resource folder before any screen
 * is opened; open() brings up a catalogue screen and draws it, and each test casts it to its
 * controller and reaches the fields through the presenter. type() only runs the loop until idle,
 * so a test calls draw() before it looks at the window again. The expiry test sends mouse clicks
 * to the widgets with QTest instead of typing through the driver.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace checkout_payment_render_tests {

// The checkout's add-card and stored-card forms as the catalogue opens them
// with the Sandbox's data, in a phone-sized window, with the application's
// English texts; the grabs are left in the build folder for a person to look at.
class CheckoutPaymentRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The variable is off while the bundled folder is looked up and set again right after: the
        // lookup has to come first, since the copies below go from that folder into the test's
        // own.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        // Without overwrite_existing, a picture already in the folder would make the copy throw
        // and fail the test.
        std::filesystem::copy(bundled / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Comes last, once the pictures are in place and the variable points at their folder.
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    // Returns the base type: a test casts it to the controller it expects, and a different screen,
    // or none, gives null and stops the test at its ASSERT_TRUE.
    std::shared_ptr<platform::ViewController> open(const std::string& name) {
        auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(name));
        draw();
        return screen;
    }
    // A failed ASSERT_TRUE leaves only this helper, which has to return void for it: the failure
    // is recorded and the test goes on with its next line.
    void type(const std::shared_ptr<veltro::ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(platform::UIDriver::replaceText(field, text).ok()) << platform::UIDriver::lastResult().reason();
        platform::UIDriver::endEditing(field);
        loop->runUntilIdle();
    }
};

TEST_F(CheckoutPaymentRenderTest, TheAddCardForm) {
    auto screen = std::dynamic_pointer_cast<veltro::SalesAddCreditCardViewController>(open("SalesAddCreditCard"));
    ASSERT_TRUE(screen);
    auto owner = screen->presenter();
    // The expiry date and cvvField stay empty, as the test asks only that Continue is shown.
    type(owner->nameField, "Pat Quill");
    type(owner->cardNumberField, "4111111111111111");
    type(owner->zipCodeField, "60611");
    draw();
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    EXPECT_GT(qttest::saveGrab(root(), "checkout-add-card"), 0u);
}

// A field's caption comes with its first character in a line kept for it, and
// the number's row has no camera in the window: no field moves, so a click
// aimed at a field finds it.
TEST_F(CheckoutPaymentRenderTest, ACaptionAppearingMovesNoField) {
    auto screen = std::dynamic_pointer_cast<veltro::SalesAddCreditCardViewController>(open("SalesAddCreditCard"));
    ASSERT_TRUE(screen);
    auto owner = screen->presenter();
    ASSERT_TRUE(owner->expandableView);
    EXPECT_FALSE(owner->expandableView->isExpandable()) << "a camera that opens a blank panel";
    const std::vector<std::shared_ptr<veltro::ValidatingField>> fields = {owner->nameField, owner->cardNumberField,
                                                                         owner->zipCodeField, owner->cvvField};
    // The top edge of the field's widget in the window's coordinates, or -1 when the field has no
    // widget.
    auto top = [&](const veltro::ValidatingField& field) {
        QWidget* widget = renderer->widgetFor(field);
        return widget ? qttest::placeIn(widget, root()).y() : -1;
    };
    std::vector<int> tops;
    // Measured on the form as open() drew it, before the test types anything.
    for (const auto& field : fields) tops.push_back(top(*field));
    type(owner->nameField, "Pat Quill");
    type(owner->cardNumberField, "4111111111111111");
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(owner->nameField->placeholder()))) << "the name's caption";
    // All four fields are compared though only two were typed in, because a caption that took
    // extra room would also push down whatever stands below it.
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(top(*fields[i]), tops[i]) << fields[i]->placeholder();
}

TEST_F(CheckoutPaymentRenderTest, TheStoredCardForm) {
    auto screen = std::dynamic_pointer_cast<veltro::UpdateCartPaymentViewController>(open("UpdateCartPayment"));
    ASSERT_TRUE(screen);
    type(screen->presenter()->cvvField, "737");
    draw();
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Save"));
    EXPECT_GT(qttest::saveGrab(root(), "checkout-stored-card"), 0u);
}

// In the window a click on a month that has passed this year takes that
// month of next year: a click on the expiry wheels is never lost.
TEST_F(CheckoutPaymentRenderTest, AClickOnAPastMonthOfTheExpiryTakesItForNextYear) {
    const auto today = platform::Calendar::current().components(platform::Clock::current()->now());
    // January is the month clicked below, so the clock has to stand at February or later for it to
    // have passed.
    ASSERT_TRUE(today && today->month > 1) << "no month of this year has passed";
    auto screen = std::dynamic_pointer_cast<veltro::SalesAddCreditCardViewController>(open("SalesAddCreditCard"));
    ASSERT_TRUE(screen);
    auto field = screen->presenter()->expirationDateField;
    auto* edit = qobject_cast<QLineEdit*>(renderer->widgetFor(*field));
    ASSERT_TRUE(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    loop->advance(1);
    draw();
    std::vector<QListWidget*> wheels;
    // findChildren() also returns hidden lists, so only the visible ones count; the first is taken
    // as the months, the second as the years.
    for (auto* list : root()->findChildren<QListWidget*>()) {
        if (list->isVisibleTo(root())) wheels.push_back(list);
    }
    ASSERT_EQ(wheels.size(), 2u);
    QListWidget* months = wheels[0];
    // visualItemRect() follows the scrolling, so January is brought into sight and the window
    // settled before its centre is taken; otherwise the click could land outside the visible part
    // of the list.
    months->scrollToItem(months->item(0));
    qttest::settle();
    // An item view receives its mouse events on its viewport, and the rectangle is in the
    // viewport's coordinates too.
    QTest::mouseClick(months->viewport(), Qt::LeftButton, {}, months->visualItemRect(months->item(0)).center());
    loop->runUntilIdle();
    draw();
    EXPECT_EQ(months->currentRow(), 0) << "the click on January was lost";
    ASSERT_TRUE(wheels[1]->currentItem());
    // With today in May 2025, January 2025 has passed, so the year wheel has to stand at 2026.
    EXPECT_EQ(wheels[1]->currentItem()->text(), QString::number(today->year + 1));
    auto* done = qttest::findShown<QAbstractButton>(root(), "Done");
    ASSERT_TRUE(done);
    QTest::mouseClick(done, Qt::LeftButton);
    loop->advance(1);
    draw();
    // The field holds a two-digit year: in 2025 the sum is 2026, 2026 % 100 is 26, and the text is
    // "01/26".
    EXPECT_EQ(field->text(), "01/" + std::to_string((today->year + 1) % 100));
    EXPECT_GT(qttest::saveGrab(root(), "checkout-add-card-expiry"), 0u);
}

} // namespace checkout_payment_render_tests
