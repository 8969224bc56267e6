/*
 * Turns an accepted one-time payment into the list rows of its confirmation. The static helpers
 * each make one kind of row and hold no state, so other builders and the presenter use them
 * without an instance. build puts the rows in order and wraps them in a single section, asking the
 * screen, by way of the presenter, whether this is an express payment. The tap on "OK" runs the
 * callback the caller passed in.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewEntityBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

// Shares ownership of the presenter while the builder lives. A null presenter is accepted:
// isExpressPay then answers false and the express-pay rows are left out.
PaymentConfirmationViewEntityBuilder::PaymentConfirmationViewEntityBuilder(
    std::shared_ptr<PaymentConfirmationPresenter> presenter)
    : presenter_(std::move(presenter)) {}

std::shared_ptr<veltroui::ListRowSpacerItem> PaymentConfirmationViewEntityBuilder::spacer() {
    return veltroui::ListRowSpacerItem::create(9, veltroui::Colors::appBackgroundColor(), true,
                                               rizirara::Action::NONE);
}

// Takes a localization key, not a text. The screen speaks the title of the first row as it comes
// in, so this row has to stay at the top of the list.
std::shared_ptr<veltroui::ListRowItem> PaymentConfirmationViewEntityBuilder::header(const std::string& key) {
    return veltroui::ListRowItem::make({
        .id = "",
        .title = getLocalizedString(key),
        .imageName = "icon-confirm",
        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier,
        .style = veltroui::ListRowStyle::style2,
    });
}

// Only the label is looked up as a key; the value is shown as given, so the caller formats it
// first, as build does with the amount.
std::shared_ptr<veltroui::ListRowItem> PaymentConfirmationViewEntityBuilder::detail(const std::string& labelKey,
                                                                                    const std::string& value) {
    const auto& cell = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier;
    return veltroui::ListRowItem::make({
        .id = cell,
        .template_ = cell,
        .style = veltroui::ListRowStyle::style1,
        .attributedTitle = StyledText::getAttributedText(getLocalizedString(labelKey), ornamentable::FontStyle::Body1),
        .attributedSubTitle = StyledText::getAttributedText(value, ornamentable::FontStyle::H4),
    });
}

// A small-print row: a localized title in the Legal font, with no value.
std::shared_ptr<veltroui::ListRowItem> PaymentConfirmationViewEntityBuilder::note(const std::string& key) {
    const auto& cell = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    return veltroui::ListRowItem::make({
        .id = cell,
        .template_ = cell,
        .style = veltroui::ListRowStyle::style1,
        .attributedTitle = StyledText::getAttributedText(getLocalizedString(key), ornamentable::FontStyle::Legal),
    });
}

std::shared_ptr<veltroui::ListRowItem> PaymentConfirmationViewEntityBuilder::okButton(
    std::function<void()> dismissViewBlock) {
    auto ok = veltroui::ListRowButtonItem::make({
        .id = "11",
        .title = getLocalizedString("Payment.Confirmation.OK"),
        .action = rizirara::Action::NAV,
        .actionURI = "EditPayment",
        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier,
        .buttonStyle = veltroui::ButtonStyle::primary,
    });
    // The row owns the callback, and with it whatever the callback captures. The check lets an
    // empty callback make the tap do nothing, where calling an empty std::function would throw.
    ok->buttonTapEventBlock = [dismiss = std::move(dismissViewBlock)] {
        if (dismiss) dismiss();
    };
    return ok;
}

std::vector<veltroui::ListRowSection> PaymentConfirmationViewEntityBuilder::section(
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows) {
    return {veltroui::ListRowSection("", std::move(rows))};
}

// False when the presenter or its screen is missing, or when the screen's type is unset.
bool PaymentConfirmationViewEntityBuilder::isExpressPay() const {
    auto screen = presenter_ ? presenter_->paymentConfirmationViewController() : nullptr;
    return screen && screen->type() == PaymentConfirmationViewController::PaymentConfirmationType::expressPay;
}

// Twelve rows for an ordinary payment: five facts including the header, each followed by a gap,
// then "OK" and the delay note. An express payment has fifteen, with the phone number, its gap and
// the legal note.
std::vector<veltroui::ListRowSection> PaymentConfirmationViewEntityBuilder::build(
    const ConfirmationViewModel& paymentConfirmationData, std::function<void()> dismissViewBlock) {
    // One spacer object serves as every gap, so a change made to it later would show in all of
    // them.
    const auto gap = spacer();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{header("Payment.Confirmation.Success"), gap};
    if (isExpressPay()) {
        // The presenter can be used unchecked here, since isExpressPay is true only with one. The
        // number is read once, at this point; that is why presentScene asks for it before it
        // builds the rows.
        rows.push_back(detail("Report.Issue.Phone", presenter_->phoneNumberText()));
        rows.push_back(gap);
    }
    // A confirmation of "12345" is shown as "#12345".
    rows.push_back(detail("Payment.Confirmation.Confirmation", "#" + paymentConfirmationData.confirmation));
    rows.push_back(gap);
    rows.push_back(detail("Billing.PaymentAmount.Label",
                          veltroui::Formatters::formatForCurrencyDisplay(paymentConfirmationData.amount)));
    rows.push_back(gap);
    rows.push_back(detail("Billing.PaymentDate.Label", paymentConfirmationData.date));
    rows.push_back(gap);
    rows.push_back(detail("Payment.Confirmation.PaymentMethod", paymentConfirmationData.paymentMethodNickName));
    rows.push_back(gap);
    rows.push_back(okButton(std::move(dismissViewBlock)));
    rows.push_back(note("Payment.Confirmation.DelayWarning"));
    if (isExpressPay()) rows.push_back(note("Payment.Confirmation.LegalText"));
    return section(std::move(rows));
}

} // namespace veltro
