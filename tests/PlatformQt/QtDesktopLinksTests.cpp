#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtDesktopLinks.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <algorithm>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace qt_desktop_links_tests {

// A window with one screen and the desktop's links going to a recording opener.
class QtDesktopLinksTest : public qttest::QtWindowTest {
protected:
    void SetUp() override {
        QtWindowTest::SetUp();
        Application::resetShared();
        screen->setTitle("Support");
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
        Application::shared()->setKeyWindow(window);
        QtDesktopLinks::install(*Application::shared(), [this](const std::string& url) {
            opened.push_back(url);
            return desktopTakesLinks;
        });
    }
    void TearDown() override { Application::resetShared(); }

    std::shared_ptr<AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<AlertController>(screen->navigationController()->topPresentedViewController());
    }

    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::vector<std::string> opened;
    // Whether a program of the desktop takes the links it is handed.
    bool desktopTakesLinks = true;
};

TEST_F(QtDesktopLinksTest, APhoneLinkAsksToCallTheNumberAndCancelClosesIt) {
    ASSERT_TRUE(Application::shared()->open("tel:+1%20555%200100"));
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Call +1 555 0100");
    EXPECT_TRUE(opened.empty()) << "no program is asked to call";

    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    EXPECT_TRUE(qttest::showsLabel(root, "Call +1 555 0100"));
    ASSERT_TRUE(qttest::findShown<QPushButton>(root, "OK"));
    auto* cancel = qttest::findShown<QPushButton>(root, "Cancel");
    ASSERT_TRUE(cancel);
    EXPECT_GT(qttest::saveGrab(root, "desktop-call-dialog"), 1000u);
    QTest::mouseClick(cancel, Qt::LeftButton);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "Cancel closes the dialog";
}

// The desktop's alerts speak the device's language, their buttons too (a
// Spanish desktop said "Notifications" … "OK" and "Call …").
TEST_F(QtDesktopLinksTest, TheDesktopsAlertsSpeakTheDevicesLanguage) {
    auto device = DeviceInfo::current();
    device.preferredLanguages = {"es-US"};
    DeviceInfo::setCurrent(device);
    const struct {
        std::string link;
        std::string title;
        std::optional<std::string> message;
        std::vector<std::string> buttons;
    } cases[] = {
        {"tel:5550100", "Llamar al 5550100", std::nullopt, {"Cancelar", "Aceptar"}},
        {std::string(Application::kOpenSettingsURLString), "Notificaciones",
         "Este escritorio administra los avisos de sus aplicaciones en su propia configuración.", {"Aceptar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(Application::shared()->open(c.link));
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        std::vector<std::string> buttons;
        for (const auto& action : alert->actions()) buttons.push_back(action->title());
        EXPECT_EQ(buttons, c.buttons);
        alert->dismiss(false);
        loop->runUntilIdle();
    }
    DeviceInfo::reset();
}

TEST_F(QtDesktopLinksTest, TheSettingsLinkSaysTheDesktopManagesNoticesAndOpensNothing) {
    // With the analytics query the application adds to outside links.
    ASSERT_TRUE(Application::shared()->open(std::string(Application::kOpenSettingsURLString) + "?mc=x"));
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QtDesktopLinks::desktopNoticesMessage());
    EXPECT_TRUE(opened.empty()) << "no program is asked to open it";
    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();
    EXPECT_TRUE(qttest::showsLabel(renderer.widget(), QString::fromStdString(QtDesktopLinks::desktopNoticesMessage())));
    auto* ok = qttest::findShown<QPushButton>(renderer.widget(), "OK");
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
}

// A screen that one of the root's children presented (a tab's screen opening
// a modal one): the link's alert comes over it, and closes by its OK, by
// Return and by Escape, whichever link asked.
TEST_F(QtDesktopLinksTest, TheAlertOfALinkOpenedOnAScreenATabPresentedClosesByEachWay) {
    auto tabs = std::make_shared<TabBarController>();
    auto tabScreen = std::make_shared<ViewController>();
    tabs->setViewControllers({NavigationController::make(tabScreen)});
    window->setRootViewController(tabs);
    auto settings = std::make_shared<ViewController>();
    settings->setTitle("Settings");
    tabScreen->present(NavigationController::make(settings), false);
    loop->runUntilIdle();
    ASSERT_TRUE(window->topViewController() == settings);
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    struct Way {
        const char* link;
        const char* name;
        std::optional<Qt::Key> key;  // else a click on OK
    };
    const std::string notices = std::string(Application::kOpenSettingsURLString) + "?mc=x";
    for (const auto& way : {Way{notices.c_str(), "OK", std::nullopt}, Way{notices.c_str(), "Return", Qt::Key_Return},
                            Way{notices.c_str(), "Escape", Qt::Key_Escape}, Way{"tel:611", "OK", std::nullopt},
                            Way{"tel:611", "Escape", Qt::Key_Escape}}) {
        SCOPED_TRACE(std::string(way.link) + " by " + way.name);
        ASSERT_TRUE(Application::shared()->open(way.link));
        loop->runUntilIdle();
        renderer.update();
        qttest::settle();
        ASSERT_TRUE(std::dynamic_pointer_cast<AlertController>(window->topViewController()));
        if (way.key) {
            auto* box = root->findChild<QWidget*>("alert");
            ASSERT_TRUE(box);
            QTest::keyClick(box, *way.key);
        } else {
            auto* ok = qttest::findShown<QPushButton>(root, "OK");
            ASSERT_TRUE(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        loop->runUntilIdle();
        EXPECT_TRUE(window->topViewController() == settings) << "the alert closed over the screen it came on";
        renderer.update();
        qttest::settle();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"tel:611"}) << "only the call said OK to is handed over";
}

// OK on the call dialog hands the number's phone link to the desktop's
// program for calls; where no program takes it, the link is shown instead.
TEST_F(QtDesktopLinksTest, OKHandsTheCallToTheDesktopOrShowsItsLink) {
    for (const bool takes : {true, false}) {
        SCOPED_TRACE(takes ? "a program takes it" : "no program takes it");
        desktopTakesLinks = takes;
        opened.clear();
        Application::shared()->open("TEL:5550199;phone-context=example.com");
        loop->runUntilIdle();
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->title(), "Call 5550199");
        QtRenderer renderer(window);
        renderer.widget()->show();
        qttest::settle();
        auto* ok = qttest::findShown<QPushButton>(renderer.widget(), "OK");
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        loop->runUntilIdle();
        EXPECT_EQ(opened, std::vector<std::string>{"tel:5550199"});
        if (takes) {
            EXPECT_FALSE(shownAlert());
            continue;
        }
        auto shown = shownAlert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title(), QtDesktopLinks::linkNotOpenedTitle());
        EXPECT_EQ(shown->message(), "tel:5550199");
        UIDriver::tapAlertAction(shown, "OK");
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert());
    }
}

TEST_F(QtDesktopLinksTest, MailAndWebLinksGoToTheDesktopWithoutADialog) {
    Application::shared()->open("mailto:care@example.com?subject=Bill");
    Application::shared()->open("https://www.example.com/help");
    loop->runUntilIdle();
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:care@example.com?subject=Bill", "https://www.example.com/help"}));
    EXPECT_FALSE(shownAlert());
}

// A desktop without a program for web or mail links (no browser set up): the
// link is still handed over, and an alert shows it so that the click that
// asked for it is answered; OK closes the alert, and so do Return and
// Escape, neither of which copies the link.
TEST_F(QtDesktopLinksTest, ALinkNoProgramTakesIsShownInAnAlert) {
    desktopTakesLinks = false;
    struct Way {
        std::string link;
        std::optional<Qt::Key> key;  // else a click on OK
    };
    for (const auto& [link, key] : {Way{"https://apps.veltro.example/myveltro", std::nullopt},
                                    Way{"mailto:care@example.com", std::nullopt},
                                    Way{"https://apps.veltro.example/myveltro", Qt::Key_Return},
                                    Way{"mailto:care@example.com", Qt::Key_Escape}}) {
        SCOPED_TRACE(link + (key ? " by a key" : " by OK"));
        QGuiApplication::clipboard()->setText("untouched");
        opened.clear();
        Application::shared()->open(link);
        loop->runUntilIdle();
        EXPECT_EQ(opened, std::vector<std::string>{link}) << "the desktop was asked first";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QtDesktopLinks::linkNotOpenedTitle());
        // The link whole, with a place to go on on the next line after each of its separators.
        QString message = QString::fromStdString(alert->message().value_or(""));
        EXPECT_EQ(message.count(QChar(0x200B)), static_cast<int>(std::count_if(link.begin(), link.end(), [](char c) {
                      return c == '/' || c == '?' || c == '&' || c == '#' || c == '=';
                  })));
        EXPECT_EQ(message.remove(QChar(0x200B)).toStdString(), link);
        QtRenderer renderer(window);
        renderer.widget()->show();
        qttest::settle();
        EXPECT_TRUE(qttest::showsLabel(renderer.widget(), QString::fromStdString(alert->message().value_or(""))));
        if (key) {
            auto* box = renderer.widget()->findChild<QWidget*>("alert");
            ASSERT_TRUE(box);
            QTest::keyClick(box, *key);
        } else {
            auto* ok = qttest::findShown<QPushButton>(renderer.widget(), "OK");
            ASSERT_TRUE(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("untouched")) << "only Copy copies the link";
    }
}

// The link no program took can be copied from its alert, by a button of its
// own, to be opened by hand: the clipboard holds the whole link and the alert
// closes.
TEST_F(QtDesktopLinksTest, TheLinkNoProgramTookIsCopiedFromItsAlert) {
    desktopTakesLinks = false;
    QGuiApplication::clipboard()->setText("something else");
    for (const std::string link : {"https://maps.example/?q=3100+N+Clark+St%2C+Chicago", "mailto:care@example.com"}) {
        SCOPED_TRACE(link);
        Application::shared()->open(link);
        loop->runUntilIdle();
        ASSERT_TRUE(shownAlert());
        QtRenderer renderer(window);
        renderer.widget()->show();
        qttest::settle();
        auto* copy = qttest::findShown<QPushButton>(renderer.widget(), "Copy link");
        ASSERT_TRUE(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        loop->runUntilIdle();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), link);
        EXPECT_FALSE(shownAlert());
    }
}

TEST(QtDesktopLinksPhoneNumber, ReadsTheNumberOfPhoneLinksOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tel:611", "611"},
        {"tel://+15550100", "+15550100"},
        {"tel:", ""},
        {"mailto:tel@example.com", ""},
        {"https://example.com/tel:611", ""},
        // the link that asks before it calls, as the store locator's call button opens it
        {"telprompt://312-555-0101", "312-555-0101"},
        {"TELPROMPT:611", "611"},
        {"telprompt:", ""},
        {"telephone:611", ""},
    };
    for (const auto& [url, number] : cases) EXPECT_EQ(QtDesktopLinks::phoneNumber(url), number) << url;
}

} // namespace qt_desktop_links_tests
