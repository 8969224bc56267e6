#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"

namespace rizirara {

// Unsigned GETs of the content server through a new content-server manager
// each (30-second time-out, its own header set); answers are handed on raw.
// Lists of codes and ids are joined with "," (plan and service codes then
// trimmed of white space at both ends). A value that the content-server path
// cannot carry as it stands (anything but ASCII letters, digits, "-" and "_",
// with "," between the codes of a list) fails with error_UNKNOWN before
// anything is sent (error_NO_CONNECTIVITY without a data connection, as
// every request then fails).
class SalesContentDataStoreNetwork : public SalesContentDataStore {
public:
    void getSalesContent(Success success, Failure failure) override;
    void getPlansContent(const std::vector<std::string>& planIDs, Success success, Failure failure) override;
    // The request of the upgrade content page, not sent.
    virtual std::shared_ptr<veltro::ConnectionRequest> createSalesContentRequest();
    void getDeviceDetailContents(const std::string& ensembleId, Success success, Failure failure) override;
    void getDevicePaymentOptionsContent(Success success, Failure failure) override;
    void getDeviceShippingOptions(Success success, Failure failure) override;
    void getServiceContent(const std::vector<std::string>& type, Success success, Failure failure) override;
    void getAALTradeInContent(Success success, Failure failure) override;
    // "?filter=" and the filters' raw values joined with "," follow the path
    // when there are filters. A list whose link would be longer than
    // maxContentURLLength is asked for in batches, each as long as that allows
    // (ids in the order given); the answers are joined into one: the first
    // batch's document with the groups of every batch, in the order of the
    // batches, a group that two batches name kept once. The first batch that fails
    // fails the whole read (the others are not waited for); an answer that is
    // not a catalogue document is handed on as it came.
    void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                           const std::vector<std::string>& itemIDs, Success success, Failure failure) override;
    void getShopContent(Success success, Failure failure) override;
    void getCarapexContent(const std::string& ensembleId, Success success, Failure failure) override;

    // Whether `value` may stand in a content-server path: ASCII letters,
    // digits, "-" and "_", and "," when `isList`. The empty text may. The
    // values come from other answers (plan and SKU codes, item and ensemble
    // ids) and go into the path unescaped: a "/", ".." or "?" among them
    // would steer the request to another document of the content server, so
    // anything outside this list is refused (error_UNKNOWN, as a link that
    // cannot be made is) rather than sent.
    static bool isPathValue(const std::string& value, bool isList);

    // The longest catalogue link (getDevicesContent) sent in one piece.
    // Content servers and the proxies in front of them refuse a request line
    // above 8 KB (414 URI Too Long), some sooner; half of that leaves room
    // for the method, the protocol and a longer base link.
    static constexpr std::size_t maxContentURLLength = 4096;

private:
    static void send(const veltro::AemEndPoint& endpoint, const std::string& suffix, Success success,
                     Failure failure);
    static void refuse(const veltro::AemEndPoint& endpoint, Failure failure);
    static void sendRequest(std::shared_ptr<veltro::ConnectionRequest> request, Success success, Failure failure);
    // The catalogue read of each list of ids as one answer.
    static void sendDevicesContentBatches(const std::vector<std::string>& batches, const std::string& suffix,
                                        Success success, Failure failure);
};

} // namespace rizirara
