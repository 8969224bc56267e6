#pragma once

#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veltro {

// The look of one button as an A/B test sets it: every text kept exactly as
// received (colours are hexadecimal texts, turned into colours by the button).
class ButtonComponent {
public:
    // The button ids the application knows.
    enum class ButtonComponentKeys { upgradeButtonId };

    // The six colours of the button's active and inactive looks.
    class Style {
    public:
        // The style's keys, in the order they are read: each the field's name.
        enum class CodingKeys {
            activeBackgroundColor,
            activeTitleColor,
            activeBorderColor,
            inactiveBackgroundColor,
            inactiveTitleColor,
            inactiveBorderColor,
        };
        Style(std::optional<std::string> activeBackgroundColor = std::nullopt,
              std::optional<std::string> activeTitleColor = std::nullopt,
              std::optional<std::string> activeBorderColor = std::nullopt,
              std::optional<std::string> inactiveBackgroundColor = std::nullopt,
              std::optional<std::string> inactiveTitleColor = std::nullopt,
              std::optional<std::string> inactiveBorderColor = std::nullopt);
        // Fails (DecodingError) on a value that is not an object or a colour that is not text.
        explicit Style(const Decoder& decoder);

        const std::optional<std::string>& activeBackgroundColor() const { return activeBackgroundColor_; }
        const std::optional<std::string>& activeTitleColor() const { return activeTitleColor_; }
        const std::optional<std::string>& activeBorderColor() const { return activeBorderColor_; }
        const std::optional<std::string>& inactiveBackgroundColor() const { return inactiveBackgroundColor_; }
        const std::optional<std::string>& inactiveTitleColor() const { return inactiveTitleColor_; }
        const std::optional<std::string>& inactiveBorderColor() const { return inactiveBorderColor_; }
        // The debug log's text.
        std::string description() const;

    private:
        std::optional<std::string> activeBackgroundColor_;
        std::optional<std::string> activeTitleColor_;
        std::optional<std::string> activeBorderColor_;
        std::optional<std::string> inactiveBackgroundColor_;
        std::optional<std::string> inactiveTitleColor_;
        std::optional<std::string> inactiveBorderColor_;
    };

    // The component's keys, in the order they are read; the template's key is
    // "templateId", lower-case d, whatever the field's name.
    enum class CodingKeys { id, templateID, title, style };

    ButtonComponent(std::optional<std::string> id = std::nullopt, std::optional<std::string> templateID = std::nullopt,
                    std::optional<std::string> title = std::nullopt, std::optional<Style> style = std::nullopt);
    // Keys "id", "templateId", "title", "style"; a missing key or null leaves
    // the field absent; a value of another JSON type fails the decoding.
    explicit ButtonComponent(const Decoder& decoder);

    const std::optional<std::string>& id() const { return id_; }
    const std::optional<std::string>& templateID() const { return templateID_; }
    const std::optional<std::string>& title() const { return title_; }
    const std::optional<Style>& style() const { return style_; }
    std::string description() const;

private:
    std::optional<std::string> id_;
    std::optional<std::string> templateID_;
    std::optional<std::string> title_;
    std::optional<Style> style_;
};

} // namespace veltro

template <>
struct veltro::RawValues<veltro::ButtonComponent::ButtonComponentKeys> {
    static constexpr std::array<std::pair<veltro::ButtonComponent::ButtonComponentKeys, std::string_view>, 1> table{
        {{veltro::ButtonComponent::ButtonComponentKeys::upgradeButtonId, "UPGRADE_BTN"}}};
};

template <>
struct veltro::RawValues<veltro::ButtonComponent::CodingKeys> {
    using K = veltro::ButtonComponent::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 4> table{
        {{K::id, "id"}, {K::templateID, "templateId"}, {K::title, "title"}, {K::style, "style"}}};
};

template <>
struct veltro::RawValues<veltro::ButtonComponent::Style::CodingKeys> {
    using K = veltro::ButtonComponent::Style::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 6> table{{
        {K::activeBackgroundColor, "activeBackgroundColor"},
        {K::activeTitleColor, "activeTitleColor"},
        {K::activeBorderColor, "activeBorderColor"},
        {K::inactiveBackgroundColor, "inactiveBackgroundColor"},
        {K::inactiveTitleColor, "inactiveTitleColor"},
        {K::inactiveBorderColor, "inactiveBorderColor"},
    }};
};
