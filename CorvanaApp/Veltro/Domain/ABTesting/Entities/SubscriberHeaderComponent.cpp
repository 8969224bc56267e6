#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/SubscriberHeaderComponent.hpp"

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ComponentDescription.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace veltro {

SubscriberHeaderComponent::SubscriberHeaderComponent(std::optional<std::string> id,
                                                     std::optional<std::string> templateID,
                                                     std::optional<bool> switchTitleSubTitle)
    : id_(std::move(id)), templateID_(std::move(templateID)), switchTitleSubTitle_(switchTitleSubTitle) {}

SubscriberHeaderComponent::SubscriberHeaderComponent(const Decoder& decoder) {
    auto container = decoder.container();
    id_ = container.decodeIfPresent<std::string>("id");
    templateID_ = container.decodeIfPresent<std::string>("templateId");
    switchTitleSubTitle_ = container.decodeIfPresent<bool>("switchTitleSubTitle");
}

std::string SubscriberHeaderComponent::description() const {
    std::string flag = "nil";
    if (switchTitleSubTitle_) flag = *switchTitleSubTitle_ ? "Optional(true)" : "Optional(false)";
    return describeComponent({{"id", id_}, {"templateID", templateID_}, {"switchTitleSubTitle", flag}});
}

} // namespace veltro
