#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TextfieldInfoButtonDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

TextfieldInfoButtonTableViewCell::TextfieldInfoButtonTableViewCell()
    : textboxEntry_(ValidatingField::make()),
      infoBtn_(std::make_shared<platform::Button>()),
      errorLabel_(std::make_shared<platform::Label>()),
      headPlaceholderLabel_(std::make_shared<platform::Label>()),
      textboxBottom_(std::make_shared<ErrorSpacingView>(kErrorSpacing)) {
    infoBtn_->setImage(platform::Image::named("ic_info"));
    // The icon alone shows; a screen reader names it in the desktop's language.
    infoBtn_->setAccessibilityLabel(getLocalizedString("Accessibility.DefaultInfoButton.Lbl", "LocalizableAccessibility"));
    headPlaceholderLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal));
    headPlaceholderLabel_->setTextColor(veltroui::Colors::greyColor());
    headPlaceholderLabel_->setHidden(true);
    stack_->addArrangedSubview(headPlaceholderLabel_);
    // The field on a line of its own, its whole name in sight ("Código de
    // seguridad"); Show and the information button under it.
    stack_->addArrangedSubview(makeFieldRow(textboxEntry_, {}, false));
    auto buttons = std::make_shared<platform::StackView>();
    buttons->setAxis(platform::StackView::Axis::horizontal);
    buttons->setSpacing(8);
    buttons->addArrangedSubview(textboxEntry_->secureEntryToggle());
    buttons->addArrangedSubview(infoBtn_);
    buttons->addArrangedSubview(std::make_shared<platform::View>());
    stack_->addArrangedSubview(buttons);
    stack_->addArrangedSubview(errorLabel_);
    stack_->addArrangedSubview(textboxBottom_);
}

std::shared_ptr<TextfieldInfoButtonTableViewCell> TextfieldInfoButtonTableViewCell::make() {
    auto cell = std::make_shared<TextfieldInfoButtonTableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void TextfieldInfoButtonTableViewCell::awakeFromNib() {
    ListRowTextFieldTableViewCell::awakeFromNib();
    if (!markAwake()) return;
    bindFieldViews(textboxEntry_, errorLabel_, headPlaceholderLabel_, textboxBottom_);
    std::weak_ptr<TextfieldInfoButtonTableViewCell> weak =
        std::static_pointer_cast<TextfieldInfoButtonTableViewCell>(shared_from_this());
    infoBtn_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto self = weak.lock()) self->infoBtnClicked();
    });
    setCustomAccessibility();
}

// Unlike the phone's row, this one keeps no copies of the item's two change
// callbacks and adds no editing handler beside the base's: the base already
// tells the item each change, and a second handler would tell it every
// keystroke twice, so a form that acts on each change (checking a security
// code, enabling Continue) would act twice for one key.
void TextfieldInfoButtonTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<TextfieldInfoButtonDetailItem>(item)) {
        listRowTextFieldItem_ = row;
        textboxEntry_->setText(row->cachedTextFieldText.value_or(""));
        applyKeyboardType(*textboxEntry_, row->keyboardType);
        keyboardType_ = row->keyboardType;
        textboxEntry_->setTextFieldValidator(row->textFieldValidator);
        if (row->placeholder) textboxEntry_->setPlaceholder(*row->placeholder);
        textboxEntry_->setTextColor(platform::Color::black());
        buttonTapEventBlock_ = row->buttonTapEventBlock;
    }
    ListRowTextFieldTableViewCell::configure(item);
}

// A cell the table moves to another row forgets the row it showed: kept, its
// info button would run the earlier row's callback (explain one number while
// the person asks about another) until a row of this kind configured it again.
void TextfieldInfoButtonTableViewCell::prepareForReuse() {
    ListRowTextFieldTableViewCell::prepareForReuse();
    listRowTextFieldItem_.reset();
    buttonTapEventBlock_ = nullptr;
}

void TextfieldInfoButtonTableViewCell::infoBtnClicked() {
    if (auto block = buttonTapEventBlock_) block();
}

void TextfieldInfoButtonTableViewCell::setCustomAccessibility() {
    infoBtn_->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.DefaultInfoButton.Lbl", "Info Icon label"));
}

} // namespace veltro
