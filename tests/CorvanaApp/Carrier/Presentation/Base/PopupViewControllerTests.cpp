/*
 * Checks a pop-up by itself, where showing and dismissing just run callbacks, and then inside the
 * action sheet that Utils::presentActionSheet puts around it. The second test follows the pop-up
 * from its storyboard scene through the sheet's view tree to Cancel, and ends by proving with weak
 * pointers that screen, sheet and pop-up let go of one another.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace popup_view_controller_tests {

using platform::UIDriver;

// Adds nothing to its base. Its own type lets the cast below prove that the registered scene was
// the one opened.
class ChooserPopup : public PopupViewController {};

using PopupTest = ScreenTest;

TEST_F(PopupTest, ShowAndDismissRunTheirCallbacksOnceEachOrNothing) {
    auto popup = std::make_shared<ChooserPopup>();
    // With no callbacks set, both calls must simply return.
    popup->showActionController();
    popup->dismissActionController();
    int shown = 0;
    int dismissed = 0;
    popup->setShowCallback([&shown] { ++shown; });
    popup->setDismissCallback([&dismissed] { ++dismissed; });
    popup->showActionController();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dismissed, 0);
    popup->dismissActionController();
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PopupTest, AStoryboardsPopupOpensInsideTheActionSheetAndOtherScreensDoNot) {
    platform::Storyboard::registerScene("AddNewDevice", "AddNewDevice", [] { return std::make_shared<ChooserPopup>(); },
                                        true);
    platform::Storyboard::registerScene("Plain", "Plain", [] { return std::make_shared<PlainScreen>(); }, true);
    auto screen = push(std::make_shared<PlainScreen>());
    // A PlainScreen is no PopupViewController, so the call returns null and presents nothing. The
    // same screen must still be free to present the real pop-up next.
    EXPECT_FALSE(Utils::presentActionSheet("Plain", screen));
    EXPECT_FALSE(screen->presentedViewController());

    auto popup = std::dynamic_pointer_cast<ChooserPopup>(Utils::presentActionSheet("AddNewDevice", screen));
    ASSERT_TRUE(popup);
    loop->runUntilIdle();
    auto sheet = popup->actionController();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(screen->presentedViewController(), sheet);
    // The pop-up has two different links upwards: parentUIViewController is the screen that asked
    // for the sheet, while parent is the sheet that contains it.
    EXPECT_EQ(popup->parentUIViewController(), screen);
    EXPECT_TRUE(sheet->hasCustomContent());
    EXPECT_EQ(popup->parent(), sheet);
    EXPECT_TRUE(popup->view()->isDescendant(*sheet->view()));
    EXPECT_EQ(sheet->cancelButton()->currentTitle(), "Cancel");

    // Cancel closes the sheet; the screen, the sheet and its pop-up are then freed with the screen.
    std::weak_ptr<ChooserPopup> weakPopup = popup;
    std::weak_ptr<ActionController> weakSheet = sheet;
    std::weak_ptr<PlainScreen> weakScreen = screen;
    EXPECT_TRUE(UIDriver::tap(sheet->cancelButton()));
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController());
    // These locals are strong references and would keep the objects alive by themselves. Going
    // back then drops the stack's hold on the screen, and after that any weak pointer still alive
    // reveals a reference cycle or a leftover owner.
    popup.reset();
    sheet.reset();
    screen.reset();
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    EXPECT_TRUE(weakPopup.expired());
    EXPECT_TRUE(weakSheet.expired());
    EXPECT_TRUE(weakScreen.expired());
}

} // namespace popup_view_controller_tests
} // namespace veltro::testing
