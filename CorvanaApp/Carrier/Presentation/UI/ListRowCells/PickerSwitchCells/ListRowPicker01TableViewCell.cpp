#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowPickerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {
platform::DateFormatter pickerDateFormatter() {
    return platform::DateFormatter(ListRowPicker01TableViewCell::kDatePattern, std::string(platform::Locale::posix),
                                   platform::Clock::current()->timeZoneId());
}
} // namespace

ListRowPicker01TableViewCell::ListRowPicker01TableViewCell()
    : nameLabel_(std::make_shared<platform::Label>()), valueLabel_(std::make_shared<platform::Label>()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    nameLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    valueLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    valueLabel_->setTextColor(veltroui::Colors::greyColor());
    valueLabel_->setTextAlignment(platform::TextAlignment::right);
    stack_->addArrangedSubview(nameLabel_);
    stack_->addArrangedSubview(valueLabel_);
}

std::shared_ptr<ListRowPicker01TableViewCell> ListRowPicker01TableViewCell::make() {
    auto cell = std::make_shared<ListRowPicker01TableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void ListRowPicker01TableViewCell::awakeFromNib() {
    ListRowTextFieldTableViewCell::awakeFromNib();
    if (awake_) return;
    awake_ = true;
    markAwake();
}

void ListRowPicker01TableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<ListRowPickerItem>(item)) {
        pickerItem_ = row;
        nameLabel_->setText(row->title.value_or(""));
        valueLabel_->setText(row->cachedPickerText.value_or(""));
        if (row->attributedTitle) nameLabel_->setAttributedText(row->attributedTitle);
        if (row->attributedSubTitle) valueLabel_->setAttributedText(row->attributedSubTitle);
        pickerType_ = row->pickerType ? fromRawValue<PickerType>(*row->pickerType) : std::nullopt;
        pickerCompletionBlock_ = row->pickerCompletionBlock;
    }
    ListRowTextFieldTableViewCell::configure(item);
}

void ListRowPicker01TableViewCell::prepareForReuse() {
    ListRowTextFieldTableViewCell::prepareForReuse();
    pickerItem_.reset();
    pickerType_.reset();
    caption_.clear();
    pickerCompletionBlock_ = nullptr;
    nameLabel_->setText("");
    valueLabel_->setText("");
}

void ListRowPicker01TableViewCell::configure(PickerType type, const std::shared_ptr<platform::ViewController>& viewController,
                                             std::string caption) {
    pickerType_ = type;
    viewController_ = viewController;
    caption_ = std::move(caption);
}

void ListRowPicker01TableViewCell::presentPicker(const std::string& value,
                                                 std::function<void(const std::string&)> completion) {
    auto screen = viewController_.lock();
    if (!screen) {
        screen = parentViewController();
        if (screen) viewController_ = screen;
    }
    if (!screen || !pickerType_) return;
    auto picker = PickerController::sharedInstance();
    auto writeDate = [completion](platform::TimePoint date) {
        if (completion) completion(pickerDateFormatter().format(date));
    };
    switch (*pickerType_) {
        case PickerType::PaymentDate:
            picker->showPaymentDatePicker(screen, pickerDateFormatter().parse(value), writeDate);
            break;
        case PickerType::DOB:
            picker->showDateOfBirthPicker(screen, pickerDateFormatter().parse(value), writeDate,
                                          caption_.empty() ? nameLabel_->text() : caption_);
            break;
        case PickerType::ExpiryDate: picker->showCardExpiryPicker(screen, value, std::move(completion)); break;
        case PickerType::State: picker->showStatePicker(screen, value, std::move(completion)); break;
        case PickerType::TwoLetterState: picker->showTwoStatePicker(screen, value, std::move(completion)); break;
        case PickerType::Custom: showDebugMessage("Custom Picker Not Handled"); break;
    }
}

void ListRowPicker01TableViewCell::showPicker(std::function<void()> completion) {
    std::weak_ptr<ListRowPicker01TableViewCell> weak =
        std::static_pointer_cast<ListRowPicker01TableViewCell>(shared_from_this());
    presentPicker(valueLabel_->text(), [weak, completion](const std::string& text) {
        if (auto self = weak.lock()) {
            self->valueLabel_->setText(text);
            if (self->pickerItem_) self->pickerItem_->cachedPickerText = text;
            self->nameLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
            self->valueLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
            if (auto block = self->pickerCompletionBlock_) block(text);
        }
        if (completion) completion();
    });
}

bool ListRowPicker01TableViewCell::hasValueChanged() const {
    return pickerItem_ && pickerItem_->subTitle && !valueLabel_->text().empty() &&
           valueLabel_->text() != *pickerItem_->subTitle;
}

} // namespace veltro
