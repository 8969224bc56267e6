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

class Backdrop : public veltro::AppBaseViewController {};

// The chat's bottom sheet with the card panel, over a screen, as the chat
// raises it; the grabs are left in the build folder for a person to look at.
class ChatBottomSheetRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    std::shared_ptr<veltro::BottomSheetViewController> showSheet(int staticFormID) {
        auto opener = push(std::make_shared<Backdrop>());
        draw();
        auto sheet = std::dynamic_pointer_cast<veltro::BottomSheetViewController>(
            veltro::Utils::getStoryboardInitialViewController("BottomSheet"));
        if (!sheet) return nullptr;
        sheet->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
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
    ASSERT_EQ(fields.size(), 4u);
    platform::UIDriver::typeText(fields[0], "4111111111111111");
    fields[1]->setText("12/30");
    platform::UIDriver::typeText(fields[2], "123");
    platform::UIDriver::typeText(fields[3], "10001");
    platform::UIDriver::endEditing(fields[3]);
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "chat-card-panel-filled"), 0u);
}

} // namespace chat_bottom_sheet_render_tests
