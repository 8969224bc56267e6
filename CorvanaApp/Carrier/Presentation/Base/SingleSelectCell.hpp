#pragma once

namespace veltro {

// Marks a screen's own cell that a single-choice table selects as it does
// the base's choice cells (`SingleSelectLRTVM::isSelectSupported`). The base
// includes no feature's header, so it cannot name the payment-method cell
// among its choice cells; that cell, and any like it, carries this mark.
class SingleSelectCell {
public:
    virtual ~SingleSelectCell() = default;
};

} // namespace veltro
