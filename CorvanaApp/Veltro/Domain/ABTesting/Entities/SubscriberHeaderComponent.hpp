#pragma once

#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veltro {

// Whether the account landing's subscriber header swaps its title and
// subtitle, as an A/B test sets it.
class SubscriberHeaderComponent {
public:
    enum class SubscriberHeaderComponentKeys { subscriberHeaderId };

    // The component's keys, in the order they are read; the template's key is
    // "templateId", lower-case d, whatever the field's name.
    enum class CodingKeys { id, templateID, switchTitleSubTitle };

    SubscriberHeaderComponent(std::optional<std::string> id = std::nullopt,
                              std::optional<std::string> templateID = std::nullopt,
                              std::optional<bool> switchTitleSubTitle = std::nullopt);
    // Keys "id", "templateId" (texts) and "switchTitleSubTitle" (a boolean).
    explicit SubscriberHeaderComponent(const Decoder& decoder);

    const std::optional<std::string>& id() const { return id_; }
    const std::optional<std::string>& templateID() const { return templateID_; }
    std::optional<bool> switchTitleSubTitle() const { return switchTitleSubTitle_; }
    // The flag prints as "Optional(true)", "Optional(false)" or "nil".
    std::string description() const;

private:
    std::optional<std::string> id_;
    std::optional<std::string> templateID_;
    std::optional<bool> switchTitleSubTitle_;
};

} // namespace veltro

template <>
struct veltro::RawValues<veltro::SubscriberHeaderComponent::SubscriberHeaderComponentKeys> {
    static constexpr std::array<
        std::pair<veltro::SubscriberHeaderComponent::SubscriberHeaderComponentKeys, std::string_view>, 1>
        table{{{veltro::SubscriberHeaderComponent::SubscriberHeaderComponentKeys::subscriberHeaderId,
                "SUBSCRIBER_HEADER"}}};
};

template <>
struct veltro::RawValues<veltro::SubscriberHeaderComponent::CodingKeys> {
    using K = veltro::SubscriberHeaderComponent::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 3> table{
        {{K::id, "id"}, {K::templateID, "templateId"}, {K::switchTitleSubTitle, "switchTitleSubTitle"}}};
};
