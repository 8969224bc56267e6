#pragma once

namespace veltro {

// Hears that an explanation screen was read and closed with its OK button.
class AlertDelegate {
public:
    virtual ~AlertDelegate() = default;
    virtual void viewedDescription() = 0;
};

} // namespace veltro
