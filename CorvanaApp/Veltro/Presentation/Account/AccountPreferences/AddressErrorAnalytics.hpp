#pragma once

#include <memory>

namespace veltro {

class ErrorEntity;

// The error an address screen reports to analytics: the error's kind, code
// and status without the server's message text (an internal error with
// status 0 when there is none).
class AddressErrorAnalytics {
public:
    static std::shared_ptr<ErrorEntity> reported(const std::shared_ptr<ErrorEntity>& error);
};

} // namespace veltro
