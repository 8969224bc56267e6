/*
 * Builds the summary row of a stored payment method in code, masks its number and composes the
 * sentence a screen reader speaks for it. The constructor puts the row into the stack inherited
 * from the base cell, make() then wakes the cell, and the registered nib hands out cells made the
 * same way. The spoken text is read back from the labels rather than from the stored method, so
 * texts and hidden states must be set before setCustomAccessibility() is called.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardTableViewCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityUtils.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCreditCardDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/PaymentMethodViewModel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <vector>

namespace veltro {

namespace {

constexpr double kCreditCardDotSize = 10.0;

std::shared_ptr<platform::Label> creditCardLabel(platform::Font font) {
    auto label = std::make_shared<platform::Label>();
    label->setFont(font);
    label->setTextColor(veltroui::Colors::appBlackColor());
    // Zero means no limit on lines, so a long nickname wraps instead of being cut off.
    label->setNumberOfLines(0);
    return label;
}

// A badge: its dot, then its text.
std::shared_ptr<platform::StackView> creditCardBadge(const std::shared_ptr<platform::View>& dot,
                                                     const std::shared_ptr<platform::Label>& text) {
    auto badge = std::make_shared<platform::StackView>();
    badge->setAxis(platform::StackView::Axis::horizontal);
    badge->setSpacing(6);
    // The dot is a plain view with no content to take a size from, so both its sides are fixed.
    dot->setFixedWidth(kCreditCardDotSize);
    dot->setFixedHeight(kCreditCardDotSize);
    badge->addArrangedSubview(dot);
    badge->addArrangedSubview(text);
    return badge;
}

// "<text>," for a shown label with text; "" otherwise.
std::string creditCardSpokenPart(const platform::Label& label) {
    // A hidden label may still hold text; it is left out so that nothing is spoken that the screen
    // does not show.
    if (label.isHidden()) return {};
    return label.text() + ",";
}

// The format with each "%@" filled in turn.
std::string creditCardFill(std::string format, const std::vector<std::string>& values) {
    // The search resumes after each inserted value, so a "%@" inside a value is not taken for a
    // slot. With "%@, %@" and the values "Card" and "1 2", the first slot is at 0, the search goes
    // on from 4, and the result is "Card, 1 2". Surplus values are dropped and surplus slots stay
    // in the text.
    std::size_t from = 0;
    for (const auto& value : values) {
        const auto at = format.find("%@", from);
        if (at == std::string::npos) break;
        format.replace(at, 2, value);
        from = at + value.size();
    }
    return format;
}

} // namespace

CreditCardTableViewCell::CreditCardTableViewCell() {
    clickableView_ = std::make_shared<platform::StackView>();
    clickableView_->setAxis(platform::StackView::Axis::horizontal);
    clickableView_->setSpacing(12);
    clickableView_->setLayoutMargins({12, 0, 12, 12});
    cardImage_ = std::make_shared<platform::ImageView>();
    cardImage_->setFixedWidth(40);
    cardImage_->setFixedHeight(26);
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(2);
    titleLabel_ = creditCardLabel(veltroui::Fonts::lightXXLarge());
    cardLastFourLabel_ = creditCardLabel(veltroui::Fonts::lightLarge());
    expiresLabel_ = creditCardLabel(veltroui::Fonts::lightLarge());
    expiresLabel_->setTag(kExpiryLabelTag);
    // The gap starts hidden because the expiry line starts shown; setExpiryLineShown() then keeps
    // one of the two visible at a time.
    expiryGap_ = std::make_shared<platform::View>();
    expiryGap_->setFixedHeight(0);
    expiryGap_->setHidden(true);
    primaryLabel_ = creditCardLabel(veltroui::Fonts::regularMedium());
    autopaylabel_ = creditCardLabel(veltroui::Fonts::regularMedium());
    circleView_ = std::make_shared<platform::View>();
    autoPaycircleView_ = std::make_shared<platform::View>();
    auto badges = std::make_shared<platform::StackView>();
    badges->setAxis(platform::StackView::Axis::horizontal);
    badges->setSpacing(16);
    badges->addArrangedSubview(creditCardBadge(circleView_, primaryLabel_));
    badges->addArrangedSubview(creditCardBadge(autoPaycircleView_, autopaylabel_));
    column->addArrangedSubview(titleLabel_);
    column->addArrangedSubview(cardLastFourLabel_);
    column->addArrangedSubview(expiresLabel_);
    column->addArrangedSubview(expiryGap_);
    column->addArrangedSubview(badges);
    accessoryButton_ = std::make_shared<platform::Button>();
    accessoryButton_->setFixedWidth(24);
    clickableView_->addArrangedSubview(cardImage_);
    clickableView_->addArrangedSubview(column);
    clickableView_->addArrangedSubview(accessoryButton_);
    stack_->addArrangedSubview(clickableView_);
}

// Stands in for loading from an interface file: the constructor builds the outlets, then
// awakeFromNib() finishes the set-up that needs them.
std::shared_ptr<CreditCardTableViewCell> CreditCardTableViewCell::make() {
    auto cell = std::make_shared<CreditCardTableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void CreditCardTableViewCell::registerNib() {
    // A name that is already registered keeps its factory; a second call does not replace it.
    if (platform::Nib::exists(kNibName)) return;
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

std::string CreditCardTableViewCell::shownNumber(const std::optional<std::string>& number) {
    return number ? PaymentMethodViewModel::maskedNumber(*number) : std::string();
}

void CreditCardTableViewCell::awakeFromNib() {
    // The arrow and the selection style are set before the base wakes: the
    // base keeps the look it finds and puts it back on reuse.
    accessoryButton_->setEnabled(true);
    // The arrow follows the button's selected state: up when selected, down when normal. Whoever
    // expands the row turns the arrow by switching that state.
    accessoryButton_->setImage(platform::Image::named("arrow-white-up"), platform::ControlState::selected);
    accessoryButton_->setImage(platform::Image::named("arrow-white-down"), platform::ControlState::normal);
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
}

void CreditCardTableViewCell::setExpiryLineShown(bool shown) {
    expiresLabel_->setHidden(!shown);
    expiryGap_->setHidden(shown);
}

void CreditCardTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto card = std::dynamic_pointer_cast<ListRowCreditCardDetailItem>(item)) {
        paymentMethodDetailItem_ = card;
        if (card->modelData) originalPaymentMethodEntity_ = card->modelData;
        warningBlock_ = card->warningBlock;
        updateCellData(*card);
    }
    veltroui::ListRowTableViewCell::configure(item);
    // Set again after the base has configured itself, so a selection style the base may pick for
    // the item does not last.
    setSelectionStyle(SelectionStyle::none);
}

void CreditCardTableViewCell::updateCellData(const ListRowCreditCardDetailItem& item) {
    titleLabel_->setText(item.titleLabel.value_or(""));
    if (item.expirationDate) {
        setExpiryLineShown(true);
        // The date is tested and then appended as it came. An expiration of "01/20" that is found
        // expired reads as the expired title, a space and "01/20"; otherwise the same date follows
        // the expires title.
        const bool expired = hasExpirationDateExpired(*item.expirationDate);
        expiresLabel_->setText(getLocalizedString(expired ? "ManagePayment.Expired.Title" : "ManagePayment.Expires.Title") +
                               " " + *item.expirationDate);
    }
    if (item.primary.value_or(false)) primaryLabel_->setText(item.primaryLabel.value_or(""));
    autopaylabel_->setText(getLocalizedString("ManagePayment.AutopayTitle"));
    cardImage_->setImage(item.paymentImage);
    accessoryButton_->setTintColor(veltroui::Colors::appBlueColor());
    cardLastFourLabel_->setText(shownNumber(item.cardLastFour));
}

void CreditCardTableViewCell::setCustomAccessibility(const std::optional<std::string>& imageName,
                                                     std::optional<bool> isCardExpired) {
    const std::string labelFormat = NSLocalizedAccessibilityString("Accessibility.CreditCardCell.Lbl", "credit card info");
    const std::string hintFormat = NSLocalizedAccessibilityString("Accessibility.ExpiryDateExpired.Hint", "card expired hint");
    const std::string cardName =
        imageName ? *imageName : NSLocalizedAccessibilityString("Accessibility.UnknownCardType.Lbl", "unknown card");
    // The digits come from the label, whose text updateCellData() has already masked, and not from
    // the item's number.
    const std::string digits = AccessibilityUtils().getSpelledOutNumber(cardLastFourLabel_->text());
    const std::string expiry = creditCardSpokenPart(*expiresLabel_);
    // The values must stay in the order of the slots in the localized format: card name, digits,
    // expiry, primary badge, autopay badge, title. A hidden part still fills its slot with an
    // empty text, so the values after it do not move into the wrong slot.
    const std::string label = creditCardFill(labelFormat, {cardName, digits, expiry, creditCardSpokenPart(*primaryLabel_),
                                                           creditCardSpokenPart(*autopaylabel_), titleLabel_->text()});
    // As one element, the row is a single stop for a screen reader instead of one stop for each
    // label.
    clickableView_->setIsAccessibilityElement(true);
    clickableView_->setAccessibilityLabel(label);
    // A card that has not expired gets an empty hint, which also clears the hint of a card shown
    // earlier in the same cell.
    clickableView_->setAccessibilityHint(isCardExpired.value_or(false) ? creditCardFill(hintFormat, {expiry}) : "");
}

} // namespace veltro
