/*
 * Renders the build showcase's window with Qt, saves pictures of its first screen and its Controls
 * tab, and checks the latter's layout. After a change the widgets are updated and Qt's events
 * processed, since positions are read from the laid-out widgets.
 */
#include "tests/PlatformQt/QtTestApplication.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/App/BuildShowcase.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/RenderGrabs.hpp"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace build_showcase_tests {

// Handling one event can post another, such as a layout request, hence more than one pass.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Gives the first visible match, or null. Callers must name W, as it cannot be deduced from a
// lambda.
template <typename W>
W* shown(QWidget* root, const std::function<bool(W*)>& wanted) {
    for (auto* w : root->findChildren<W*>()) {
        if (w->isVisibleTo(root) && wanted(w)) return w;
    }
    return nullptr;
}

bool grab(QtRenderer& renderer, const std::string& name) {
    return renderer.saveImage(testsupport::grabFile(VELTRO_RENDER_OUTPUT_DIR, name).string());
}


// The showcase's controls: the section header lines up with its fields, and a
// screen that fits the window shows no scroll bar.
TEST(BuildShowcaseWindow, TheControlsTabLinesUpAndFits) {
    qtTestApplication();
    auto loop = TestRunLoop::install();
    auto window = veltro::BuildShowcase::makeWindow();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    settle();
    EXPECT_TRUE(grab(renderer, "showcase-rows"));

    auto* tab = shown<QPushButton>(root, [](auto* b) { return b->text() == "Controls"; });
    ASSERT_TRUE(tab);
    tab->click();
    renderer.update();
    settle();
    auto* header = shown<QLabel>(root, [](auto* l) { return l->text() == "Forms"; });
    auto* field = shown<QLineEdit>(root, [](auto* e) { return e->placeholderText() == "Nickname"; });
    ASSERT_TRUE(header);
    ASSERT_TRUE(field);
    // The two may have different parents, so their left edges compare only once mapped to the same
    // root.
    EXPECT_EQ(header->mapTo(root, QPoint(0, 0)).x(), field->mapTo(root, QPoint(0, 0)).x());
    EXPECT_FALSE(shown<QScrollBar>(root, [](auto* bar) { return bar->orientation() == Qt::Vertical; }))
        << "the controls fit the window";
    EXPECT_TRUE(grab(renderer, "showcase-controls"));
}

} // namespace build_showcase_tests
