#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Data/Connection/HttpMethod.hpp"

namespace veltro {

// One request to the carrier's servers. Shared by reference between the data
// store, the connection manager, the transport and the result records.
// Nothing derives from it (nor from the two result records), so its
// operations are plain members, not overridable ones (and a C++
// constructor is never virtual): with no subclass to replace them, a virtual
// slot would change nothing. The three are `final` for the same reason: their
// members are not virtual, so a subclass could only hide them, and a pipeline
// holding the base would still run the originals.
class ConnectionRequest final {
public:
    ConnectionRequest(std::string urlString, HttpMethod method,
                      ContentType contentType = ContentType::json,
                      std::optional<std::string> id = std::nullopt,
                      bool enableAuthSecurity = false, bool enableBOTSensor = false);

    static std::shared_ptr<ConnectionRequest> make(std::string urlString, HttpMethod method,
                                                   ContentType contentType = ContentType::json,
                                                   std::optional<std::string> id = std::nullopt,
                                                   bool enableAuthSecurity = false,
                                                   bool enableBOTSensor = false);

    std::string requestURL;
    std::optional<std::string> postData;
    // Written in the order its members were put in (a dictionary made from an
    // nlohmann::json keeps that one's sorted order).
    nlohmann::ordered_json postDictionary = nlohmann::ordered_json::object();
    // Name to value; values are expected to be strings (non-strings are not sent).
    nlohmann::json requestCustomHeaders = nlohmann::json::object();
    HttpMethod httpMethod;
    ConfigurationType configurationType = ConfigurationType::defaultConfiguration;
    ContentType requestContentType;
    std::optional<std::string> id;
    bool enableAuthSecurity;
    bool enableBOTSensor;
    // The body carries payment credentials or a card holder's details (a
    // stored method's change, removal or check, a new method): the debug
    // banners leave it out, and its answer's body too, whatever fields they
    // hold, where otherwise only a body with a credential's field is masked.
    bool withholdsBodyFromLog = false;
    // The longest answer body taken; a longer answer fails while it arrives
    // (ErrorConstants::error_EXTERNAL). Nothing: the connection manager's
    // bound (ConnectionManager::maximumAnswerBytes).
    std::optional<std::size_t> maximumResponseBytes;
    // The whole exchange's bound in seconds, however its bytes keep coming
    // (the answer then fails with error_NETWORK_TIMEOUT). Nothing: the
    // connection manager's.
    std::optional<double> deadlineSeconds;
    // The longest silence of its exchange in seconds (the answer then fails
    // with error_NETWORK_TIMEOUT), and the time its header fields may take to
    // be ready. Nothing: the connection manager's (httpRequestTimeout).
    std::optional<double> timeoutSeconds;

    void setConfigurationType(ConfigurationType type);
    std::string getHttpMethod() const;
    // The value under exactly `name` when it is a string.
    std::optional<std::string> getHeaderValue(const std::string& name) const;
};

} // namespace veltro
