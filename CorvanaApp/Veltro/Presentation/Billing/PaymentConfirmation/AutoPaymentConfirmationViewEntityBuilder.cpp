#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPaymentConfirmationViewEntityBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewEntityBuilder.hpp"
#include "Rizirara/Domain/BillingSummary/AutomaticPaymentDay.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro {

std::vector<veltroui::ListRowSection> AutoPaymentConfirmationViewEntityBuilder::build(
    const AutoPayInfo& autoPayInfo, std::function<void()> dismissViewBlock) {
    using Rows = PaymentConfirmationViewEntityBuilder;
    const auto gap = Rows::spacer();
    auto ok = Rows::okButton(std::move(dismissViewBlock));
    // A method saved without a nickname is named by its kind and last digits;
    // only a method with neither leaves "OK" alone.
    const auto& method = autoPayInfo.selectedPaymentMethod;
    const std::string name = method ? PaymentAmountChecks::storedMethodName(*method) : std::string();
    if (name.empty()) {
        showDebugMessage("Error in autopay confirmation " + autoPayInfo.description());
        return Rows::section({ok});
    }
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{Rows::header("Autopay.Confirmation.AutoPaySuccess"), gap,
                                                             Rows::detail("Payment.Confirmation.PaymentMethod", name),
                                                             gap};
    // The day the form named. Without it the day of the next automatic
    // payment is not known: the row is left out rather than showing a day
    // that is not it.
    const auto& status = autoPayInfo.financialStatus;
    if (const auto next = status ? rizirara::AutomaticPaymentDay::of(*status, {}, platform::Clock::current()->now())
                                 : std::nullopt) {
        const auto day = toDate(*next);
        rows.push_back(Rows::detail("Billing.QuickPay.NextPaymentDate", day ? toPaymentDateFormat(*day) : ""));
        rows.push_back(gap);
    }
    rows.push_back(ok);
    rows.push_back(Rows::note("Autopay.Comments.AutoPayConfirmation"));
    return Rows::section(std::move(rows));
}

} // namespace veltro
