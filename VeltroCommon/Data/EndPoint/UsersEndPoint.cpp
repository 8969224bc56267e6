#include "VeltroCommon/Data/EndPoint/UsersEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// Indexed by UsersEndPoint::Case.
constexpr EndPointRoute kUsersRoutes[] = {
    {"/api/digital/usr/users/%@", HttpMethod::PUT, ApiType::Mule},
    {"/api/digital/usr/users", HttpMethod::GET, ApiType::Mule},
    {"/api/digital/usr/users?fetchRoleDetails=true", HttpMethod::GET, ApiType::Mule},
};

const EndPointRoute& route(UsersEndPoint::Case c) { return kUsersRoutes[static_cast<std::size_t>(c)]; }

} // namespace

UsersEndPoint::UsersEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

UsersEndPoint UsersEndPoint::putUser(std::string userId) { return {Case::putUser, {std::move(userId)}}; }
UsersEndPoint UsersEndPoint::allUsers() { return {Case::allUsers, {}}; }
UsersEndPoint UsersEndPoint::userRole() { return {Case::userRole, {}}; }

std::string UsersEndPoint::endpointString() const {
    return endpointURL(route(case_), values_);
}

HttpMethod UsersEndPoint::method() const { return route(case_).method; }

} // namespace veltro
