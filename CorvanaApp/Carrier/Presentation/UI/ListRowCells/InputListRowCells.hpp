#pragma once

#include <string>
#include <vector>

namespace veltro {

// The application's input rows: the text-field, info-button and switch cells
// under their identifiers in the kit's registry (so form tables give them out
// for their rows), and every input row as the interface file of its name (so
// stack-view forms and the text-field delegate can load it by name).
class InputListRowCells {
public:
    static constexpr const char* kExpandableViewNib = "ExpandableView";

    // Safe to call again.
    static void registerAll();
    static const std::vector<std::string>& nibNames();
};

} // namespace veltro
