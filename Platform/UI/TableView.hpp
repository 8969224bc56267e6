#pragma once

#include <cstdint>

#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/ReusePool.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Sections of rows. Cells come from the data source, which dequeues them by
// reuse identifier; only the rows in sight have cells. A table with a height
// of its own sees its content offset and height; a table without one shows in
// the screen's scrolling, which tells it the part of its content in sight
// (until then: from its top, as tall as the main screen). Reloads run at once.
class TableView : public ScrollView {
public:
    enum class Style { plain, grouped };
    enum class SeparatorStyle { none, singleLine };
    static constexpr double kAutomaticDimension = -1.0;
    using CellFactory = std::function<std::shared_ptr<TableViewCell>()>;
    using ViewFactory = std::function<std::shared_ptr<View>()>;
    // How tall the window lays out a row's cell (a row as tall as its cell);
    // nothing while it cannot tell.
    // The window's measure of a cell, or of the table's header or footer view.
    using RowMeasure = std::function<std::optional<double>(const std::shared_ptr<View>&)>;

    // One realized piece of the table, top to bottom, for renderers.
    struct Item {
        enum class Kind { tableHeader, sectionHeader, cell, sectionFooter, tableFooter };
        Kind kind;
        IndexPath indexPath;  // the section for headers and footers
        double y = 0.0;
        double height = 0.0;
        std::shared_ptr<View> view;
        std::optional<std::string> title;  // a header or footer given as text
        // A row as tall as its cell's content (no height was given for it): a
        // renderer whose text takes more room makes it taller.
        bool fitsContent = false;
    };

    explicit TableView(Rect frame = {}, Style style = Style::plain);

    Style style() const { return style_; }
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    // Both held weakly, as the phone does.
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

    // --- Cells ---
    void registerCell(const std::string& identifier, CellFactory factory);
    // Cells of that identifier come from the nib's first top-level object.
    void registerNib(const std::string& nibName, const std::string& identifier);
    bool isRegistered(const std::string& identifier) const;
    // A cell from the reuse pool (prepared for reuse) or a new one; nullptr when
    // nothing is registered under the identifier.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier);
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath&) {
        return dequeueReusableCell(identifier);
    }
    void registerHeaderFooter(const std::string& identifier, ViewFactory factory);
    std::shared_ptr<View> dequeueReusableHeaderFooterView(const std::string& identifier);

    // --- Content ---
    void reloadData();
    // Asks the data source again for these rows only; rows not shown are skipped.
    void reloadRows(const std::vector<IndexPath>& indexPaths);
    void reloadSections(const std::vector<int>& sections);
    // Rows added at the end of their sections keep the rows above as they
    // are (cells, heights, selection) and cost only what comes into sight;
    // rows inserted anywhere else reload the table.
    void insertRows(const std::vector<IndexPath>& indexPaths);
    void deleteRows(const std::vector<IndexPath>& indexPaths);
    void beginUpdates() {}
    // Recomputes row heights without asking for new cells.
    void endUpdates();

    int numberOfSections() const { return static_cast<int>(rowCounts_.size()); }
    int numberOfRows(int section) const;
    std::shared_ptr<TableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::shared_ptr<View> headerView(int section) const;
    std::optional<Rect> rectForRow(const IndexPath& indexPath) const;
    const std::vector<Item>& items() const { return items_; }
    std::size_t reusePoolSize(const std::string& identifier) const;

    // --- Metrics ---
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    // A row as tall as its cell counts for this until a cell was measured,
    // then for the mean of the cells measured (each at most four times this).
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    std::shared_ptr<View> tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    std::shared_ptr<View> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);
    SeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(SeparatorStyle style);
    // A table that is a screen's own view's subview takes the room the screen's
    // other views leave (a list above a bar fixed under it): the window gives
    // it that height as its own, and it scrolls inside it.
    bool fillsScreen() const { return fillsScreen_; }
    void setFillsScreen(bool fills);
    // The window's measure of a row as tall as its cell: rows are placed, and
    // given cells, by the heights the window draws them at; so are the table's
    // header and footer views. Without one (or where it cannot tell yet) a
    // view is measured by its views' own reckoning.
    // The measure's owner (the widget that draws the table) tells whether the
    // table's measure is still its own.
    void setRowMeasure(RowMeasure measure, std::uint64_t owner = 0);
    std::uint64_t rowMeasureOwner() const { return rowMeasureOwner_; }
    // The window's measure changed (its width did, or it can tell now): the
    // rows as tall as their cells are measured again, those in sight at once.
    void measureRowsAgain();
    // The same for these rows only (their cells came out another height).
    void measureRowsAgain(const std::vector<IndexPath>& indexPaths);
    // The last row's bottom is in sight (a table without a height of its own: always).
    bool isScrolledToEnd() const;
    // The table was last scrolled to its last row (scrollToRow), and nothing moved it since.
    bool followsLastRow() const;

    // --- Selection ---
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows);
    // Selects in code: the delegate is not told.
    void selectRow(std::optional<IndexPath> indexPath, bool animated = false);
    void deselectRow(const IndexPath& indexPath, bool animated = false);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const { return selected_; }
    // Whether a user's tap may select the row: it is shown and takes touches,
    // selection is on and the delegate lets the row highlight.
    bool userCanSelectRow(const IndexPath& indexPath);
    // A user's tap on a row: asks willSelect, selects, tells didSelect. False
    // when the row is not shown, selection is off or the delegate refused.
    bool userSelectRow(const IndexPath& indexPath);

    // Scrolls so the row is shown (a table without a height of its own moves
    // its part in sight as the screen's scrolling would; one that fills its
    // screen and has no room yet shows the row once it gets its room).
    void scrollToRow(const IndexPath& indexPath, bool animated = false);
    // A table without a height of its own: the part of its content in sight,
    // from `top` (content coordinates) down `height` points. Rows outside it
    // give their cells back.
    void setVisibleRegion(double top, double height);
    // The part of the content whose rows have cells: [top, bottom).
    std::pair<double, double> visibleRegion() const;
    void setContentOffset(Point offset, bool animated = false) override;
    void setFrameHeight(double height);

protected:
    double contentHeight(double width) const override;

private:
    struct RowSlot {
        double height = 44.0;
        bool measured = false;
        bool fitted = false;  // the height is the cell's own
    };
    bool hasRow(const IndexPath& ip) const;
    void reloadCounts();
    void reloadHeaders();
    double resolveRowHeight(const IndexPath& ip, TableViewDelegate* del, double estimate);
    // A cell's own height at `width`: the window's measure, else its views' reckoning.
    double fittedHeight(const std::shared_ptr<View>& view, double width) const;
    // What a row as tall as its cell counts for before its cell was measured:
    // the mean of the cells measured so far (the estimated height until one was).
    double unmeasuredRowHeight() const;
    void recycle(const std::shared_ptr<TableViewCell>& cell);
    std::shared_ptr<TableViewCell> makeCell(const IndexPath& ip);
    // A reload gives back its cells and headers and takes most of them again
    // at once. While it runs, a view given back stays a subview; once the
    // cells are made, the subviews are settled as removing and adding the
    // views one by one leaves them (the ones put back last, in the order put
    // back), and only what differs is changed. A view that holds the keyboard
    // focus leaves at once, so that its editing ends as on any removal.
    void takeOff(const std::shared_ptr<View>& view);
    // `toTop`: on top of the subviews even when it is one already (a header);
    // else a subview never given back stays where it is (a cell).
    void putOn(const std::shared_ptr<View>& view, bool toTop);
    void settleSubviews();
    // Recomputes positions, realizes the rows in view and retires the rest.
    // Scrolling keeps the rows' heights; anything else asks for them again.
    // Only rows whose height changed and the rows in sight cost anything
    // beyond asking for heights.
    void layoutRows(const std::vector<IndexPath>& forceReload, bool askHeights = true);
    double width() const;
    // Keeps a table's part in sight within its content.
    void clampRegion(double contentHeight);
    // A table with a height of its own that was scrolled to its last row
    // keeps that row's bottom in sight while rows above it change height.
    void keepLastRowInSight();
    // Whether the rows with cells are exactly those in sight, by the last layout's positions.
    bool cellsMatchRegion() const;
    // Whether a row in sight, by the last layout's positions, has no cell.
    bool rowInSightLacksCell() const;

    // --- Positions ---
    // A row's height: its own once known, else what an unmeasured row counts for.
    double heightOf(int section, int row) const;
    // A row's top within its section's rows (0 at the first row).
    double offsetInSection(int section, int row) const;
    // The rows of a section whose box meets [top, bottom) in content
    // coordinates (a row of no height counts when it starts inside): [first, end).
    std::pair<int, int> rowsMeeting(int section, double top, double bottom) const;
    // The row's height changed (or whether it is known): positions below it are reckoned again.
    void heightChanged(int section, int row);
    // Brings every section's running sums up to date and places the sections.
    void updatePositions(double headerHeight);

    // Running sums per section, so that a row's top is found without walking
    // the rows above it: `known[r]` is the sum of the known heights of the
    // rows above r, `unknown[r]` how many rows above r are unmeasured (they
    // all count for `unmeasuredHeight_`). Valid up to `validUpTo`.
    struct RunningSums {
        std::vector<double> known{0.0};
        std::vector<int> unknown{0};
        int validUpTo = 0;
    };
    Style style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    ReusePool<TableViewCell> pool_;
    std::map<std::string, ViewFactory> headerFactories_;
    std::vector<int> rowCounts_;
    std::vector<std::vector<RowSlot>> slots_;
    mutable std::vector<RunningSums> sums_;
    std::vector<double> sectionTops_;  // each section's first row's top at the last layout
    double unmeasuredHeight_ = 44.0;   // what an unmeasured row counted for at the last layout
    double rowsEnd_ = 0.0;             // where the last section ends (above the table's footer)
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    struct SectionDecor {
        std::shared_ptr<View> header;
        std::optional<std::string> headerTitle;
        double headerHeight = 0.0;
        std::shared_ptr<View> footer;
        std::optional<std::string> footerTitle;
        double footerHeight = 0.0;
    };
    std::vector<SectionDecor> decor_;
    std::vector<Item> items_;
    bool gathering_ = false;  // a reload's views given back are kept until it settles
    std::vector<std::shared_ptr<View>> takenOff_;
    std::vector<std::shared_ptr<View>> putBack_;  // put on while gathering, in order
    double rowHeight_ = kAutomaticDimension;
    double estimatedRowHeight_ = 44.0;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    SeparatorStyle separatorStyle_ = SeparatorStyle::singleLine;
    RowMeasure rowMeasure_;
    std::uint64_t rowMeasureOwner_ = 0;
    bool fillsScreen_ = false;
    std::optional<IndexPath> rowOnceRoomed_;
    std::optional<IndexPath> scrolledTo_;
    // Layouts run again within one, until the rows in sight all have cells.
    static constexpr int kMostRelayouts = 3;
    int relayouts_ = 0;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    std::vector<IndexPath> selected_;
    double totalHeight_ = 0.0;
    double fittedHeights_ = 0.0;  // the cells measured since the rows were counted
    // A measured row counts for at most this many estimated rows in what an unmeasured one counts for.
    static constexpr double kMostTypicalRows = 4.0;
    int fittedRows_ = 0;
    // The part in sight of a table without a height of its own.
    double regionTop_ = 0.0;
    std::optional<double> regionHeight_;
};

} // namespace platform
