#pragma once

namespace veltro {

// Told when the user has switched a line of the number set-up between
// transferring a number and taking a new one.
class OnChangeDelegate {
public:
    virtual ~OnChangeDelegate() = default;
    virtual void onChange() = 0;
};

} // namespace veltro
