#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
class View;
}
namespace rizirara {
class BillingCardViewModel;
class FinancialStatus;
class FuturePayment;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class BillingCardManager;

// Lays out the bill card for one manager into a new vertical stack, which it
// leaves in the manager's `itemsStack`: the express-pay card of a device user
// (title, description and, for a supported account, the express-pay button),
// or the full bill card (automatic payment, total due, amount, past due, the
// status line, future payments, the pay button and the spending limit). The
// full card also hands its past-due and status texts to the manager. Both
// buttons call the manager. One builder serves one build.
class BillingCardViewBuilder {
public:
    explicit BillingCardViewBuilder(std::shared_ptr<BillingCardManager> presenter);

    const std::shared_ptr<BillingCardManager>& presenter() const { return presenter_; }
    void setPresenter(std::shared_ptr<BillingCardManager> presenter) { presenter_ = std::move(presenter); }
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& makeExpressPaymentButton() const {
        return makeExpressPaymentButton_;
    }
    // A cell titles its button "Billing.Title", in the primary look, calling showPaymentMethodVC().
    void setMakeExpressPaymentButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& makePaymentButton() const {
        return makePaymentButton_;
    }
    // A cell titles its button "Billing.Summary.MakePayment", in the primary look, calling makePayment().
    void setMakePaymentButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

    void addExpressPayCard();
    void addBillingCard(const rizirara::BillingCardViewModel& billingViewModel);

    // The automatic-payment line: when it runs next, or that it is paused by a
    // payment arrangement; none without a usable next due date.
    std::shared_ptr<platform::View> createAutoPayScheduledItem(
        const rizirara::FinancialStatus& financialStatus,
        const std::vector<std::shared_ptr<rizirara::FuturePayment>>& futurePayments);

private:
    std::shared_ptr<platform::View> createTopLabelOfDashboard(const rizirara::FinancialStatus& financialStatus);
    std::shared_ptr<platform::View> createDueAmountLabel(const rizirara::FinancialStatus& financialStatus);
    // `amount` is the past-due amount, absent when the bill summary has none.
    std::shared_ptr<platform::View> createPastDueText(std::optional<double> amount, double totalDue);
    std::shared_ptr<platform::View> createBottomLabelOfDashboard(const rizirara::FinancialStatus& financialStatus,
                                                                 bool hasAutopay);
    std::vector<std::shared_ptr<platform::View>> createFuturePaymentItems(
        const std::vector<std::shared_ptr<rizirara::FuturePayment>>& futurePayments);
    std::shared_ptr<platform::View> createASLItem(const rizirara::FinancialStatus& financialStatus);

    std::shared_ptr<BillingCardManager> presenter_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> makeExpressPaymentButton_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> makePaymentButton_;
};

} // namespace veltro
