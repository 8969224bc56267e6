#pragma once

#include <optional>
#include <string>

namespace veltro {

// Hears the new e-mail address typed for the paperless bill.
class EBillNewEmailDelegate {
public:
    virtual ~EBillNewEmailDelegate() = default;
    virtual void enteredEmail(const std::optional<std::string>& value) = 0;
};

} // namespace veltro
