/*
 * Decodes how the device contract of a line can be ended before an upgrade. The outer entity reads
 * a list of lines and keeps the first; each line holds a termination part, with a status and its
 * options, and a subscription part with the ids. Each nested constructor reads its own keys from
 * the decoder it is given. The effective date is the one value reshaped on the way, from the
 * received text into a display text.
 */
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"

#include <optional>
#include <string>
#include <utility>

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"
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

// The two open contract values are read independently, so one may be present without the other.
Entity::SubscriptionInfo::SubscriptionInfo(const veltro::Decoder& decoder)
    : itemId(decoder.container().decode<std::string>("itemId")),
      currentDeviceESN(decoder.container().decode<std::string>("currentDeviceESN")),
      openContractItemID(decoder.container().decodeIfPresent<std::string>("openContractItemID")),
      openContractESN(decoder.container().decodeIfPresent<std::string>("openContractESN")) {}

namespace {

// The effective day in the device locale's short style, when the answer gives
// a "yyyy-MM-dd" date.
std::optional<std::string> effectiveDay(const veltro::KeyedDecodingContainer& container) {
    // A missing date and a text that `toDate` cannot read both end as no value, so an odd date
    // text does not cost the caller the rest of the option.
    auto date = container.decodeIfPresent<std::string>("contractTerminationEffectiveDate");
    if (!date) return std::nullopt;
    auto day = veltro::toDate(*date);
    if (!day) return std::nullopt;
    return veltro::toPaymentDateFormat(*day);
}

} // namespace

// Only the option itself is required. Absent amounts stay empty instead of becoming 0, so a caller
// can tell "not given" from "nothing to pay". The flag has no such third state: when its key,
// "ppoIBContractCancelled", is absent it becomes false.
Entity::ContractTerminationOptions::ContractTerminationOptions(const veltro::Decoder& decoder)
    : contractTerminationOption(decoder.container().decode<ContractTerminationOption>("contractTerminationOption")),
      contractTerminationTodaysAmount(decoder.container().decodeIfPresent<double>("contractTerminationTodaysAmount")),
      contractTerminationMonthlyAmount(
          decoder.container().decodeIfPresent<double>("contractTerminationMonthlyAmount")),
      contractTerminationStampTax(decoder.container().decodeIfPresent<double>("contractTerminationStampTax")),
      contractTerminationDurationInMonths(
          decoder.container().decodeIfPresent<std::int64_t>("contractTerminationDurationInMonths")),
      contractTerminationEffectiveDate(effectiveDay(decoder.container())),
      contractTerminationUnbilledAmount(
          decoder.container().decodeIfPresent<double>("contractTerminationUnbilledAmount")),
      contractCancelledPPOIB(decoder.container().decodeIfPresent<bool>("ppoIBContractCancelled").value_or(false)) {}

// Nothing ties the status to the list: `mandatoryToTerminate` with no options is kept as received.
Entity::ContractTerminationInfo::ContractTerminationInfo(const veltro::Decoder& decoder)
    : contractTerminationStatus(decoder.container().decode<ContractTerminationStatus>("contractTerminationStatus")),
      contractTerminationOptions(
          decoder.container().decode<std::vector<ContractTerminationOptions>>("contractTerminationOptions")) {}

Entity::ContractSubscriptionTerminationInfo::ContractSubscriptionTerminationInfo(const veltro::Decoder& decoder)
    : contractTerminationInfo(decoder.container().memberDecoder("contractTerminationInfo")),
      subscriptionInfo(decoder.container().memberDecoder("subscriptionInfo")) {}

// The member is const and has to be set in the initialiser list, hence the static helper, which
// needs no finished object.
Entity::ContractTerminationInfoEntity(const veltro::Decoder& decoder)
    : contractSubscriptionTerminationInfo(firstLine(decoder)) {}

// Every line in the list is decoded before the first is taken, so with three lines the second and
// third must be readable too, though they are then dropped.
Entity::ContractSubscriptionTerminationInfo Entity::firstLine(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    auto lines = container.decode<std::vector<ContractSubscriptionTerminationInfo>>("contractSubscriptionTerminationInfo");
    if (lines.empty()) {
        // `front()` on an empty vector is undefined, so this call has to leave the function by
        // failing.
        container.memberDecoder("contractSubscriptionTerminationInfo")
            .failDataCorrupted("The answer describes no line.");
    }
    // The element's members are const, so the move copies them; the result does not depend on the
    // local `lines`.
    return std::move(lines.front());
}

} // namespace rizirara
