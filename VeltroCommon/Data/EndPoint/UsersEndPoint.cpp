#include "VeltroCommon/Data/EndPoint/UsersEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// The path templates.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace UsersEndPointStrings {
constexpr std::string_view AllUsers = "/api/digital/usr/users";
constexpr std::string_view putUser = "/api/digital/usr/users/%@";
constexpr std::string_view userRole = "/api/digital/usr/users?fetchRoleDetails=true";
} // namespace UsersEndPointStrings

namespace UserPaths = UsersEndPointStrings;

// Indexed by UsersEndPoint::Case.
constexpr EndPointRoute kUsersRoutes[] = {
    {UserPaths::putUser, HttpMethod::PUT, ApiType::Mule},
    {UserPaths::AllUsers, HttpMethod::GET, ApiType::Mule},
    {UserPaths::userRole, HttpMethod::GET, ApiType::Mule},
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
