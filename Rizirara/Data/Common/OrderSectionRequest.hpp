#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

// The request of an order-section operation: the endpoint's URL and method,
// JSON, no request signature and no bot-sensor header; "version: v2" only for
// the sections that are `versioned`. The data store never decodes and never
// touches the cache.
struct OrderSectionRequest {
    enum class Body {
        // Compact JSON bytes as the request's data.
        data,
        // The request's dictionary (written by the pipeline).
        dictionary,
    };
    static constexpr const char* VERSION = "version";
    static constexpr const char* VERSION_VALUE = "v2";

    static void send(veltro::BaseDataStore& store, const veltro::SalesEndpoint& endpoint, bool versioned,
                     veltro::ConnectionManager::SuccessBlock success, veltro::ConnectionManager::FailureBlock failure);
    // A body that cannot be written as JSON logs "json error: " with the
    // reason, and nothing is sent: `failure` gets error_INTERNAL. The body is
    // written in its own order. Sending the write without its body instead
    // would ask the gateway to save an empty section of the order (or refuse
    // it with a message about fields the person did fill in); the person is
    // told the save failed and what they entered stays on the screen.
    static void send(veltro::BaseDataStore& store, const veltro::SalesEndpoint& endpoint,
                     const nlohmann::ordered_json& body, Body form, bool versioned, veltro::ConnectionManager::SuccessBlock success,
                     veltro::ConnectionManager::FailureBlock failure);
    // Bytes handed in by the caller, sent as they are.
    static void send(veltro::BaseDataStore& store, const veltro::SalesEndpoint& endpoint, std::string data,
                     bool versioned, veltro::ConnectionManager::SuccessBlock success,
                     veltro::ConnectionManager::FailureBlock failure);

    // Compact JSON of `body`, or nothing (logged as above).
    static std::optional<std::string> createPostData(const nlohmann::ordered_json& body);
};

} // namespace rizirara
