/*
 * Turns content requests into links and sends them, checking the caller's codes and ids before
 * they enter a path. A request takes its endpoint from AemEndPoint, then goes either to refuse,
 * which answers with an error at once, or through send to sendRequest. Catalogue reads can outgrow
 * one link; these are cut into runs of ids, sent as separate requests that share one BatchedRead,
 * and merged by joinedCatalogue. The store itself holds no state, so the closures carry everything
 * a pending request needs.
 */
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreNetwork.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::AemEndPoint;

namespace {

// An empty list gives an empty text and a single value gets no comma; {"a", "b"} gives "a,b".
std::string joined(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ",";
        out += values[i];
    }
    return out;
}

// The ids in the order given, joined with "," in runs whose link (`fixed`
// characters of link and suffix besides the ids) stays within `limit`; an id
// too long for any run stands alone.
std::vector<std::string> joinedRuns(const std::vector<std::string>& ids, std::size_t fixed, std::size_t limit) {
    std::vector<std::string> runs;
    std::string run;
    // Counts ids instead of testing run for emptiness, so an empty id at the start of a run still
    // gets its comma, as it does in joined.
    std::size_t inRun = 0;
    for (const auto& id : ids) {
        // The extra 1 is the comma. With fixed 10 and limit 16, "abc" and "de" share a run (10 + 3
        // + 1 + 2 = 16), while "fgh" would make 20 and starts the next one.
        if (inRun > 0 && fixed + run.size() + 1 + id.size() > limit) {
            runs.push_back(std::move(run));
            // A moved-from string has no specified content, so it is emptied before the next run
            // is built.
            run.clear();
            inRun = 0;
        }
        if (inRun > 0) run += ",";
        run += id;
        ++inRun;
    }
    // The last run is still open after the loop. Pushing it unconditionally also means that an
    // empty id list gives one empty run, so the result has at least one element.
    runs.push_back(std::move(run));
    return runs;
}

// The catalogue answers of the requests one read is split into, joined as one
// answer (see the header); an answer that is not a catalogue document comes
// back as it is.
std::shared_ptr<veltro::ConnectionResponse> joinedCatalogue(
    const std::vector<std::shared_ptr<veltro::ConnectionResponse>>& answers) {
    nlohmann::json document;
    nlohmann::json groups = nlohmann::json::array();
    std::unordered_set<std::string> seen;
    for (const auto& answer : answers) {
        auto batch = veltro::JSONParser::parse(answer ? std::string_view(answer->data) : std::string_view());
        if (!batch || !batch->is_object() || !batch->contains("devices") || !(*batch)["devices"].is_array()) {
            // The groups gathered so far are dropped: the caller gets this one answer raw, and its
            // own decoder then judges it.
            return answer;
        }
        for (auto& group : (*batch)["devices"]) {
            // Groups are compared by their whole serialised text, so two that differ in a single
            // value are both kept. The text is taken before the group is moved away, and repeats
            // within one batch are dropped too.
            if (seen.insert(group.dump()).second) groups.push_back(std::move(group));
        }
        // Must follow the loop over the groups, because the move empties the batch. Later batches
        // give their groups only; the other members come from the first.
        if (document.is_null()) document = std::move(*batch);
    }
    document["devices"] = std::move(groups);
    // Copying the first response keeps its remaining fields and leaves the original untouched.
    // This needs at least one answer, which joinedRuns ensures by never returning an empty list.
    auto joinedAnswer = std::make_shared<veltro::ConnectionResponse>(*answers.front());
    joinedAnswer->data = document.dump();
    return joinedAnswer;
}

// A read sent in batches: the answers so far, and the caller's closures until
// one of them has been called.
struct BatchedRead {
    // One slot per batch, filled by index, so the merge follows the order of the batches and not
    // the order of arrival.
    std::vector<std::shared_ptr<veltro::ConnectionResponse>> answers;
    std::size_t outstanding = 0;
    // Set before either closure is called; answers that arrive afterwards are ignored.
    bool finished = false;
    SalesContentDataStore::Success success;
    SalesContentDataStore::Failure failure;
};

} // namespace

// Spelled-out ranges keep the test independent of the locale, and the bytes of a non-ASCII letter
// fall outside them. "a,b" passes as a list but not as a single id.
bool SalesContentDataStoreNetwork::isPathValue(const std::string& value, bool isList) {
    return std::all_of(value.begin(), value.end(), [isList](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || (isList && c == ',');
    });
}

// The wrappers let a caller pass an empty closure: calling an empty std::function directly would
// throw.
void SalesContentDataStoreNetwork::sendRequest(std::shared_ptr<veltro::ConnectionRequest> request, Success success,
                                               Failure failure) {
    std::make_shared<veltro::AemConnectionManager>()->sendRequest(
        std::move(request),
        [success = std::move(success)](std::shared_ptr<veltro::ConnectionResponse> response) {
            if (success) success(std::move(response));
        },
        [failure = std::move(failure)](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(std::move(error));
        });
}

// The suffix is appended exactly as given, neither checked nor escaped, so the caller has to
// supply finished query text.
void SalesContentDataStoreNetwork::send(const AemEndPoint& endpoint, const std::string& suffix, Success success,
                                        Failure failure) {
    sendRequest(veltro::ConnectionRequest::make(endpoint.endpointString() + suffix, endpoint.method()),
                std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::refuse(const AemEndPoint& endpoint, Failure failure) {
    if (!failure) {
        return;
    }
    // Without a data connection the manager answers every request so, before
    // it looks at the link: a refused value says the same, so that the screen
    // offers the connection's message and not a generic one.
    const auto error = veltro::DataConnectionResolver::sharedInstance().isConnectedToInternet()
                           ? veltro::ErrorConstants::error_UNKNOWN
                           : veltro::ErrorConstants::error_NO_CONNECTIVITY;
    // The request is built just to be carried in the error and is not sent. The failure closure
    // runs before refuse returns.
    failure(std::make_shared<veltro::ConnectionErrorResponse>(
        veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), error));
}

// Being virtual, this lets a subclass change what getSalesContent sends.
std::shared_ptr<veltro::ConnectionRequest> SalesContentDataStoreNetwork::createSalesContentRequest() {
    auto endpoint = AemEndPoint::salesContent();
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

void SalesContentDataStoreNetwork::getSalesContent(Success success, Failure failure) {
    sendRequest(createSalesContentRequest(), std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getPlansContent(const std::vector<std::string>& planIDs, Success success,
                                                   Failure failure) {
    // Trimming touches only the outer ends of the joined text: {" a", "b "} becomes "a,b" and
    // passes, but {"a ", "b"} becomes "a ,b" and is refused for the inner space.
    const std::string value = veltro::trim(joined(planIDs));
    // Made before the check because refuse needs the endpoint for its error.
    auto endpoint = AemEndPoint::getPlansContent(value);
    if (!isPathValue(value, true)) {
        refuse(endpoint, std::move(failure));
        return;
    }
    send(endpoint, "", std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getDeviceDetailContents(const std::string& ensembleId, Success success,
                                                           Failure failure) {
    auto endpoint = AemEndPoint::getDeviceDetailContents(ensembleId);
    // A single id, so a comma is refused here as well, and white space is not trimmed away first.
    if (!isPathValue(ensembleId, false)) {
        refuse(endpoint, std::move(failure));
        return;
    }
    send(endpoint, "", std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getDevicePaymentOptionsContent(Success success, Failure failure) {
    send(AemEndPoint::devicePaymentOptions(), "", std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getDeviceShippingOptions(Success success, Failure failure) {
    send(AemEndPoint::deviceShippingOptions(), "", std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getServiceContent(const std::vector<std::string>& type, Success success,
                                                     Failure failure) {
    const std::string value = veltro::trim(joined(type));
    auto endpoint = AemEndPoint::getServiceContent(value);
    if (!isPathValue(value, true)) {
        refuse(endpoint, std::move(failure));
        return;
    }
    send(endpoint, "", std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getAALTradeInContent(Success success, Failure failure) {
    send(AemEndPoint::getAALTradeInContent(), "", std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                                     const std::vector<std::string>& itemIDs, Success success,
                                                     Failure failure) {
    // Unlike plan and service codes, item ids are not trimmed, so a blank at either end makes the
    // request fail.
    const std::string value = joined(itemIDs);
    auto endpoint = AemEndPoint::getDevicesContent(value);
    if (!isPathValue(value, true)) {
        refuse(endpoint, std::move(failure));
        return;
    }
    std::string suffix;
    if (!propertyFilters.empty()) {
        std::vector<std::string> names;
        for (auto filter : propertyFilters) {
            names.emplace_back(veltro::rawValue(filter));
        }
        suffix = "?filter=" + joined(names);
    }
    // The suffix counts towards the length, and a link of exactly maxContentURLLength still goes
    // out whole.
    if (endpoint.endpointString().size() + suffix.size() <= maxContentURLLength) {
        send(endpoint, suffix, std::move(success), std::move(failure));
        return;
    }
    // Measures the link without ids, so that joinedRuns only has to add theirs. If this came to
    // 96, 4000 characters would remain: 400 ids of 9 characters with their 399 commas take 3999.
    const std::size_t fixed = AemEndPoint::getDevicesContent("").endpointString().size() + suffix.size();
    sendDevicesContentBatches(joinedRuns(itemIDs, fixed, maxContentURLLength), suffix, std::move(success),
                            std::move(failure));
}

void SalesContentDataStoreNetwork::sendDevicesContentBatches(const std::vector<std::string>& batches,
                                                           const std::string& suffix, Success success,
                                                           Failure failure) {
    auto read = std::make_shared<BatchedRead>();
    read->answers.resize(batches.size());
    // The full count is set before the first send. Counting up inside the loop would let an early
    // answer bring it to zero and end the read with batches still unsent.
    read->outstanding = batches.size();
    read->success = std::move(success);
    read->failure = std::move(failure);
    // A request that fails before it is sent (no connection) ends the read:
    // the requests after it are not sent.
    for (std::size_t i = 0; i < batches.size() && !read->finished; ++i) {
        send(
            AemEndPoint::getDevicesContent(batches[i]), suffix,
            [read, i](std::shared_ptr<veltro::ConnectionResponse> response) {
                if (read->finished) return;
                read->answers[i] = std::move(response);
                if (--read->outstanding > 0) return;
                read->finished = true;
                // The closure is moved out and the other one cleared before the call, so the
                // shared record no longer holds on to what the caller captured.
                auto done = std::move(read->success);
                read->failure = nullptr;
                if (done) done(joinedCatalogue(read->answers));
            },
            [read](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (read->finished) return;
                read->finished = true;
                // Mirrors the success path: the first error takes the failure closure, and the
                // success closure can no longer run.
                auto failed = std::move(read->failure);
                read->success = nullptr;
                if (failed) failed(std::move(error));
            });
    }
}

void SalesContentDataStoreNetwork::getShopContent(Success success, Failure failure) {
    // The device locale is read anew for each request, so a changed locale shows in the next link.
    send(AemEndPoint::getShopContent(veltro::VeltroCommonUtils::getDeviceLocale()), "", std::move(success),
         std::move(failure));
}

void SalesContentDataStoreNetwork::getCarapexContent(const std::string& ensembleId, Success success,
                                                     Failure failure) {
    auto endpoint = AemEndPoint::getEquipmentProtection(ensembleId);
    if (!isPathValue(ensembleId, false)) {
        refuse(endpoint, std::move(failure));
        return;
    }
    send(endpoint, "", std::move(success), std::move(failure));
}

} // namespace rizirara
