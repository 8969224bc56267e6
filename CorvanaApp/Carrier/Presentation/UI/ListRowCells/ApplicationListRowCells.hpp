#pragma once

#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltro {

// The list-row cells and views of the presentation base: each cell under its
// identifier in the kit's registry (so tables give it out for its rows) and
// every cell and view as the nib of its name (so screens can load it by name).
// The application adds its screens' cells through `addCells` at launch; the
// base never knows them by type.
class ApplicationListRowCells {
public:
    // Safe to call again; the base's cells are registered by the first call.
    static void registerAll();
    // Registers the base's cells, then runs `registerCells` (which registers
    // cells and nibs of its own) and adds `nibNames` to the names given out.
    static void addCells(const std::function<void()>& registerCells, const std::vector<std::string>& nibNames);
    // The nib names registered here, cells and views, the base's and the added ones.
    static const std::vector<std::string>& nibNames();

    // The kit's factory of a cell class, and a view class registered as the nib `name`.
    template <typename Cell>
    static veltroui::ListRowCellRegistry::Factory cellFactory() {
        return [] { return std::make_shared<Cell>(); };
    }
    template <typename View>
    static void registerViewNib(const char* name) {
        platform::Nib::registerNib(name, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<View>()}; });
    }
};

} // namespace veltro
