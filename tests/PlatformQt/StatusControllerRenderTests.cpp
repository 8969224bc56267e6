/*
 * Draws a page with one button through a QtRenderer, then puts the same StatusController over it
 * twice, first blocking and then letting touches through. Each pass follows one order: show the
 * overlay, run the loop, update the renderer, settle Qt, and only then measure pixels, geometry
 * and hit testing. Both passes share the window, renderer and controller, so each ends by
 * dismissing its overlay.
 */
#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"

#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace platform;

namespace status_controller_render_tests {

using StatusControllerRenderTest = qttest::QtWindowTest;

// While a blocking loading screen is up the whole window under it is dimmed and
// its card stands in the middle of the window, and a click on the page goes
// to the card's layer; one that lets touches through leaves the page clear,
// and a click beside its card reaches the page's control there.
TEST_F(StatusControllerRenderTest, ABlockingLoadingScreenDimsTheWindowAndStandsInItsMiddle) {
    auto next = std::make_shared<Button>();
    next->setTitle("Next");
    auto window = qttest::windowShowing(next, "Make a payment");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    // Samples a pixel 4 px in from the bottom right corner, far from the centred card. It has to
    // be near white before any overlay is up, or the later dimming check would prove nothing.
    const QColor corner = qttest::pixels(root).pixelColor(root->width() - 4, root->height() - 4);
    ASSERT_TRUE(qttest::alike(corner, Qt::white, 20));

    auto status = std::make_shared<veltroui::StatusController>();
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "letting touches through");
        status->showStatusController(window->rootViewController(), "Processing…", blocking);
        loop->runUntilIdle();
        renderer.update();
        qttest::settle();
        EXPECT_GT(qttest::saveGrab(root, blocking ? "processing-blocking" : "processing-open"), 0u);
        auto* card = renderer.widgetFor(*status->overlayView());
        ASSERT_TRUE(card && card->isVisible());
        const QRect placed(qttest::placeIn(card, root), card->size());
        EXPECT_LE(std::abs(placed.center().x() - root->rect().center().x()), 4) << "across";
        // Centres are compared in root's coordinates with 4 px of slack. At 390 x 700 the integer
        // centre of root is (194, 349), so the card's may lie from 345 to 353 down.
        EXPECT_LE(std::abs(placed.center().y() - root->rect().center().y()), 4) << "down";
        auto* text = qttest::findShown<QLabel>(root, "Processing…");
        ASSERT_TRUE(text);
        EXPECT_GE(qttest::textContrast(root, text), 4.5) << "the message reads on its card";
        const QColor under = qttest::pixels(root).pixelColor(root->width() - 4, root->height() - 4);
        auto* button = renderer.widgetFor(*next);
        ASSERT_TRUE(button);
        const QPoint onNext = qttest::placeIn(button, root) + button->rect().center();
        // The click point must lie outside the card, otherwise the hit test below would find the
        // card in both modes.
        ASSERT_FALSE(placed.contains(onNext)) << "the card covers the page's button";
        QWidget* clicked = root->childAt(onNext);
        // childAt gives the deepest visible child at the point, or null, so a widget nested inside
        // the button also counts as reaching it.
        const bool reachesNext = clicked && (clicked == button || button->isAncestorOf(clicked));
        if (blocking) {
            // Lightness runs from 0 to 255 and white is 255, so a page left undimmed fails here.
            EXPECT_LT(under.lightness(), 200) << "the page under a blocking one is dimmed";
            EXPECT_FALSE(reachesNext) << "a click passes a blocking one";
        } else {
            EXPECT_TRUE(qttest::alike(under, Qt::white, 20)) << "the page stays clear";
            EXPECT_TRUE(reachesNext) << "a click beside the card goes to "
                                     << (clicked ? clicked->metaObject()->className() : "nothing");
        }
        status->dismiss();
        loop->runUntilIdle();
        renderer.update();
    }
}

} // namespace status_controller_render_tests
