#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The add-a-line trade-in lists: carriers, their device makers and the
// makers' models with product ids. Lookups compare whole texts exactly and
// take the first match; no match gives an empty list or empty text.
class AALTradeInContentEntity : public veltro::BaseEntity {
public:
    struct Carrier {
        struct Manufacturer {
            struct Device {
                // The keys a device is read from; their texts are the raw
                // values. The product id's key ends in a lower-case "d".
                enum class CodingKeys { tradeInModel, tradeInProductID };

                Device(std::string tradeInModel, std::string tradeInProductID)
                    : tradeInModel(std::move(tradeInModel)), tradeInProductID(std::move(tradeInProductID)) {}
                explicit Device(const veltro::Decoder& decoder);

                std::string tradeInModel;
                std::string tradeInProductID;
            };

            Manufacturer(std::string name, std::vector<Device> devices)
                : name(std::move(name)), devices(std::move(devices)) {}
            explicit Manufacturer(const veltro::Decoder& decoder);

            std::string name;
            std::vector<Device> devices;
        };

        Carrier(std::string name, std::vector<Manufacturer> manufacturers)
            : name(std::move(name)), manufacturers(std::move(manufacturers)) {}
        explicit Carrier(const veltro::Decoder& decoder);

        std::string name;
        std::vector<Manufacturer> manufacturers;
    };

    // Every key at every level is required; one bad entry fails the document.
    explicit AALTradeInContentEntity(const veltro::Decoder& decoder);

    const std::vector<Carrier>& carriers() const { return carriers_; }

    virtual std::vector<std::string> getAllCarrier() const;
    virtual std::vector<std::string> getAllMake(const std::string& carrier) const;
    virtual std::vector<std::string> getAllModel(const std::string& carrier, const std::string& make) const;
    virtual std::string getProductID(const std::string& carrier, const std::string& make,
                                     const std::string& model) const;

private:
    const Carrier::Manufacturer* manufacturer(const std::string& carrier, const std::string& make) const;

    std::vector<Carrier> carriers_;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::AALTradeInContentEntity::Carrier::Manufacturer::Device::CodingKeys> {
    using K = rizirara::AALTradeInContentEntity::Carrier::Manufacturer::Device::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 2> table{{
        {K::tradeInModel, "tradeInModel"},
        {K::tradeInProductID, "tradeInProductId"},
    }};
};
} // namespace veltro
