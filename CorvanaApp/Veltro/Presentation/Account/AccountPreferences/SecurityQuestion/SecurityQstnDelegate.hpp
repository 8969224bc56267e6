#pragma once

#include <string>

namespace veltro {

// Hears the question picked on the security-question picker: its code and its wording.
class SecurityQstnDelegate {
public:
    virtual ~SecurityQstnDelegate() = default;
    virtual void getSecurityQstnDetail(const std::string& code, const std::string& content) = 0;
};

} // namespace veltro
