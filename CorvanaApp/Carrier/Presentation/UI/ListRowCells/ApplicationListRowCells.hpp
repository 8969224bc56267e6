#pragma once

#include <string>
#include <vector>

namespace veltro {

// The application's list-row cells and views: each cell under its identifier
// in the kit's registry (so tables give it out for its rows) and every cell and
// view as the nib of its name (so screens can load it by name).
class ApplicationListRowCells {
public:
    // Safe to call again; the first call registers.
    static void registerAll();
    // The nib names registered here, cells and views.
    static const std::vector<std::string>& nibNames();
};

} // namespace veltro
