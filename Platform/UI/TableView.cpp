/*
 * Keeps cells only for the rows that meet the visible region, which is the frame if it has a
 * height and otherwise a region set from outside. reloadData takes counts and headers from the
 * data source and the delegate; layoutRows then recycles the cells that left, makes and measures
 * new ones, and lists the final positions in items_. Rows not measured yet count with an average,
 * so positions settle as rows come into sight. Offsets come from cached running sums, so a change
 * to a measured height must go through heightChanged.
 */
#include "Platform/UI/TableView.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr double kTitleHeaderHeight = 28.0;
constexpr double kGroupedGap = 18.0;

// Room for a quarter more rows than counted: the first rows added after a
// reload (a conversation's next lines) then copy none of the rows before.
std::size_t withRoomToGrow(std::size_t rows) { return rows + rows / 4 + 16; }
} // namespace

TableView::TableView(Rect frame, Style style) : ScrollView(frame), style_(style) {}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
    // No sections are counted before the first reload, so there is nothing to lay out yet.
    // Afterwards the headers are built anew, since their views and heights come from the delegate.
    if (!rowCounts_.empty()) {
        reloadHeaders();
        layoutRows({});
    }
}

// --- Cells ------------------------------------------------------------------

void TableView::registerCell(const std::string& identifier, CellFactory factory) {
    pool_.registerFactory(identifier, std::move(factory));
}

void TableView::registerNib(const std::string& nibName, const std::string& identifier) {
    // The nib is loaded again for each cell made, and its first object is the cell. An empty nib,
    // or a first object of another type, gives null.
    registerCell(identifier, [nibName]() -> std::shared_ptr<TableViewCell> {
        auto objects = Nib::instantiate(nibName);
        return objects.empty() ? nullptr : std::dynamic_pointer_cast<TableViewCell>(objects.front());
    });
}

bool TableView::isRegistered(const std::string& identifier) const { return pool_.isRegistered(identifier); }

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
    return pool_.dequeue(identifier);
}

void TableView::registerHeaderFooter(const std::string& identifier, ViewFactory factory) {
    headerFactories_[identifier] = std::move(factory);
}

std::shared_ptr<View> TableView::dequeueReusableHeaderFooterView(const std::string& identifier) {
    // Headers and footers are not pooled: each call runs the factory. An unknown identifier or an
    // empty factory gives null.
    auto it = headerFactories_.find(identifier);
    return it != headerFactories_.end() && it->second ? it->second() : nullptr;
}

std::size_t TableView::reusePoolSize(const std::string& identifier) const { return pool_.waiting(identifier); }

void TableView::recycle(const std::shared_ptr<TableViewCell>& cell) {
    takeOff(cell);
    pool_.recycle(cell);
}

// During a reload the removal is only noted, so that a view handed straight back need not leave
// the table and return. A view that is not a subview here, or that holds the first responder, is
// removed at once even then.
void TableView::takeOff(const std::shared_ptr<View>& view) {
    const auto focus = gathering_ ? currentFirstResponder() : nullptr;
    if (!gathering_ || !view->isSubviewOf(*this) || (focus && focus->isDescendant(*view))) {
        view->removeFromSuperview();
        return;
    }
    // Taking the view off cancels an earlier putting back; otherwise settleSubviews would keep it.
    if (auto it = std::find(putBack_.begin(), putBack_.end(), view); it != putBack_.end()) putBack_.erase(it);
    takenOff_.push_back(view);
}

// During a reload this undoes a noted removal, and putBack_ records the order in which views
// should end up. Outside one, a view that is already here is added again only if `toTop` asks for
// it.
void TableView::putOn(const std::shared_ptr<View>& view, bool toTop) {
    if (!view->isSubviewOf(*this)) {
        addSubview(view);
        if (gathering_) putBack_.push_back(view);
        return;
    }
    if (!gathering_) {
        if (toTop) addSubview(view);
        return;
    }
    // Cells given back last first come back first: looked for from the end.
    if (auto it = std::find(takenOff_.rbegin(), takenOff_.rend(), view); it != takenOff_.rend()) {
        auto back = std::move(*it);
        // Turns the reverse iterator into a forward one to the same element: for the last of five,
        // std::next(it).base() is begin() + 4. The pointer was moved out first, since erasing
        // destroys its place in the list.
        takenOff_.erase(std::next(it).base());
        putBack_.push_back(std::move(back));
        return;
    }
    if (!toTop) return;  // still here (never given back, or put back already): stays where it is
    // A view put on twice is listed once, at its latest place.
    if (auto put = std::find(putBack_.begin(), putBack_.end(), view); put != putBack_.end()) putBack_.erase(put);
    putBack_.push_back(view);
}

void TableView::settleSubviews() {
    if (!gathering_) return;
    // Cleared before the views are touched, so that a takeOff or putOn set off by the changes
    // below acts at once instead of joining the lists.
    gathering_ = false;
    // Swapped out, so that the lists keep their room for the next reload.
    std::vector<std::shared_ptr<View>> takenOff;
    std::vector<std::shared_ptr<View>> putBack;
    takenOff.swap(takenOff_);
    putBack.swap(putBack_);
    for (const auto& view : takenOff) {
        if (std::find(putBack.begin(), putBack.end(), view) == putBack.end()) view->removeFromSuperview();
    }
    const auto& views = subviews();
    // The views put back should be the last subviews, in that order. With subviews a, b, c, d and
    // c, d put back, nothing moves; with d, c put back, both are inserted again at the end.
    const bool inPlace = views.size() >= putBack.size() &&
                         std::equal(putBack.begin(), putBack.end(), views.end() - static_cast<long>(putBack.size()));
    if (!inPlace) {
        for (const auto& view : putBack) insertSubview(view, views.size());
    }
    // Emptying the lists lets go of the views; swapping them back returns the room to the members.
    takenOff.clear();
    putBack.clear();
    takenOff.swap(takenOff_);
    putBack.swap(putBack_);
}

std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& ip) {
    std::shared_ptr<TableViewCell> cell;
    if (auto source = dataSource()) {
        cell = source->cellForRowAt(*this, ip);
    }
    if (!cell) {
        cell = std::make_shared<TableViewCell>();  // a data source that gave nothing shows an empty row
    }
    putOn(cell, false);
    // Selection is kept by row in selected_, not in the cells. A reused cell would otherwise still
    // show the state of the row it served before.
    cell->setSelected(std::find(selected_.begin(), selected_.end(), ip) != selected_.end());
    return cell;
}

// --- Content ---------------------------------------------------------------

bool TableView::hasRow(const IndexPath& ip) const {
    return ip.section >= 0 && ip.section < numberOfSections() && ip.row >= 0 && ip.row < rowCounts_[ip.section];
}

int TableView::numberOfRows(int section) const {
    return section >= 0 && section < numberOfSections() ? rowCounts_[section] : 0;
}

// Until the table has a width, rows are measured as if it were 375 points wide.
double TableView::width() const { return frame().width > 0 ? frame().width : 375.0; }

void TableView::reloadCounts() {
    auto source = dataSource();
    // No data source, or a negative count, means no sections; negative row counts become zero in
    // the same way.
    const int sections = source ? std::max(0, source->numberOfSections(*this)) : 0;
    rowCounts_.assign(sections, 0);
    // Each section's lists start again from nothing, keeping the room they had.
    slots_.resize(sections);
    sums_.resize(sections);
    for (int s = 0; s < sections; ++s) {
        rowCounts_[s] = std::max(0, source->numberOfRowsInSection(*this, s));
        slots_[s].reserve(withRoomToGrow(rowCounts_[s]));
        slots_[s].assign(rowCounts_[s], RowSlot{estimatedRowHeight_, false});
        // Entry r of `known` is the height of the measured rows before row r, and entry r of
        // `unknown` is how many rows before it are unmeasured. Entry 0 is therefore zero in both,
        // and validUpTo is the last entry that still holds.
        auto& sums = sums_[s];
        sums.known.assign(1, 0.0);
        sums.unknown.assign(1, 0);
        sums.validUpTo = 0;
    }
    fittedHeights_ = 0.0;
    fittedRows_ = 0;
}

void TableView::reloadHeaders() {
    // The old views go first, so that a delegate that returns the same view again has it put back
    // below rather than lost.
    for (auto& d : decor_) {
        if (d.header) takeOff(d.header);
        if (d.footer) takeOff(d.footer);
    }
    decor_.assign(rowCounts_.size(), {});
    auto source = dataSource();
    auto del = delegate();
    const double w = width();
    for (int s = 0; s < numberOfSections(); ++s) {
        auto& d = decor_[s];
        if (del) d.header = del->viewForHeaderInSection(*this, s);
        if (!d.header && source) d.headerTitle = source->titleForHeaderInSection(*this, s);
        if (del) d.footer = del->viewForFooterInSection(*this, s);
        if (!d.footer && source) d.footerTitle = source->titleForFooterInSection(*this, s);
        const double gap = style_ == Style::grouped ? kGroupedGap : 0.0;
        // The delegate's height wins, then the view's fitted height, then the height for a title,
        // then the gap. A delegate that answers 0 thus hides even the grouped style's 18 points,
        // while one that answers nothing leaves them.
        std::optional<double> hh = del ? del->heightForHeaderInSection(*this, s) : std::nullopt;
        d.headerHeight = hh ? std::max(0.0, *hh)
                            : (d.header ? d.header->fittingHeight(w) : (d.headerTitle ? kTitleHeaderHeight : gap));
        std::optional<double> fh = del ? del->heightForFooterInSection(*this, s) : std::nullopt;
        d.footerHeight = fh ? std::max(0.0, *fh)
                            : (d.footer ? d.footer->fittingHeight(w) : (d.footerTitle ? kTitleHeaderHeight : gap));
        if (d.header) putOn(d.header, true);
        if (d.footer) putOn(d.footer, true);
    }
}

// Takes the delegate's height for the row, or else rowHeight_. A negative value asks for a height
// fitted to the cell: a row measured before keeps its height, and any other counts as `estimate`
// for now.
double TableView::resolveRowHeight(const IndexPath& ip, TableViewDelegate* del, double estimate) {
    std::optional<double> h = del ? del->heightForRowAt(*this, ip) : std::nullopt;
    const double value = h ? *h : rowHeight_;
    auto& slot = slots_[ip.section][ip.row];
    if (value >= 0) {
        // Only a real change cuts back the running sums. Asking every row again and hearing the
        // same heights leaves them valid.
        if (!slot.measured || slot.height != value) heightChanged(ip.section, ip.row);
        slot.height = value;
        slot.measured = true;
        slot.fitted = false;
    } else if (!slot.measured) {
        slot.height = estimate;
    }
    return slot.measured ? slot.height : estimate;
}

double TableView::fittedHeight(const std::shared_ptr<View>& view, double width) const {
    if (rowMeasure_) {
        // The measure may decline a view by returning nothing, and then the view fits itself. Its
        // answer is held at zero or more because the search in rowsMeeting relies on heights that
        // are not negative.
        if (const auto measured = rowMeasure_(view)) return std::max(0.0, *measured);
    }
    return view->fittingHeight(width);
}

double TableView::unmeasuredRowHeight() const {
    // With fitted rows of 40, 60 and 80 points, an unmeasured row counts for 60; before any row is
    // fitted, it counts for the estimate.
    return fittedRows_ > 0 ? fittedHeights_ / fittedRows_ : estimatedRowHeight_;
}

// --- Positions -------------------------------------------------------------

double TableView::heightOf(int section, int row) const {
    const auto& slot = slots_[section][row];
    // One shared value stands for all unmeasured rows, so a new average moves them together
    // without a change to their slots or to the sums.
    return slot.measured ? slot.height : unmeasuredHeight_;
}

void TableView::heightChanged(int section, int row) {
    if (section < 0 || section >= static_cast<int>(sums_.size())) return;
    auto& sums = sums_[section];
    // Entry `row` sums only the rows before it, so it stays valid. If row 3 changes while entries
    // up to 10 hold, validUpTo becomes 3 and entries from 4 on are worked out again when needed.
    sums.validUpTo = std::min(sums.validUpTo, std::max(0, row));
}

// Gives the distance from the section's first row to the top of `row`. `row` may equal the row
// count, which gives the height of all the rows.
double TableView::offsetInSection(int section, int row) const {
    auto& sums = sums_[section];
    const auto& rows = slots_[section];
    const auto needed = static_cast<std::size_t>(row) + 1;
    if (sums.known.size() < needed) {
        sums.known.reserve(withRoomToGrow(rows.size() + 1));
        sums.unknown.reserve(withRoomToGrow(rows.size() + 1));
        sums.known.resize(rows.size() + 1, 0.0);
        sums.unknown.resize(rows.size() + 1, 0);
    }
    // Continues from the last valid entry, so repeated questions about the same rows add nothing
    // up again.
    for (int r = sums.validUpTo; r < row; ++r) {
        const auto& slot = rows[r];
        sums.known[r + 1] = sums.known[r] + (slot.measured ? slot.height : 0.0);
        sums.unknown[r + 1] = sums.unknown[r] + (slot.measured ? 0 : 1);
    }
    sums.validUpTo = std::max(sums.validUpTo, row);
    // For rows of 50 points, unmeasured, and 30 points, entry 3 holds 80 known and 1 unknown; at
    // 44 points for an unmeasured row the offset is 124.
    return sums.known[row] + sums.unknown[row] * unmeasuredHeight_;
}

// Finds the rows that meet the region by two binary searches and returns them as a half-open
// range. With rows of 50 points from 0 and a region from 100 to 200, the result is {2, 4}: row 1
// ends exactly at 100 and row 4 starts at 200, so both stay out.
std::pair<int, int> TableView::rowsMeeting(int section, double top, double bottom) const {
    const int rows = rowCounts_[section];
    const double base = sectionTops_[section];
    // The first row index in [0, rows] for which `past` holds; `past` turns
    // true once and stays so, since rows are never of negative height.
    const auto firstWhere = [rows](auto past) {
        int low = 0;
        int high = rows;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (past(mid)) high = mid;
            else low = mid + 1;
        }
        return low;
    };
    const int first = firstWhere([&](int r) {
        const double y = base + offsetInSection(section, r);
        // The first test lets in a row of no height that lies exactly at the top, which the second
        // alone would refuse.
        return y >= top || y + heightOf(section, r) > top;
    });
    const int end = firstWhere([&](int r) { return base + offsetInSection(section, r) >= bottom; });
    // Keeps the range empty, never reversed, when the searches cross.
    return {first, std::max(first, end)};
}

void TableView::updatePositions(double headerHeight) {
    sectionTops_.resize(slots_.size());
    double y = headerHeight;
    for (int s = 0; s < numberOfSections(); ++s) {
        y += decor_[s].headerHeight;
        // A section's top is that of its first row, below the section header. With a table header
        // of 60, a section header of 28 and ten rows of 44, the top is 88; with no section footer,
        // the section ends at 528.
        sectionTops_[s] = y;
        y += offsetInSection(s, rowCounts_[s]);
        y += decor_[s].footerHeight;
    }
    rowsEnd_ = y;
}

// Works in two rounds: positions from the heights known so far decide which rows need cells, then
// the new cells are measured and positions are worked out again. Rows in `forceReload` get their
// cells anew even if they stay in sight.
void TableView::layoutRows(const std::vector<IndexPath>& forceReload, bool askHeights) {
    const double w = width();
    const auto del = delegate();

    // The heights known so far, and where the content ends by them.
    // The header and the footer are as tall as the window draws them, as a row
    // as tall as its cell is (a card of large amounts is taller than reckoned).
    const double headerHeight = tableHeaderView_ ? fittedHeight(tableHeaderView_, w) : 0.0;
    const double footerHeight = tableFooterView_ ? fittedHeight(tableFooterView_, w) : 0.0;
    unmeasuredHeight_ = unmeasuredRowHeight();
    // This visits every row of the table, so callers that only moved the region or have just asked
    // the new rows pass false.
    if (askHeights) {
        for (int s = 0; s < numberOfSections(); ++s) {
            for (int r = 0; r < rowCounts_[s]; ++r) resolveRowHeight({s, r}, del.get(), unmeasuredHeight_);
        }
    }
    updatePositions(headerHeight);
    // Clamped before the region is read; content that became shorter could otherwise leave the
    // region past its end, with no rows in it.
    clampRegion(rowsEnd_ + footerHeight);
    const auto [top, bottom] = visibleRegion();

    // Which rows are in sight, in order.
    std::vector<IndexPath> wanted;
    // Filled by section and then by row, the order that the binary search below depends on.
    wanted.reserve(visible_.size() + 8);
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto [first, end] = rowsMeeting(s, top, bottom);
        for (int r = first; r < end; ++r) wanted.push_back({s, r});
    }
    const auto isWanted = [&wanted](const IndexPath& ip) {
        return std::binary_search(wanted.begin(), wanted.end(), ip);
    };
    std::vector<IndexPath> sortedForce;
    // Points at the caller's list when it is sorted already, and at a sorted copy otherwise.
    const std::vector<IndexPath>* force = &forceReload;
    if (!std::is_sorted(forceReload.begin(), forceReload.end())) {
        sortedForce = forceReload;
        std::sort(sortedForce.begin(), sortedForce.end());
        force = &sortedForce;
    }
    const auto isForced = [force](const IndexPath& ip) {
        return std::binary_search(force->begin(), force->end(), ip);
    };

    // The rows leaving keep their entries, which the rows coming take over.
    std::vector<decltype(visible_)::node_type> leaving;
    leaving.reserve(visible_.size());
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (!isWanted(it->first) || isForced(it->first)) {
            // The iterator steps on before the entry is taken out, because extracting an entry
            // invalidates iterators to it.
            leaving.push_back(visible_.extract(it++));
        } else {
            ++it;
        }
    }
    // Given back last first, the cells of rows drawn again are handed out in
    // their order: each row gets the cell it had.
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) recycle(it->mapped());
    std::vector<IndexPath> fresh;
    fresh.reserve(wanted.size());
    for (const auto& ip : wanted) {
        if (!visible_.contains(ip)) {
            auto cell = makeCell(ip);
            if (leaving.empty()) {
                visible_[ip] = std::move(cell);
            } else {
                // The key of a map entry can be changed while the entry is outside the map, so its
                // memory serves the new row without a new allocation.
                auto entry = std::move(leaving.back());
                leaving.pop_back();
                entry.key() = ip;
                entry.mapped() = std::move(cell);
                visible_.insert(std::move(entry));
            }
            fresh.push_back(ip);
            // A new cell may hold other content than the one measured before, so the row is
            // measured again below.
            slots_[ip.section][ip.row].measured = false;
            heightChanged(ip.section, ip.row);
        }
    }
    for (const auto& [ip, cell] : visible_) {
        auto& slot = slots_[ip.section][ip.row];
        if (!slot.measured) {
            std::optional<double> h = del ? del->heightForRowAt(*this, ip) : std::nullopt;
            const double value = h ? *h : rowHeight_;
            slot.height = value >= 0 ? value : fittedHeight(cell, w);
            slot.measured = true;
            // Marks heights that came from the cell. These feed the average for unmeasured rows,
            // and measureRowsAgain drops only these.
            slot.fitted = value < 0;
            heightChanged(ip.section, ip.row);
            if (slot.fitted) {
                // A row many times taller than the estimate (a very long
                // message) says little of the rows not measured yet.
                fittedHeights_ += std::min(slot.height, kMostTypicalRows * estimatedRowHeight_);
                ++fittedRows_;
            }
        }
    }

    // Final positions; the rows with cells come in order. The rows measured
    // just now may have changed what an unmeasured row counts for.
    unmeasuredHeight_ = unmeasuredRowHeight();
    updatePositions(headerHeight);
    items_.clear();
    if (tableHeaderView_) {
        items_.push_back({Item::Kind::tableHeader, {}, 0.0, headerHeight, tableHeaderView_, std::nullopt, true});
    }
    // visible_ is ordered by section and row, so one walk through it serves all the sections in
    // turn.
    auto shown = visible_.begin();
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto& d = decor_[s];
        // A header with neither view nor title still gets an item if it has a height, as the
        // grouped gap does.
        if (d.header || d.headerTitle || d.headerHeight > 0) {
            items_.push_back({Item::Kind::sectionHeader, {s, 0}, sectionTops_[s] - d.headerHeight, d.headerHeight,
                              d.header, d.headerTitle, false});
        }
        for (; shown != visible_.end() && shown->first.section == s; ++shown) {
            const int r = shown->first.row;
            const double y = sectionTops_[s] + offsetInSection(s, r);
            const double h = heightOf(s, r);
            shown->second->setFrame({0, y, w, h});
            items_.push_back({Item::Kind::cell, {s, r}, y, h, shown->second, std::nullopt, slots_[s][r].fitted});
        }
        if (d.footer || d.footerTitle || d.footerHeight > 0) {
            items_.push_back({Item::Kind::sectionFooter, {s, 0}, sectionTops_[s] + offsetInSection(s, rowCounts_[s]),
                              d.footerHeight, d.footer, d.footerTitle, false});
        }
    }
    if (tableFooterView_) {
        items_.push_back({Item::Kind::tableFooter, {}, rowsEnd_, footerHeight, tableFooterView_, std::nullopt, true});
    }
    totalHeight_ = rowsEnd_ + footerHeight;
    if (frame().height > 0) {
        // Clamped a second time, since the rows measured above may have changed the total height.
        clampRegion(totalHeight_);
        keepLastRowInSight();
    }
    setContentSize({w, totalHeight_});
    setNeedsDisplay();
    // Done before the delegate hears of the new cells, so that willDisplay finds the subviews in
    // place.
    settleSubviews();
    if (del) {
        for (const auto& ip : fresh) {
            // Looked up again for each row, because a willDisplay call may itself change the table
            // and drop the row's cell.
            if (auto it = visible_.find(ip); it != visible_.end()) {
                del->willDisplay(*this, *it->second, ip);
            }
        }
    }
    // Rows measured shorter than they were reckoned pull rows below into sight
    // (taller ones push rows out): those get their cells too.
    if (relayouts_ < kMostRelayouts && rowInSightLacksCell()) {
        ++relayouts_;
        layoutRows({}, false);
        --relayouts_;
    }
}

void TableView::reloadData() {
    // Set before the headers are rebuilt, so that their views too are only noted as removed. The
    // counts come next, since reloadHeaders sizes its list by them.
    gathering_ = true;
    reloadCounts();
    reloadHeaders();
    // Cleared before the layout, so that the cells made there start out unselected.
    selected_.clear();
    std::vector<IndexPath> all;
    all.reserve(visible_.size());
    // Every row that has a cell is forced; a row that keeps its index may have new content.
    for (const auto& [ip, cell] : visible_) all.push_back(ip);
    layoutRows(all);
    settleSubviews();
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths) {
    std::vector<IndexPath> rows;
    for (const auto& ip : indexPaths) {
        if (hasRow(ip)) {
            // A row out of sight only loses its measured height here; it gets a cell when it comes
            // into sight. Index paths outside the table are skipped.
            slots_[ip.section][ip.row].measured = false;
            heightChanged(ip.section, ip.row);
            rows.push_back(ip);
        }
    }
    if (!rows.empty()) {
        layoutRows(rows);
    }
}

// Reloads the whole table, which also clears the selection.
void TableView::reloadSections(const std::vector<int>&) { reloadData(); }
// Rows appended at the ends of sections are added in place, so cells, heights and selection are
// kept. Any other insertion falls back on reloadData, which clears the selection.
void TableView::insertRows(const std::vector<IndexPath>& indexPaths) {
    auto source = dataSource();
    if (indexPaths.empty() || !source) return;
    // Added rows per section; they must follow the section's last row, one
    // after another, and make up the count the data source now gives.
    std::map<int, std::vector<int>> added;
    for (const auto& ip : indexPaths) {
        if (ip.section < 0 || ip.section >= numberOfSections()) return reloadData();
        added[ip.section].push_back(ip.row);
    }
    if (source->numberOfSections(*this) != numberOfSections()) return reloadData();
    for (int s = 0; s < numberOfSections(); ++s) {
        auto it = added.find(s);
        std::vector<int> rows = it == added.end() ? std::vector<int>{} : it->second;
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // In a section of 5 rows, 5 and 6 may be added in either order; 3, 6 alone, or 5 given
            // twice leads to a reload.
            if (rows[i] != rowCounts_[s] + static_cast<int>(i)) return reloadData();
        }
        // Sections without added rows are checked too: their count must not have changed.
        if (source->numberOfRowsInSection(*this, s) != rowCounts_[s] + static_cast<int>(rows.size())) {
            return reloadData();
        }
    }
    const auto del = delegate();
    const double estimate = unmeasuredRowHeight();
    for (const auto& [s, rows] : added) {
        const int before = rowCounts_[s];
        rowCounts_[s] += static_cast<int>(rows.size());
        slots_[s].resize(rowCounts_[s], RowSlot{estimatedRowHeight_, false});
        // The sum up to the old last row stays valid, so only the new rows need adding.
        heightChanged(s, before);
        for (int r = before; r < rowCounts_[s]; ++r) resolveRowHeight({s, r}, del.get(), estimate);
    }
    layoutRows({}, false);
}
// As with reloadSections, the whole table is loaded again and the selection is lost.
void TableView::deleteRows(const std::vector<IndexPath>&) { reloadData(); }

void TableView::setRowMeasure(RowMeasure measure, std::uint64_t owner) {
    rowMeasure_ = std::move(measure);
    // An owner is kept only along with a measure; an empty function resets it to 0.
    rowMeasureOwner_ = rowMeasure_ ? owner : 0;
    measureRowsAgain();
}

void TableView::measureRowsAgain() {
    // A row as tall as its cell counts again for what an unmeasured row does
    // until its cell is measured anew; the others keep their heights.
    for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
        for (int r = 0; r < static_cast<int>(slots_[s].size()); ++r) {
            auto& slot = slots_[s][r];
            if (!slot.fitted) continue;
            slot.measured = false;
            slot.fitted = false;
            heightChanged(s, r);
        }
    }
    // The average starts afresh, since it was built from the heights just dropped.
    fittedHeights_ = 0.0;
    fittedRows_ = 0;
    // No row is forced: the cells in sight stay and are measured where they are.
    if (!rowCounts_.empty()) layoutRows({}, false);
}

void TableView::measureRowsAgain(const std::vector<IndexPath>& indexPaths) {
    bool changed = false;
    for (const auto& ip : indexPaths) {
        if (!hasRow(ip)) continue;
        auto& slot = slots_[ip.section][ip.row];
        if (!slot.fitted) continue;
        slot.measured = false;
        slot.fitted = false;
        heightChanged(ip.section, ip.row);
        changed = true;
    }
    // One layout serves all the rows, and none is run if no row had a height fitted to its cell.
    if (changed) layoutRows({}, false);
}

void TableView::endUpdates() {
    // Drops every height, including those given by the delegate or rowHeight_, but forces no row,
    // so the cells in sight are kept and only measured again.
    for (auto& section : slots_) {
        for (auto& slot : section) slot.measured = false;
    }
    for (int s = 0; s < static_cast<int>(sums_.size()); ++s) heightChanged(s, 0);
    layoutRows({});
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& indexPath) const {
    // A row out of sight has no cell, so null does not mean that the row is missing.
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
    for (const auto& [ip, c] : visible_) {
        if (c.get() == &cell) return ip;
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& [ip, c] : visible_) cells.push_back(c);
    return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> rows;
    for (const auto& [ip, c] : visible_) rows.push_back(ip);
    return rows;
}

std::shared_ptr<View> TableView::headerView(int section) const {
    return section >= 0 && section < static_cast<int>(decor_.size()) ? decor_[section].header : nullptr;
}

std::optional<Rect> TableView::rectForRow(const IndexPath& indexPath) const {
    // Before the first layout there are no section tops, and so no position to give. For a row not
    // measured yet, the rectangle is a reckoning that may change once the row has a cell.
    if (!hasRow(indexPath) || indexPath.section >= static_cast<int>(sectionTops_.size())) return std::nullopt;
    const double y = sectionTops_[indexPath.section] + offsetInSection(indexPath.section, indexPath.row);
    return Rect{0, y, width(), heightOf(indexPath.section, indexPath.row)};
}

// --- Metrics ---------------------------------------------------------------

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    endUpdates();
}

// An estimate of zero would give unmeasured rows no room, so a whole table of them could come into
// sight and need cells at once. The new value counts from the next layout on.
void TableView::setEstimatedRowHeight(double height) { estimatedRowHeight_ = std::max(1.0, height); }

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) addSubview(tableHeaderView_);
    layoutRows({});
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    layoutRows({});
}

void TableView::setSeparatorStyle(SeparatorStyle style) { assign(separatorStyle_, style); }

void TableView::setFillsScreen(bool fills) { assign(fillsScreen_, fills); }

void TableView::keepLastRowInSight() {
    if (!followsLastRow()) return;
    const auto last = rectForRow(*scrolledTo_);
    const double top = contentOffset().y;
    if (!last || last->maxY() <= top + frame().height + 0.5) return;
    const double most = std::max(0.0, totalHeight_ - frame().height);
    // A last row ending at 1000 in a frame of 600 gives an offset of 400, at which its bottom
    // meets the frame's.
    ScrollView::setContentOffset({contentOffset().x, std::min(most, last->maxY() - frame().height)});
}

bool TableView::followsLastRow() const {
    if (!scrolledTo_ || numberOfSections() == 0) return false;
    // Empty sections at the end are passed over: with 3 rows and then 0, the last row is {0, 2}.
    // If all are empty the row comes out as -1, which no row scrolled to can equal.
    int last = numberOfSections() - 1;
    while (last > 0 && numberOfRows(last) == 0) --last;
    return *scrolledTo_ == IndexPath{last, numberOfRows(last) - 1};
}

bool TableView::isScrolledToEnd() const {
    // Without a height the table does not scroll itself, so it counts as being at its end.
    if (frame().height <= 0) return true;
    // Half a point of slack for offsets rounded to whole pixels.
    return contentOffset().y + frame().height >= totalHeight_ - 0.5;
}

double TableView::contentHeight(double) const { return totalHeight_; }

// --- Selection -------------------------------------------------------------

void TableView::setAllowsSelection(bool allows) { assign(allowsSelection_, allows); }
void TableView::setAllowsMultipleSelection(bool allows) { assign(allowsMultipleSelection_, allows); }

void TableView::selectRow(std::optional<IndexPath> indexPath, bool) {
    // No index path clears the selection even when several rows may be selected.
    if (!allowsMultipleSelection_ || !indexPath) {
        for (const auto& ip : selected_) {
            if (auto cell = cellForRow(ip)) cell->setSelected(false);
        }
        selected_.clear();
    }
    if (indexPath && hasRow(*indexPath) &&
        std::find(selected_.begin(), selected_.end(), *indexPath) == selected_.end()) {
        // Each row is listed once. A row out of sight is only noted here, and makeCell marks its
        // cell later.
        selected_.push_back(*indexPath);
        if (auto cell = cellForRow(*indexPath)) cell->setSelected(true);
    }
    setNeedsDisplay();
}

void TableView::deselectRow(const IndexPath& indexPath, bool) {
    std::erase(selected_, indexPath);
    if (auto cell = cellForRow(indexPath)) cell->setSelected(false);
    setNeedsDisplay();
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    // The topmost selected row, not the one selected first.
    return *std::min_element(selected_.begin(), selected_.end());
}

bool TableView::userCanSelectRow(const IndexPath& indexPath) {
    if (!allowsSelection_ || !hasRow(indexPath)) return false;
    auto cell = cellForRow(indexPath);
    // A row without a cell is out of sight and cannot be tapped.
    if (!cell || !cell->isUserInteractionEnabled() || cell->isHidden()) return false;
    auto self = shared_from_this();
    auto del = delegate();
    return !del || del->shouldHighlightRowAt(*this, indexPath);
}

bool TableView::userSelectRow(const IndexPath& indexPath) {
    if (!userCanSelectRow(indexPath)) return false;
    auto self = shared_from_this();
    auto del = delegate();
    // The delegate may answer with another row, which is then selected instead, or with nothing,
    // which stops the selection.
    std::optional<IndexPath> target = del ? del->willSelectRowAt(*this, indexPath) : indexPath;
    if (!target || !hasRow(*target)) return false;
    const bool already = std::find(selected_.begin(), selected_.end(), *target) != selected_.end();
    // The delegate may keep a row selected, or name another to deselect.
    auto deselect = [&](const IndexPath& ip) {
        const std::optional<IndexPath> which = del ? del->willDeselectRowAt(*this, ip) : ip;
        if (!which || !hasRow(*which)) return;
        deselectRow(*which);
        if (del) del->didDeselectRowAt(*this, *which);
    };
    // When several rows may be selected, choosing a selected one again deselects it, and
    // didSelectRowAt is not called.
    if (allowsMultipleSelection_ && already) {
        deselect(*target);
        return true;
    }
    if (!allowsMultipleSelection_) {
        // A copy, since deselecting changes selected_ during the loop.
        auto previous = selected_;
        for (const auto& ip : previous) {
            if (ip == *target) continue;
            deselect(ip);
        }
    }
    // Added beside the rows the delegate kept selected (selectRow would drop them).
    if (!already) {
        selected_.push_back(*target);
        if (auto cell = cellForRow(*target)) cell->setSelected(true);
        setNeedsDisplay();
    }
    // Also called when the row was selected already in single selection, though nothing was added.
    if (del) del->didSelectRowAt(*this, *target);
    return true;
}

void TableView::scrollToRow(const IndexPath& indexPath, bool animated) {
    auto rect = rectForRow(indexPath);
    if (!rect) return;
    // Without a height the frame cannot scroll yet, so the row is remembered and setFrameHeight
    // scrolls to it later.
    if (fillsScreen_ && frame().height <= 0) rowOnceRoomed_ = indexPath;
    if (frame().height > 0) {
        // The rows coming into sight are measured as they get cells, which may
        // move the row; a second move brings it in.
        for (int attempt = 0; attempt < 2 && rect; ++attempt, rect = rectForRow(indexPath)) {
            // Moves no further than needed: with a frame of 600 at offset 0, a row from 700 to 750
            // gives an offset of 150.
            const double top = contentOffset().y;
            if (rect->y < top) {
                setContentOffset({0, rect->y}, animated);
            } else if (rect->maxY() > top + frame().height + 0.5) {
                setContentOffset({0, rect->maxY() - frame().height}, animated);
            } else {
                break;
            }
        }
        // Set after the moves, because setContentOffset clears it.
        scrolledTo_ = indexPath;
        return;
    }
    // Rows coming into sight are measured, so the row may move once they are;
    // a second move brings it in.
    for (int attempt = 0; attempt < 2 && rect; ++attempt, rect = rectForRow(indexPath)) {
        const auto [top, bottom] = visibleRegion();
        if (rect->y < top) {
            regionTop_ = rect->y;
        } else if (rect->maxY() > bottom) {
            regionTop_ = rect->maxY() - (bottom - top);
        } else if (cellForRow(indexPath)) {
            return;
        }
        layoutRows({}, false);
    }
}

void TableView::setVisibleRegion(double top, double height) {
    height = std::max(0.0, height);
    if (top == regionTop_ && regionHeight_ == height) return;
    regionTop_ = top;
    regionHeight_ = height;
    // With a height the frame decides what is in sight, and the region is only stored.
    if (frame().height > 0) return;
    clampRegion(totalHeight_);
    // A move within the rows that have cells changes nothing else.
    if (!cellsMatchRegion()) layoutRows({}, false);
}

bool TableView::cellsMatchRegion() const {
    // Sizes that differ mean that no layout has run since the sections were counted, so the tops
    // cannot be used.
    if (sectionTops_.size() != slots_.size() || sums_.size() != slots_.size()) return false;
    const auto [top, bottom] = visibleRegion();
    auto shown = visible_.begin();
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto [first, end] = rowsMeeting(s, top, bottom);
        for (int r = first; r < end; ++r) {
            // Both sides are in row order, so they are compared in step; a cell left over at the
            // end also counts as a mismatch.
            if (shown == visible_.end() || shown->first != IndexPath{s, r}) return false;
            ++shown;
        }
    }
    return shown == visible_.end();
}

bool TableView::rowInSightLacksCell() const {
    if (sectionTops_.size() != slots_.size() || sums_.size() != slots_.size()) return false;
    std::size_t rows = 0;
    for (const int count : rowCounts_) rows += static_cast<std::size_t>(count);
    if (visible_.size() >= rows) return false;  // every row has its cell
    const auto [top, bottom] = visibleRegion();
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto [first, end] = rowsMeeting(s, top, bottom);
        for (int r = first; r < end; ++r) {
            const double y = sectionTops_[s] + offsetInSection(s, r);
            // rowsMeeting includes a row of no height exactly at the top, but nothing of it shows,
            // so it does not call for another layout.
            if (y + heightOf(s, r) > top && !visible_.contains({s, r})) return true;
        }
    }
    return false;
}

std::pair<double, double> TableView::visibleRegion() const {
    if (frame().height > 0) return {contentOffset().y, contentOffset().y + frame().height};
    // The screen's height stands in until setVisibleRegion gives one.
    const double height = regionHeight_.value_or(Screen::main()->bounds().height);
    return {regionTop_, regionTop_ + height};
}

void TableView::clampRegion(double contentHeight) {
    if (frame().height > 0) {
        // Rows measured shorter than reckoned end the content sooner: the
        // offset stays within it, so that the rows at its end have cells.
        const double most = std::max(0.0, contentHeight - frame().height);
        // Calls the base class directly: the override would start another layout from within
        // layoutRows and forget scrolledTo_.
        if (contentOffset().y > most) ScrollView::setContentOffset({contentOffset().x, most});
        return;
    }
    const double height = regionHeight_.value_or(Screen::main()->bounds().height);
    // The inner maximum keeps the upper bound from falling below zero when the content is shorter
    // than the region, as std::clamp requires.
    regionTop_ = std::clamp(regionTop_, 0.0, std::max(0.0, contentHeight - height));
}

void TableView::setContentOffset(Point offset, bool animated) {
    // Cleared even if the offset turns out unchanged: a scroll to an offset ends the following of
    // the last row.
    scrolledTo_.reset();
    const double maxY = std::max(0.0, totalHeight_ - frame().height);
    // Without a height y stays at zero, as the region then says which rows are in sight.
    offset.y = std::clamp(offset.y, 0.0, frame().height > 0 ? maxY : 0.0);
    if (offset == contentOffset()) return;
    ScrollView::setContentOffset(offset, animated);
    layoutRows({}, false);
}

void TableView::setFrameHeight(double height) {
    auto f = frame();
    f.height = height;
    setFrame(f);
    layoutRows({});
    if (height > 0 && rowOnceRoomed_) {
        // Copied and cleared before scrolling, so that the remembered row is used once and later
        // height changes do not scroll back to it.
        const IndexPath row = *rowOnceRoomed_;
        rowOnceRoomed_.reset();
        scrollToRow(row);
    }
}

} // namespace platform
