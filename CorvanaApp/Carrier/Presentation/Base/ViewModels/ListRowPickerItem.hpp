#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowItemValidatorProtocol.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

struct ListRowPickerItemArguments {
    std::string id{};
    std::optional<std::string> title{};
    // The value the row starts with.
    std::optional<std::string> subTitle{};
    std::optional<std::string> subText{};  // accepted, not kept
    rizirara::Action action = rizirara::Action::NONE;
    std::optional<veltroui::ListRowStyle> style{};
    std::string template_{};
    std::optional<std::string> extra{};
    std::optional<platform::AttributedString> attributedTitle{};
    std::optional<platform::AttributedString> attributedSubTitle{};
    std::optional<std::string> titleLabel{};     // accepted, not kept
    std::optional<std::string> textFieldText{};  // accepted, not kept
    // None: the subtitle.
    std::optional<std::string> cachedPickerText{};
    // A PickerType raw value ("PaymentDate", "ExpiryDate", "DOB", "State", "TwoLetterState", "Custom").
    std::optional<std::string> pickerType{};
    std::shared_ptr<const TextFieldValidator> pickerFieldValidator =
        TextFieldValidationType::make(TextFieldValidationType::Kind::None);
    std::function<void(const std::string&)> pickerCompletionBlock{};
};

// A form row that shows a caption and a value chosen in one of the shared
// pickers: which picker, the current value (the subtitle is the starting
// one), its rule and who hears of each confirmed value.
class ListRowPickerItem : public veltroui::ListRowItem, public ListRowItemValidatorProtocol {
public:
    using Arguments = ListRowPickerItemArguments;

    explicit ListRowPickerItem(Arguments arguments);
    static std::shared_ptr<ListRowPickerItem> make(Arguments arguments);

    std::optional<std::string> pickerType;
    std::shared_ptr<const TextFieldValidator> pickerFieldValidator;
    std::optional<std::string> cachedPickerText;
    std::function<void(const std::string&)> pickerCompletionBlock;

    bool hasValueChanged() const final;
    bool isValid() const final;
};

} // namespace veltro
