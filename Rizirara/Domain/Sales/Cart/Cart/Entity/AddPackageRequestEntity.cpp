/*
 * Writes the request that adds packages to the cart as JSON text. jsonData() encodes the root, and
 * each record encodes its own children, from the packages through the subpackages down to device,
 * plan and services. Unset optional values leave their key out instead of writing null. The
 * ordered JSON type keeps keys in insertion order, so the order of the statements in an encode()
 * is the order in the text.
 */
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/AddPackageRequestEntity.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

using nlohmann::ordered_json;
using SubPackage = AddPackageRequestEntity::Packages::SubPackage;
using PackageDevice = SubPackage::Device;

namespace {

// Chooses at compile time how to write the value: a type with an encode() method is encoded as a
// record, and another type, such as a string or a boolean, is assigned directly. Only an unset
// optional is skipped; an empty string that is set is still written.
template <typename T>
void writeIfPresent(ordered_json& object, const char* key, const std::optional<T>& value) {
    if (value) {
        if constexpr (requires { value->encode(); }) {
            object[key] = value->encode();
        } else {
            object[key] = *value;
        }
    }
}

// An empty vector gives [], because the result is an array from the start.
template <typename T>
ordered_json array(const std::vector<T>& records) {
    auto result = ordered_json::array();
    for (const auto& record : records) {
        result.push_back(record.encode());
    }
    return result;
}

} // namespace

// The JSON keys are set by hand and may differ from the field names, as "contractId" does from
// contractID, so renaming a field does not change the request.
ordered_json PackageDevice::ContractInfo::encode() const { return ordered_json{{"contractId", contractID}}; }

// With both codes unset this returns {}, and the device still writes "offerGroupInfo" with that
// empty object.
ordered_json PackageDevice::OfferGroupInfo::encode() const {
    auto object = ordered_json::object();
    writeIfPresent(object, "offerGroupCode", offerGroupCode);
    writeIfPresent(object, "promoCode", promoCode);
    return object;
}

PackageDevice::TradeInInfo::TradeInInfo(bool subscriberDevice, std::optional<std::string> carrier,
                                        std::optional<std::string> manufacturer, std::optional<std::string> productID,
                                        std::optional<std::string> ESN)
    : subscriberDevice(subscriberDevice),
      carrier(std::move(carrier)),
      manufacturer(std::move(manufacturer)),
      productID(std::move(productID)),
      ESN(std::move(ESN)) {}

// Whether the device is the subscriber's is written every time; the other four keys appear only
// when their values are set.
ordered_json PackageDevice::TradeInInfo::encode() const {
    auto object = ordered_json::object();
    object["subscriberDevice"] = subscriberDevice;
    writeIfPresent(object, "deviceCarrier", carrier);
    writeIfPresent(object, "deviceManufacturer", manufacturer);
    writeIfPresent(object, "productId", productID);
    writeIfPresent(object, "deviceEsn", ESN);
    return object;
}

PackageDevice::Device(std::string itemID, ContractInfo contractInfo, OfferGroupInfo offerGroupInfo,
                      std::optional<TradeInInfo> tradeInInfo)
    : itemID(std::move(itemID)),
      contractInfo(std::move(contractInfo)),
      offerGroupInfo(std::move(offerGroupInfo)),
      tradeInInfo(std::move(tradeInInfo)) {}

ordered_json PackageDevice::encode() const {
    auto object = ordered_json::object();
    object["itemID"] = itemID;
    object["contractInfo"] = contractInfo.encode();
    object["offerGroupInfo"] = offerGroupInfo.encode();
    writeIfPresent(object, "tradeInInfo", tradeInInfo);
    return object;
}

ordered_json SubPackage::SalesSubscriberEntity::LoanDetails::encode() const {
    return ordered_json{{"deviceReturnMode", deviceReturnMode}};
}

ordered_json SubPackage::SalesSubscriberEntity::encode() const {
    auto object = ordered_json::object();
    object["ptn"] = ptn;
    writeIfPresent(object, "loanDetails", loanDetails);
    return object;
}

ordered_json SubPackage::Plan::encode() const { return ordered_json{{"planSOCSKU", planSOCSKU}}; }

// The caller supplies just the code. The status is fixed to new_ and stored as its raw value,
// which encode() can put into the JSON directly.
SubPackage::Services::Services(std::string serviceSOCSKU)
    : serviceSOCSKU(std::move(serviceSOCSKU)),
      serviceStatus(veltro::rawValue(LookupServiceEntity::ServiceCartStatus::new_)) {}

ordered_json SubPackage::Services::encode() const {
    auto object = ordered_json::object();
    object["serviceSOCSKU"] = serviceSOCSKU;
    object["serviceStatus"] = serviceStatus;
    return object;
}

namespace {

// Keeps an unset list apart from an empty one: unset stays unset and the "services" key is left
// out, while an empty list is written as []. Two codes give two records in the same order, and
// duplicates are kept.
std::optional<std::vector<SubPackage::Services>> serviceRecords(const std::optional<std::vector<std::string>>& codes) {
    if (!codes) {
        return std::nullopt;
    }
    std::vector<SubPackage::Services> records;
    records.reserve(codes->size());
    for (const auto& code : *codes) {
        records.emplace_back(code);
    }
    return records;
}

} // namespace

// Inside the initializers the names mean the parameters, so serviceRecords() receives the list of
// codes and the member gets the finished records.
SubPackage::SubPackage(PackageDevice device, std::optional<SalesSubscriberEntity> currentSubscriberInfo,
                       std::optional<Plan> plan, const std::optional<std::vector<std::string>>& services,
                       std::optional<bool> portInIntent)
    : device(std::move(device)),
      currentSubscriberInfo(std::move(currentSubscriberInfo)),
      plan(std::move(plan)),
      services(serviceRecords(services)),
      portInIntent(portInIntent) {}

ordered_json SubPackage::encode() const {
    auto object = ordered_json::object();
    object["device"] = device.encode();
    writeIfPresent(object, "currentSubscriberInfo", currentSubscriberInfo);
    writeIfPresent(object, "plan", plan);
    // writeIfPresent() does not suit this list, as a vector has no encode() of its own; array()
    // encodes the records one by one.
    if (services) {
        object["services"] = array(*services);
    }
    // A value of false that is set is still sent; the key is missing only when the intent is
    // unset.
    writeIfPresent(object, "portInIntent", portInIntent);
    return object;
}

ordered_json AddPackageRequestEntity::Packages::encode() const {
    auto object = ordered_json::object();
    object["packageType"] = packageType;
    object["packageSource"] = packageSource;
    object["subpackages"] = array(subpackages);
    return object;
}

ordered_json AddPackageRequestEntity::encode() const { return ordered_json{{"packages", array(packages)}}; }

// The text is compact, without indentation. Only the JSON library's exceptions turn into an empty
// result; others, such as std::bad_alloc, reach the caller. Check the result before using the
// text.
std::optional<std::string> AddPackageRequestEntity::jsonData() const {
    try {
        return encode().dump();
    } catch (const nlohmann::json::exception&) {
        // Text that is not UTF-8 cannot be written.
        return std::nullopt;
    }
}

} // namespace rizirara
