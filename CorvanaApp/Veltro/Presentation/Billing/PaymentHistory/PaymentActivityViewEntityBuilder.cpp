/*
 * Turns past payments into list rows, in the order they arrive. Each payment becomes a detail row
 * followed by a divider, and an empty history becomes one row that says so. A small table replaces
 * the method's name, and for some kinds the confirmation number, when the payment was not made
 * with a stored method.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewEntityBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

// What the row says instead of the payment method (and the confirmation) for
// kinds of payment that are not a stored method.
struct PaymentKindTexts {
    rizirara::PaymentType type;
    // A localization key, looked up for each row and not when the table is built.
    const char* methodKey;
    bool hidesConfirmation;
};

// Types without an entry, such as Checking, keep their nickname and number. Each type may appear
// only once: the lookup doesn't stop at a match, so a later duplicate would override the earlier
// one.
constexpr PaymentKindTexts kPaymentKindTexts[] = {
    {rizirara::PaymentType::ApplePay, "ApplePay.Title", false},
    {rizirara::PaymentType::Cash, "Billing.PastPayments.CashPayment", true},
    {rizirara::PaymentType::MoneyOrder, "Billing.PastPayments.MoneyOrder", true},
    {rizirara::PaymentType::WireTransfer, "Billing.PastPayments.WireTransfer", true},
    {rizirara::PaymentType::Check, "Billing.PastPayments.Check", true},
};

constexpr const char* kNoConfirmation = "N/A";
// The list-row style the payment rows name (the kit has no such position: no style).
constexpr int kPaymentRowStylePosition = 7;

std::shared_ptr<veltroui::ListRowItem> noPaymentsRow() {
    platform::TextAttributes body;
    body.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
    veltroui::ListRowItem::Params row;
    row.id = "AccountSummaryHeader";
    row.action = rizirara::Action::NONE;
    row.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    row.style = veltroui::listRowStyleAtPosition(1);
    row.attributedTitle = platform::AttributedString(getLocalizedString("Billing.PastPayments.NoPayments"), body);
    return veltroui::ListRowItem::make(std::move(row));
}

// A Cash payment with the number "123" shows the cash text and "N/A"; an ApplePay one shows its
// own title and keeps "123". A missing nickname or number starts out as an empty text.
std::shared_ptr<ListRow31DetailItem> paymentRow(const rizirara::PastPaymentEntity& payment) {
    std::string method = payment.nickname.value_or("");
    std::string confirmation = payment.confirmationNumber.value_or("");
    // Without a type no entry can match, and the payment's own texts stand.
    if (payment.type) {
        for (const auto& kind : kPaymentKindTexts) {
            if (kind.type != *payment.type) continue;
            method = getLocalizedString(kind.methodKey);
            if (kind.hidesConfirmation) confirmation = kNoConfirmation;
        }
    }
    std::optional<std::string> date;
    // A date that can't be parsed leaves the row without one; the payment is still listed.
    if (auto parsed = toDate(payment.date)) date = toPaymentDateFormat(*parsed);

    ListRow31DetailItem::Params row;
    row.id = veltroui::ListRowCellIdentifier::LIST_ROW_PAYMENT_HISTORY.identifier;
    row.paymentDateString = std::move(date);
    row.paymentAmountString = CollectionHelpers::toCurrency(payment.amount);
    row.paymentNickname = std::move(method);
    row.paymentConfirmationNumberString = std::move(confirmation);
    row.style = veltroui::listRowStyleAtPosition(kPaymentRowStylePosition);
    // The cell style is what marks a payment as automatic.
    row.cellstyle = payment.isAutopay ? PaymentHistoryTableViewCellStyle::LightStyleWithAutopay
                                      : PaymentHistoryTableViewCellStyle::LightStyle;
    return ListRow31DetailItem::make(std::move(row));
}

} // namespace

std::vector<veltroui::ListRowSection> PaymentActivityViewEntityBuilder::build(
    const std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>& pastPayments) const {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    if (pastPayments.empty()) {
        items.push_back(noPaymentsRow());
    }
    for (const auto& payment : pastPayments) {
        // A null entry is skipped together with its divider: three entries, one of them null, give
        // four items. The last payment has a divider below it too.
        if (!payment) continue;
        items.push_back(paymentRow(*payment));
        items.push_back(veltroui::ListRowDividerItem::create());
    }
    return {veltroui::ListRowSection("", std::move(items))};
}

} // namespace veltro
