#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreNetwork.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"

namespace rizirara {

namespace {

template <typename T, typename Text>
std::string joined(const std::vector<T>& values, Text text) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ",";
        out += text(values[i]);
    }
    return out;
}

} // namespace

void SalesContentDataStoreNetwork::getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                                     const std::vector<std::string>& itemIDs,
                                                     veltro::ConnectionManager::SuccessBlock success,
                                                     veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint =
        veltro::AemEndPoint::getDevicesContent(joined(itemIDs, [](const std::string& id) { return id; }));
    std::string url = endpoint.endpointString();
    if (!propertyFilters.empty()) {
        url += "?filter=" + joined(propertyFilters, [](DevicesContentEntity::Filters filter) {
                   return std::string(veltro::rawValue(filter));
               });
    }
    std::make_shared<veltro::AemConnectionManager>()->sendRequest(
        veltro::ConnectionRequest::make(std::move(url), endpoint.method()), std::move(success), std::move(failure));
}

} // namespace rizirara
