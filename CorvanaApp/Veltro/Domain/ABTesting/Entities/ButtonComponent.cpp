/*
 * Builds a button's A/B-test record from given values or from JSON, and prints it for the log. The
 * component decodes its own texts and leaves the nested style object to Style, which reads its six
 * colours the same way. Both print through describeComponent.
 */
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ButtonComponent.hpp"

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ComponentDescription.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace veltro {

// The six parameters share one type, so swapped arguments still compile; keep the order of the
// header. They are taken by value and moved into the fields.
ButtonComponent::Style::Style(std::optional<std::string> activeBackgroundColor,
                              std::optional<std::string> activeTitleColor,
                              std::optional<std::string> activeBorderColor,
                              std::optional<std::string> inactiveBackgroundColor,
                              std::optional<std::string> inactiveTitleColor,
                              std::optional<std::string> inactiveBorderColor)
    : activeBackgroundColor_(std::move(activeBackgroundColor)), activeTitleColor_(std::move(activeTitleColor)),
      activeBorderColor_(std::move(activeBorderColor)), inactiveBackgroundColor_(std::move(inactiveBackgroundColor)),
      inactiveTitleColor_(std::move(inactiveTitleColor)), inactiveBorderColor_(std::move(inactiveBorderColor)) {}

// The fields start out absent, and a colour whose key is missing stays so. One style may therefore
// set only activeTitleColor and leave the other five empty.
ButtonComponent::Style::Style(const Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    activeBackgroundColor_ = container.decodeIfPresent<std::string>(rawValue(K::activeBackgroundColor));
    activeTitleColor_ = container.decodeIfPresent<std::string>(rawValue(K::activeTitleColor));
    activeBorderColor_ = container.decodeIfPresent<std::string>(rawValue(K::activeBorderColor));
    inactiveBackgroundColor_ = container.decodeIfPresent<std::string>(rawValue(K::inactiveBackgroundColor));
    inactiveTitleColor_ = container.decodeIfPresent<std::string>(rawValue(K::inactiveTitleColor));
    inactiveBorderColor_ = container.decodeIfPresent<std::string>(rawValue(K::inactiveBorderColor));
}

// An absent colour and an empty text print alike here, with nothing after the name.
std::string ButtonComponent::Style::description() const {
    return describeComponent({{"activeBackgroundColor", activeBackgroundColor_},
                              {"activeTitleColor", activeTitleColor_},
                              {"activeBorderColor", activeBorderColor_},
                              {"inactiveBackgroundColor", inactiveBackgroundColor_},
                              {"inactiveTitleColor", inactiveTitleColor_},
                              {"inactiveBorderColor", inactiveBorderColor_}});
}

ButtonComponent::ButtonComponent(std::optional<std::string> id, std::optional<std::string> templateID,
                                 std::optional<std::string> title, std::optional<Style> style)
    : id_(std::move(id)), templateID_(std::move(templateID)), title_(std::move(title)), style_(std::move(style)) {}

// The fields are independent: a button with only an id decodes, and its title and style stay
// absent.
ButtonComponent::ButtonComponent(const Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    id_ = container.decodeIfPresent<std::string>(rawValue(K::id));
    templateID_ = container.decodeIfPresent<std::string>(rawValue(K::templateID));
    title_ = container.decodeIfPresent<std::string>(rawValue(K::title));
    // Decoding as Style runs Style's decoder constructor, so a colour that is not text fails the
    // button too, not just its style.
    style_ = container.decodeIfPresent<Style>(rawValue(K::style));
}

// The style's text is nested as one value. Its lines carry the same four-space indent as the
// button's own fields, since describeComponent does not indent by depth. The explicit optional
// gives both branches of the conditional one type.
std::string ButtonComponent::description() const {
    return describeComponent({{"id", id_},
                              {"templateID", templateID_},
                              {"title", title_},
                              {"style", style_ ? std::optional<std::string>(style_->description()) : std::nullopt}});
}

} // namespace veltro
