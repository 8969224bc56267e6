#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Carrier/Presentation/WebView/ConnectionFailedAlertView.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace connection_failed_alert_render_tests {

using ConnectionFailedAlertRenderTest = qttest::QtWindowTest;

// The banner of a page that could not load says its whole message at a
// phone's width, on as many lines as it takes.
TEST_F(ConnectionFailedAlertRenderTest, TheWholeMessageShowsAtAPhonesWidth) {
    const QString message = "We could not load this page. Check your connection.";
    auto banner = veltro::ConnectionFailedAlertView::make(message.toStdString());
    auto window = qttest::windowShowing(banner, "International");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();
    EXPECT_GT(qttest::saveGrab(root, "connection-failed"), 0u);
    auto* label = qttest::findShown<QLabel>(root, message);
    ASSERT_TRUE(label);
    const bool fits = QFontMetrics(label->font()).horizontalAdvance(message) <= label->contentsRect().width();
    EXPECT_TRUE(label->wordWrap() || fits) << "the message is cut at the label's end";
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line of it has room";
    EXPECT_LE(qttest::placeIn(label, root).x() + label->width(), root->width());
    // What a person clicks to try again says what it does.
    auto* refresh = qobject_cast<QAbstractButton*>(renderer.widgetFor(*banner->errorActionBtn()));
    ASSERT_TRUE(refresh && refresh->isVisibleTo(root));
    EXPECT_FALSE(refresh->text().isEmpty());
    EXPECT_EQ(refresh->text().toStdString(), veltro::getLocalizedString("Error.Connection.Refresh"));
    EXPECT_FALSE(refresh->icon().isNull());
}

} // namespace connection_failed_alert_render_tests
