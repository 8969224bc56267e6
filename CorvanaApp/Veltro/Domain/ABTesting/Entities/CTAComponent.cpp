/*
 * Builds a call-to-action record from given values or from JSON, and prints it for the log. The
 * component reads its texts, its image link and a nested Style, which reads the four colours
 * itself. Colours and link stay plain text: nothing here parses or checks them.
 */
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ComponentDescription.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace veltro {

// The four colours share one type, so the compiler cannot catch a swapped pair; the order is
// background, title, subtitle, accessory image.
CTAComponent::Style::Style(std::optional<std::string> backgroundColor, std::optional<std::string> titleColor,
                           std::optional<std::string> subTitleColor, std::optional<std::string> accessoryImageColor)
    : backgroundColor_(std::move(backgroundColor)), titleColor_(std::move(titleColor)),
      subTitleColor_(std::move(subTitleColor)), accessoryImageColor_(std::move(accessoryImageColor)) {}

// An empty JSON object gives a Style with four absent colours, which still differs from an absent
// style in the component.
CTAComponent::Style::Style(const Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    backgroundColor_ = container.decodeIfPresent<std::string>(rawValue(K::backgroundColor));
    titleColor_ = container.decodeIfPresent<std::string>(rawValue(K::titleColor));
    subTitleColor_ = container.decodeIfPresent<std::string>(rawValue(K::subTitleColor));
    accessoryImageColor_ = container.decodeIfPresent<std::string>(rawValue(K::accessoryImageColor));
}

// The names printed are literals of their own, separate from the key table, so a renamed key does
// not change the log.
std::string CTAComponent::Style::description() const {
    return describeComponent({{"backgroundColor", backgroundColor_},
                              {"titleColor", titleColor_},
                              {"subTitleColor", subTitleColor_},
                              {"accessoryImageColor", accessoryImageColor_}});
}

CTAComponent::CTAComponent(std::optional<std::string> id, std::optional<std::string> templateID,
                           std::optional<std::string> title, std::optional<std::string> subTitle,
                           std::optional<std::string> imageURL, std::optional<Style> style)
    : id_(std::move(id)), templateID_(std::move(templateID)), title_(std::move(title)),
      subTitle_(std::move(subTitle)), imageURL_(std::move(imageURL)), style_(std::move(style)) {}

// Fields are read one after another, and the first that fails to decode ends the construction, so
// no half-filled component comes out.
CTAComponent::CTAComponent(const Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    id_ = container.decodeIfPresent<std::string>(rawValue(K::id));
    templateID_ = container.decodeIfPresent<std::string>(rawValue(K::templateID));
    title_ = container.decodeIfPresent<std::string>(rawValue(K::title));
    subTitle_ = container.decodeIfPresent<std::string>(rawValue(K::subTitle));
    imageURL_ = container.decodeIfPresent<std::string>(rawValue(K::imageURL));
    // A missing style is accepted and stays absent; a style that is present must decode as a
    // whole.
    style_ = container.decodeIfPresent<Style>(rawValue(K::style));
}

// Prints the field name templateID, although the JSON key is "templateId". An absent style leaves
// its line empty after the name.
std::string CTAComponent::description() const {
    return describeComponent({{"id", id_},
                              {"templateID", templateID_},
                              {"title", title_},
                              {"subTitle", subTitle_},
                              {"imageURL", imageURL_},
                              {"style", style_ ? std::optional<std::string>(style_->description()) : std::nullopt}});
}

} // namespace veltro
