#pragma once

#include <string>
#include <vector>

namespace veltro {

// The 51 state names (Washington DC among them) and their two-letter codes,
// entry for entry in the same order. The name list carries no blank entry
// between "Washington" and "West Virginia": a blank row in the state picker
// would let a person choose no state as an address's state, and would put
// every later name one place off its code.
class StateNames {
public:
    static std::vector<std::string> stateNames();
    static std::vector<std::string> twoLetterStateCode();
};

} // namespace veltro
