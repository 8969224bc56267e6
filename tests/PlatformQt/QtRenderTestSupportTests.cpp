#include "QtRenderTestSupport.hpp"

#include "tests/support/RenderGrabs.hpp"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qt_render_test_support_tests {

// A small widget painted in one colour.
struct Swatch {
    explicit Swatch(QColor colour) {
        widget.resize(24, 12);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, colour);
        widget.setPalette(palette);
    }
    QWidget widget;
};

// Two runs of one test program at once grab under the same names; each run
// leaves its grabs in a folder of its own below renderer/, so neither
// overwrites (nor deletes) the other's.
TEST(QtRenderTestSupport, TwoRunsOfOneProgramLeaveTheirGrabsApart) {
    qtTestApplication();
    Swatch red(Qt::red);
    Swatch blue(Qt::blue);

    setenv(testsupport::kTestRunVariable, "PlatformQtTests-grabs-first", 1);
    const auto first = qttest::renderOutputDirectory() / "same-name.png";
    ASSERT_GT(qttest::saveGrab(&red.widget, "same-name"), 0u);
    setenv(testsupport::kTestRunVariable, "PlatformQtTests-grabs-second", 1);
    const auto second = qttest::renderOutputDirectory() / "same-name.png";
    ASSERT_GT(qttest::saveGrab(&blue.widget, "same-name"), 0u);

    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path().parent_path(), second.parent_path().parent_path()) << "both below renderer/";
    EXPECT_EQ(first.parent_path().filename(), "PlatformQtTests-grabs-first");
    EXPECT_EQ(QImage(QString::fromStdString(first.string())).pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(QImage(QString::fromStdString(second.string())).pixelColor(4, 4), QColor(Qt::blue));
    std::filesystem::remove_all(first.parent_path());
    std::filesystem::remove_all(second.parent_path());
}

} // namespace qt_render_test_support_tests
