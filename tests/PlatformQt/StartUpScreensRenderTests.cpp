#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferencePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace start_up_screens_render_tests {

using StartUpScreensRenderTest = qttest::QtWindowTest;

bool showsButton(QWidget* root, const std::string& title) {
    return qttest::findShown<QPushButton>(root, QString::fromStdString(title)) != nullptr;
}

// A 390 x 700 window whose root is a navigation stack on `screen`, drawn offscreen.
struct Drawn {
    Drawn(const std::shared_ptr<ViewController>& screen, TestRunLoop& loop)
        : window(std::make_shared<Window>(Rect{0, 0, 390, 700})) {
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
        loop.runUntilIdle();
        renderer = std::make_unique<QtRenderer>(window);
        root = renderer->widget();
        root->resize(390, 700);
        root->show();
    }
    void settle() {
        renderer->update();
        qttest::settle();
    }
    std::shared_ptr<Window> window;
    std::unique_ptr<QtRenderer> renderer;
    QWidget* root = nullptr;
};

// The what's-new page in the window: the header, both features and the
// "Continue" button on the dark page. The grab is left in the build folder.
TEST_F(StartUpScreensRenderTest, TheWhatsNewPageShowsItsFeaturesAndContinue) {
    Drawn drawn(veltro::WhatsNewViewController::makeScene(), *loop);
    drawn.settle();
    QWidget* root = drawn.root;

    for (const char* key : {"WhatsNew.Header.Title", "WhatsNew.WatchesAndTablets.Title", "WhatsNew.Dashboard.Title"}) {
        EXPECT_TRUE(qttest::showsLabel(root, QString::fromStdString(veltro::getLocalizedString(key)))) << key;
    }
    EXPECT_TRUE(showsButton(root, veltro::getLocalizedString("Continue")));
    EXPECT_GT(qttest::saveGrab(root, "whats-new"), 0u);
}

// The page's rows only say something (the logo, the header, each feature):
// the keyboard's first and only stop is Continue, not the unnamed logo.
TEST_F(StartUpScreensRenderTest, TheWhatsNewPageStopsOnlyAtContinue) {
    Drawn drawn(veltro::WhatsNewViewController::makeScene(), *loop);
    drawn.settle();
    std::vector<std::string> stops;
    for (QWidget* stop : platform::QtKeyboardFocus::controlsIn(drawn.root)) {
        auto* face = QAccessible::queryAccessibleInterface(stop);
        stops.push_back(face ? face->text(QAccessible::Name).toStdString() : std::string("(unnamed)"));
    }
    EXPECT_EQ(stops, std::vector<std::string>{veltro::getLocalizedString("Continue")});
}

// The location-sharing question in the window, with the switch turned on by a
// person: title, explanation, switch row and "Continue".
TEST_F(StartUpScreensRenderTest, TheLocationQuestionShowsItsTextSwitchAndContinue) {
    auto question = veltro::LocationPreferenceViewController::makeScene();
    Drawn drawn(question, *loop);
    QWidget* root = drawn.root;
    auto control = question->presenter()->preferenceSwitch();
    ASSERT_TRUE(control);
    ASSERT_TRUE(UIDriver::toggle(control).ok());
    drawn.settle();

    EXPECT_TRUE(qttest::showsLabel(root, QString::fromStdString(veltro::getLocalizedString(
                                             "LocationPreference.OptIn.Switch.Title"))));
    EXPECT_TRUE(showsButton(root, veltro::getLocalizedString("Continue")));
    EXPECT_GT(qttest::saveGrab(root, "location-preference"), 0u);
}

} // namespace start_up_screens_render_tests
