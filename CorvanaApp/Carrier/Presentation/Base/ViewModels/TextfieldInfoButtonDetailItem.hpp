#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItemWithInfoButton.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

struct TextfieldInfoButtonDetailItemArguments {
    std::string id{};
    std::optional<std::string> title{};
    std::optional<std::string> subTitle{};
    rizirara::Action action = rizirara::Action::NONE;
    std::optional<veltroui::ListRowStyle> style{};
    std::string template_ = veltroui::ListRowCellIdentifier::LIST_ROW_TEXT_FIELD_INFO_BUTTON.identifier;
    std::optional<std::string> extra{};
    std::optional<std::string> textFieldText{};
    std::optional<std::string> placeholder{};
    std::shared_ptr<const TextFieldValidator> textFieldValidator =
        TextFieldValidationType::make(TextFieldValidationType::Kind::None);
    int keyboardType = 0;
    std::function<void(bool)> textFieldChangedIsValid{};
    std::function<void(const std::string&)> textFieldChanged{};
    std::function<void()> buttonTapEventBlock{};
    bool showHeadPlaceholder = false;
};

// The item of the text-field row with an info button
// (TextfieldInfoButtonTableViewCell): a security code, routing or account
// number, serial number. It starts unchanged. It builds on the item with an
// info button rather than straight on the text-field item, so the info
// button's callback is kept in one field for both kinds of row.
class TextfieldInfoButtonDetailItem : public ListRowTextFieldItemWithInfoButton {
public:
    using Arguments = TextfieldInfoButtonDetailItemArguments;

    explicit TextfieldInfoButtonDetailItem(Arguments arguments);
    static std::shared_ptr<TextfieldInfoButtonDetailItem> make(Arguments arguments);
};

} // namespace veltro
