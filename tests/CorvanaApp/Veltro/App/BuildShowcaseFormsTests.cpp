/*
 * Draws the build showcase's Fields tab into Qt widgets and checks it from both sides: the widgets
 * for what a user would read, the platform views for typing and tapping. Each step acts on a view,
 * runs the loop, and has the renderer update the widgets before their texts are searched. The end
 * of the test follows the picker panel, which two of the fields share.
 */
#include "tests/PlatformQt/QtTestApplication.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Veltro/App/BuildShowcase.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/UtcTime.hpp"
#include "tests/support/RenderGrabs.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace build_showcase_forms_tests {

// Looks for the exact text, not a part of it, in labels, line edits (content or placeholder) and
// push buttons. isVisibleTo ignores whether the text is scrolled away or covered, so a match means
// shown in the form, not necessarily in sight.
bool shows(QWidget* root, const QString& text) {
    for (auto* l : root->findChildren<QLabel*>()) {
        if (l->isVisibleTo(root) && l->text() == text) return true;
    }
    for (auto* e : root->findChildren<QLineEdit*>()) {
        if (e->isVisibleTo(root) && (e->text() == text || e->placeholderText() == text)) return true;
    }
    for (auto* b : root->findChildren<QPushButton*>()) {
        if (b->isVisibleTo(root) && b->text() == text) return true;
    }
    return false;
}

// The form of every field kind, drawn offscreen; the grab lands in the build
// folder for a person to look at.
TEST(BuildShowcaseForms, TheFieldsTabShowsAFormOfEveryFieldKind) {
    qtTestApplication();
    auto loop = TestRunLoop::install();
    // Fixes the month the expiry picker opens at: with the clock in May 2026, Done without any
    // choice gives 05/26 at the end.
    loop->clock()->setNow(testsupport::utc(2026, 5, 12, 15));
    auto window = veltro::BuildShowcase::makeWindow();
    auto tabs = std::dynamic_pointer_cast<TabBarController>(window->rootViewController());
    ASSERT_TRUE(tabs);
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(430, 2800);
    root->show();
    ASSERT_TRUE(UIDriver::tapTab(window, "Fields").ok());
    loop->runUntilIdle();
    renderer.update();
    for (const auto* text : {"Every field kind", "Nickname", "My phone", "Card number", "\u2022\u2022\u2022\u2022 1111",
                             "Expiration date", "Enter a valid expiration date (MM/YY).", "ZIP code",
                             "Enter a 5-digit ZIP code.", "Email", "Enter a valid email address.", "Show",
                             "Paperless billing", "Billing state", "Texas", "Serial number (ESN)"}) {
        EXPECT_TRUE(shows(root, QString::fromUtf8(text))) << text;
    }
    EXPECT_FALSE(shows(root, "4111111111111111")) << "a card number shows its last four digits only";

    const auto dir = testsupport::grabFolder(VELTRO_RENDER_OUTPUT_DIR);
    const auto grab = dir / "showcase-fields.png";
    // With the earlier picture gone, the size checked below can only be that of the one saved now.
    std::filesystem::remove(grab);
    ASSERT_TRUE(renderer.saveImage(grab.string()));
    EXPECT_GT(std::filesystem::file_size(grab), 1000u);

    // Typing through the window's own widgets reaches the same rules.
    auto zip = UIDriver::findText<TextField>(window, "1234");
    ASSERT_TRUE(zip);
    // The field holds 1234 and refuses the letter; the 5 then makes 12345, five digits, so the
    // message under it has to go.
    EXPECT_FALSE(UIDriver::typeText(zip.view, "a").ok()) << "digits only";
    ASSERT_TRUE(UIDriver::typeText(zip.view, "5").ok());
    ASSERT_TRUE(UIDriver::pressReturn(zip.view).ok());
    loop->runUntilIdle();
    renderer.update();
    EXPECT_FALSE(shows(root, "Enter a 5-digit ZIP code."));
    // The return key moved on to the birth date, which opens its picker.
    auto panel = veltro::PickerController::sharedInstance();
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->pickerType(), veltro::PickerType::DOB);
    // The birth date's picker must be closed before the expiry field is tapped, because the same
    // shared panel serves both.
    ASSERT_TRUE(UIDriver::tapToolbarItem(panel->toolbar(), panel->cancelButton()).ok());
    loop->advance(1);

    // The expiry field opens the picker instead of the keyboard.
    auto expiry = UIDriver::findText<TextField>(window, "13/30");
    // There is no month 13, which is why this field carries the expiration date message looked for
    // above; the text also serves to find it.
    ASSERT_TRUE(expiry);
    UIDriver::tap(expiry.view);
    loop->advance(1);
    renderer.update();
    EXPECT_TRUE(shows(root, "Done"));
    EXPECT_FALSE(expiry.view->isEditing());
    const auto picker = dir / "showcase-fields-picker.png";
    std::filesystem::remove(picker);
    ASSERT_TRUE(renderer.saveImage(picker.string()));
    ASSERT_TRUE(UIDriver::tapToolbarItem(panel->toolbar(), panel->doneButton()).ok());
    loop->advance(1);
    EXPECT_EQ(expiry.view->text(), "05/26") << "the picker opened at this month";
}

} // namespace build_showcase_forms_tests
