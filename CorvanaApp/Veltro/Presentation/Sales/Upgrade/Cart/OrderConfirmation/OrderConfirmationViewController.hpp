#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
}

namespace veltro {

class ListRowTableViewManager;
class OrderConfirmationPresenter;

// The confirmation of the order just placed (storyboard "OrderConfirmation"):
// the table of the confirmation's sections and, below it, the stack with the
// totals card and OK. There is no back button: OK leaves. Each appearance
// asks for a store review.
class OrderConfirmationViewController : public SalesListRowViewController {
public:
    static constexpr const char* kStoryboard = "OrderConfirmation";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<OrderConfirmationViewController> makeScene();
    // The storyboard and the cells the page shows.
    static void registerScene();

    std::shared_ptr<OrderConfirmationPresenter> orderConfirmationPresenter() const;
    std::shared_ptr<ListRowTableViewManager> orderConfirmationTableViewManager() const;
    std::shared_ptr<platform::StackView> cartSummaryStackView() const { return cartSummaryStackView_; }

    // Shows the sections; nothing without the screen's table manager.
    virtual void displayOrderConfirmation(const std::vector<veltroui::ListRowSection>& sections);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::StackView> cartSummaryStackView_;
};

} // namespace veltro
