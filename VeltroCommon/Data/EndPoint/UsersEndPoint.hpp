#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// The users of the account, their role details and the update of one user.
class UsersEndPoint final : public EndPointProtocol {
public:
    enum class Case { putUser, allUsers, userRole };

    static UsersEndPoint putUser(std::string userId);
    static UsersEndPoint allUsers();
    static UsersEndPoint userRole();

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    UsersEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
