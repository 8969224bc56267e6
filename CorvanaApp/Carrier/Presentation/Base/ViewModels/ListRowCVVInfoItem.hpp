#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

class TextFieldValidator;

// A labelled security-code field with an information button. No screen builds
// one and no cell shows one yet: the payment forms make their security-code
// field as a text-field row with an information button.
class ListRowCVVInfoItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> template_{};
        std::optional<std::string> extra{};
        std::optional<std::string> titleLabel{};
        std::optional<std::string> textFieldText{};
        // Nothing given: the field kind that accepts every text.
        std::optional<std::shared_ptr<const TextFieldValidator>> textFieldValidator{};
        int keyboardType = 0;
        std::function<void()> infoBtnTapEventBlock{};
    };

    explicit ListRowCVVInfoItem(Params params);
    static std::shared_ptr<ListRowCVVInfoItem> make(Params params) {
        return std::make_shared<ListRowCVVInfoItem>(std::move(params));
    }

    std::optional<std::string> titleLabel;
    std::optional<std::string> textFieldText;
    std::shared_ptr<const TextFieldValidator> textFieldValidator;
    int keyboardType = 0;
    std::function<void()> infoBtnTapEventBlock;
};

} // namespace veltro
