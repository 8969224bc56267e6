/*
 * An implementer must supply the row count of a section and the cell for a row; everything else
 * has a default, which amounts to one section with neither a header title nor a footer title.
 */
#pragma once

#include "Platform/UI/IndexPath.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TableView;
class TableViewCell;

// Says what a table shows.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRowsInSection(TableView&, int section) = 0;
    virtual std::shared_ptr<TableViewCell> cellForRowAt(TableView&, const IndexPath& indexPath) = 0;
    virtual std::optional<std::string> titleForHeaderInSection(TableView&, int) { return std::nullopt; }
    virtual std::optional<std::string> titleForFooterInSection(TableView&, int) { return std::nullopt; }
};

} // namespace platform
