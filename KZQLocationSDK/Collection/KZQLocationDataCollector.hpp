#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Platform/System/WiFiNetworks.hpp"

namespace kzq {

// Collects the location part (data type 1): a recent cached position when it
// is good enough, otherwise location updates until a good position arrives or
// the report's own time-out passes; with the current Wi-Fi network and the
// UTC offset. It never asks for permission, and it reports a position only
// while location services are on and the application is authorised.
//
// A request made while a report is waiting is answered with that report,
// rather than dropped: dropped, its completion would never run and that
// collection would store no record at all, so a collect interval shorter than
// the time-out would leave gaps in the records with only a log line to say
// why. A time-out belongs to its report: a stale one never ends a newer
// report, which would otherwise be cut short before its own 30 seconds and
// sent without the fix it waited for.
// A fix that comes in after its report has ended is let go instead of being
// carried by the next report: that report could end minutes later, even after
// permission was taken back, and would send an old position as its own.
// Permission is read before the cached position for the same reason: no
// position leaves the device while the application may not locate.
class KZQLocationDataCollector : public KZQDataCollector, public platform::LocationManagerDelegate {
public:
    KZQLocationDataCollector() : KZQDataCollector("KZQLocationDataCollector") {}
    static constexpr double kTimeoutSeconds = 30.0;
    static constexpr double kMaximumAgeSeconds = 30.0;
    static constexpr double kMaximumAccuracyMetres = 50.0;

    KZQDataType datatype() const override { return KZQDataType::locationData; }

    // Less than 30 seconds old and accurate to 50 metres or better; a negative
    // accuracy is the platform's mark of a position that is not valid.
    static bool canUseLocation(const std::optional<platform::Location>& location);
    // The first joined Wi-Fi network among the device's interfaces.
    static std::optional<platform::WiFiNetworkInfo> fetchSSIDInfo();

    // Whether a report is waiting for a position.
    bool isWaiting() const;

    void locationManagerDidUpdateLocations(const std::vector<platform::Location>& locations) override;

protected:
    void collectSpecificDataTypeWithCompletion(DataCompletion completion) override;
    std::string className() const override { return "KZQLocationDataCollector"; }

private:
    // On the background queue.
    void beginReport(DataCompletion completion);
    void complete(const std::string& reason);
    void startUpdatingLocation();
    void stopUpdatingLocation();
    // The location manager, made at the first use, under
    // the collector's lock. It is the collector's own rather than one kept
    // for the process: the framework has one collector of this type, and the
    // desktop's location manager needs no hop to the main queue to be made.
    std::shared_ptr<platform::LocationManager> locationManager();

    mutable std::mutex stateMutex_;
    std::shared_ptr<platform::LocationManager> locationManager_;
    // The position the waiting report will carry.
    std::optional<platform::Location> lastKnownLocation_;
    std::vector<DataCompletion> waiting_;
    std::uint64_t report_ = 0;
};

} // namespace kzq
