#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

using Entity = ContractTerminationInfoEntity;

Entity::SubscriptionInfo::SubscriptionInfo(std::string itemId, std::string currentDeviceESN,
                                           std::optional<std::string> openContractItemID,
                                           std::optional<std::string> openContractESN)
    : itemId(std::move(itemId)),
      currentDeviceESN(std::move(currentDeviceESN)),
      openContractItemID(std::move(openContractItemID)),
      openContractESN(std::move(openContractESN)) {}

Entity::SubscriptionInfo::SubscriptionInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    itemId = container.decode<std::string>("itemId");
    currentDeviceESN = container.decode<std::string>("currentDeviceESN");
    openContractItemID = container.decodeIfPresent<std::string>("openContractItemID");
    openContractESN = container.decodeIfPresent<std::string>("openContractESN");
}

Entity::ContractTerminationOptions::ContractTerminationOptions(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    contractTerminationOption = container.decode<ContractTerminationOption>("contractTerminationOption");
    contractTerminationTodaysAmount = container.decodeIfPresent<double>("contractTerminationTodaysAmount");
    contractTerminationMonthlyAmount = container.decodeIfPresent<double>("contractTerminationMonthlyAmount");
    contractTerminationStampTax = container.decodeIfPresent<double>("contractTerminationStampTax");
    contractTerminationDurationInMonths =
        container.decodeIfPresent<std::int64_t>("contractTerminationDurationInMonths");
    if (auto date = container.decodeIfPresent<std::string>("contractTerminationEffectiveDate")) {
        if (auto day = veltro::toDate(*date)) {
            contractTerminationEffectiveDate = veltro::toPaymentDateFormat(*day);
        }
    }
    contractTerminationUnbilledAmount = container.decodeIfPresent<double>("contractTerminationUnbilledAmount");
    contractCancelledPPOIB = container.decodeIfPresent<bool>("ppoIBContractCancelled").value_or(false);
}

Entity::ContractTerminationInfo::ContractTerminationInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    contractTerminationStatus = container.decode<ContractTerminationStatus>("contractTerminationStatus");
    contractTerminationOptions = container.decode<std::vector<ContractTerminationOptions>>("contractTerminationOptions");
}

Entity::ContractSubscriptionTerminationInfo::ContractSubscriptionTerminationInfo(const veltro::Decoder& decoder)
    : contractTerminationInfo(decoder.container().memberDecoder("contractTerminationInfo")),
      subscriptionInfo(decoder.container().memberDecoder("subscriptionInfo")) {}

Entity::ContractTerminationInfoEntity(const veltro::Decoder& decoder)
    : contractSubscriptionTerminationInfo(firstLine(decoder)) {}

Entity::ContractSubscriptionTerminationInfo Entity::firstLine(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    auto lines = container.decode<std::vector<ContractSubscriptionTerminationInfo>>("contractSubscriptionTerminationInfo");
    if (lines.empty()) {
        container.memberDecoder("contractSubscriptionTerminationInfo")
            .failDataCorrupted("The answer describes no line.");
    }
    return std::move(lines.front());
}

} // namespace rizirara
