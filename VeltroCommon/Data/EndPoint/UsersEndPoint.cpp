#include "VeltroCommon/Data/EndPoint/UsersEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

struct Route {
    std::string_view pathTemplate;
    HttpMethod method;
    ApiType server;
};

// Indexed by UsersEndPoint::Case.
constexpr Route kRoutes[] = {
    {"/api/digital/usr/users/%@", HttpMethod::PUT, ApiType::Mule},
    {"/api/digital/usr/users", HttpMethod::GET, ApiType::Mule},
    {"/api/digital/usr/users?fetchRoleDetails=true", HttpMethod::GET, ApiType::Mule},
};

const Route& route(UsersEndPoint::Case c) { return kRoutes[static_cast<std::size_t>(c)]; }

} // namespace

UsersEndPoint::UsersEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

UsersEndPoint UsersEndPoint::putUser(std::string userId) { return {Case::putUser, {std::move(userId)}}; }
UsersEndPoint UsersEndPoint::allUsers() { return {Case::allUsers, {}}; }
UsersEndPoint UsersEndPoint::userRole() { return {Case::userRole, {}}; }

std::string UsersEndPoint::endpointString() const {
    const Route& r = route(case_);
    if (values_.empty()) {
        return getBaseURL(r.server) + fillPathTemplate(r.pathTemplate, {});
    }
    return getBaseURL(r.server) + fillPathTemplate(r.pathTemplate, {values_[0]});
}

HttpMethod UsersEndPoint::method() const { return route(case_).method; }

} // namespace veltro
