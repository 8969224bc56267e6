/*
 * Checks how a spinner and a progress bar are drawn, through one window that holds both in a
 * column. The spinner is followed by its step number and its pixels while the test moves the run
 * loop forward by hand, then again once it is stopped. The bar is judged by the colour of two of
 * its pixels.
 */
#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/Adapters/QtActivityIndicatorAdapter.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace qt_activity_indicator_adapter_tests {

using QtActivityIndicatorAdapterTest = qttest::QtWindowTest;
// Taken from the adapter, so the waits below keep their meaning if the length of a step changes.
constexpr double kStep = QtActivityIndicatorAdapter::kStepSeconds;

// The spinner turns one step per tick of the main run loop's timer while the
// view animates, and each step looks different; stopped it stands still (and
// hides when it should). Progress bars show their share in their own tints.
TEST_F(QtActivityIndicatorAdapterTest, TheSpinnerTurnsOnTheRunLoopsTimerAndProgressShowsItsTints) {
    auto spinner = std::make_shared<ActivityIndicatorView>();
    spinner->setHidesWhenStopped(true);
    spinner->startAnimating();
    auto progress = std::make_shared<ProgressView>();
    progress->setProgress(0.5);
    progress->setProgressTintColor(qttest::rgb(0xd0, 0x21, 0x2b));
    progress->setTrackTintColor(qttest::rgb(0x1f, 0x8a, 0x3c));
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(16);
    column->setAlignment(StackView::Alignment::center);
    column->setLayoutMargins({16, 16, 16, 16});
    column->addArrangedSubview(spinner);
    column->addArrangedSubview(progress);
    progress->setFixedWidth(200);
    auto window = qttest::windowShowing(column, "Loading");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    QWidget* turning = renderer.widgetFor(*spinner);
    ASSERT_TRUE(turning);
    EXPECT_TRUE(turning->isVisibleTo(root));
    const int first = QtActivityIndicatorAdapter::stepShown(turning);
    const QImage before = qttest::pixels(turning);
    // Half a step beyond the third tick keeps the count clear of rounding: three ticks are surely
    // past and the fourth is not yet due.
    loop->advance(3 * kStep + kStep / 2);
    const int later = QtActivityIndicatorAdapter::stepShown(turning);
    // The step number wraps, so kSteps is added before the remainder is taken. With 12 steps,
    // going from 10 to 1 gives (1 - 10 + 12) % 12 = 3.
    EXPECT_EQ((later - first + QtActivityIndicatorAdapter::kSteps) % QtActivityIndicatorAdapter::kSteps, 3);
    EXPECT_NE(qttest::pixels(turning), before) << "each step is drawn";
    EXPECT_GT(qttest::saveGrab(root, "spinner-and-progress"), 0u);

    spinner->stopAnimating();
    // Stopping changes the view, and the update carries that to the widget before its visibility
    // is read.
    renderer.update();
    qttest::settle();
    EXPECT_FALSE(turning->isVisibleTo(root)) << "hidden when stopped";
    loop->advance(5 * kStep);
    EXPECT_EQ(QtActivityIndicatorAdapter::stepShown(turning), later) << "stopped, it stands still";

    QWidget* bar = renderer.widgetFor(*progress);
    ASSERT_TRUE(bar);
    const QImage shown = qttest::pixels(bar);
    const int middle = shown.height() / 2;
    // At a progress of 0.5 the tints meet in the middle, so a quarter and three quarters of the
    // width lie well inside each: 50 and 150 on a bar 200 wide.
    EXPECT_TRUE(qttest::alike(shown.pixelColor(shown.width() / 4, middle), QColor(0xd0, 0x21, 0x2b))) << "done";
    EXPECT_TRUE(qttest::alike(shown.pixelColor(shown.width() * 3 / 4, middle), QColor(0x1f, 0x8a, 0x3c))) << "to do";
}

} // namespace qt_activity_indicator_adapter_tests
