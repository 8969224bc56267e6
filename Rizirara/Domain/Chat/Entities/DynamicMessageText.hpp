#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// A form an automated agent sends as JSON text inside a message. Read as a
// whole or not at all.
class DynamicMessageText : public veltro::BaseEntity {
public:
    enum class ButtonType { primary, secondary, tertiary, link };

    struct DisplayableItem {
        DisplayableItem(std::optional<std::string> label1, std::optional<std::string> label2,
                        std::optional<std::string> text, std::optional<ButtonType> type,
                        std::optional<std::string> description, std::string value);
        explicit DisplayableItem(const veltro::Decoder& decoder);

        std::optional<std::string> label1;
        std::optional<std::string> label2;
        std::optional<std::string> text;
        std::optional<ButtonType> type;
        std::optional<std::string> description;
        std::string value;
    };

    struct DataPass {
        DataPass(std::int64_t formID, std::string title, std::optional<std::string> actionButtonTitle,
                 std::optional<std::string> cancelButtonTitle, std::optional<std::string> continueButtonTitle,
                 std::vector<DisplayableItem> items);
        explicit DataPass(const veltro::Decoder& decoder);

        std::int64_t formID = 0;  // "Form_ID"
        std::string title;
        std::optional<std::string> actionButtonTitle;    // "action_button_title"
        std::optional<std::string> cancelButtonTitle;    // "cancel_button_title"
        std::optional<std::string> continueButtonTitle;  // "continue_button_title"
        std::vector<DisplayableItem> items;
    };

    struct MessageData {
        MessageData(std::int64_t automatonID, DataPass datapass);
        explicit MessageData(const veltro::Decoder& decoder);

        std::int64_t automatonID = 0;
        DataPass datapass;
    };

    explicit DynamicMessageText(const veltro::Decoder& decoder);

    MessageData data;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::DynamicMessageText::ButtonType> {
    using B = rizirara::DynamicMessageText::ButtonType;
    static constexpr std::array<std::pair<B, std::string_view>, 4> table{{
        {B::primary, "primary"},
        {B::secondary, "secondary"},
        {B::tertiary, "tertiary"},
        {B::link, "link"},
    }};
};
