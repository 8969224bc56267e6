/*
 * Shows one past payment in a table cell whose five labels are built once, in the constructor, and
 * refilled for each item. configure() writes the texts and hides or shows the confirmation pair,
 * while decorateCell() picks fonts and colour from the same item's style; neither calls the other
 * here. setCustomAccessibility() comes last, because it reads the label texts and frames back
 * instead of taking an item. The labels are thus the shared state: a change to what they display
 * also changes what is spoken.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityUtils.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <algorithm>

namespace veltro {

namespace {

// What follows the date of an automatic payment, in the device's language:
// the list around it follows the language, and a fixed English word would
// stand alone among the Spanish texts.
std::string autopayMark() { return " (" + getLocalizedString("Billing.PastPayments.Autopay") + ")"; }

// Common starting point of the five labels; fonts and colours come later, from
// setCellWithRegularFontStyle().
std::shared_ptr<platform::Label> paymentHistoryLabel() {
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    return label;
}

// Puts two views side by side, 8 apart, in the order given. Labels placed in such a row sit deeper
// in the view tree than the nickname label, which is why their frames need paymentHistoryFrameIn()
// before they can be compared.
std::shared_ptr<platform::StackView> paymentHistoryRow(const std::shared_ptr<platform::View>& leading,
                                                       const std::shared_ptr<platform::View>& trailing) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(8);
    row->addArrangedSubview(leading);
    row->addArrangedSubview(trailing);
    return row;
}

// The view's frame in the space of `container`, one of its ancestors.
platform::Rect paymentHistoryFrameIn(const platform::View& view, const platform::View& container) {
    // A frame is relative to its direct superview, so the origin of each view between this one and
    // the container is added. A label at (0, 0) in a row at (0, 4) in a stack at (16, 12) ends up
    // at (16, 16). The container's own origin is left out, as the result is in its space. The size
    // is never changed.
    auto frame = view.frame();
    for (auto parent = view.superview(); parent && parent.get() != &container; parent = parent->superview()) {
        frame.x += parent->frame().x;
        frame.y += parent->frame().y;
    }
    return frame;
}

// Smallest rectangle around both, which must be in the same coordinate space. The far edges are
// turned back into a size by subtracting the new origin: {0, 0, 100, 20} and {0, 24, 80, 20} give
// {0, 0, 100, 44}.
platform::Rect paymentHistoryUnion(const platform::Rect& a, const platform::Rect& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

} // namespace

// The labels must exist before the rows take them and before setCellWithDefaultStyle()
// dereferences all five, so that call stays at the end. It gives the cell a complete look even if
// decorateCell() has not run yet.
PaymentHistoryTableViewCell::PaymentHistoryTableViewCell() {
    dateLabel_ = paymentHistoryLabel();
    amountLabel_ = paymentHistoryLabel();
    amountLabel_->setTextAlignment(platform::TextAlignment::right);
    nicknameLabel_ = paymentHistoryLabel();
    confirmationStaticLabel_ = paymentHistoryLabel();
    // The cell lays itself out in code, with no interface file to hold the
    // caption: it is set once here, and nothing changes it per payment.
    confirmationStaticLabel_->setText(getLocalizedString("Billing.PastPayments.Confirmation"));
    confirmationNumberLabel_ = paymentHistoryLabel();
    stack_->setSpacing(4);
    stack_->addArrangedSubview(paymentHistoryRow(dateLabel_, amountLabel_));
    stack_->addArrangedSubview(nicknameLabel_);
    stack_->addArrangedSubview(paymentHistoryRow(confirmationStaticLabel_, confirmationNumberLabel_));
    setCellWithDefaultStyle();
}

void PaymentHistoryTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto payment = std::dynamic_pointer_cast<ListRow31DetailItem>(item);
    // The return comes before the base class's configure(), so an item of another kind does not
    // reach the base through this method either.
    if (!payment) return;
    veltroui::ListRowTableViewCell::configure(item);
    // The style doubles as the mark of an automatic payment: it decides the suffix on the date
    // here and the fonts in decorateCell().
    const bool autopay = payment->cellstyle == PaymentHistoryTableViewCellStyle::LightStyleWithAutopay;
    if (autopay) {
        dateLabel_->setText(payment->paymentDateString.value_or("") + autopayMark());
    } else {
        dateLabel_->setText(payment->paymentDateString.value_or(""));
    }
    amountLabel_->setText(payment->paymentAmountString.value_or(""));
    nicknameLabel_->setText(payment->paymentNickname.value_or(""));
    // Written before the check below, which reads the label back. A missing number has become an
    // empty text by then, so missing and empty both hide the pair.
    confirmationNumberLabel_->setText(payment->paymentConfirmationNumberString.value_or(""));
    // Set on every call: a reused cell shows the caption again for a payment with a number.
    const bool hidesConfirmation =
        confirmationNumberLabel_->text().empty() || !payment->paymentConfirmationNumberString;
    confirmationNumberLabel_->setHidden(hidesConfirmation);
    confirmationStaticLabel_->setHidden(hidesConfirmation);
}

// Unlike configure(), this also acts on an item of another kind: it is treated like a payment
// without a style and falls through to the default fonts.
void PaymentHistoryTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto payment = std::dynamic_pointer_cast<ListRow31DetailItem>(item);
    const auto style = payment ? payment->cellstyle : std::nullopt;
    const auto black = platform::Color::black();
    if (style == PaymentHistoryTableViewCellStyle::LightStyle) {
        setCellWithRegularFontStyle(veltroui::Fonts::lightRegular(), veltroui::Fonts::lightXXLarge(), black);
    } else if (style == PaymentHistoryTableViewCellStyle::LightStyleWithAutopay) {
        // Same fonts as LightStyle; the branch is separate for the sake of the new measurement,
        // which follows the font change so that it uses the new font.
        setCellWithRegularFontStyle(veltroui::Fonts::lightRegular(), veltroui::Fonts::lightXXLarge(), black);
        // The marked date is measured afresh, so the label is as wide as its text.
        dateLabel_->invalidateIntrinsicContentSize();
    } else if (style == PaymentHistoryTableViewCellStyle::ThinStyle) {
        setCellWithRegularFontStyle(veltroui::Fonts::thinRegular(), veltroui::Fonts::thinXXLarge(), black);
    } else {
        setCellWithDefaultStyle();
    }
}

void PaymentHistoryTableViewCell::setCellWithDefaultStyle() {
    setCellWithRegularFontStyle(veltroui::Fonts::regularRegular(), veltroui::Fonts::regularXXLarge(),
                                platform::Color::black());
}

// The date and amount take the large font, the other three the small one. "regular" names the size
// and not the weight, as callers also pass light and thin fonts. The colour goes to all five
// labels.
void PaymentHistoryTableViewCell::setCellWithRegularFontStyle(const platform::Font& regular,
                                                              const platform::Font& xxlarge,
                                                              const platform::Color& fontColor) {
    for (const auto& label :
         {dateLabel_, amountLabel_, nicknameLabel_, confirmationStaticLabel_, confirmationNumberLabel_}) {
        label->setTextColor(fontColor);
    }
    dateLabel_->setFont(xxlarge);
    amountLabel_->setFont(xxlarge);
    nicknameLabel_->setFont(regular);
    confirmationStaticLabel_->setFont(regular);
    confirmationNumberLabel_->setFont(regular);
}

// Works from what the labels hold now, so it belongs after configure() and layout. The sentence
// and its frame are a snapshot: new texts or a new layout need another call, which makes a new
// element.
void PaymentHistoryTableViewCell::setCustomAccessibility() {
    const auto format = NSLocalizedAccessibilityString("Accessibility.PaymentActivity.Lbl");
    const auto unknown = NSLocalizedAccessibilityString("Accessibility.DefaultUnknownValue.Lbl");
    const auto textOr = [](const platform::Label& label, const std::string& fallback) {
        return label.text().empty() ? fallback : label.text();
    };
    // An empty nickname and one that getReadableCardString() returns nothing for both end as the
    // localized "unknown" text.
    std::string method = unknown;
    if (!nicknameLabel_->text().empty()) {
        method = AccessibilityUtils().getReadableCardString(nicknameLabel_->text()).value_or(unknown);
    }
    paymentElement_ = std::make_shared<platform::View>();
    paymentElement_->setIsAccessibilityElement(true);
    // The arguments are positional: date, method, caption, number. Translations of the format have
    // to fit this order. An empty caption stays empty, while an empty date or number is read as
    // unknown.
    paymentElement_->setAccessibilityLabel(StringFormatting::format(
        format, {textOr(*dateLabel_, unknown), method, textOr(*confirmationStaticLabel_, ""),
                 textOr(*confirmationNumberLabel_, unknown)}));
    // Hidden labels count as well.
    const auto& cell = *this;
    paymentElement_->setFrame(paymentHistoryUnion(
        paymentHistoryUnion(paymentHistoryFrameIn(*dateLabel_, cell), paymentHistoryFrameIn(*nicknameLabel_, cell)),
        paymentHistoryUnion(paymentHistoryFrameIn(*confirmationStaticLabel_, cell),
                            paymentHistoryFrameIn(*confirmationNumberLabel_, cell))));
    // The sentence comes before the amount in the list. The amount label is passed as it is, so
    // its text is not part of the sentence.
    setAccessibilityElements({paymentElement_, amountLabel_});
}

} // namespace veltro
