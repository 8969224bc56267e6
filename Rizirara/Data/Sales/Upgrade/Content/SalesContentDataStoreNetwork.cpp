#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreNetwork.hpp"

#include <algorithm>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::AemEndPoint;

namespace {

std::string joined(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ",";
        out += values[i];
    }
    return out;
}

} // namespace

bool SalesContentDataStoreNetwork::isPathValue(const std::string& value, bool isList) {
    return std::all_of(value.begin(), value.end(), [isList](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || (isList && c == ',');
    });
}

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

void SalesContentDataStoreNetwork::send(const AemEndPoint& endpoint, const std::string& suffix, Success success,
                                        Failure failure) {
    sendRequest(veltro::ConnectionRequest::make(endpoint.endpointString() + suffix, endpoint.method()),
                std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::refuse(const AemEndPoint& endpoint, Failure failure) {
    if (failure) {
        failure(std::make_shared<veltro::ConnectionErrorResponse>(
            veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
            veltro::ErrorConstants::error_UNKNOWN));
    }
}

std::shared_ptr<veltro::ConnectionRequest> SalesContentDataStoreNetwork::createSalesContentRequest() {
    auto endpoint = AemEndPoint::salesContent();
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

void SalesContentDataStoreNetwork::getSalesContent(Success success, Failure failure) {
    sendRequest(createSalesContentRequest(), std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getPlansContent(const std::vector<std::string>& planIDs, Success success,
                                                   Failure failure) {
    const std::string value = veltro::trim(joined(planIDs));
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
    send(endpoint, suffix, std::move(success), std::move(failure));
}

void SalesContentDataStoreNetwork::getShopContent(Success success, Failure failure) {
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
