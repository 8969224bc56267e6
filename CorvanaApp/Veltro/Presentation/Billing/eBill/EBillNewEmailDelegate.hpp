#pragma once

#include <optional>
#include <string>

namespace veltro {

// A new e-mail address for the paperless bill, exactly as typed.
// The paperless-billing screen listens; the screens hold it weakly.
class EBillNewEmailDelegate {
public:
    virtual ~EBillNewEmailDelegate() = default;
    virtual void enteredEmail(const std::optional<std::string>& value) = 0;
};

} // namespace veltro
