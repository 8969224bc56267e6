#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The display texts of the checkout's shipping methods, keyed by the method's
// code. An entry that does not read is dropped; "{{price}}" in a name is kept
// for the screens to fill.
class DeviceShippingOptionsEntity : public veltro::BaseEntity {
public:
    // The key of each list element that holds an entry's texts.
    static constexpr const char* SHIPPING_CONTENT = "shippingOption";

    struct ShippingContentEntity {
        static constexpr const char* OPTION_DESCRIPTION = "optiondescription";
        static constexpr const char* OPTION_KEY = "optionkey";
        static constexpr const char* OPTION_NAME = "optionname";

        ShippingContentEntity(std::string optiondescription, std::string optionkey, std::string optionname)
            : optiondescription(std::move(optiondescription)),
              optionkey(std::move(optionkey)),
              optionname(std::move(optionname)) {}
        // Nothing unless "shippingOption" is an object with the three texts.
        static std::optional<ShippingContentEntity> fromDictionary(const nlohmann::json& dictionary);

        std::string optiondescription;
        std::string optionkey;
        std::string optionname;
    };

    explicit DeviceShippingOptionsEntity(std::vector<ShippingContentEntity> shippingContent)
        : shippingContent(std::move(shippingContent)) {}
    virtual ~DeviceShippingOptionsEntity() = default;

    // Nothing unless the body is a JSON array of objects.
    static std::shared_ptr<DeviceShippingOptionsEntity> parse(const std::string& data);
    // Always a record: the entries that read, in order.
    static std::shared_ptr<DeviceShippingOptionsEntity> fromDictionary(const std::vector<nlohmann::json>& list);

    // The first entry whose key equals `id` exactly.
    virtual std::optional<ShippingContentEntity> getDeviceShippingOptions(const std::string& id) const;

    std::vector<ShippingContentEntity> shippingContent;
};

} // namespace rizirara
