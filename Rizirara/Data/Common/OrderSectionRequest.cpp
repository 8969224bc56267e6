/*
 * Turns an order-section operation into a ConnectionRequest and passes it, with both callbacks, to
 * the data store's sendDataStoreRequest. The overloads of send share the request() helper and
 * differ in the body: none, JSON that must first prove writable, or bytes taken as given. A body
 * that cannot be encoded ends in `failure` before a request is built, so the store never hears of
 * it.
 */
#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

namespace {

std::shared_ptr<veltro::ConnectionRequest> request(const veltro::SalesEndpoint& endpoint, bool versioned) {
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    if (versioned) {
        request->requestCustomHeaders[OrderSectionRequest::VERSION] = OrderSectionRequest::VERSION_VALUE;
    }
    return request;
}

} // namespace

std::optional<std::string> OrderSectionRequest::createPostData(const nlohmann::ordered_json& body) {
    auto data = veltro::toData(body);
    if (!data) {
        // Why it cannot be written; the reason never quotes the body's values.
        std::string reason;
        // Encodes a second time only to get the reason: the result is discarded, so it does not
        // matter that the plain json copy sorts its keys and loses the order of `body`.
        veltro::toData(nlohmann::json(body), reason);
        veltro::showDebugMessage("json error: " + reason, std::nullopt, __FILE__, __func__, __LINE__);
    }
    return data;
}

void OrderSectionRequest::send(veltro::BaseDataStore& store, const veltro::SalesEndpoint& endpoint, bool versioned,
                               veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) {
    store.sendDataStoreRequest(request(endpoint, versioned), std::move(success), std::move(failure));
}

void OrderSectionRequest::send(veltro::BaseDataStore& store, const veltro::SalesEndpoint& endpoint,
                               const nlohmann::ordered_json& body, Body form, bool versioned,
                               veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) {
    // Runs for both forms. For Body::dictionary the bytes are not sent; they only prove that
    // `body` can be written before it is handed on.
    auto data = createPostData(body);
    if (!data) {
        GatewayWrite::unsent(failure);
        // Without this return the empty `data` would be dereferenced below, and `failure` could be
        // called a second time by the store.
        return;
    }
    auto sent = request(endpoint, versioned);
    if (form == Body::data) {
        sent->postData = std::move(*data);
    } else {
        // Keeps the ordered body as it is, so the keys stay in the order the caller inserted them.
        sent->postDictionary = body;
    }
    store.sendDataStoreRequest(std::move(sent), std::move(success), std::move(failure));
}

void OrderSectionRequest::send(veltro::BaseDataStore& store, const veltro::SalesEndpoint& endpoint, std::string data,
                               bool versioned, veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) {
    auto sent = request(endpoint, versioned);
    // No JSON check here: whatever the caller encoded, even an empty string, becomes the data of
    // the request.
    sent->postData = std::move(data);
    store.sendDataStoreRequest(std::move(sent), std::move(success), std::move(failure));
}

} // namespace rizirara
