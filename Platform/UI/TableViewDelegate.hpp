#pragma once

#include "Platform/UI/IndexPath.hpp"

#include <memory>
#include <optional>

namespace platform {

class TableView;
class TableViewCell;
class View;

// Sizes rows and hears about selection. A height of nothing means the table's
// own value; TableView::kAutomaticDimension sizes a row to its cell.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual std::optional<double> heightForRowAt(TableView&, const IndexPath&) { return std::nullopt; }
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView&, int) { return nullptr; }
    virtual std::optional<double> heightForHeaderInSection(TableView&, int) { return std::nullopt; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView&, int) { return nullptr; }
    virtual std::optional<double> heightForFooterInSection(TableView&, int) { return std::nullopt; }
    // Whether a touch on the row highlights and selects it at all (a row that
    // only shows something does not); asked without anything changing.
    virtual bool shouldHighlightRowAt(TableView&, const IndexPath&) { return true; }
    // The row to select instead, or nothing to refuse the selection.
    virtual std::optional<IndexPath> willSelectRowAt(TableView&, const IndexPath& indexPath) { return indexPath; }
    virtual void didSelectRowAt(TableView&, const IndexPath&) {}
    // The row to deselect instead, or nothing to keep the row selected: asked
    // before a selected row gives way to a new selection, or is tapped off in a
    // table of several selections.
    virtual std::optional<IndexPath> willDeselectRowAt(TableView&, const IndexPath& indexPath) { return indexPath; }
    virtual void didDeselectRowAt(TableView&, const IndexPath&) {}
    virtual void willDisplay(TableView&, TableViewCell&, const IndexPath&) {}
};

} // namespace platform
