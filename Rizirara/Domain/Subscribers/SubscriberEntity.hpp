#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/Subscribers/CareDeviceType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

class SubscriberEntity;
using SubscriberEntityList = std::vector<std::shared_ptr<SubscriberEntity>>;

// One line (subscription) of the account. Made only by decoding; never changed.
class SubscriberEntity : public veltro::BaseEntity {
public:
    enum class SubscriberStatus { active, suspended, canceled, reserved };
    enum class OSType { iOS, Android };

    // Throws a DecodingError when a required member is missing or a member has
    // an unusable value (see the members below).
    explicit SubscriberEntity(const veltro::Decoder& decoder);
    ~SubscriberEntity() override = default;

    // Smartphone or feature phone.
    virtual bool isHandset() const;
    // Whether this line is the device the application runs on, by the device
    // session's account data; nothing while the device session has none.
    virtual std::optional<bool> isDeviceInHand() const;
    // osType, iOS when absent.
    virtual OSType getOSType() const;
    // {"callerId": callerID or null, "nickName": name}: the body of a caller-id change.
    virtual nlohmann::json getDictionary() const;

    // The lines of a JSON array, all or nothing; a failure is logged.
    static std::optional<SubscriberEntityList> decodeList(const std::string& data);

    std::string id;
    SubscriberStatus status = SubscriberStatus::active;  // absent or null: active
    std::string mdn;                                      // "ptn"
    std::string name;                                     // "nickName"
    std::string nickName;                                 // "nickName"
    std::optional<std::string> callerID;                  // "callerId"
    std::string itemID;                                   // "itemId"
    std::string model;                                    // "modelName", empty when absent
    std::optional<OSType> osType;                         // "OSType", lenient
    CareDeviceType deviceType = CareDeviceType::other;    // unknown code: other
    std::optional<bool> primary;
    std::shared_ptr<BillingAddressEntity> address;        // nullptr when absent
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::SubscriberEntity::SubscriberStatus> {
    using E = rizirara::SubscriberEntity::SubscriberStatus;
    static constexpr std::array<std::pair<E, std::string_view>, 4> table{{
        {E::active, "ACTIVE"},
        {E::suspended, "SUSPENDED"},
        {E::canceled, "CANCELED"},
        {E::reserved, "RESERVED"},
    }};
};
template <>
struct RawValues<rizirara::SubscriberEntity::OSType> {
    using E = rizirara::SubscriberEntity::OSType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::iOS, "iOS"},
        {E::Android, "ANDROID"},
    }};
};
} // namespace veltro
