#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "KZQLocationSDK/KZQDataType.hpp"

namespace platform {
class DispatchQueue;
}

namespace kzq {

class KZQRecord;
class KZQData;

// Produces one record of its data type on request: the type-specific part,
// then the core part, read when the type-specific part is ready. The base
// collects nothing (for an unknown type). Use through std::shared_ptr.
class KZQDataCollector : public std::enable_shared_from_this<KZQDataCollector> {
public:
    using RecordCompletion = std::function<void(std::shared_ptr<KZQRecord>)>;
    using DataCompletion = std::function<void(std::shared_ptr<KZQData>)>;

    KZQDataCollector() : KZQDataCollector("KZQDataCollector") {}
    virtual ~KZQDataCollector() = default;
    KZQDataCollector(const KZQDataCollector&) = delete;
    KZQDataCollector& operator=(const KZQDataCollector&) = delete;

    // A new collector for the type; a plain KZQDataCollector (with a
    // warning) for a type without one.
    static std::shared_ptr<KZQDataCollector> dataCollectorForDataType(KZQDataType type);

    // Collects one record for the subscriber; the completion runs on the
    // thread on which the type-specific part completes.
    void collectWithCompletion(std::optional<std::string> subscriberId, RecordCompletion completion);

    virtual KZQDataType datatype() const { return KZQDataType::unknown; }
    std::shared_ptr<KZQRecord> lastCollectedRecord() const;

    // What counts between collections runs only from start to stop of the
    // data manager (nothing in the base).
    virtual void startMonitoring() {}
    // Stops counting and forgets what was counted.
    virtual void stopMonitoring() {}

protected:
    // `className` names the collector's queue ("<class>-BackgroundQueue-<address>").
    explicit KZQDataCollector(const std::string& className);
    // The type-specific step; the base warns and completes with no data.
    virtual void collectSpecificDataTypeWithCompletion(DataCompletion completion);
    // The collector's own serial work queue.
    const std::shared_ptr<platform::DispatchQueue>& backgroundQueue() const { return backgroundQueue_; }
    virtual std::string className() const { return "KZQDataCollector"; }

private:
    std::shared_ptr<platform::DispatchQueue> backgroundQueue_;
    mutable std::mutex mutex_;
    std::shared_ptr<KZQRecord> lastCollectedRecord_;
};

} // namespace kzq
