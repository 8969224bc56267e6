#pragma once

namespace veltro {

// Marks a screen's own cell that a single-choice table selects as it does
// the base's choice cells (`SingleSelectLRTVM::isSelectSupported`).
class SingleSelectCell {
public:
    virtual ~SingleSelectCell() = default;
};

} // namespace veltro
