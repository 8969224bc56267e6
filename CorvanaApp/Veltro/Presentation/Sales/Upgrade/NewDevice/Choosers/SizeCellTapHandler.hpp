#pragma once

#include <memory>

namespace veltro {

class SizeCell;

// Receives the taps of storage-size buttons.
class SizeCellTapHandler {
public:
    virtual ~SizeCellTapHandler() = default;
    virtual void sizeCellDidReceiveTap(const std::shared_ptr<SizeCell>& cell) = 0;
};

} // namespace veltro
