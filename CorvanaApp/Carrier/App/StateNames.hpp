#pragma once

#include <string>
#include <vector>

namespace veltro {

// The 51 state names (Washington DC among them) and their two-letter codes,
// entry for entry in the same order.
class StateNames {
public:
    static std::vector<std::string> stateNames();
    static std::vector<std::string> twoLetterStateCode();
};

} // namespace veltro
