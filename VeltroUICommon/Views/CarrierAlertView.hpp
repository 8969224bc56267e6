#pragma once

namespace veltroui {

// The inline alert banner of list rows.
class CarrierAlertView {
public:
    // The row height an alert banner takes for a message of that many lines.
    static double rowHeight(int lines = 1);
};

} // namespace veltroui
