/*
 * Gathers a snapshot of the app, the carrier and the network into one record for a given data type
 * and optional subscriber. A single device reading supplies the app, carrier, tracking and radio
 * values, so they belong to the same moment, while the time and the Wi-Fi state are read
 * separately. The finished record is remembered as the last one, logged and returned.
 */
#include "KZQLocationSDK/Collection/KZQCoreCollector.hpp"

#include <array>
#include <utility>

#include "KZQLocationSDK/KZQVersion.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "KZQLocationSDK/Support/KZQUtils.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/Reachability.hpp"

namespace kzq {
namespace {

// Maps the system's radio technology names to the short bearer names put in the record. The size
// is part of the type: when adding or removing a pair, change the 11 too. An extra pair would not
// compile, and a missing one would leave null pointers that the lookup below would compare with a
// string.
constexpr std::array<std::pair<const char*, const char*>, 11> kBearers{{
    {"CTRadioAccessTechnologyGPRS", "gprs"},
    {"CTRadioAccessTechnologyEdge", "edge"},
    {"CTRadioAccessTechnologyWCDMA", "wcdma"},
    {"CTRadioAccessTechnologyHSDPA", "hsdpa"},
    {"CTRadioAccessTechnologyHSUPA", "hsupa"},
    {"CTRadioAccessTechnologyCDMA1x", "cdma1x"},
    {"CTRadioAccessTechnologyCDMAEVDORev0", "cdmaevdorev0"},
    {"CTRadioAccessTechnologyCDMAEVDORevA", "cdmaevdoreva"},
    {"CTRadioAccessTechnologyCDMAEVDORevB", "cdmaevdorevb"},
    {"CTRadioAccessTechnologyeHRPD", "ehrpd"},
    {"CTRadioAccessTechnologyLTE", "lte"},
}};

// A missing key gives nothing, which stays distinct from a key whose value is an empty string.
std::optional<std::string> infoValue(const platform::DeviceInfo& info, const char* key) {
    auto it = info.infoDictionary.find(key);
    return it == info.infoDictionary.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string shown(const std::optional<std::string>& value) {
    return value ? *value : std::string("(null)");
}

} // namespace

std::optional<std::string> KZQCoreCollector::bearerForRadioTechnology(const std::string& technology) {
    for (const auto& [constant, bearer] : kBearers) {
        // Compares the text, not the pointers, exactly and with case: "CTRadioAccessTechnologyLTE"
        // gives "lte", while a name outside the table falls through to nothing.
        if (technology == constant) {
            return std::string(bearer);
        }
    }
    return std::nullopt;
}

std::shared_ptr<KZQCoreData> KZQCoreCollector::collectForDataType(KZQDataType type,
                                                                  const std::optional<std::string>& subscriberId) {
    const auto info = platform::DeviceInfo::current();
    auto core = std::make_shared<KZQCoreData>();
    core->producerVersion = sdkVersion();
    core->timestamp = platform::Clock::current()->now();
    core->appName = infoValue(info, "CFBundleName");
    core->appVersion = infoValue(info, "CFBundleShortVersionString");
    // The advertising id leaves the device only where the user allows tracking.
    if (info.advertisingTrackingEnabled) {
        core->advertisingId = info.advertisingIdentifier;
    }
    // The flag is the inverse of the permission: tracking allowed gives "0" along with the id,
    // tracking refused gives "1" and no id is copied.
    core->adsLimited = info.advertisingTrackingEnabled ? "0" : "1";
    core->dataType = kzqDataTypeToString(type);
    core->appSubscriberId = subscriberId;
    core->carrierName = info.carrierName;
    core->networkCode = info.mobileNetworkCode;
    core->countryCode = info.mobileCountryCode;
    // The desktop has one reachability monitor for the process; what it reads
    // now is what a monitor of this record's own would read, and nothing of
    // it is kept between records.
    if (platform::Reachability::shared()->currentStatus() == platform::ReachabilityStatus::reachableViaWiFi) {
        // Wi-Fi takes precedence over the radio: a phone on Wi-Fi that also reports LTE is
        // recorded as "wifi". With neither Wi-Fi nor a radio technology, the bearer is not set
        // here.
        core->bearer = "wifi";
    } else if (info.radioAccessTechnology) {
        core->bearer = bearerForRadioTechnology(*info.radioAccessTechnology);
    }
    // The caller receives this same object, so changing the returned record also changes the
    // remembered one.
    lastCollectedRecord_ = core;
    logData(*core);
    return core;
}

void KZQCoreCollector::logData(const KZQCoreData& core) {
    // Absent values print as "(null)", for example the advertising id when tracking is refused.
    // The subscriber id and the producer version are in the record but not in this text.
    KZQLLogD("Core Data collected:"
             "\n\ttimestamp: " + KZQUtils::formatDate(core.timestamp) +
             "\n\tappName: " + shown(core.appName) +
             "\n\tappVersion: " + shown(core.appVersion) +
             "\n\tadvertisingId: " + shown(core.advertisingId) +
             "\n\tadsLimited: " + shown(core.adsLimited) +
             "\n\tdataType: " + shown(core.dataType) +
             "\n\tcarrierName: " + shown(core.carrierName) +
             "\n\tnetworkCode: " + shown(core.networkCode) +
             "\n\tcountryCode: " + shown(core.countryCode) +
             "\n\tbearer: " + shown(core.bearer));
}

} // namespace kzq
