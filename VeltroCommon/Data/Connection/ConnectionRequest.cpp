#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

namespace veltro {

ConnectionRequest::ConnectionRequest(std::string urlString, HttpMethod method, ContentType contentType,
                                     std::optional<std::string> id, bool enableAuthSecurity,
                                     bool enableBOTSensor)
    : requestURL(std::move(urlString)),
      httpMethod(method),
      requestContentType(contentType),
      id(std::move(id)),
      enableAuthSecurity(enableAuthSecurity),
      enableBOTSensor(enableBOTSensor) {}

std::shared_ptr<ConnectionRequest> ConnectionRequest::make(std::string urlString, HttpMethod method,
                                                           ContentType contentType,
                                                           std::optional<std::string> id,
                                                           bool enableAuthSecurity, bool enableBOTSensor) {
    return std::make_shared<ConnectionRequest>(std::move(urlString), method, contentType, std::move(id),
                                               enableAuthSecurity, enableBOTSensor);
}

void ConnectionRequest::setConfigurationType(ConfigurationType type) { configurationType = type; }

std::string ConnectionRequest::getHttpMethod() const { return std::string(rawValue(httpMethod)); }

std::optional<std::string> ConnectionRequest::getHeaderValue(const std::string& name) const {
    if (!requestCustomHeaders.is_object()) {
        return std::nullopt;
    }
    auto it = requestCustomHeaders.find(name);
    if (it == requestCustomHeaders.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

} // namespace veltro
