#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

struct ListRowTextField01DetailItemArguments {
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
    std::shared_ptr<const TextFieldValidator> textFieldValidator =
        TextFieldValidationType::make(TextFieldValidationType::Kind::None);
    int keyboardType = 0;
};

// A plain row of a field's title, text, kind and keyboard, without change
// callbacks or change tracking. A data holder only: no screen makes one and
// no cell reads one yet.
class ListRowTextField01DetailItem : public veltroui::ListRowItem {
public:
    using Arguments = ListRowTextField01DetailItemArguments;

    explicit ListRowTextField01DetailItem(Arguments arguments);
    static std::shared_ptr<ListRowTextField01DetailItem> make(Arguments arguments);

    std::optional<std::string> titleLabel;
    std::optional<std::string> textFieldText;
    std::shared_ptr<const TextFieldValidator> textFieldValidator;
    int keyboardType = 0;
};

} // namespace veltro
