#pragma once

#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veltro {

// The content of a call-to-action banner as an A/B test sets it: texts, an
// image link, a template name ("A": the look without the image) and four
// colours, each kept exactly as received.
class CTAComponent {
public:
    // The call-to-action ids the application knows.
    enum class CTAComponentKeys { upgradeCtaId };

    class Style {
    public:
        // The style's keys, in the order they are read: each the field's name.
        enum class CodingKeys { backgroundColor, titleColor, subTitleColor, accessoryImageColor };

        Style(std::optional<std::string> backgroundColor = std::nullopt,
              std::optional<std::string> titleColor = std::nullopt,
              std::optional<std::string> subTitleColor = std::nullopt,
              std::optional<std::string> accessoryImageColor = std::nullopt);
        explicit Style(const Decoder& decoder);

        const std::optional<std::string>& backgroundColor() const { return backgroundColor_; }
        const std::optional<std::string>& titleColor() const { return titleColor_; }
        const std::optional<std::string>& subTitleColor() const { return subTitleColor_; }
        const std::optional<std::string>& accessoryImageColor() const { return accessoryImageColor_; }
        std::string description() const;

    private:
        std::optional<std::string> backgroundColor_;
        std::optional<std::string> titleColor_;
        std::optional<std::string> subTitleColor_;
        std::optional<std::string> accessoryImageColor_;
    };

    // The component's keys, in the order they are read; the template's key is
    // "templateId", lower-case d, whatever the field's name.
    enum class CodingKeys { id, templateID, title, subTitle, imageURL, style };

    CTAComponent(std::optional<std::string> id = std::nullopt, std::optional<std::string> templateID = std::nullopt,
                 std::optional<std::string> title = std::nullopt, std::optional<std::string> subTitle = std::nullopt,
                 std::optional<std::string> imageURL = std::nullopt, std::optional<Style> style = std::nullopt);
    // Keys "id", "templateId", "title", "subTitle", "imageURL", "style"; a
    // missing key or null leaves the field absent; a value of another JSON
    // type fails the decoding.
    explicit CTAComponent(const Decoder& decoder);

    const std::optional<std::string>& id() const { return id_; }
    const std::optional<std::string>& templateID() const { return templateID_; }
    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& subTitle() const { return subTitle_; }
    const std::optional<std::string>& imageURL() const { return imageURL_; }
    const std::optional<Style>& style() const { return style_; }
    std::string description() const;

private:
    std::optional<std::string> id_;
    std::optional<std::string> templateID_;
    std::optional<std::string> title_;
    std::optional<std::string> subTitle_;
    std::optional<std::string> imageURL_;
    std::optional<Style> style_;
};

} // namespace veltro

template <>
struct veltro::RawValues<veltro::CTAComponent::CTAComponentKeys> {
    static constexpr std::array<std::pair<veltro::CTAComponent::CTAComponentKeys, std::string_view>, 1> table{
        {{veltro::CTAComponent::CTAComponentKeys::upgradeCtaId, "UPGRADE"}}};
};

template <>
struct veltro::RawValues<veltro::CTAComponent::CodingKeys> {
    using K = veltro::CTAComponent::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 6> table{{
        {K::id, "id"},
        {K::templateID, "templateId"},
        {K::title, "title"},
        {K::subTitle, "subTitle"},
        {K::imageURL, "imageURL"},
        {K::style, "style"},
    }};
};

template <>
struct veltro::RawValues<veltro::CTAComponent::Style::CodingKeys> {
    using K = veltro::CTAComponent::Style::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 4> table{{
        {K::backgroundColor, "backgroundColor"},
        {K::titleColor, "titleColor"},
        {K::subTitleColor, "subTitleColor"},
        {K::accessoryImageColor, "accessoryImageColor"},
    }};
};
