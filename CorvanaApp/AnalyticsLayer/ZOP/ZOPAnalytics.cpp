#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPAnalytics.hpp"

#include <algorithm>
#include <filesystem>
#include <future>
#include <system_error>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {
namespace {

using nlohmann::json;

bool isAppReport(const std::optional<std::string>& reportType) {
    return reportType && *reportType == AnalyticsConstants::ZOPConstants::REPORT_TYPE_APP;
}

// Appends the entry to "apps" or "promos" of the document's report.
void fileEntry(json& report, json entry, bool app) {
    report[app ? "apps" : "promos"].push_back(std::move(entry));
}

json withReport(json document, json report) {
    document["zones"] = json::array({json{{"report", std::move(report)}}});
    return document;
}

// The application's channel. Its store opens on a worker (making a new
// store waits on the disk): the launch goes on meanwhile, and the first use
// that needs the store waits for it.
ZOPAnalytics openedOnAWorker() {
    const auto type = CoreDataStoreType::defaultType();
    std::error_code error;
    const bool exists = !type.storeDirectory() ||
                        std::filesystem::exists(*type.storeDirectory() / ZOPAnalytics::DATABASENAME, error) ||
                        error;
    try {
        auto opening = std::async(std::launch::async, [type] {
                           return CoreDataManager::make(ZOPAnalytics::DATABASENAME,
                                                        CoreDataModelFileExtension::bundle, type);
                       }).share();
        return ZOPAnalytics(std::move(opening), exists);
    } catch (const std::system_error&) {
        return ZOPAnalytics(CoreDataManager::make(ZOPAnalytics::DATABASENAME, CoreDataModelFileExtension::bundle, type));
    }
}

} // namespace

ZOPAnalytics& ZOPAnalytics::sharedInstance() {
    static ZOPAnalytics channel = openedOnAWorker();
    return channel;
}

ZOPAnalytics::ZOPAnalytics(std::shared_ptr<CoreDataManager> databaseManager)
    : databaseManager_(std::move(databaseManager)) {}

ZOPAnalytics::ZOPAnalytics(std::shared_future<std::shared_ptr<CoreDataManager>> opening, bool mayHoldReports)
    : opening_(std::move(opening)), mayHoldReports_(mayHoldReports) {}

const std::shared_ptr<CoreDataManager>& ZOPAnalytics::store() const {
    if (opening_.valid()) {
        databaseManager_ = opening_.get();
        opening_ = {};
    }
    return databaseManager_;
}

void ZOPAnalytics::fetchAllZOPReports(const std::function<void(std::vector<ZOP>)>& completion) {
    std::optional<CoreDataFetchRequest> request;
    const auto& manager = store();
    if (manager) {
        request = manager->fetchRequest(EntityName);
    }
    completion(request ? manager->fetchRecords(*request) : std::vector<ZOP>{});
}

void ZOPAnalytics::addZOPReport(const ZOPReport& report) { keep(store(), report); }

void ZOPAnalytics::keep(const std::shared_ptr<CoreDataManager>& store, const ZOPReport& report) {
    if (!store || !store->managedObjectContext()) {
        return;
    }
    store->managedObjectContext()->insert(
        ZOP{0, report.action, report.reportType, report.id, zopTimeText(report.time), report.target, report.slot});
    store->saveContext(true, [id = report.id](const CoreDataSaveResult& result) {
        // An unsaved report stays pending in the context: later posts of this
        // run carry it and the next save that succeeds writes it.
        if (const auto& error = result.error()) {
            showDebugMessage("The click report " + id + " could not be stored (" + error->description +
                             "); it stays pending and the next save that succeeds writes it");
        }
    });
}

void ZOPAnalytics::deleteAllReports() {
    if (const auto& manager = store()) {
        manager->deleteAllRecords(EntityName);
    }
}

json ZOPAnalytics::generateMainJSON() {
    std::string version = VeltroCommonUtils::getApplicationVersion();
    std::replace(version.begin(), version.end(), '.', '0');
    return json{{"make", std::string(VeltroCommonUtils::make)},
                {"model", VeltroCommonUtils::getDeviceModel()},
                {"dizeToken", VeltroCommonUtils::getUUID()},
                {"dizeToken2", VeltroCommonUtils::getDizeToken()},
                {"iosuniqueid", VeltroCommonUtils::getUUID()},
                {"platform", VeltroCommonUtils::getOSName()},
                {"carrier", VeltroCommonUtils::getCarrierName()},
                {"app", VeltroCommonUtils::getDizeId()},
                {"version", version},
                {"dizeId", VeltroCommonUtils::getDizeId()}};
}

json ZOPAnalytics::convertZOPReportToJSON(const ZOPReport& report) {
    ZOP entry{0, report.action, report.reportType, report.id, zopTimeText(report.time), report.target, report.slot};
    json body = json::object();
    fileEntry(body, entry.jsonRepresentation(), isAppReport(entry.reportType));
    return withReport(generateMainJSON(), std::move(body));
}

json ZOPAnalytics::convertReportsToJSON(const std::vector<ZOP>& rows) {
    json body = json::object();
    for (const auto& row : rows) {
        fileEntry(body, row.jsonRepresentation(), isAppReport(row.reportType));
    }
    return withReport(generateMainJSON(), std::move(body));
}

std::vector<ZOP> ZOPAnalytics::reportsToCarry() {
    std::vector<ZOP> rows;
    fetchAllZOPReports([&](std::vector<ZOP> all) { rows = std::move(all); });
    std::erase_if(rows, [&inFlight = *inFlight_](const ZOP& row) { return inFlight.count(row.rowId) > 0; });
    return rows;
}

void ZOPAnalytics::sendReportsToServer(const ZOPReport& report) {
    json document = convertZOPReportToJSON(report);
    const auto rows = reportsToCarry();
    json& body = document["zones"][0]["report"];
    std::vector<std::int64_t> carried;
    for (const auto& row : rows) {
        fileEntry(body, row.jsonRepresentation(), isAppReport(row.reportType));
        carried.push_back(row.rowId);
    }
    post(document, true, carried, [store = this->store(), report](bool success, auto) {
        if (!success) {
            keep(store, report);
        }
    });
}

void ZOPAnalytics::sendPendingReportsIfAny(std::function<void()> completionBlock) {
    // A store made new at this start, still opening, holds no kept report.
    if (opening_.valid() && !mayHoldReports_) {
        return;
    }
    const auto rows = reportsToCarry();
    if (rows.empty()) {
        return;
    }
    sendPendingReportsToServer(rows, [completionBlock = std::move(completionBlock)](bool, auto) {
        if (completionBlock) {
            completionBlock();
        }
    });
}

void ZOPAnalytics::sendPendingReportsToServer(const std::vector<ZOP>& rows, Answer completionHandler) {
    std::vector<std::int64_t> carried;
    for (const auto& row : rows) {
        carried.push_back(row.rowId);
    }
    post(convertReportsToJSON(rows), false, carried, [completionHandler = std::move(completionHandler)](
                                                         bool success, std::shared_ptr<ConnectionErrorResponse> error) {
        if (completionHandler) {
            completionHandler(success, std::move(error));
        }
    });
}

void ZOPAnalytics::post(const json& document, bool asData, std::vector<std::int64_t> carried, Answer answer) {
    auto request = ConnectionRequest::make(getBaseURL(ApiType::ZOP), HttpMethod::POST);
    request->requestCustomHeaders = json{{"Content-Type", "application/json"}};
    if (asData) {
        request->postData = document.dump();
    } else {
        request->postDictionary = document;
    }
    inFlight_->insert(carried.begin(), carried.end());
    auto settle = [inFlight = inFlight_, store = this->store(), carried, answer](
                      bool success, std::shared_ptr<ConnectionErrorResponse> error) {
        auto land = [&inFlight, &carried] {
            for (auto rowId : carried) {
                inFlight->erase(rowId);
            }
        };
        if (!success) {
            land();
            answer(false, std::move(error));
            return;
        }
        // The handler hears the outcome first, then the rows go. They stay
        // marked as on their way meanwhile, so a post the handler starts does
        // not carry them a second time.
        answer(true, std::move(error));
        // An accepted post drops the rows it carried, not every row: a report
        // kept while it was on its way (a failed post beside it) reached no
        // one, and emptying the store would lose it. Rows a post in flight
        // carries are left out of the next post, so none is sent twice.
        if (store) {
            store->deleteRecords(carried);
        }
        land();
    };
    std::make_shared<ConnectionManager>()->sendRequest(
        request, [settle](auto) { settle(true, nullptr); }, [settle](auto error) { settle(false, error); });
}

} // namespace veltro
