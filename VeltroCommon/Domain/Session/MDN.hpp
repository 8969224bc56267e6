#pragma once

#include <string>
#include <utility>

namespace veltro {

// The phone number of the device's line, exactly as given: nothing checks its
// length or characters, and the empty text is a number too.
struct MDN {
    explicit MDN(std::string number) : mdnNumber(std::move(number)) {}
    std::string mdnNumber;
    bool operator==(const MDN&) const = default;
};

} // namespace veltro
