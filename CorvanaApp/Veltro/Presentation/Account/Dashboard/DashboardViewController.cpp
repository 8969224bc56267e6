/*
 * Builds a scrolling page with one vertical column and has the presenter fill it each time the
 * screen is about to appear. makeScene() pairs the screen with its presenter, loadView() makes the
 * views and lays them out, and viewWillAppear() starts the load. The title falls back to the base
 * class until a personalised one is set.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

namespace {
constexpr double kDashboardPageMargin = 12;
} // namespace

std::shared_ptr<DashboardViewController> DashboardViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<DashboardViewController>();
    screen->setPresenterObject(std::make_shared<DashboardPresenter>());
    return screen;
}

// Null when the stored presenter object is of another type, so callers test the result.
std::shared_ptr<DashboardPresenter> DashboardViewController::presenter() const {
    return std::dynamic_pointer_cast<DashboardPresenter>(presenterObject());
}

void DashboardViewController::loadView() {
    TabLandingViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    scrollView_->setAccessibilityIdentifier("dashboard.scroll");
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setLayoutMargins({0, kDashboardPageMargin, kDashboardPageMargin, kDashboardPageMargin});
    stack->setAccessibilityIdentifier("dashboard.page");
    scrollView_->addSubview(stack);
    view()->addSubview(scrollView_);
    // The member is a weak pointer, so it does not keep the column alive; the column has to be in
    // the scroll view before the local pointer goes.
    stackView_ = stack;
    setContentscrollView(scrollView_);
    layoutPage();
}

void DashboardViewController::viewWillAppear(bool animated) {
    TabLandingViewController::viewWillAppear(animated);
    if (auto dashboard = presenter()) dashboard->presentScene();
}

std::optional<std::string> DashboardViewController::navigationTitle() {
    if (personalizedTitle_) return personalizedTitle_;
    return TabLandingViewController::navigationTitle();
}

void DashboardViewController::layoutPage() {
    auto stack = stackView();
    // Before loadView() there is neither a scroll view nor a column, and the call does nothing.
    if (!scrollView_ || !stack) return;
    // The page scrolls within the screen; the window lays the column out and
    // says how tall it is.
    const auto bounds = platform::Screen::main()->bounds();
    scrollView_->setFrame({0, 0, bounds.width, bounds.height});
}

} // namespace veltro
