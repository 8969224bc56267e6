#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

struct ListRowTextFieldItemWithInfoButtonArguments {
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
    std::optional<std::string> placeholder{};
    std::shared_ptr<const TextFieldValidator> textFieldValidator =
        TextFieldValidationType::make(TextFieldValidationType::Kind::None);
    int keyboardType = 0;
    std::string fieldSuffix{};
    std::function<void(bool)> textFieldChangedIsValid{};
    std::function<void(const std::string&)> textFieldChanged{};
    std::function<void()> buttonTapEventBlock{};
};

// A text-field row with an information button beside the field: the item also
// carries what a tap on that button runs. It starts unchanged. A data holder
// only: no screen makes one and no cell reads one yet.
class ListRowTextFieldItemWithInfoButton : public ListRowTextFieldItem {
public:
    using Arguments = ListRowTextFieldItemWithInfoButtonArguments;

    explicit ListRowTextFieldItemWithInfoButton(Arguments arguments);
    static std::shared_ptr<ListRowTextFieldItemWithInfoButton> make(Arguments arguments);

    std::function<void()> buttonTapEventBlock;

protected:
    ListRowTextFieldItemWithInfoButton(ListRowTextFieldItem::Arguments base, std::function<void()> buttonTapEventBlock);
};

} // namespace veltro
