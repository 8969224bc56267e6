/*
 * Drives a rendered window for the Qt tests and measures what it shows. A test builds a window
 * around its content, hands it to a renderer and calls showActive or refresh, which alternate the
 * virtual run loop, the renderer's update and Qt's own events. Grabs, contrast and field checks
 * then read the resulting widgets; saveGrab and pixels settle Qt first but do not update the
 * renderer, so model changes need a refresh before them.
 */
#include "QtRenderTestSupport.hpp"
#include "tests/support/TestPaths.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/RenderGrabs.hpp"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace qttest {

void QtWindowTest::showActive(platform::QtRenderer& renderer) {
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    QApplication::setActiveWindow(root);
    // A failed assertion returns from this function only: the refresh is skipped, but the calling
    // test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    refresh(renderer);
}

void QtWindowTest::refresh(platform::QtRenderer& renderer) {
    for (int pass = 0; pass < 2; ++pass) {
        // Due tasks run first so that update picks up what they changed; settling last lets Qt lay
        // out and paint the result.
        loop->runUntilIdle();
        renderer.update();
        settle();
    }
}

std::shared_ptr<platform::Window> windowShowing(const std::shared_ptr<platform::View>& content,
                                                const std::string& title) {
    auto screen = std::make_shared<platform::ViewController>();
    screen->setTitle(title);
    screen->view()->addSubview(content);
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 700});
    window->setRootViewController(platform::NavigationController::make(screen));
    window->makeKeyAndVisible();
    return window;
}

std::filesystem::path renderOutputDirectory() { return testsupport::grabFolder(VELTRO_RENDER_OUTPUT_DIR); }

std::uintmax_t saveGrab(QWidget* window, const std::string& name) {
    settle();
    const auto png = renderOutputDirectory() / (name + ".png");
    // Removing an earlier grab keeps a failed save from passing off the old file as new.
    std::filesystem::remove(png);
    if (!window->grab().save(QString::fromStdString(png.string()), "PNG")) return 0;
    return std::filesystem::file_size(png);
}

QImage pixels(QWidget* widget) {
    settle();
    return widget->grab().toImage();
}

bool alike(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

double textContrast(QWidget* root, const QLabel* label) {
    const auto luminance = [](QColor c) {
        // Undoes the sRGB gamma, since luminance is a weighted sum of linear channels.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const QImage shown = pixels(root);
    // Two pixels in from the top right corner, mapped to the root because the grab uses its
    // coordinates.
    const QPoint behind = label->mapTo(root, QPoint(label->width() - 2, 2));
    const double a = luminance(shown.pixelColor(behind));
    const double b = luminance(label->palette().color(label->foregroundRole()));
    // The order of the colours does not matter; black on white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPoint placeIn(const QWidget* widget, const QWidget* root) { return widget->mapTo(root, QPoint(0, 0)); }

::testing::AssertionResult showsTitledField(QWidget* root, const QString& title, const QString& value) {
    const auto* field = findShown<QLineEdit>(root, title);
    if (!field) return ::testing::AssertionFailure() << "no field shown for " << title.toStdString();
    if (field->text() != value) {
        return ::testing::AssertionFailure() << title.toStdString() << " holds " << field->text().toStdString();
    }
    const auto* caption = findShown<QLabel>(root, title);
    if (!caption) return ::testing::AssertionFailure() << "no title over the field " << title.toStdString();
    // Caption at y 36, 20 high, field at y 60: the gap is 4. Negative means overlap; more than the
    // caption's height is too far.
    const int gap = placeIn(field, root).y() - placeIn(caption, root).y() - caption->height();
    if (gap < 0 || gap > caption->height()) {
        return ::testing::AssertionFailure() << "the title " << title.toStdString() << " stands " << gap
                                             << " px above its field";
    }
    return ::testing::AssertionSuccess();
}

bool mapsLibrary(const std::string& fileName) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        // Compares only the name's length, so a versioned suffix after ".so" still matches.
        if (slash != std::string::npos && line.compare(slash + 1, fileName.size(), fileName) == 0) return true;
    }
    return false;
}

} // namespace qttest
