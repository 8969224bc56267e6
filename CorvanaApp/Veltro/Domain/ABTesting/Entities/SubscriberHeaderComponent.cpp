/*
 * Builds the subscriber header's A/B-test record from given values or from JSON, and prints it for
 * the log through describeComponent.
 */
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/SubscriberHeaderComponent.hpp"

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ComponentDescription.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace veltro {

SubscriberHeaderComponent::SubscriberHeaderComponent(std::optional<std::string> id,
                                                     std::optional<std::string> templateID,
                                                     std::optional<bool> switchTitleSubTitle)
    : id_(std::move(id)), templateID_(std::move(templateID)), switchTitleSubTitle_(switchTitleSubTitle) {}

// The flag has three states: true, false and absent. A missing key is not turned into false, so a
// reader can tell "not set" from "do not swap".
SubscriberHeaderComponent::SubscriberHeaderComponent(const Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    id_ = container.decodeIfPresent<std::string>(rawValue(K::id));
    templateID_ = container.decodeIfPresent<std::string>(rawValue(K::templateID));
    switchTitleSubTitle_ = container.decodeIfPresent<bool>(rawValue(K::switchTitleSubTitle));
}

std::string SubscriberHeaderComponent::description() const {
    // describeComponent takes texts only and prints nothing for an absent one, so the flag is
    // turned into text first and "nil" marks the absent state.
    std::string flag = "nil";
    if (switchTitleSubTitle_) flag = *switchTitleSubTitle_ ? "Optional(true)" : "Optional(false)";
    return describeComponent({{"id", id_}, {"templateID", templateID_}, {"switchTitleSubTitle", flag}});
}

} // namespace veltro
