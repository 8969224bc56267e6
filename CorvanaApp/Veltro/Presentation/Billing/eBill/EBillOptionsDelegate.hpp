#pragma once

#include <optional>
#include <string>

namespace veltro {

// Hears the delivery target chosen on the delivery options screen.
class EBillOptionsDelegate {
public:
    virtual ~EBillOptionsDelegate() = default;
    virtual void selectedEBillMethod(const std::optional<std::string>& value) = 0;
};

} // namespace veltro
