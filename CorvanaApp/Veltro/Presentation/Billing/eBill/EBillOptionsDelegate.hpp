#pragma once

#include <optional>
#include <string>

namespace veltro {

// The delivery target picked on the delivery options: a formatted number or an e-mail address.
// The paperless-billing screen listens; the screens hold it weakly.
class EBillOptionsDelegate {
public:
    virtual ~EBillOptionsDelegate() = default;
    virtual void selectedEBillMethod(const std::optional<std::string>& value) = 0;
};

} // namespace veltro
