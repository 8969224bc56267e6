/*
 * Stacks the payment row's card, notice, expiry, address and security-code lines, and connects the
 * code entry to the text-field base class. awakeFromNib binds the entry with its error views;
 * configure then prepares the entry and writes the item's texts before handing the item to the
 * base. Which lines show is a separate choice, made by complete(), incomplete() or applePayUI(),
 * and the last call wins. showCVV() and hideCVV() adjust just the code line afterwards.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/UpgradePaymentInformationRowItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {
// Takes the views as base pointers so that labels, images and the entry field can share one line;
// they stand left to right in the order given.
std::shared_ptr<platform::StackView> upgradePaymentRow(std::vector<std::shared_ptr<platform::View>> views) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setAlignment(platform::StackView::Alignment::center);
    row->setSpacing(8);
    for (auto& view : views) row->addArrangedSubview(view);
    return row;
}
} // namespace

UpgradePaymentInformationCell::UpgradePaymentInformationCell()
    : titleLabel_(makeLabel(ornamentable::FontStyle::H3)), cardLabel_(makeLabel(ornamentable::FontStyle::CellTitle)),
      expiresLabel_(makeLabel(ornamentable::FontStyle::Legal)), expiresValue_(makeLabel(ornamentable::FontStyle::Legal)),
      cvvLabel_(makeLabel(ornamentable::FontStyle::Legal)), cvvValue_(ValidatingField::make()),
      cardImage_(std::make_shared<platform::ImageView>()), address_(makeLabel(ornamentable::FontStyle::Legal)),
      dotImage_(std::make_shared<platform::ImageView>()), incompleteLabel_(ornamentable::StyledLabel::make()),
      chevronImage_(std::make_shared<platform::ImageView>()), errorLabel_(std::make_shared<platform::Label>()),
      errorSpacing_(std::make_shared<ErrorSpacingView>(kErrorSpacing)) {
    chevronImage_->setImageNamed("CTA-Arrow");
    stack_->setLayoutMargins({12, 16, 12, 16});
    stack_->setSpacing(4);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(upgradePaymentRow({cardImage_, cardLabel_, chevronImage_}));
    stack_->addArrangedSubview(upgradePaymentRow({dotImage_, incompleteLabel_}));
    stack_->addArrangedSubview(upgradePaymentRow({expiresLabel_, expiresValue_}));
    stack_->addArrangedSubview(address_);
    stack_->addArrangedSubview(upgradePaymentRow({cvvLabel_, cvvValue_}));
    stack_->addArrangedSubview(errorLabel_);
    // The error label and its spacing come last, directly under the security-code line they belong
    // to.
    stack_->addArrangedSubview(errorSpacing_);
}

std::shared_ptr<UpgradePaymentInformationCell> UpgradePaymentInformationCell::make() {
    auto cell = std::make_shared<UpgradePaymentInformationCell>();
    cell->awakeFromNib();
    return cell;
}

void UpgradePaymentInformationCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void UpgradePaymentInformationCell::awakeFromNib() {
    ListRowTextFieldTableViewCell::awakeFromNib();
    dotImage_->setCornerRadius(5);
    // The field views are bound only when markAwake() returns true; the base call and the dot's
    // rounding above happen on every call.
    if (!markAwake()) return;
    bindFieldViews(cvvValue_, errorLabel_, nullptr, errorSpacing_);
}

void UpgradePaymentInformationCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<UpgradePaymentInformationRowItem>(item);
    if (!row) return;
    setupTextFieldUI(*cvvValue_);
    // The entry is handed over and given its keyboard before the base configuration at the end,
    // which works on the text field with the item.
    setTextField(cvvValue_);
    applyKeyboardType(*cvvValue_, UpgradePaymentInformationRowItem::kNumberPad);
    titleLabel_->setText(row->title.value_or(""));
    cardLabel_->setText(row->cardName);
    expiresLabel_->setText(row->expiresLabel);
    if (row->expiresValue) {
        expiresValue_->setText(*row->expiresValue);
        // A given date shows the label even if incomplete() or applePayUI() had hidden it.
        expiresValue_->setHidden(false);
    }
    cvvLabel_->setText(row->cvvLabel);
    cardImage_->setImage(row->cardImage);
    address_->setText(row->address);
    dotImage_->setCornerRadius(5);
    ListRowTextFieldTableViewCell::configure(item);
}

void UpgradePaymentInformationCell::complete() { presentCard(true); }

void UpgradePaymentInformationCell::incomplete() { presentCard(false); }

// Heading, card name, image and chevron are not touched here, so they keep the state the caller or
// applePayUI() left them in.
void UpgradePaymentInformationCell::presentCard(bool complete) {
    dotImage_->setHidden(complete);
    incompleteLabel_->setHidden(complete);
    // The element type is spelled out because labels and the entry field have different pointer
    // types, which a bare braced list could not combine.
    for (const std::shared_ptr<platform::View>& view :
         std::vector<std::shared_ptr<platform::View>>{expiresLabel_, expiresValue_, cvvLabel_, cvvValue_, address_}) {
        view->setHidden(!complete);
    }
    // complete() records 40 and incomplete() 0; the value starts at 40, as if complete.
    incompleteBottom_ = complete ? kCompleteBottom : 0;
}

// Leaves the notice, expiry, address and recorded bottom space alone. A later complete(),
// incomplete() or applePayUI() overrides this choice.
void UpgradePaymentInformationCell::showCVV() {
    cvvLabel_->setHidden(false);
    cvvValue_->setHidden(false);
}

void UpgradePaymentInformationCell::hideCVV() {
    cvvLabel_->setHidden(true);
    cvvValue_->setHidden(true);
}

void UpgradePaymentInformationCell::setupTextFieldUI(platform::View& view) {
    const auto entry = cvvValue_->frame();
    // An entry 30 high and 60 wide gets a line at y = 30 + 4 = 34, 60 wide and 1 high. The frame
    // is read at the call, so the entry should already have its size.
    auto line = std::make_shared<platform::View>(platform::Rect{0, entry.height + kCVVLineGap, entry.width, 1});
    line->setBorderColor(platform::Color::black());
    line->setBorderWidth(1);
    view.addSubview(line);
    // The line lies below the entry's own bounds, so with clipping on it would be cut away when
    // `view` is the entry.
    view.setClipsToBounds(false);
}

// Name and image are shown explicitly, so the result does not depend on whether a caller had
// hidden them. The heading is left as it is.
void UpgradePaymentInformationCell::applePayUI() {
    cardImage_->setHidden(false);
    cardLabel_->setHidden(false);
    for (const std::shared_ptr<platform::View>& view :
         std::vector<std::shared_ptr<platform::View>>{dotImage_, incompleteLabel_, expiresLabel_, expiresValue_, cvvLabel_,
                                                      cvvValue_, address_, chevronImage_}) {
        view->setHidden(true);
    }
    incompleteBottom_ = 0;
}

} // namespace veltro
