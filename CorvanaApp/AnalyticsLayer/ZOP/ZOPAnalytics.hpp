#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPReport.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"

namespace veltro {

// The click-report channel: posts each report at once together with the
// reports kept from failed posts, and keeps a report whose post failed in the
// analytics store until a later post carries it. Used on the main thread.
//
// A kept report travels in one post at a time: while a post carrying it is
// on its way, other posts leave it out. An accepted post deletes exactly the
// kept reports it carried; a report kept while it was on its way stays.
// A report the store fails to save stays pending in the store's context:
// posts of this run carry it like the others, and the next save that succeeds
// writes it (or its deletion after an accepted post).
//
// An answer that comes back after the channel is gone is still settled: the
// post holds the store and the set of reports on their way, not the channel.
class ZOPAnalytics {
public:
    static constexpr const char* DATABASENAME = "Analytics";
    static constexpr const char* EntityName = "ZOP";

    static ZOPAnalytics& sharedInstance();
    explicit ZOPAnalytics(std::shared_ptr<CoreDataManager> databaseManager);
    // A channel whose store is still being opened (on a worker): whatever
    // needs the store waits for it. `mayHoldReports` is false for a store
    // whose file did not exist yet: it holds no kept report, so a post of the
    // kept reports has nothing to wait for.
    ZOPAnalytics(std::shared_future<std::shared_ptr<CoreDataManager>> opening, bool mayHoldReports);

    const std::shared_ptr<CoreDataManager>& databaseManager() const { return store(); }

    // Calls `completion` before returning with every kept report, oldest first.
    void fetchAllZOPReports(const std::function<void(std::vector<ZOP>)>& completion);
    void addZOPReport(const ZOPReport& report);
    void deleteAllReports();

    // The device part of a click-report document ("make" to "dizeId"); two
    // new UUIDs each time.
    static nlohmann::json generateMainJSON();
    // The whole document for one new report.
    static nlohmann::json convertZOPReportToJSON(const ZOPReport& report);
    // The whole document for kept reports, in their order.
    static nlohmann::json convertReportsToJSON(const std::vector<ZOP>& rows);

    // Posts the report with every kept report not already on its way.
    void sendReportsToServer(const ZOPReport& report);
    // Posts the kept reports not already on its way; when there are none
    // nothing is sent and `completionBlock` is not called, otherwise it is
    // called once after the answer.
    void sendPendingReportsIfAny(std::function<void()> completionBlock = {});
    using Answer = std::function<void(bool success, std::shared_ptr<ConnectionErrorResponse> error)>;
    // Posts the given kept reports; `completionHandler` gets true and no error
    // on an accepted post (the posted reports are then deleted), else false
    // and the failure (they stay kept). A member rather than a free function:
    // it marks the reports as on their way, which only the channel knows.
    void sendPendingReportsToServer(const std::vector<ZOP>& rows, Answer completionHandler);

private:
    // Kept reports that no post in flight carries.
    std::vector<ZOP> reportsToCarry();
    void post(const nlohmann::json& document, bool asData, std::vector<std::int64_t> carried, Answer answer);
    static void keep(const std::shared_ptr<CoreDataManager>& store, const ZOPReport& report);
    // The store, once opened.
    const std::shared_ptr<CoreDataManager>& store() const;

    mutable std::shared_future<std::shared_ptr<CoreDataManager>> opening_;
    bool mayHoldReports_ = true;
    mutable std::shared_ptr<CoreDataManager> databaseManager_;
    // Row ids of the kept reports that a post in flight carries.
    std::shared_ptr<std::set<std::int64_t>> inFlight_ = std::make_shared<std::set<std::int64_t>>();
};

} // namespace veltro
