#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltroui {
class ListRowItem;
class ListRowSpacerItem;
}

namespace veltro {

class PaymentConfirmationPresenter;

// The rows of a one-time payment's confirmation: the success header, the
// confirmation number, amount, date and method, the "OK" button and the
// notes (with the account's number and the legal note for express pay). The
// row kinds are shared with the automatic-payment confirmation.
class PaymentConfirmationViewEntityBuilder {
public:
    explicit PaymentConfirmationViewEntityBuilder(std::shared_ptr<PaymentConfirmationPresenter> presenter);

    // One section; the "OK" row calls `dismissViewBlock` on every tap.
    std::vector<veltroui::ListRowSection> build(const ConfirmationViewModel& paymentConfirmationData,
                                                std::function<void()> dismissViewBlock);

    // The row kinds.
    static std::shared_ptr<veltroui::ListRowSpacerItem> spacer();
    static std::shared_ptr<veltroui::ListRowItem> header(const std::string& key);
    static std::shared_ptr<veltroui::ListRowItem> detail(const std::string& labelKey, const std::string& value);
    static std::shared_ptr<veltroui::ListRowItem> note(const std::string& key);
    static std::shared_ptr<veltroui::ListRowItem> okButton(std::function<void()> dismissViewBlock);
    // The one section of a confirmation.
    static std::vector<veltroui::ListRowSection> section(std::vector<std::shared_ptr<veltroui::ListRowItem>> rows);

private:
    bool isExpressPay() const;

    std::shared_ptr<PaymentConfirmationPresenter> presenter_;
};

} // namespace veltro
