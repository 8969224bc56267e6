#pragma once

#include <memory>

#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"

namespace kzq {

class KZQAudioMonitor;
class KZQCallsMonitor;

// Collects the user-activities part (data type 3), synchronously on the
// calling thread: the battery level now, and the calls and headphone use
// counted since the previous collection, which starts a new counting period.
// The monitors count only between startMonitoring() and stopMonitoring(),
// that is while the framework is started (its data manager starts and stops
// them), not from the collector's creation: calls and headphone use are not
// counted for a user who has not allowed sharing or has withdrawn it, and a
// stop forgets what was counted, as it forgets the stored records.
class KZQUserActivitiesDataCollector : public KZQDataCollector {
public:
    KZQUserActivitiesDataCollector() : KZQDataCollector("KZQUserActivitiesDataCollector") {}
    KZQDataType datatype() const override { return KZQDataType::userActivities; }

    // The monitor in use; the shared one until another is set.
    std::shared_ptr<KZQAudioMonitor> audioMonitor() const;
    std::shared_ptr<KZQCallsMonitor> callsMonitor() const;
    // Replaces the monitor; while monitoring, the new one is started.
    void setAudioMonitor(std::shared_ptr<KZQAudioMonitor> monitor);
    void setCallsMonitor(std::shared_ptr<KZQCallsMonitor> monitor);

    void startMonitoring() override;
    void stopMonitoring() override;

protected:
    void collectSpecificDataTypeWithCompletion(DataCompletion completion) override;
    std::string className() const override { return "KZQUserActivitiesDataCollector"; }

private:
    mutable std::mutex monitorsMutex_;
    std::shared_ptr<KZQAudioMonitor> audioMonitor_;
    std::shared_ptr<KZQCallsMonitor> callsMonitor_;
    bool monitoring_ = false;
};

} // namespace kzq
