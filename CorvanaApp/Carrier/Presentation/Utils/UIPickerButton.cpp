/*
 * Runs a button that doubles as the data source and delegate of its own picker. A tap goes through
 * showFilterPicker to becomeFirstResponder, which loads the rows, preselects one and takes the
 * focus; each turned row comes back through didSelectRow to the label and the callback. The
 * label's text, not value_, decides whether the picker may open and which row it starts on. The
 * picker and its toolbar are made once and kept.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/UIPickerButton.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/UIDownArrowView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Toolbar.hpp"

#include <algorithm>

namespace veltro {

namespace {
constexpr double kOverlayAlpha = 0.299;
constexpr platform::Color kDarkGray{1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, 1.0};
} // namespace

UIPickerButton::UIPickerButton()
    : downArrow_(std::make_shared<UIDownArrowView>()),
      selectedView_(std::make_shared<platform::View>()),
      valueLabel_(std::make_shared<platform::Label>()) {
    selectedView_->setBackgroundColor(platform::Color{0.5, 0.5, 0.5, kOverlayAlpha});
    selectedView_->setHidden(true);
    downArrow_->setUserInteractionEnabled(false);
    // Only the chevron's size is set here. The label's place (20 after the
    // caption, 10 before the chevron, 21 high) and the chevron's 20 from the
    // right edge depend on the caption's drawn width, which only the renderer
    // knows; no screen places this button yet, so those frames wait for the
    // first one that does.
    downArrow_->setFrame({0, 0, 17, 10});
    addSubview(downArrow_);
    addSubview(valueLabel_);
    // Added last, so the overlay lies above the caption's value and the chevron when it is shown.
    addSubview(selectedView_);
}

// awakeFromNib calls shared_from_this, so the button must already be owned by a shared_ptr when it
// is woken; waking it in the constructor would fail.
std::shared_ptr<UIPickerButton> UIPickerButton::make() {
    auto button = std::make_shared<UIPickerButton>();
    button->awakeFromNib();
    return button;
}

void UIPickerButton::awakeFromNib() {
    platform::Button::awakeFromNib();
    valueLabel_->setTextColor(currentTitleColor());
    valueLabel_->setFont(titleFont());
    valueLabel_->setTextAlignment(platform::TextAlignment::right);
    downArrow_->setHidden(!isUserInteractionEnabled());
    // An action already set for the tap is kept, and waking the button twice does not add a second
    // handler.
    if (actionCount(platform::ControlEvent::touchUpInside) == 0) {
        // The button owns this action, so a strong pointer inside it would keep the button alive
        // for good.
        std::weak_ptr<UIPickerButton> weak = std::static_pointer_cast<UIPickerButton>(shared_from_this());
        addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto self = weak.lock()) self->showFilterPicker();
        });
    }
}

void UIPickerButton::setValue(std::optional<std::string> value) {
    value_ = std::move(value);
    // Three cases: no value leaves the label blank, which also keeps the picker from opening; an
    // empty text shows EmptyValue; other text shows as it is.
    if (value_ && value_->empty()) {
        valueLabel_->setText(EmptyValue);
    } else {
        valueLabel_->setText(value_.value_or(""));
    }
}

void UIPickerButton::configure(const std::string& title, std::optional<std::string> value,
                               std::function<void(const std::string&)> didChangeCallback,
                               const std::optional<std::vector<std::any>>& arrayData) {
    downArrow_->setColor(kDarkGray);
    this->didChangeCallback = std::move(didChangeCallback);
    setTitle(title);
    setValue(std::move(value));
    if (!arrayData) return;
    // Rows are gathered aside and moved in only at the end, so a list with one wrong element never
    // replaces half of pickerData. The cast needs an exact std::string; a string literal stored as
    // const char* does not count as text.
    std::vector<std::string> rows;
    for (const auto& element : *arrayData) {
        const auto* text = std::any_cast<std::string>(&element);
        if (!text) return;
        rows.push_back(*text);
    }
    pickerData = std::move(rows);
}

void UIPickerButton::setFilterValue(const std::string& text) { valueLabel_->setText(text); }

void UIPickerButton::showFilterPicker() { becomeFirstResponder(); }

void UIPickerButton::toolbarDoneButtonClicked() { resignFirstResponder(); }

bool UIPickerButton::becomeFirstResponder() {
    if (valueLabel_->text().empty()) return false;
    auto self = std::static_pointer_cast<UIPickerButton>(shared_from_this());
    auto picker = std::static_pointer_cast<platform::PickerView>(inputView());
    picker->setDataSource(self);
    picker->setDelegate(self);
    // Reloaded before the row count is read below, since pickerData may have changed since the
    // picker last showed.
    picker->reloadAllComponents();
    int row = 0;
    // With rows Data, Voice and Roaming, the label Voice selects row 1. EmptyValue standing for an
    // empty row is not found in the list and falls back to row 0, so such a row fits best at the
    // top.
    if (pickerData) {
        auto it = std::find(pickerData->begin(), pickerData->end(), valueLabel_->text());
        if (it != pickerData->end()) row = static_cast<int>(it - pickerData->begin());
    }
    if (picker->numberOfRows(0) > 0) picker->selectRow(row, 0, true);
    if (isFirstResponder()) return true;
    // The view that holds the focus may refuse to give it up; then the focus stays there and this
    // button reports failure.
    if (auto current = currentFirstResponder(); current && !current->resignFirstResponder()) return false;
    setCurrentFirstResponder(self);
    setNeedsDisplay();
    return true;
}

bool UIPickerButton::resignFirstResponder() {
    if (isFirstResponder()) {
        setCurrentFirstResponder(nullptr);
        setNeedsDisplay();
    }
    return true;
}

std::shared_ptr<platform::View> UIPickerButton::inputView() const {
    if (!inputPicker_) inputPicker_ = std::make_shared<platform::PickerView>();
    return inputPicker_;
}

std::shared_ptr<platform::View> UIPickerButton::inputAccessoryView() const {
    if (!inputPickerToolbar_) {
        inputPickerToolbar_ = std::make_shared<platform::Toolbar>();
        // Weak for the same reason as the tap action: the button holds the toolbar, and the
        // toolbar holds this handler.
        std::weak_ptr<UIPickerButton> weak =
            std::static_pointer_cast<UIPickerButton>(std::const_pointer_cast<platform::View>(shared_from_this()));
        inputPickerToolbar_->setItems(
            {platform::BarButtonItem::system(platform::BarButtonItem::SystemItem::flexibleSpace),
             platform::BarButtonItem::system(platform::BarButtonItem::SystemItem::done, [weak] {
                 if (auto self = weak.lock()) self->toolbarDoneButtonClicked();
             })});
    }
    return inputPickerToolbar_;
}

void UIPickerButton::setSelected(bool selected) {
    platform::Button::setSelected(selected);
    selectedView_->setHidden(!selected);
}

void UIPickerButton::setHighlighted(bool highlighted) {
    platform::Button::setHighlighted(highlighted);
    selectedView_->setHidden(!highlighted);
}

void UIPickerButton::setUserInteractionEnabled(bool enabled) {
    platform::Button::setUserInteractionEnabled(enabled);
    downArrow_->setHidden(!enabled);
}

int UIPickerButton::numberOfComponents(platform::PickerView&) { return 1; }

int UIPickerButton::numberOfRowsInComponent(platform::PickerView&, int) {
    return pickerData ? static_cast<int>(pickerData->size()) : 0;
}

std::string UIPickerButton::titleForRow(platform::PickerView&, int row, int) {
    // A row outside the list gives an empty text, which didSelectRow then treats like the empty
    // row.
    if (!pickerData || row < 0 || row >= static_cast<int>(pickerData->size())) return {};
    return (*pickerData)[static_cast<std::size_t>(row)];
}

// The label and the callback differ for an empty row: the label shows EmptyValue while the
// callback gets an empty text. value_ is not touched, so value() does not follow the wheel.
void UIPickerButton::didSelectRow(platform::PickerView& picker, int row, int component) {
    const std::string text = titleForRow(picker, row, component);
    if (text.empty()) {
        valueLabel_->setText(EmptyValue);
        if (didChangeCallback) didChangeCallback("");
        return;
    }
    valueLabel_->setText(text);
    if (didChangeCallback) didChangeCallback(valueLabel_->text());
}

} // namespace veltro
