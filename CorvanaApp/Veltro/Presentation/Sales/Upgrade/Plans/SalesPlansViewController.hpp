#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class SalesPlansPresenter;

// The plan wall of the add-a-line flow (storyboard "SalesPlans"): a scrolled
// stack of plan cards above the bottom bar with Continue. Every appearance
// loads the plans again and rebuilds the page.
class SalesPlansViewController : public SalesBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "SalesPlans";

    SalesPlansViewController();
    static std::shared_ptr<SalesPlansViewController> makeScene();
    // The storyboard and the card's nib.
    static void registerScene();

    std::shared_ptr<SalesPlansPresenter> presenter() const;
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    void setStackView(const std::shared_ptr<platform::StackView>& stackView) { stackView_ = stackView; }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
