#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class SingleSelectLRTVM;

// The single-choice list of payment methods (storyboard "SelectPayment"):
// its presenter loads and builds the rows once, when the view loads; a tap
// on a row goes to the presenter through the choice table.
class SelectPaymentViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "SelectPayment";

    // The storyboard's scene: the screen, its presenter and its choice table.
    static std::shared_ptr<SelectPaymentViewController> makeScene();

    // Opened by the checkout.
    bool salesFlow() const { return salesFlow_; }
    void setSalesFlow(bool salesFlow) { salesFlow_ = salesFlow; }

    virtual std::shared_ptr<SelectPaymentPresenter> selectPaymentPresenter() const {
        return std::dynamic_pointer_cast<SelectPaymentPresenter>(presenterObject());
    }
    std::shared_ptr<SingleSelectLRTVM> selectPaymentTableViewManager() const;

    // Shows the presenter's sections; nothing without a choice table.
    virtual void displayRowItems(const std::vector<veltroui::ListRowSection>& sections);

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void reportAnalytics() override;

private:
    bool salesFlow_ = false;
};

} // namespace veltro
