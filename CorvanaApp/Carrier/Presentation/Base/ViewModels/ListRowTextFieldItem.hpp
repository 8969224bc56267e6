#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowItemValidatorProtocol.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The fields of a text-field row item as its initializer's labelled
// arguments; every one but `id` has a default.
struct ListRowTextFieldItemArguments {
    std::string id{};
    std::optional<std::string> title{};
    std::optional<std::string> subTitle{};
    std::optional<std::string> subText{};  // accepted, not kept
    rizirara::Action action = rizirara::Action::NONE;
    std::optional<veltroui::ListRowStyle> style{};
    std::string template_{};
    std::optional<std::string> extra{};
    std::optional<std::string> titleLabel{};
    std::optional<std::string> textFieldText{};
    std::optional<std::string> cachedTextFieldText{};
    std::optional<std::string> placeholder{};
    std::shared_ptr<const TextFieldValidator> textFieldValidator =
        TextFieldValidationType::make(TextFieldValidationType::Kind::None);
    int keyboardType = 0;
    std::optional<std::string> fieldSuffix = std::string();
    std::function<void(bool)> textFieldChangedIsValid{};
    std::function<void(const std::string&)> textFieldChanged{};
    bool showHeadPlaceholder = false;
};

// One editable text field of a form table: its label, the value it started
// with (`textFieldText`) and the value being edited (`cachedTextFieldText`,
// kept across cell reuse), its kind, keyboard and change callbacks. A row
// that can be edited always has the action ENABLED.
class ListRowTextFieldItem : public veltroui::ListRowItem, public ListRowItemValidatorProtocol {
public:
    using Arguments = ListRowTextFieldItemArguments;

    explicit ListRowTextFieldItem(Arguments arguments);
    static std::shared_ptr<ListRowTextFieldItem> make(Arguments arguments);

    std::optional<std::string> titleLabel;
    std::optional<std::string> textFieldText;
    std::optional<std::string> cachedTextFieldText;
    std::optional<std::string> placeholder;
    std::shared_ptr<const TextFieldValidator> textFieldValidator;
    // The raw value of the keyboard (0 default, 1 ASCII, 4 number pad, 5 phone pad, 7 e-mail, 8 decimal pad).
    int keyboardType = 0;
    std::optional<std::string> fieldSuffix = std::string();
    std::function<void(bool)> textFieldChangedIsValid;
    std::function<void(const std::string&)> textFieldChanged;
    bool showHeadPlaceholder = false;

    // The edited value differs from the starting one (absent differs from "").
    bool hasValueChanged() const override;
    // Without a validator: valid; else the kind's judgement of the edited value.
    bool isValid() const override;
};

} // namespace veltro
