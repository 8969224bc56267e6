#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class DashboardPresenter;

// The Dashboard tab's first screen: a scrolling column (the stack the page
// builder fills) under the title the presenter personalises. Every time the
// tab is about to show, the presenter loads the whole page again.
class DashboardViewController : public TabLandingViewController {
public:
    static constexpr const char* kStoryboard = "Dashboard";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<DashboardViewController> makeScene();

    // The page's column; none until the view has loaded. A getter alone where
    // a scene's outlet is settable: the column is made with the view inside
    // its scroll view, and one set from outside would be filled but not shown.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    const std::optional<std::string>& personalizedTitle() const { return personalizedTitle_; }
    void setPersonalizedTitle(std::optional<std::string> title) { personalizedTitle_ = std::move(title); }

    std::shared_ptr<DashboardPresenter> presenter() const;

    void loadView() override;
    void viewWillAppear(bool animated) override;
    // The personalised title once the presenter set one; the application's name before.
    std::optional<std::string> navigationTitle() override;
    // Gives the page's scroll view the screen's room after the builder changed
    // the page; the window lays the column out and says how tall it is.
    void layoutPage();

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::StackView> stackView_;
    std::optional<std::string> personalizedTitle_;
};

} // namespace veltro
