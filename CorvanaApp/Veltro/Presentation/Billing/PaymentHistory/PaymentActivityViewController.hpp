#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class PaymentActivityPresenter;
class PaymentActivityTVM;

// The payment history (storyboard "PaymentActivity"): one row per past
// payment, loaded once when the view loads; every appearance reports the page.
class PaymentActivityViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "PaymentActivity";
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<PaymentActivityViewController> makeScene();

    std::shared_ptr<PaymentActivityPresenter> paymentActivityPresenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    // Shows the sections; nothing without the screen's table manager.
    virtual void displayPaymentActivity(const std::vector<veltroui::ListRowSection>& sections);
    // Closes the screen (animated) when it is in a navigation stack.
    virtual void dismissPaymentActivityView();

private:
    std::shared_ptr<PaymentActivityTVM> paymentActivityTableView() const;
};

} // namespace veltro
