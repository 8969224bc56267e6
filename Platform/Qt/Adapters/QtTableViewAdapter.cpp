#include "Platform/Qt/Adapters/QtTableViewAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtScrollBarStyle.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Rows this far outside the sight get widgets too, so a wheel step shows no gap.
constexpr int kOverscan = 64;
constexpr int kWheelStep = 40;

// Where the rows sit; draws the separator lines between them.
class TableCanvas final : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<std::pair<int, int>> separators;  // y, left inset

protected:
    void paintEvent(QPaintEvent*) override {
        if (separators.empty()) return;
        QPainter painter(this);
        for (const auto& [y, left] : separators) painter.fillRect(QRect(left, y, width() - left, 1), QColor(0, 0, 0, 24));
    }
};

class TableWidget final : public QFrame {
public:
    TableWidget(QtRenderContext& context, QWidget* parent) : QFrame(parent), context_(context) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        column->addLayout(row);
        viewport_ = new QWidget(this);
        viewport_->setProperty(QtTableViewAdapter::kScrollsRowsProperty, true);
        viewport_->installEventFilter(this);
        row->addWidget(viewport_);
        bar_ = new QScrollBar(Qt::Vertical, this);
        QtScrollBarStyle::apply(bar_);
        bar_->setSingleStep(kWheelStep);
        bar_->hide();
        row->addWidget(bar_);
        canvas_ = new TableCanvas(viewport_);
        // Scrolling moves the table's content offset; the table hands out the rows that come into view.
        QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
            auto table = QtViewAdapter::bound<TableView>(this);
            if (applying_ || !table || table->frame().height <= 0) return;
            table->setContentOffset({0, static_cast<double>(value)});
            if (auto* parent = parentWidget()) context_.sync(table, parent);
        });
    }

    // The table places its rows, and gives them cells, by the heights this
    // window draws them at (a table that scrolls inside itself): what it
    // reckons of a row and what shows are one measure, and no band of the
    // rows in sight is left without its cells.
    void measureRowsOf(const std::shared_ptr<TableView>& table) {
        // The table's measure is this widget's already (setting it again
        // measures every row again).
        if (table->rowMeasureOwner() == serial_) return;
        QPointer<TableWidget> self(this);
        // A widget given since to another table (the window's chrome rebuilt,
        // a table in a row of a table) measures no more rows of this one:
        // rows measured in another table's canvas, at its width, never agree
        // with what this table's widget draws, and the two would measure
        // each other again without end.
        std::weak_ptr<TableView> measured = table;
        table->setRowMeasure([self, measured](const std::shared_ptr<View>& row) -> std::optional<double> {
            if (!self) return std::nullopt;
            const auto bound = QtViewAdapter::bound<TableView>(self.data());
            if (!bound || bound != measured.lock()) return std::nullopt;
            return self->measureRow(row);
        }, serial_);
    }

    // Sizes from the table: its own height (it scrolls inside) or its content's.
    // A table that fills its screen takes the room the layout gives it instead.
    void fit(const TableView& table) {
        const std::uint64_t pass = ++fits_;
        applying_ = true;
        fillRoom(QtTableViewAdapter::fillsScreen(table));
        const int content = QtViewStyle::px(table.contentSize().height) + taller_;
        const int own = fills_ ? viewport_->height() : QtViewStyle::px(table.frame().height);
        if (own > 0) {
            if (!fills_) viewport_->setFixedHeight(own);
            bar_->setRange(0, std::max(0, content - own));
            bar_->setPageStep(own);
            // Rows that came out taller than the table measured them reach
            // further down: a table scrolled to its end shows the real end.
            const bool atEnd = (table.contentOffset().y > 0 || table.followsLastRow()) && table.isScrolledToEnd();
            bar_->setValue(atEnd ? bar_->maximum() : QtViewStyle::px(table.contentOffset().y));
            bar_->setVisible(content > own);
        } else {
            if (!fills_) viewport_->setFixedHeight(content);
            bar_->setRange(0, 0);
            bar_->hide();
        }
        // The scroll bar shown or hidden gives the rows another width at once:
        // measured again at it, the rows fitted the table anew, by their new
        // heights, and this pass's content is out of date.
        if (pass == fits_) canvas_->setGeometry(0, -bar_->value(), viewport_->width(), content);
        applying_ = false;
    }

    // The refresh control sits above the rows.
    void showRefresh(QWidget* refresh) {
        auto* column = static_cast<QVBoxLayout*>(layout());
        if (refresh && column->indexOf(refresh) < 0) column->insertWidget(0, refresh);
    }

    QWidget* canvas() const { return canvas_; }

    // Gives the rows in sight their widgets at the table's positions; lets the others go.
    void realize() {
        auto table = QtViewAdapter::bound<TableView>(this);
        if (!table) return;
        if (realizing_) {
            again_ = true;
            return;
        }
        realizing_ = true;
        // A canvas that moved (its rows came out taller, a table at its end
        // shows the new end) places the rows in sight again, a few times at most.
        int moves = 0;
        int measures = 0;
        do {
            again_ = false;
            followOuterScrolling();
            followSight(*table);
            measureAgainIfDue(*table);
            const int before = canvas_->y();
            headerOrFooterChanged_ = false;
            const auto changed = placeRows(*table);
            if (canvas_->y() != before && ++moves < 3) again_ = true;
            // Rows whose content changed since they were measured are measured
            // again; a header or footer that needs another height places them all again.
            if ((!changed.empty() || headerOrFooterChanged_) && ++measures < 3) {
                if (headerOrFooterChanged_) table->measureRowsAgain();
                else table->measureRowsAgain(changed);
                fit(*table);
                again_ = true;
            }
        } while (again_);
        realizing_ = false;
    }

    bool fillsRoom() const { return fills_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            if (watched == viewport_) {
                canvas_->setGeometry(0, canvas_->y(), viewport_->width(), canvas_->height());
                if (fills_) tellRoom();
            }
            realize();
        }
        return false;
    }

    void moveEvent(QMoveEvent* event) override {
        QFrame::moveEvent(event);
        realize();
    }

    // Shown again in another screen's scrolling (the window's chrome was rebuilt).
    void showEvent(QShowEvent* event) override {
        QFrame::showEvent(event);
        realize();
    }

    void wheelEvent(QWheelEvent* event) override {
        if (bar_->isVisible()) {
            QCoreApplication::sendEvent(bar_, event);
        } else {
            event->ignore();  // the screen scrolls
        }
    }

private:
    // Into or out of taking the room the layout gives (the table's own height
    // then follows that room).
    void fillRoom(bool fills) {
        if (fills == fills_) return;
        fills_ = fills;
        viewport_->setMinimumHeight(0);
        viewport_->setMaximumHeight(QWIDGETSIZE_MAX);
        setSizePolicy(sizePolicy().horizontalPolicy(), fills ? QSizePolicy::Ignored : QSizePolicy::Preferred);
        updateGeometry();
    }

    // The room the window gave a table that fills its screen is its own height.
    void tellRoom() {
        auto table = QtViewAdapter::bound<TableView>(this);
        const int room = viewport_->height();
        if (!table || room <= 0 || applying_) return;
        const Rect frame = table->frame();
        if (QtViewStyle::px(frame.height) == room && QtViewStyle::px(frame.width) == viewport_->width()) return;
        // The end stays in sight when the room changes (a keyboard, a bar below that grew).
        const bool atEnd = frame.height > 0 && table->isScrolledToEnd();
        const bool follows = table->followsLastRow();
        table->setFrame({frame.x, frame.y, static_cast<double>(viewport_->width()), frame.height});
        table->setFrameHeight(room);
        measureAgainIfDue(*table);
        if (follows && table->numberOfSections() > 0) {
            int section = table->numberOfSections() - 1;
            while (section > 0 && table->numberOfRows(section) == 0) --section;
            table->scrollToRow({section, table->numberOfRows(section) - 1});
        } else if (atEnd) {
            table->setContentOffset({0, std::max(0.0, table->contentSize().height - room)});
        }
        if (auto* parent = parentWidget()) context_.sync(table, parent);
    }

    struct Shown {
        const View* key;
        std::weak_ptr<View> view;
    };
    struct Measured {
        const QWidget* widget = nullptr;
        std::uint64_t revision = 0;
        int width = -1;
        int height = 0;
    };

    // How tall the window draws a row of a table that scrolls inside itself:
    // its widget laid out at the rows' width, with the line below it. Nothing
    // while the window cannot tell (not shown yet, no width, no room yet);
    // the rows are measured again once it can.
    std::optional<double> measureRow(const std::shared_ptr<View>& cell) {
        auto table = QtViewAdapter::bound<TableView>(this);
        if (!table || !(fills_ || table->frame().height > 0)) return std::nullopt;
        const int width = canvas_->width();
        if (table->frame().height <= 0 || width <= 0 || !isVisible()) {
            missed_ = true;
            return std::nullopt;
        }
        QWidget* w = context_.sync(cell, canvas_);
        measuredWidth_ = width;
        // A cell has the line below it; the table's header and footer do not.
        const bool line = table->separatorStyle() == TableView::SeparatorStyle::singleLine &&
                          std::dynamic_pointer_cast<TableViewCell>(cell);
        return measuredHeight(*cell, w, width) + (line ? 1 : 0);
    }

    // Rows the window could not measure, or measured at another width, are measured again.
    void measureAgainIfDue(TableView& table) {
        const int width = canvas_->width();
        if (table.frame().height <= 0 || width <= 0 || !isVisible()) return;
        if (!missed_ && (measuredWidth_ < 0 || measuredWidth_ == width)) return;
        missed_ = false;
        measuredWidth_ = width;
        table.measureRowsAgain();
        fit(table);
    }

    // The widgets of the rows in sight stand in the canvas's list of children
    // in the rows' order, which is the order a screen reader walks them in: a
    // widget lent by a row that left sight to one coming in would otherwise be
    // read where the row it drew before stood.
    void keepInRowOrder(const std::vector<QWidget*>& placed) {
        const QObjectList& children = canvas_->children();
        qsizetype last = -1;
        bool ordered = true;
        for (QWidget* w : placed) {
            const qsizetype at = w->parentWidget() == canvas_ ? children.indexOf(w) : last;
            if (at < last) {
                ordered = false;
                break;
            }
            last = at;
        }
        if (ordered) return;
        for (QWidget* w : placed) {
            if (w->parentWidget() == canvas_) w->raise();
        }
    }

    // Places the rows in sight; gives back the rows of a table that scrolls
    // inside itself whose widgets now need another height than it measured.
    std::vector<IndexPath> placeRows(const TableView& table) {
        std::vector<IndexPath> changed;
        const QRect sight = sightOnCanvas();
        const int width = canvas_->width();
        const bool lines = table.separatorStyle() == TableView::SeparatorStyle::singleLine;
        std::vector<Shown> now;
        std::vector<QWidget*> placed;  // the widgets in sight, top to bottom
        canvas_->separators.clear();
        // How much taller the rows above came out than the table measured them.
        // Rows are measured once the table shows, laid out at its width.
        int taller = 0;
        const bool settled = isVisible();
        const bool scrollsInside = table.frame().height > 0;
        // A row that came out taller keeps that height out of sight, so the
        // rows below and the table's own height stay where they were: counted
        // only while in sight, the growth went as the screen scrolled it away,
        // the table shrank, the screen's scrolling moved back, the row came
        // into sight and grew again, and the two never settled (the last row
        // of a long page stayed below the window's edge). Another set of rows,
        // or another width, measures anew.
        const auto& items = table.items();
        const std::pair<std::size_t, int> rowsNow{items.size(), width};
        if (scrollsInside || rowsNow != grownFor_ ||
            QtViewStyle::px(table.contentSize().height) != grownForHeight_) {
            grown_.clear();
            grownFor_ = rowsNow;
            grownForHeight_ = QtViewStyle::px(table.contentSize().height);
        }
        if (!sight.isEmpty()) {
            for (std::size_t index = 0; index < items.size(); ++index) {
                const auto& item = items[index];
                const auto kept = grown_.find(index);
                const int keptGrowth = kept == grown_.end() ? 0 : kept->second;
                const int y = QtViewStyle::px(item.y) + taller;
                int height = QtViewStyle::px(item.height);
                if (!item.view || y + height + keptGrowth < sight.top() || y > sight.bottom()) {
                    taller += keptGrowth;
                    continue;
                }
                QWidget* w = context_.sync(item.view, canvas_);
                const bool line = lines && item.kind == TableView::Item::Kind::cell;
                // A row that fits its content takes the height its widgets
                // need. A table that scrolls inside itself has measured it so
                // (a row whose widgets changed since is measured again); in one
                // as tall as its rows, within the screen's scrolling, rows only
                // grow: a row that shrank there would move the screen's
                // scrolling, which places the rows again, and the two need not settle.
                if (settled && item.fitsContent) {
                    const int needed = measuredHeight(*item.view, w, width) + (line ? 1 : 0);
                    if (scrollsInside) {
                        if (needed > 0 && needed != height) {
                            // Asked once for this height and the table kept its own: it
                            // is not asked again until either changes, or the two would
                            // place the rows again on every pass.
                            const std::pair<int, int> ask{needed, height};
                            auto [asked, fresh] = askedAgain_.try_emplace(item.view.get(), ask);
                            if (fresh || asked->second != ask) {
                                asked->second = ask;
                                if (item.kind == TableView::Item::Kind::cell) changed.push_back(item.indexPath);
                                else if (item.kind == TableView::Item::Kind::tableHeader ||
                                         item.kind == TableView::Item::Kind::tableFooter) {
                                    headerOrFooterChanged_ = true;
                                }
                            }
                        } else {
                            askedAgain_.erase(item.view.get());
                        }
                    } else {
                        // In sight, the row is as tall as it now needs; out of
                        // sight, as tall as it last was.
                        const int growth = std::max(0, needed - height);
                        if (growth > 0) {
                            grown_[index] = growth;
                            taller += growth;
                            height += growth;
                        } else {
                            grown_.erase(index);
                        }
                    }
                } else if (keptGrowth > 0) {
                    taller += keptGrowth;
                    height += keptGrowth;
                }
                int shownHeight = height;
                if (line && height > 1) {
                    --shownHeight;  // a point for the line below the row
                    const auto cell = std::static_pointer_cast<TableViewCell>(item.view);
                    const int left = QtViewStyle::px(cell->separatorInset().left);
                    if (left < width) canvas_->separators.emplace_back(y + shownHeight, left);
                }
                w->setGeometry(0, y, width, shownHeight);
                context_.placed(*item.view, w);
                now.push_back({item.view.get(), item.view});
                placed.push_back(w);
            }
        }
        keepInRowOrder(placed);
        for (const auto& old : shown_) {
            const bool stays = std::any_of(now.begin(), now.end(), [&](const Shown& s) { return s.key == old.key; });
            if (stays) continue;
            measured_.erase(old.key);
            askedAgain_.erase(old.key);
            auto view = old.view.lock();
            // Rows out of sight lend their widgets to the rows coming in; a cell the
            // table took back keeps its widget for when the table hands it out again.
            if (view && view->isSubviewOf(table)) context_.release(old.key);
            else context_.setAside(old.key);
        }
        shown_ = std::move(now);
        if (taller != taller_) {
            taller_ = taller;
            fit(table);
            if (table.frame().height <= 0) tellEnclosingTable();
        }
        canvas_->update();
        return changed;
    }

    // A table as tall as its rows, inside a row of another table (the usage
    // card's lines), grew or shrank as its rows were measured: the row around
    // it is measured again, or the rows below would cover its last rows.
    void tellEnclosingTable() {
        for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            auto* outer = dynamic_cast<TableWidget*>(up);
            if (!outer) continue;
            QPointer<TableWidget> alive(outer);
            QPointer<QWidget> inner(this);
            QTimer::singleShot(0, outer, [alive, inner] {
                if (alive && inner) alive->rowContentChanged(inner);
            });
            return;
        }
    }

    void rowContentChanged(QWidget* inside) {
        for (auto it = measured_.begin(); it != measured_.end();) {
            if (it->second.widget && (it->second.widget == inside || it->second.widget->isAncestorOf(inside))) {
                it = measured_.erase(it);
            } else {
                ++it;
            }
        }
        realize();
    }

    // A table without a height of its own hands out cells only for the part of
    // it the screen's scrolling shows (rows above that came out taller than the
    // table measured them push the canvas down by up to `taller_`).
    // A sight that only got smaller waits for the event loop's next turn: while
    // the window lays itself out the sight shrinks for a moment, and rows given
    // back then would be made again at once.
    void followSight(TableView& table) {
        if (table.frame().height > 0) return;
        const QRect sight = sightOnCanvas();
        if (sight.isEmpty()) return;
        const double top = sight.top() - taller_;
        const double height = sight.height() + taller_;
        const auto [shownTop, shownBottom] = table.visibleRegion();
        if (!shrinkDue_ && std::max(0.0, top) >= shownTop && top + height <= shownBottom) {
            if (!shrinkPending_) {
                shrinkPending_ = true;
                QTimer::singleShot(0, this, [this] {
                    shrinkPending_ = false;
                    shrinkDue_ = true;
                    realize();
                    shrinkDue_ = false;
                });
            }
            return;
        }
        table.setVisibleRegion(top, height);
    }

    // The height the row's widget needs, measured again only once what the
    // row holds changed, its width did or another widget shows it (the row
    // placed elsewhere, its own frame set, is the same row: a bubble of
    // thousands of characters is laid out once, not once more when placed).
    int measuredHeight(const View& row, QWidget* widget, int width) {
        auto& known = measured_[&row];
        const std::uint64_t content = contentRevision(row);
        if (known.widget != widget || known.revision != content || known.width != width) {
            forgetLayoutSizes(widget);
            known = {widget, content, width, neededHeight(widget, width)};
        }
        return known.height;
    }

    // The latest change below the row, its own frame left out.
    static std::uint64_t contentRevision(const View& row) {
        std::uint64_t latest = 0;
        for (const auto& child : row.subviews()) latest = std::max(latest, child->subtreeRevision());
        return latest;
    }

    // The layouts of a row keep the sizes they worked out until Qt gets round
    // to the layout requests their widgets posted when they changed; a row
    // measured straight after its views changed would get its old height.
    static void forgetLayoutSizes(QWidget* row) {
        for (auto* child : row->findChildren<QWidget*>()) child->updateGeometry();
        forgetSizes(row->layout());
    }
    static void forgetSizes(QLayout* layout) {
        if (!layout) return;
        for (int i = 0; i < layout->count(); ++i) forgetSizes(layout->itemAt(i)->layout());
        layout->invalidate();
    }

    // The height a row's widget takes at the row's width: its text wrapped
    // as Qt wraps it, within the heights the view allows.
    static int neededHeight(const QWidget* row, int width) {
        const QLayout* layout = row->layout();
        if (!layout) return row->minimumSizeHint().height();
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalMinimumSize().height();
        return std::clamp(height, row->minimumHeight(), row->maximumHeight());
    }

    // The part of the canvas inside every ancestor (the scroll areas clip it).
    // Before the window shows nothing is laid out yet: the rows of a first screen.
    QRect sightOnCanvas() const {
        if (!canvas_->window()->isVisible()) {
            return QRect(0, 0, canvas_->width(), std::min(canvas_->height(), canvas_->window()->height()));
        }
        QRect sight = canvas_->rect();
        QPoint origin(0, 0);  // the ancestor's origin in canvas coordinates
        const QWidget* child = canvas_;
        for (const QWidget* p = canvas_->parentWidget(); p; child = p, p = p->parentWidget()) {
            origin -= child->pos();
            sight &= QRect(origin, p->size());
            if (p->isWindow()) break;
        }
        return sight.isEmpty() ? QRect() : sight.adjusted(0, -kOverscan, 0, kOverscan);
    }

    // A table inside a scrolling screen places rows as the screen scrolls or resizes.
    void followOuterScrolling() {
        QAbstractScrollArea* area = nullptr;
        for (QWidget* p = parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QAbstractScrollArea*>(p);
        if (area == outer_) return;
        if (outer_) {
            QObject::disconnect(outerScroll_);
            outer_->viewport()->removeEventFilter(this);
        }
        outer_ = area;
        if (!area) return;
        outerScroll_ = QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &TableWidget::realize);
        area->viewport()->installEventFilter(this);
    }

    QtRenderContext& context_;
    QWidget* viewport_ = nullptr;
    QScrollBar* bar_ = nullptr;
    TableCanvas* canvas_ = nullptr;
    QPointer<QAbstractScrollArea> outer_;
    QMetaObject::Connection outerScroll_;
    std::vector<Shown> shown_;
    // Tells this widget's measure of a table from another's, whatever address a widget takes.
    const std::uint64_t serial_ = [] {
        static std::uint64_t next = 0;
        return ++next;
    }();
    std::unordered_map<const View*, Measured> measured_;  // the rows shown or measured
    std::unordered_map<const View*, std::pair<int, int>> askedAgain_;  // needed and placed heights last asked of
    int taller_ = 0;
    std::unordered_map<std::size_t, int> grown_;  // a row's growth over the table's measure, by its place
    std::pair<std::size_t, int> grownFor_{0, -1};  // the rows and width that growth is of
    int grownForHeight_ = -1;                      // and the table's measured height
    int measuredWidth_ = -1;              // the rows' width at the last measure
    std::uint64_t fits_ = 0;              // the table fitted so far
    bool missed_ = false;                 // a row was asked for while the window could not tell
    bool headerOrFooterChanged_ = false;  // the last placing found the table's header or footer another height
    bool applying_ = false;
    bool realizing_ = false;
    bool again_ = false;
    bool shrinkPending_ = false;
    bool shrinkDue_ = false;
    bool fills_ = false;
};

} // namespace

bool QtTableViewAdapter::fillsScreen(const View& view) {
    const auto* table = dynamic_cast<const TableView*>(&view);
    if (!table || !table->fillsScreen() || view.layoutHints().height) return false;
    auto superview = view.superview();
    return superview && superview->owningViewController();
}

bool QtTableViewAdapter::fillsRoom(const QWidget* widget) {
    const auto* table = dynamic_cast<const TableWidget*>(widget);
    return table && table->fillsRoom();
}

QWidget* QtTableViewAdapter::create(QtRenderContext& context, const std::shared_ptr<View>&, QWidget* parent) const {
    return new TableWidget(context, parent);
}

void QtTableViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto* table = static_cast<TableWidget*>(widget);
    table->measureRowsOf(std::static_pointer_cast<TableView>(view));
    table->fit(*std::static_pointer_cast<TableView>(view));
    QtViewStyle::styleBox(widget, *view);
}

void QtTableViewAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                      QWidget* widget) const {
    auto* table = static_cast<TableWidget*>(widget);
    if (auto refresh = std::static_pointer_cast<TableView>(view)->refreshControl()) {
        QWidget* w = context.sync(refresh, table);
        table->showRefresh(w);
        context.placed(*refresh, w);
    }
    table->realize();
}

} // namespace platform
