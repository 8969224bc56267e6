#pragma once

#include <string>

namespace veltro {

// The phone number of the device's line, exactly as given.
struct MDN {
    explicit MDN(std::string number) : mdnNumber(std::move(number)) {}
    std::string mdnNumber;
    bool operator==(const MDN&) const = default;
};

} // namespace veltro
