#pragma once

namespace veltro {

// What a form row's item answers about its own value; both are computed from
// the item's state each time and change nothing. A row item without it counts
// as valid. It has a header of its own beside the text-field table manager
// that asks it, rather than sitting in the manager's: the row items that
// answer it (a text field's, a switch's, a picker's) include it without
// taking in the manager and the table machinery behind it.
class ListRowItemValidatorProtocol {
public:
    virtual ~ListRowItemValidatorProtocol() = default;
    // The value differs from the one the row started with.
    virtual bool hasValueChanged() const = 0;
    // The current value passes the row's rules.
    virtual bool isValid() const = 0;
};

} // namespace veltro
