#include "Platform/UI/TableView.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"

#include <algorithm>
#include <limits>
#include <set>

namespace platform {

namespace {
constexpr double kTitleHeaderHeight = 28.0;
constexpr double kGroupedGap = 18.0;
} // namespace

TableView::TableView(Rect frame, Style style) : ScrollView(frame), style_(style) {}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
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
    auto it = headerFactories_.find(identifier);
    return it != headerFactories_.end() && it->second ? it->second() : nullptr;
}

std::size_t TableView::reusePoolSize(const std::string& identifier) const { return pool_.waiting(identifier); }

void TableView::recycle(const std::shared_ptr<TableViewCell>& cell) {
    cell->removeFromSuperview();
    pool_.recycle(cell);
}

std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& ip) {
    std::shared_ptr<TableViewCell> cell;
    if (auto source = dataSource()) {
        cell = source->cellForRowAt(*this, ip);
    }
    if (!cell) {
        cell = std::make_shared<TableViewCell>();  // a data source that gave nothing shows an empty row
    }
    if (!cell->isSubviewOf(*this)) {
        addSubview(cell);
    }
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

double TableView::width() const { return frame().width > 0 ? frame().width : 375.0; }

void TableView::reloadCounts() {
    auto source = dataSource();
    const int sections = source ? std::max(0, source->numberOfSections(*this)) : 0;
    rowCounts_.assign(sections, 0);
    slots_.assign(sections, {});
    for (int s = 0; s < sections; ++s) {
        rowCounts_[s] = std::max(0, source->numberOfRowsInSection(*this, s));
        slots_[s].assign(rowCounts_[s], RowSlot{estimatedRowHeight_, false});
    }
    fittedHeights_ = 0.0;
    fittedRows_ = 0;
}

void TableView::reloadHeaders() {
    for (auto& d : decor_) {
        if (d.header) d.header->removeFromSuperview();
        if (d.footer) d.footer->removeFromSuperview();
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
        std::optional<double> hh = del ? del->heightForHeaderInSection(*this, s) : std::nullopt;
        d.headerHeight = hh ? std::max(0.0, *hh)
                            : (d.header ? d.header->fittingHeight(w) : (d.headerTitle ? kTitleHeaderHeight : gap));
        std::optional<double> fh = del ? del->heightForFooterInSection(*this, s) : std::nullopt;
        d.footerHeight = fh ? std::max(0.0, *fh)
                            : (d.footer ? d.footer->fittingHeight(w) : (d.footerTitle ? kTitleHeaderHeight : gap));
        if (d.header) addSubview(d.header);
        if (d.footer) addSubview(d.footer);
    }
}

double TableView::resolveRowHeight(const IndexPath& ip, TableViewDelegate* del, double estimate) {
    std::optional<double> h = del ? del->heightForRowAt(*this, ip) : std::nullopt;
    const double value = h ? *h : rowHeight_;
    auto& slot = slots_[ip.section][ip.row];
    if (value >= 0) {
        slot.height = value;
        slot.measured = true;
        slot.fitted = false;
    } else if (!slot.measured) {
        slot.height = estimate;
    }
    return slot.height;
}

double TableView::unmeasuredRowHeight() const {
    return fittedRows_ > 0 ? fittedHeights_ / fittedRows_ : estimatedRowHeight_;
}

void TableView::layoutRows(const std::vector<IndexPath>& forceReload, bool askHeights) {
    const double w = width();
    const auto del = delegate();

    // The heights known so far, and where the content ends by them.
    const double headerHeight = tableHeaderView_ ? tableHeaderView_->fittingHeight(w) : 0.0;
    const double footerHeight = tableFooterView_ ? tableFooterView_->fittingHeight(w) : 0.0;
    const double estimate = unmeasuredRowHeight();
    double y = headerHeight;
    for (int s = 0; s < numberOfSections(); ++s) {
        y += decor_[s].headerHeight;
        for (int r = 0; r < rowCounts_[s]; ++r) {
            auto& slot = slots_[s][r];
            if (askHeights) {
                resolveRowHeight({s, r}, del.get(), estimate);
            } else if (!slot.measured) {
                slot.height = estimate;
            }
            y += slot.height;
        }
        y += decor_[s].footerHeight;
    }
    clampRegion(y + footerHeight);
    const auto [top, bottom] = visibleRegion();

    // Which rows are in sight.
    std::set<IndexPath> wanted;
    y = headerHeight;
    for (int s = 0; s < numberOfSections(); ++s) {
        y += decor_[s].headerHeight;
        for (int r = 0; r < rowCounts_[s]; ++r) {
            const double h = slots_[s][r].height;
            if (y + h > top && y < bottom) {
                wanted.insert({s, r});
            } else if (h == 0 && y >= top && y < bottom) {
                wanted.insert({s, r});
            }
            y += h;
        }
        y += decor_[s].footerHeight;
    }

    const std::set<IndexPath> force(forceReload.begin(), forceReload.end());
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (!wanted.contains(it->first) || force.contains(it->first)) {
            recycle(it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<IndexPath> fresh;
    for (const auto& ip : wanted) {
        if (!visible_.contains(ip)) {
            visible_[ip] = makeCell(ip);
            fresh.push_back(ip);
            slots_[ip.section][ip.row].measured = false;
        }
    }
    for (const auto& [ip, cell] : visible_) {
        auto& slot = slots_[ip.section][ip.row];
        if (!slot.measured) {
            std::optional<double> h = del ? del->heightForRowAt(*this, ip) : std::nullopt;
            const double value = h ? *h : rowHeight_;
            slot.height = value >= 0 ? value : cell->fittingHeight(w);
            slot.measured = true;
            slot.fitted = value < 0;
            if (slot.fitted) {
                fittedHeights_ += slot.height;
                ++fittedRows_;
            }
        }
    }

    // Final positions; the rows with cells come in order. The rows measured
    // just now may have changed what an unmeasured row counts for.
    const double measuredEstimate = unmeasuredRowHeight();
    items_.clear();
    y = 0.0;
    if (tableHeaderView_) {
        items_.push_back({Item::Kind::tableHeader, {}, y, headerHeight, tableHeaderView_, std::nullopt, true});
        y += headerHeight;
    }
    auto shown = visible_.begin();
    rowTops_.resize(slots_.size());
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto& d = decor_[s];
        if (d.header || d.headerTitle || d.headerHeight > 0) {
            items_.push_back({Item::Kind::sectionHeader, {s, 0}, y, d.headerHeight, d.header, d.headerTitle, false});
        }
        y += d.headerHeight;
        auto& rows = slots_[s];
        auto& tops = rowTops_[s];
        tops.resize(rows.size());
        for (int r = 0; r < rowCounts_[s]; ++r) {
            if (!rows[r].measured) rows[r].height = measuredEstimate;
            const double h = rows[r].height;
            tops[r] = y;
            if (shown != visible_.end() && shown->first == IndexPath{s, r}) {
                shown->second->setFrame({0, y, w, h});
                items_.push_back({Item::Kind::cell, {s, r}, y, h, shown->second, std::nullopt, rows[r].fitted});
                ++shown;
            }
            y += h;
        }
        if (d.footer || d.footerTitle || d.footerHeight > 0) {
            items_.push_back({Item::Kind::sectionFooter, {s, 0}, y, d.footerHeight, d.footer, d.footerTitle, false});
        }
        y += d.footerHeight;
    }
    if (tableFooterView_) {
        items_.push_back({Item::Kind::tableFooter, {}, y, footerHeight, tableFooterView_, std::nullopt, true});
        y += footerHeight;
    }
    totalHeight_ = y;
    setContentSize({w, y});
    setNeedsDisplay();
    if (del) {
        for (const auto& ip : fresh) {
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
    reloadCounts();
    reloadHeaders();
    selected_.clear();
    std::vector<IndexPath> all;
    for (const auto& [ip, cell] : visible_) all.push_back(ip);
    layoutRows(all);
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths) {
    std::vector<IndexPath> rows;
    for (const auto& ip : indexPaths) {
        if (hasRow(ip)) {
            slots_[ip.section][ip.row].measured = false;
            rows.push_back(ip);
        }
    }
    if (!rows.empty()) {
        layoutRows(rows);
    }
}

void TableView::reloadSections(const std::vector<int>&) { reloadData(); }
void TableView::insertRows(const std::vector<IndexPath>&) { reloadData(); }
void TableView::deleteRows(const std::vector<IndexPath>&) { reloadData(); }

void TableView::endUpdates() {
    for (auto& section : slots_) {
        for (auto& slot : section) slot.measured = false;
    }
    layoutRows({});
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& indexPath) const {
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
    if (!hasRow(indexPath)) return std::nullopt;
    double y = tableHeaderView_ ? tableHeaderView_->fittingHeight(width()) : 0.0;
    for (int s = 0; s <= indexPath.section; ++s) {
        y += decor_[s].headerHeight;
        const int rows = s == indexPath.section ? indexPath.row : rowCounts_[s];
        for (int r = 0; r < rows; ++r) y += slots_[s][r].height;
        if (s < indexPath.section) y += decor_[s].footerHeight;
    }
    return Rect{0, y, width(), slots_[indexPath.section][indexPath.row].height};
}

// --- Metrics ---------------------------------------------------------------

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    endUpdates();
}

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

bool TableView::followsLastRow() const {
    if (!scrolledTo_ || numberOfSections() == 0) return false;
    int last = numberOfSections() - 1;
    while (last > 0 && numberOfRows(last) == 0) --last;
    return *scrolledTo_ == IndexPath{last, numberOfRows(last) - 1};
}

bool TableView::isScrolledToEnd() const {
    if (frame().height <= 0) return true;
    // Half a point of slack for offsets rounded to whole pixels.
    return contentOffset().y + frame().height >= totalHeight_ - 0.5;
}

double TableView::contentHeight(double) const { return totalHeight_; }

// --- Selection -------------------------------------------------------------

void TableView::setAllowsSelection(bool allows) { assign(allowsSelection_, allows); }
void TableView::setAllowsMultipleSelection(bool allows) { assign(allowsMultipleSelection_, allows); }

void TableView::selectRow(std::optional<IndexPath> indexPath, bool) {
    if (!allowsMultipleSelection_ || !indexPath) {
        for (const auto& ip : selected_) {
            if (auto cell = cellForRow(ip)) cell->setSelected(false);
        }
        selected_.clear();
    }
    if (indexPath && hasRow(*indexPath) &&
        std::find(selected_.begin(), selected_.end(), *indexPath) == selected_.end()) {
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
    return *std::min_element(selected_.begin(), selected_.end());
}

bool TableView::userSelectRow(const IndexPath& indexPath) {
    if (!allowsSelection_ || !hasRow(indexPath)) return false;
    auto cell = cellForRow(indexPath);
    if (!cell || !cell->isUserInteractionEnabled() || cell->isHidden()) return false;
    auto self = shared_from_this();
    auto del = delegate();
    std::optional<IndexPath> target = del ? del->willSelectRowAt(*this, indexPath) : indexPath;
    if (!target || !hasRow(*target)) return false;
    const bool already = std::find(selected_.begin(), selected_.end(), *target) != selected_.end();
    if (allowsMultipleSelection_ && already) {
        deselectRow(*target);
        if (del) del->didDeselectRowAt(*this, *target);
        return true;
    }
    if (!allowsMultipleSelection_) {
        auto previous = selected_;
        for (const auto& ip : previous) {
            if (ip == *target) continue;
            deselectRow(ip);
            if (del) del->didDeselectRowAt(*this, ip);
        }
    }
    selectRow(*target);
    if (del) del->didSelectRowAt(*this, *target);
    return true;
}

void TableView::scrollToRow(const IndexPath& indexPath, bool animated) {
    auto rect = rectForRow(indexPath);
    if (!rect) return;
    if (fillsScreen_ && frame().height <= 0) rowOnceRoomed_ = indexPath;
    if (frame().height > 0) {
        // The rows coming into sight are measured as they get cells, which may
        // move the row; a second move brings it in.
        for (int attempt = 0; attempt < 2 && rect; ++attempt, rect = rectForRow(indexPath)) {
            const double top = contentOffset().y;
            if (rect->y < top) {
                setContentOffset({0, rect->y}, animated);
            } else if (rect->maxY() > top + frame().height + 0.5) {
                setContentOffset({0, rect->maxY() - frame().height}, animated);
            } else {
                break;
            }
        }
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
    if (frame().height > 0) return;
    clampRegion(totalHeight_);
    // A move within the rows that have cells changes nothing else.
    if (!cellsMatchRegion()) layoutRows({}, false);
}

bool TableView::cellsMatchRegion() const {
    if (rowTops_.size() != slots_.size()) return false;
    const auto [top, bottom] = visibleRegion();
    auto shown = visible_.begin();
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto& tops = rowTops_[s];
        const auto& rows = slots_[s];
        if (tops.size() != rows.size()) return false;
        // Rows are in sight as layoutRows() reckons: the one reaching over the
        // top, then every one starting above the bottom.
        auto first = static_cast<std::size_t>(std::lower_bound(tops.begin(), tops.end(), top) - tops.begin());
        if (first > 0 && tops[first - 1] + rows[first - 1].height > top) --first;
        for (auto r = first; r < tops.size() && tops[r] < bottom; ++r) {
            if (shown == visible_.end() || shown->first != IndexPath{s, static_cast<int>(r)}) return false;
            ++shown;
        }
    }
    return shown == visible_.end();
}

bool TableView::rowInSightLacksCell() const {
    const auto [top, bottom] = visibleRegion();
    for (int s = 0; s < numberOfSections() && s < static_cast<int>(rowTops_.size()); ++s) {
        const auto& tops = rowTops_[s];
        const auto& rows = slots_[s];
        for (std::size_t r = 0; r < tops.size() && r < rows.size() && tops[r] < bottom; ++r) {
            if (tops[r] + rows[r].height > top && !visible_.contains({s, static_cast<int>(r)})) return true;
        }
    }
    return false;
}

std::pair<double, double> TableView::visibleRegion() const {
    if (frame().height > 0) return {contentOffset().y, contentOffset().y + frame().height};
    const double height = regionHeight_.value_or(Screen::main()->bounds().height);
    return {regionTop_, regionTop_ + height};
}

void TableView::clampRegion(double contentHeight) {
    if (frame().height > 0) return;
    const double height = regionHeight_.value_or(Screen::main()->bounds().height);
    regionTop_ = std::clamp(regionTop_, 0.0, std::max(0.0, contentHeight - height));
}

void TableView::setContentOffset(Point offset, bool animated) {
    scrolledTo_.reset();
    const double maxY = std::max(0.0, totalHeight_ - frame().height);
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
        const IndexPath row = *rowOnceRoomed_;
        rowOnceRoomed_.reset();
        scrollToRow(row);
    }
}

} // namespace platform
