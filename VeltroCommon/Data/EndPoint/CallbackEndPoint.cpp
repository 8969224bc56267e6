#include "VeltroCommon/Data/EndPoint/CallbackEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// The path template.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace CallbackEndPointStrings {
constexpr std::string_view callback = "/api/digital/v1/clicktoCallback/callback/%@";
} // namespace CallbackEndPointStrings

// Indexed by CallbackEndPoint::Case.
constexpr EndPointRoute kCallbackRoutes[] = {
    {CallbackEndPointStrings::callback, HttpMethod::POST, ApiType::Mule},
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
