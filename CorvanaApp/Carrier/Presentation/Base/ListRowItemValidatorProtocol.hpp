#pragma once

namespace veltro {

// What a form row's item answers about its own value; both are computed from
// the item's state each time and change nothing. A row item without it counts
// as valid.
class ListRowItemValidatorProtocol {
public:
    virtual ~ListRowItemValidatorProtocol() = default;
    // The value differs from the one the row started with.
    virtual bool hasValueChanged() const = 0;
    // The current value passes the row's rules.
    virtual bool isValid() const = 0;
};

} // namespace veltro
