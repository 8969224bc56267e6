#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

SubscriberEntity::SubscriberEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    status = container.decodeIfPresent<SubscriberStatus>("status").value_or(SubscriberStatus::active);
    mdn = container.decode<std::string>("ptn");
    name = container.decode<std::string>("nickName");
    nickName = container.decode<std::string>("nickName");
    callerID = container.decodeIfPresent<std::string>("callerId");
    itemID = container.decode<std::string>("itemId");
    model = container.decodeIfPresent<std::string>("modelName").value_or(std::string());
    osType = container.decodeIfPresentOptional<OSType>("OSType");
    const auto deviceCode = container.decodeIfPresent<std::string>("deviceType").value_or(std::string());
    deviceType = veltro::fromRawValue<CareDeviceType>(std::string_view(deviceCode)).value_or(CareDeviceType::other);
    primary = container.decodeIfPresent<bool>("primary");
    address = container.decodeIfPresent<std::shared_ptr<BillingAddressEntity>>("address").value_or(nullptr);
}

bool SubscriberEntity::isHandset() const {
    return deviceType == CareDeviceType::smartphone || deviceType == CareDeviceType::featurephone;
}

std::optional<bool> SubscriberEntity::isDeviceInHand() const {
    auto magAccountData = veltro::SessionRepository::sharedInstance()->getMagAccountData();
    if (!magAccountData) {
        return std::nullopt;
    }
    const auto& deviceMDN = magAccountData->deviceMDN();
    return deviceMDN.has_value() && *deviceMDN == mdn;
}

SubscriberEntity::OSType SubscriberEntity::getOSType() const {
    return osType.value_or(OSType::iOS);
}

nlohmann::json SubscriberEntity::getDictionary() const {
    nlohmann::json dictionary = nlohmann::json::object();
    dictionary["callerId"] = callerID ? nlohmann::json(*callerID) : nlohmann::json(nullptr);
    dictionary["nickName"] = name;
    return dictionary;
}

std::optional<SubscriberEntityList> SubscriberEntity::decodeList(const std::string& data) {
    auto document = veltro::BaseEntity::parseJSON(data);
    if (!document) {
        veltro::showDebugMessage("The data couldn't be read because it isn't in the correct format.");
        return std::nullopt;
    }
    try {
        veltro::Decoder decoder(*document);
        return decoder.decode<SubscriberEntityList>();
    } catch (const veltro::DecodingError& error) {
        veltro::showDebugMessage(error.description());
    } catch (const nlohmann::json::exception& error) {
        veltro::showDebugMessage(error.what());
    }
    return std::nullopt;
}

} // namespace rizirara
