/*
 * Raises the chat's bottom sheet over a plain screen and checks the panel that a form ID selects.
 * A fixture helper builds, configures and presents the sheet and draws it, so tests can search the
 * window at once. One test fills in the card panel and grabs it empty and filled; the other
 * measures two panels against the window's width.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>

namespace chat_bottom_sheet_render_tests {

using veltro::getLocalizedString;

// Adds nothing to its base; it only gives the sheet a screen to be presented from.
class Backdrop : public veltro::AppBaseViewController {};

// The chat's bottom sheet with the card panel, over a screen, as the chat
// raises it; the grabs are left in the build folder for a person to look at.
class ChatBottomSheetRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // Returns null if the storyboard does not yield a bottom sheet, so callers assert the result
    // before using it. Each call pushes a new backdrop.
    std::shared_ptr<veltro::BottomSheetViewController> showSheet(int staticFormID) {
        auto opener = push(std::make_shared<Backdrop>());
        draw();
        auto sheet = std::dynamic_pointer_cast<veltro::BottomSheetViewController>(
            veltro::Utils::getStoryboardInitialViewController("BottomSheet"));
        if (!sheet) return nullptr;
        sheet->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
        // The form ID is set before the sheet is presented, so the panel can be chosen by the time
        // it is drawn.
        sheet->setStaticFormID(staticFormID);
        opener->present(sheet, false);
        draw();
        return sheet;
    }
};

TEST_F(ChatBottomSheetRenderTest, TheCardPanelEmptyAndFilled) {
    auto sheet = showSheet(2100);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(getLocalizedString("ChatVirtualAgent.StaticFormsTitles.CreditCard"))));
    for (const char* key : {"ChatVirtualAgent.DynamicForms.CancelButton", "ChatVirtualAgent.DynamicForms.ContinueButton"}) {
        EXPECT_TRUE(qttest::findShown<QPushButton>(root(), QString::fromStdString(getLocalizedString(key)))) << key;
    }
    EXPECT_TRUE(qttest::findShown<QLineEdit>(
        root(), QString::fromStdString(getLocalizedString("ChatVirtualAgent.DynamicFormsPlaceholders.CardNumber"))));
    EXPECT_GT(qttest::saveGrab(root(), "chat-card-panel-empty"), 0u);

    auto fields = veltro::testing::viewsOfKind<veltro::ValidatingField>(sheet->stackView());
    // The fields are reached by position below, so a different count has to stop the test before
    // an index runs past the end.
    ASSERT_EQ(fields.size(), 4u);
    platform::UIDriver::typeText(fields[0], "4111111111111111");
    fields[1]->setText("12/30");
    platform::UIDriver::typeText(fields[2], "123");
    platform::UIDriver::typeText(fields[3], "10001");
    // Editing is ended on the last field so that the grab does not catch it in the middle of an
    // entry.
    platform::UIDriver::endEditing(fields[3]);
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "chat-card-panel-filled"), 0u);
}

// The panels with the longest headers fit the window: every header, field and
// button lies within its width, none cut off at the right edge.
TEST_F(ChatBottomSheetRenderTest, TheAccountAndPinPanelsFitTheWindow) {
    for (int form : {2048, 2158}) {
        SCOPED_TRACE(form);
        auto sheet = showSheet(form);
        ASSERT_TRUE(sheet);
        const QString header = QString::fromStdString(getLocalizedString("Chat.VerifyAccountInfo.SecurityOrPinNumber"));
        EXPECT_TRUE(qttest::showsLabel(root(), header));
        auto* submit = qttest::findShown<QPushButton>(root(), QString::fromStdString(getLocalizedString("Submit")));
        ASSERT_TRUE(submit);
        const int width = root()->width();
        for (QWidget* shown : root()->findChildren<QWidget*>()) {
            // Containers and hidden widgets are passed over; only labels, buttons and line edits
            // are measured.
            if (!shown->isVisibleTo(root()) || !(qobject_cast<QLabel*>(shown) || qobject_cast<QPushButton*>(shown) ||
                                                 qobject_cast<QLineEdit*>(shown))) {
                continue;
            }
            // Positions are mapped to the root because a widget's own x is relative to its parent.
            // At x 16 and 300 wide, right() is 315.
            const QRect at(shown->mapTo(root(), QPoint(0, 0)), shown->size());
            EXPECT_LE(at.right(), width) << shown->metaObject()->className() << " "
                                         << (qobject_cast<QLabel*>(shown) ? qttest::labelText(qobject_cast<QLabel*>(shown)).toStdString() : "");
        }
        EXPECT_GT(qttest::saveGrab(root(), form == 2048 ? "chat-account-panel" : "chat-pin-panel"), 0u);
        // The sheet is taken down before the next form is raised, so the second pass does not
        // measure the first panel's widgets.
        sheet->dismiss(false);
        draw();
    }
}

} // namespace chat_bottom_sheet_render_tests
