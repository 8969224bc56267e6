#include "VeltroCommon/Data/EndPoint/CallbackEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

struct Route {
    std::string_view pathTemplate;
    HttpMethod method;
    ApiType server;
};

// Indexed by CallbackEndPoint::Case.
constexpr Route kRoutes[] = {
    {"/api/digital/v1/clicktoCallback/callback/%@", HttpMethod::POST, ApiType::Mule},
};

const Route& route(CallbackEndPoint::Case c) { return kRoutes[static_cast<std::size_t>(c)]; }

} // namespace

CallbackEndPoint::CallbackEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

CallbackEndPoint CallbackEndPoint::callback(std::string ptn) { return {Case::callback, {std::move(ptn)}}; }

std::string CallbackEndPoint::endpointString() const {
    const Route& r = route(case_);
    return getBaseURL(r.server) + fillPathTemplate(r.pathTemplate, {values_[0]});
}

HttpMethod CallbackEndPoint::method() const { return route(case_).method; }

} // namespace veltro
