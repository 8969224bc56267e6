#pragma once

#include <memory>

namespace veltro {

class ColorCell;

// Receives the taps of colour swatches.
class ColorCellTapHandler {
public:
    virtual ~ColorCellTapHandler() = default;
    virtual void colorCellDidReceiveTap(const std::shared_ptr<ColorCell>& cell) = 0;
};

} // namespace veltro
