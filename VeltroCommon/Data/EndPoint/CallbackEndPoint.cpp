#include "VeltroCommon/Data/EndPoint/CallbackEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// Indexed by CallbackEndPoint::Case.
constexpr EndPointRoute kCallbackRoutes[] = {
    {"/api/digital/v1/clicktoCallback/callback/%@", HttpMethod::POST, ApiType::Mule},
};

const EndPointRoute& route(CallbackEndPoint::Case c) { return kCallbackRoutes[static_cast<std::size_t>(c)]; }

} // namespace

CallbackEndPoint::CallbackEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

CallbackEndPoint CallbackEndPoint::callback(std::string ptn) { return {Case::callback, {std::move(ptn)}}; }

std::string CallbackEndPoint::endpointString() const {
    return endpointURL(route(case_), values_);
}

HttpMethod CallbackEndPoint::method() const { return route(case_).method; }

} // namespace veltro
