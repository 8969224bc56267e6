#include "QtTestApplication.hpp"

#include "Platform/Qt/QtNavigationBar.hpp"
#include "Platform/UI/NavigationBarAppearance.hpp"

#include <QApplication>
#include <QLabel>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qt_navigation_bar_tests {

using platform::QtNavigationBar;

// A bar too narrow for its three right items: the last ones move into the
// "…" menu, each pressing its item.
class QtNavigationBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        bar = std::make_unique<QtNavigationBar>(nullptr);
        bar->resize(200, 44);
        bar->setTitle("Dashboard");
        for (const char* name : {"Profile", "Cart", "Chat"}) {
            auto* item = new QPushButton(name, bar.get());
            item->setMinimumWidth(48);
            bar->addRight(item, name, [this, name] { pressed.emplace_back(name); });
        }
        bar->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (auto* popup = QApplication::activePopupWidget()) popup->close();
        bar.reset();
    }

    std::unique_ptr<QtNavigationBar> bar;
    std::vector<std::string> pressed;
};

// A click on "…" opens its menu and returns: the window goes on taking
// events instead of waiting inside the click for the menu to close. An entry
// of the menu presses the item it stands for.
TEST_F(QtNavigationBarTest, TheMoreMenuOpensWithoutHoldingTheClickAndItsEntriesPressTheirItems) {
    ASSERT_FALSE(bar->movedItems().empty());
    ASSERT_TRUE(bar->moreButton()->isVisible());

    bool insideClick = true;
    bool heldInsideClick = false;
    QTimer::singleShot(0, [&] {
        heldInsideClick = insideClick;
        if (auto* popup = QApplication::activePopupWidget()) popup->close();  // frees a click that waits for it
    });
    QTest::mouseClick(bar->moreButton(), Qt::LeftButton, {}, bar->moreButton()->rect().center());
    insideClick = false;
    QApplication::processEvents();
    ASSERT_FALSE(heldInsideClick) << "the click waited for the menu to close";

    QTest::mouseClick(bar->moreButton(), Qt::LeftButton, {}, bar->moreButton()->rect().center());
    QMenu* menu = bar->moreMenu();
    ASSERT_TRUE(menu->isVisible());
    const auto entries = menu->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(bar->movedItems().size()));
    const QString last = entries.back()->text();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entries.back()).center());
    EXPECT_EQ(pressed, std::vector<std::string>{last.toStdString()});
    EXPECT_FALSE(menu->isVisible());
}

// The menu opens under "…" and inside the window: the button sits at the
// bar's right edge, and a menu hung from its left edge ran past the window's.
TEST_F(QtNavigationBarTest, TheMoreMenuOpensInsideTheWindow) {
    ASSERT_TRUE(bar->moreButton()->isVisible());
    QTest::mouseClick(bar->moreButton(), Qt::LeftButton, {}, bar->moreButton()->rect().center());
    QMenu* menu = bar->moreMenu();
    ASSERT_TRUE(menu->isVisible());
    const QRect window(bar->window()->mapToGlobal(QPoint(0, 0)), bar->window()->size());
    const QRect shown = menu->geometry();
    EXPECT_LE(shown.right(), window.right()) << "menu " << shown.left() << ".." << shown.right() << ", window ends at "
                                             << window.right();
    EXPECT_GE(shown.left(), window.left());
    EXPECT_GE(shown.top(), bar->moreButton()->mapToGlobal(QPoint(0, bar->moreButton()->height())).y() - 1);
}

// A bar fits itself only once shown (a new one has no width of its own yet):
// a title given while it is hidden is the one it shows, fitted to its width,
// and a longer one takes items into the menu as before.
TEST_F(QtNavigationBarTest, ATitleGivenWhileHiddenIsShownFittedOnceTheBarIsShown) {
    auto* title = bar->findChild<QLabel*>("navigationTitle");
    ASSERT_TRUE(title);
    bar->resize(800, 44);
    QApplication::processEvents();
    ASSERT_TRUE(bar->movedItems().empty());
    bar->hide();
    bar->setTitle("Payment methods and autopay");
    bar->resize(240, 44);
    bar->show();
    QApplication::processEvents();
    EXPECT_EQ(title->accessibleName(), "Payment methods and autopay");
    const QString shown = title->text();
    EXPECT_TRUE(shown == "Payment methods and autopay" || shown.endsWith(QString::fromUtf8("\u2026"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(shown), title->width() + 4);
    EXPECT_FALSE(bar->movedItems().empty()) << "the longer title took no item's room";
}

// The right items stand as on a phone's bar: the first given at the right
// end, each later one left of it; short of room, the innermost goes into the
// menu first and the first given stays on the bar.
TEST_F(QtNavigationBarTest, TheFirstRightItemIsTheOutermostAndTheLastMovesFirst) {
    const auto item = [this](const char* name) {
        for (auto* button : bar->findChildren<QPushButton*>()) {
            if (button->text() == name) return button;
        }
        return static_cast<QPushButton*>(nullptr);
    };
    auto* profile = item("Profile");
    auto* cart = item("Cart");
    auto* chat = item("Chat");
    ASSERT_TRUE(profile && cart && chat);
    bar->resize(800, 44);
    QApplication::processEvents();
    ASSERT_TRUE(bar->movedItems().empty());
    EXPECT_GT(profile->x(), cart->x());
    EXPECT_GT(cart->x(), chat->x());
    EXPECT_LT(bar->findChild<QLabel*>("navigationTitle")->geometry().right(), chat->x());

    // Narrowed until the first item leaves the bar.
    for (int width = 800; width > 100 && bar->movedItems().empty(); width -= 10) {
        bar->resize(width, 44);
        QApplication::processEvents();
    }
    const auto moved = bar->movedItems();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front(), static_cast<QWidget*>(chat)) << "the innermost leaves the bar first";
    EXPECT_TRUE(profile->isVisible() && cart->isVisible());
    EXPECT_GT(profile->x(), cart->x());
}

// A longer title (the same screen's in Spanish) is drawn smaller before it
// takes a button's room: with room for the items and for the title only at
// a size between the largest and the smallest, every item stays on the bar
// and the title still reads whole.
TEST_F(QtNavigationBarTest, ALongerTitleIsDrawnSmallerBeforeItTakesAButtonsRoom) {
    auto* title = bar->findChild<QLabel*>("navigationTitle");
    ASSERT_TRUE(title);
    const QString longer = QString::fromUtf8("Métodos de pago y pago automático");
    const auto widthAt = [&](int pixelSize) {
        QFont font = title->font();
        font.setPixelSize(pixelSize);
        return QFontMetrics(font).horizontalAdvance(longer);
    };
    bar->setTitle("Pay");
    bar->resize(900, 44);
    QApplication::processEvents();
    ASSERT_TRUE(bar->movedItems().empty());
    const int items = bar->width() - title->width();
    bar->setTitle(longer);
    bar->resize(items + (widthAt(13) + widthAt(17)) / 2 + 8, 44);
    QApplication::processEvents();
    EXPECT_TRUE(bar->movedItems().empty()) << bar->movedItems().size() << " item(s) moved into the menu";
    EXPECT_FALSE(bar->moreButton()->isVisible());
    EXPECT_EQ(title->text(), longer);
    EXPECT_LT(title->font().pixelSize(), 17);
}

// The title is drawn in the font the application's launch gave the bars,
// and drawn smaller from that size when it is short of room.
TEST(QtNavigationBarTitle, TheTitleTakesTheBarsAppearance) {
    qtTestApplication();
    platform::NavigationBarAppearance::setTitleFont({"DejaVu Sans", 20, platform::FontWeight::semibold});
    QtNavigationBar bar(nullptr);
    bar.resize(600, 44);
    bar.setTitle("Dashboard");
    bar.show();
    QApplication::processEvents();
    auto* title = bar.findChild<QLabel*>("navigationTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font().pixelSize(), 20);
    EXPECT_EQ(title->font().weight(), QFont::DemiBold);
    EXPECT_EQ(title->font().family(), "DejaVu Sans");
    bar.setTitle(QString::fromUtf8("Métodos de pago y pago automático de la cuenta"));
    bar.resize(260, 44);
    QApplication::processEvents();
    EXPECT_LT(title->font().pixelSize(), 20);
    EXPECT_EQ(title->font().weight(), QFont::DemiBold);
}

} // namespace qt_navigation_bar_tests
