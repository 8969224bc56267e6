/*
 * Decodes an A/B-test document into three optional component lists and prints it for the log. The
 * element constructors do the nested decoding, and their description() texts are joined here.
 */
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace veltro {

// A missing key leaves its list absent, while an empty JSON array gives a present list with no
// elements.
ABTestEntity::ABTestEntity(const Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    ctaComponent = container.decodeIfPresent<std::vector<CTAComponent>>(rawValue(K::ctaComponent));
    buttonComponent = container.decodeIfPresent<std::vector<ButtonComponent>>(rawValue(K::buttonComponent));
    subscriberHeaderComponent =
        container.decodeIfPresent<std::vector<SubscriberHeaderComponent>>(rawValue(K::subscriberHeaderComponent));
}

namespace {
// The template serves the three lists because their element types share a description() method. It
// appends to the caller's text, so the order of the calls is the order in the log.
template <typename Component>
void describeABTestArray(std::string& text, const char* label, const std::optional<std::vector<Component>>& array) {
    text += label;
    if (!array) {
        text += "nil \n";
        return;
    }
    for (const auto& element : *array) text += element.description() + "\n";
}
} // namespace

std::string ABTestEntity::description() const {
    std::string text = "ABTestEntity {\n";
    describeABTestArray(text, "ctaComponent: ", ctaComponent);
    describeABTestArray(text, "buttonComponent: ", buttonComponent);
    describeABTestArray(text, "subscriberHeaderComponent: ", subscriberHeaderComponent);
    return text;
}

} // namespace veltro
