#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class OrderSummaryPresenter;

// The checkout summary of the upgrade and add-a-line flow (storyboard
// "OrderSummary"): one column of cards in a scroll view that the page builder
// fills. Every appearance loads and builds the page again.
class OrderSummaryViewController : public SalesListRowViewController {
public:
    static constexpr const char* kStoryboard = "OrderSummary";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<OrderSummaryViewController> makeScene();
    // The storyboard and the nibs its page loads by name.
    static void registerScene();

    std::shared_ptr<OrderSummaryPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    void setStackView(const std::shared_ptr<platform::StackView>& stackView) { stackView_ = stackView; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_.lock(); }
    void setScrollView(const std::shared_ptr<platform::ScrollView>& scrollView) { scrollView_ = scrollView; }
    // The scroll view moves for the keyboard.
    void setContentScrollView();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    // The scene's views; the outlets above reach them weakly.
    std::shared_ptr<platform::ScrollView> ownedScrollView_;
    std::shared_ptr<platform::StackView> ownedStackView_;
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
