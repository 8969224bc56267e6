#include <gtest/gtest.h>

#include <memory>

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FavouriteButtonView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltro::testing {
namespace favourite_button_view_tests {

using platform::UIDriver;

std::shared_ptr<FavouriteButtonView> fromNib() {
    FavouriteButtonView::registerNib();
    auto views = platform::Nib::instantiate(FavouriteButtonView::kNibName);
    return views.empty() ? nullptr : std::dynamic_pointer_cast<FavouriteButtonView>(views.front());
}

// The view from its nib on a shown screen.
struct ShownView {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    std::shared_ptr<FavouriteButtonView> view = fromNib();

    ShownView() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        if (view) screen->view()->addSubview(view);
    }
};

// The owner alone says whether the box is ticked: a tap runs the owner's
// block (the latest one set, once per tap) and leaves the box as it was.
TEST(FavouriteButtonView, ATapRunsTheOwnersLatestBlockAndTheOwnerTicksTheBox) {
    ShownView shown;
    auto view = shown.view;
    ASSERT_TRUE(view);
    auto box = view->checkIconButton();
    ASSERT_TRUE(UIDriver::tap(box).ok()) << UIDriver::lastResult().reason();
    EXPECT_FALSE(box->isChecked()) << "a tap before any block changes nothing";

    int first = 0, second = 0;
    view->buttonTapEventBlock = [&first] { ++first; };
    ASSERT_TRUE(UIDriver::tap(box).ok());
    view->buttonTapEventBlock = [&second] { ++second; };
    ASSERT_TRUE(UIDriver::tap(box).ok());
    ASSERT_TRUE(UIDriver::tap(box).ok());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(box->isChecked());

    for (bool ticked : {true, false, true}) {
        view->setSelected(ticked);
        EXPECT_EQ(box->isChecked(), ticked);
        ASSERT_TRUE(UIDriver::tap(box).ok());
        EXPECT_EQ(box->isChecked(), ticked) << "the tap leaves the owner's state";
    }
}

// The box may outlive its view (a screen that kept the box after dropping the
// view): a tap then reaches no one.
TEST(FavouriteButtonView, ATapOnABoxThatOutlivedItsViewReachesNoOne) {
    auto view = fromNib();
    ASSERT_TRUE(view);
    int taps = 0;
    view->buttonTapEventBlock = [&taps] { ++taps; };
    auto box = view->checkIconButton();
    view.reset();
    box->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(taps, 0);
}

} // namespace favourite_button_view_tests
} // namespace veltro::testing
