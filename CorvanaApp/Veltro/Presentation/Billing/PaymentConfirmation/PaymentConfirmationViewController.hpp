#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPayInfo.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class PaymentConfirmationPresenter;

// The last screen of every payment (storyboard "PaymentConfirmation"): a
// list of the payment's facts without a back button, left only through its
// "OK", which every list it shows offers. The opener sets the data and the
// type before the view loads. Every opener (the bill payment, the lease
// payoff, express pay) pushes this storyboard's screen, with no segue:
// layout is code.
class PaymentConfirmationViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "PaymentConfirmation";

    enum class PaymentConfirmationType { partialPayoff, zuvaPayoff, autopay, expressPay, billPay };

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<PaymentConfirmationViewController> makeScene();

    const std::optional<ConfirmationViewModel>& confirmationData() const { return confirmationData_; }
    void setConfirmationData(std::optional<ConfirmationViewModel> data) { confirmationData_ = std::move(data); }
    const std::optional<AutoPayInfo>& autoPayInfo() const { return autoPayInfo_; }
    void setAutoPayInfo(std::optional<AutoPayInfo> info) { autoPayInfo_ = std::move(info); }
    // None behaves as billPay.
    const std::optional<PaymentConfirmationType>& type() const { return type_; }
    void setType(std::optional<PaymentConfirmationType> type) { type_ = type; }

    std::shared_ptr<PaymentConfirmationPresenter> paymentConfirmationPresenter() const;
    // The scene's table manager, when it is a list-row one; none otherwise.
    std::shared_ptr<ListRowTableViewManager> paymentConfirmationTableView() const { return tableViewManager(); }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // While in sight, the payment's result stays: a new start's link waits
    // until the person leaves it (its "OK", or another tab).
    bool holdsNewStart() const override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;

    virtual void displayPaymentConfirmation(const std::vector<veltroui::ListRowSection>& sections);
    // "OK": an express payment goes back to the express-pay screen (the root
    // when it is not in the stack); every other payment to the root.
    virtual void dismissPaymentConfirmationView();

private:
    bool isType(PaymentConfirmationType type) const { return type_ == type; }

    std::optional<ConfirmationViewModel> confirmationData_;
    std::optional<AutoPayInfo> autoPayInfo_;
    std::optional<PaymentConfirmationType> type_;
};

} // namespace veltro
