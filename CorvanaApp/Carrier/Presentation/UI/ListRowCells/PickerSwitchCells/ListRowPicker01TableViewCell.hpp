#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerType.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ViewController;
}

namespace veltro {

class ListRowPickerItem;

// A picker row: a caption and a value; a tap opens the row's picker of the
// shared PickerController over the screen, and the confirmed value is written
// back (dates as "MM/dd/yyyy", expiry as "MM/YY"). Counts as a text-field
// row for the form manager. Interface file "ListRowPicker01TableViewCell".
class ListRowPicker01TableViewCell : public ListRowTextFieldTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowPicker01TableViewCell";
    static constexpr const char* kDatePattern = "MM/dd/yyyy";

    ListRowPicker01TableViewCell();
    static std::shared_ptr<ListRowPicker01TableViewCell> make();

    void awakeFromNib() override;
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A cell the table hands out again forgets its row: its item, type,
    // labels and completion. Kept, a new row whose item is no picker item
    // would leave the earlier item in place, and a value picked there would
    // be written into that other row's item and told to its completion.
    void prepareForReuse() override;
    // The picker to open and the screen to open it over (held weakly); a
    // picker whose kind has no name of its own (a date of birth) is named by
    // `caption`, else by the row's name.
    void configure(PickerType type, const std::shared_ptr<platform::ViewController>& viewController,
                   std::string caption = {});
    // Opens the picker of the row's type from `value`; the completion hears
    // the confirmed value. Nothing opens without a type or a screen; the
    // custom type is not offered here.
    void presentPicker(const std::string& value, std::function<void(const std::string&)> completion);
    // Opens the picker from the value shown; a confirmed value is shown, kept
    // in the item, told to pickerCompletionBlock, and then `completion` runs.
    void showPicker(std::function<void()> completion = {});
    // The value shown differs from the item's starting value.
    bool hasValueChanged() const override;

    // The labels, the type and the item are read-only, not settable: the
    // cell builds its labels itself (layout is code), and
    // the two configure() calls set the type and item with the labels they
    // fill, so one set from outside would open another row's picker. The
    // screen is held weakly, not strongly: the screen
    // holds its rows, and a strong hold back would keep a closed form alive.
    std::shared_ptr<platform::Label> nameLabel() const { return nameLabel_; }
    std::shared_ptr<platform::Label> valueLabel() const { return valueLabel_; }
    std::optional<PickerType> pickerType() const { return pickerType_; }
    std::shared_ptr<ListRowPickerItem> pickerItem() const { return pickerItem_; }
    const std::function<void(const std::string&)>& pickerCompletionBlock() const { return pickerCompletionBlock_; }
    void setPickerCompletionBlock(std::function<void(const std::string&)> block) {
        pickerCompletionBlock_ = std::move(block);
    }

private:
    std::shared_ptr<platform::Label> nameLabel_;
    std::shared_ptr<platform::Label> valueLabel_;
    std::optional<PickerType> pickerType_;
    std::shared_ptr<ListRowPickerItem> pickerItem_;
    std::function<void(const std::string&)> pickerCompletionBlock_;
    std::weak_ptr<platform::ViewController> viewController_;
    std::string caption_;
    bool awake_ = false;
};

} // namespace veltro
