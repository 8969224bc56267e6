#pragma once

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltroui {

class ListRowTableViewCell;

// Which cell class shows each cell identifier. The kit's own cells are
// registered from the start (also as nibs of their names); the application adds its cells.
class ListRowCellRegistry {
public:
    using Factory = std::function<std::shared_ptr<ListRowTableViewCell>()>;

    static ListRowCellRegistry& shared();

    // Adds or replaces the cell of an identifier and registers its nib.
    void registerCell(const ListRowCell& cell, Factory factory);
    Factory factory(const std::string& identifier) const;
    std::vector<std::string> identifiers() const;

private:
    ListRowCellRegistry();
    std::map<std::string, Factory> factories_;
};

} // namespace veltroui
