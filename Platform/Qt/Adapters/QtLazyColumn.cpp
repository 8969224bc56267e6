#include "Platform/Qt/Adapters/QtLazyColumn.hpp"

#include "Platform/Qt/Adapters/QtScrollViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapters.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace platform {

namespace {

constexpr const char* kColumnName = "veltroLazyColumn";
// The height of a row nothing is known of yet, before any row was measured.
constexpr int kFirstGuess = 44;

// The layouts of a row keep the sizes they worked out until Qt gets round to
// the layout requests their widgets posted when they changed; a row measured
// straight after its views changed would get its old height.
void forgetSizes(QLayout* layout) {
    if (!layout) return;
    for (int i = 0; i < layout->count(); ++i) forgetSizes(layout->itemAt(i)->layout());
    layout->invalidate();
}

void forgetLayoutSizes(QWidget* row) {
    for (auto* child : row->findChildren<QWidget*>()) child->updateGeometry();
    forgetSizes(row->layout());
}

} // namespace

bool QtLazyColumn::suits(const StackView& stack) {
    if (stack.axis() != StackView::Axis::vertical || stack.alignment() != StackView::Alignment::fill ||
        stack.distribution() != StackView::Distribution::fill) {
        return false;
    }
    const auto& arranged = stack.arrangedSubviews();
    if (arranged.size() < kLongColumn || stack.subviews().size() != arranged.size()) return false;
    // The nearest scrolling around it must be a page's scroll view (a table or
    // a collection sizes its rows its own way), one that is not paged.
    for (auto up = stack.superview(); up; up = up->superview()) {
        const auto* scroll = dynamic_cast<const ScrollView*>(up.get());
        if (!scroll) continue;
        return dynamic_cast<const QtScrollViewAdapter*>(&QtViewAdapters::forView(*up)) && !scroll->isPagingEnabled();
    }
    return false;
}

QtLazyColumn::QtLazyColumn(QtRenderContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(kColumnName);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void QtLazyColumn::setRows(const std::shared_ptr<StackView>& stack, int spacing) {
    const auto& arranged = stack->arrangedSubviews();
    // Only rows appended since the last setting, when the rows set then are
    // still the first ones, the same views in the same order (told by their
    // owners alone: nothing of a row is read).
    bool appended = stack_.lock() == stack && spacing == spacing_ && arranged.size() >= rows_.size();
    for (std::size_t i = 0; appended && i < rows_.size(); ++i) {
        appended = !rows_[i].view.owner_before(arranged[i]) && !arranged[i].owner_before(rows_[i].view);
    }
    stack_ = stack;
    spacing_ = spacing;
    // Heights of rows that left the column (a page built anew) are forgotten now and then.
    if (known_.size() > 2 * arranged.size() + 64) {
        std::unordered_map<const View*, Known> kept;
        measuredSum_ = 0;
        measuredCount_ = 0;
        for (const auto& view : arranged) {
            auto it = known_.find(view.get());
            if (it == known_.end() || it->second.view.lock() != view) continue;
            if (it->second.measured) {
                measuredSum_ += it->second.height;
                ++measuredCount_;
            }
            kept.emplace(view.get(), it->second);
        }
        known_ = std::move(kept);
    }
    const std::size_t from = appended ? rows_.size() : 0;
    if (!appended) {
        rows_.clear();
        rows_.reserve(arranged.size());
        guessedWith_ = guess();
        shownCount_ = 0;
    }
    rowsLastSet_ = arranged.size() - from;
    for (std::size_t i = from; i < arranged.size(); ++i) {
        const auto& view = arranged[i];
        Row row{view, view.get()};
        row.shown = QtViewStyle::isShown(*view);  // a hidden row takes no room, as in the stack
        if (row.shown) {
            auto it = known_.find(view.get());
            row.guessed = (it == known_.end() || it->second.view.lock() != view) && !view->layoutHints().height;
            row.height = heightOf(*view);
            ++shownCount_;
        }
        rows_.push_back(std::move(row));
    }
    if (appended) sumFrom(from);
    else sumAll();
}

int QtLazyColumn::guess() const { return measuredCount_ > 0 ? static_cast<int>(measuredSum_ / measuredCount_) : kFirstGuess; }

void QtLazyColumn::guessAgain() {
    guessedWith_ = guess();
    for (auto& row : rows_) {
        if (!row.guessed) continue;
        if (auto view = row.view.lock()) row.height = heightOf(*view);
    }
    sumAll();
}

void QtLazyColumn::sumAll() {
    const std::size_t n = rows_.size();
    sums_.assign(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        sums_[i] += roomOf(rows_[i - 1]);
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n) sums_[parent] += sums_[i];
    }
}

void QtLazyColumn::sumFrom(std::size_t from) {
    // The entry of row i (from 1) holds the room of the rows after i - lowbit(i) up to i.
    sums_.resize(rows_.size() + 1, 0);
    for (std::size_t i = from + 1; i <= rows_.size(); ++i) {
        sums_[i] = roomOf(rows_[i - 1]) + sumBefore(i - 1) - sumBefore(i - (i & (~i + 1)));
    }
}

void QtLazyColumn::addToSums(std::size_t index, long long delta) {
    for (std::size_t i = index + 1; i < sums_.size(); i += i & (~i + 1)) sums_[i] += delta;
}

long long QtLazyColumn::sumBefore(std::size_t index) const {
    long long sum = 0;
    for (std::size_t i = std::min(index, rows_.size()); i > 0; i -= i & (~i + 1)) sum += sums_[i];
    return sum;
}

std::size_t QtLazyColumn::firstReaching(long long y) const {
    // The most rows whose room stays below `y`; the row after them reaches it.
    std::size_t count = 0;
    long long below = 0;
    std::size_t step = 1;
    while (step * 2 < sums_.size()) step *= 2;
    for (; step > 0; step /= 2) {
        if (count + step < sums_.size() && below + sums_[count + step] < y) {
            count += step;
            below += sums_[count];
        }
    }
    return count;
}

void QtLazyColumn::setHeight(std::size_t index, int height) {
    Row& row = rows_[index];
    row.guessed = false;
    if (row.height == height) return;
    if (row.shown) addToSums(index, static_cast<long long>(height) - row.height);
    row.height = height;
}

void QtLazyColumn::setShown(std::size_t index, bool shown) {
    Row& row = rows_[index];
    if (row.shown == shown) return;
    const int before = roomOf(row);
    row.shown = shown;
    addToSums(index, static_cast<long long>(roomOf(row)) - before);
    shown ? ++shownCount_ : --shownCount_;
}

int QtLazyColumn::heightOf(const View& row) const {
    if (auto it = known_.find(&row); it != known_.end() && it->second.view.lock().get() == &row) {
        return it->second.height;
    }
    const auto& hints = row.layoutHints();
    if (hints.height) return std::max(0, static_cast<int>(*hints.height));
    const int guess = measuredCount_ > 0 ? static_cast<int>(measuredSum_ / measuredCount_) : kFirstGuess;
    return hints.minimumHeight ? std::max(guess, static_cast<int>(*hints.minimumHeight)) : guess;
}

int QtLazyColumn::measure(const View& row, QWidget* widget, int width) {
    auto& known = known_[&row];
    const auto self = row.weak_from_this().lock();
    const bool same = known.view.lock() == self;
    if (same && known.measured && known.width == width && known.revision == row.subtreeRevision()) return known.height;
    if (same && known.measured) {
        measuredSum_ -= known.height;
        --measuredCount_;
    }
    forgetLayoutSizes(widget);
    widget->ensurePolished();
    // As the stack's box would lay it out: its natural height at the column's width.
    const QWidgetItem item(widget);
    const int height = item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
    known = {self, std::max(0, height), width, row.subtreeRevision(), true};
    measuredSum_ += known.height;
    ++measuredCount_;
    const int least = item.minimumSize().width();
    if (least > widest_) {
        widest_ = least;
        updateGeometry();
    }
    return known.height;
}

void QtLazyColumn::realize() {
    if (realizing_) {
        again_ = true;
        return;
    }
    realizing_ = true;
    int passes = 0;
    do {
        again_ = false;
        followAncestors();
        placeRows();
    } while (again_ && ++passes < 3);
    realizing_ = false;
}

void QtLazyColumn::placeRows() {
    auto stack = stack_.lock();
    if (!stack) return;
    const QRect sight = sightOnCanvas();
    const int width = this->width();
    std::vector<Row> now;
    std::vector<std::shared_ptr<View>> shownViews;
    rowsLookedAt_ = 0;
    if (width > 0 && !sight.isEmpty() && !rows_.empty()) {
        // Rows take no less than no room, so the sums only grow: the first row in
        // sight is found by them (with a spacing that overlaps rows, from the top).
        std::size_t i = spacing_ >= 0 ? firstReaching(static_cast<long long>(sight.top()) + spacing_) : 0;
        long long y = sumBefore(i);
        for (; i < rows_.size() && y <= sight.bottom(); ++i) {
            ++rowsLookedAt_;
            Row& row = rows_[i];
            auto view = row.view.lock();
            // Hidden or shown again since the rows were set.
            if (row.shown && (!view || !QtViewStyle::isShown(*view))) {
                setShown(i, false);
            } else if (!row.shown && view && QtViewStyle::isShown(*view)) {
                row.height = heightOf(*view);
                setShown(i, true);
            }
            if (!row.shown) continue;
            if (y + row.height >= sight.top()) {
                QWidget* w = context_.sync(view, this);
                context_.placed(*view, w);
                setHeight(i, measure(*view, w, width));
                w->setGeometry(0, static_cast<int>(y), width, row.height);
                now.push_back(row);
                shownViews.push_back(std::move(view));
            }
            y += roomOf(row);
        }
    }
    std::unordered_set<const View*> stays;
    stays.reserve(now.size());
    for (const auto& row : now) stays.insert(row.key);
    for (const auto& old : shown_) {
        if (stays.contains(old.key)) continue;
        auto view = old.view.lock();
        QWidget* w = view ? context_.widgetOf(old.key) : nullptr;
        if (!w || w->parentWidget() != this) continue;  // gone (the renderer drops it) or shown elsewhere now
        // Rows out of sight lend their widgets to the rows coming in.
        if (view->isSubviewOf(*stack)) context_.release(old.key);
        else context_.setAside(old.key);
    }
    shown_ = std::move(now);
    // The column's children are the rows in sight; those of rows gone are let go.
    context_.needsPlacing(*stack, this, shownViews);
    // Guesses far from what the rows measure now are made again.
    const int mean = guess();
    if (std::abs(mean - guessedWith_) > std::max(2, guessedWith_ / 10)) {
        guessAgain();
        again_ = true;  // the rows in sight are placed once more by the new sums
    }
    const long long total = sumBefore(rows_.size()) - (shownCount_ > 0 ? spacing_ : 0);
    setTotal(static_cast<int>(std::clamp<long long>(total, 0, QWIDGETSIZE_MAX)));
}

void QtLazyColumn::setTotal(int total) {
    if (total == total_) return;
    total_ = total;
    updateGeometry();
}

void QtLazyColumn::releaseAll() {
    auto stack = stack_.lock();
    for (const auto& old : shown_) {
        auto view = old.view.lock();
        QWidget* w = view ? context_.widgetOf(old.key) : nullptr;
        if (!w || w->parentWidget() != this) continue;
        if (stack && view->isSubviewOf(*stack)) context_.release(old.key);
        else context_.setAside(old.key);
    }
    shown_.clear();
}

QSize QtLazyColumn::sizeHint() const { return {widest_, total_}; }

QSize QtLazyColumn::minimumSizeHint() const { return {widest_, total_}; }

// The stretch of the column inside every ancestor (the scroll areas clip it),
// widened by as much again above and below. Before the window shows nothing is laid out yet:
// the rows of a first screen.
QRect QtLazyColumn::sightOnCanvas() const {
    if (!window()->isVisible()) return QRect(0, 0, width(), std::min(height(), window()->height()));
    if (!isVisible()) return {};
    QRect sight = rect();
    QPoint origin(0, 0);  // the ancestor's origin in the column's coordinates
    const QWidget* child = this;
    for (const QWidget* p = parentWidget(); p; child = p, p = p->parentWidget()) {
        origin -= child->pos();
        sight &= QRect(origin, p->size());
        if (p->isWindow()) break;
    }
    if (sight.isEmpty()) return {};
    // A screen above and below as well: the keyboard's next control is there to Tab to.
    const int around = std::max(kOverscan, sight.height());
    return sight.adjusted(0, -around, 0, around);
}

// The column places rows again as the page scrolls, as the room around it
// changes and as anything between it and the scrolling moves it.
void QtLazyColumn::followAncestors() {
    QAbstractScrollArea* area = nullptr;
    std::vector<QWidget*> between;
    for (QWidget* p = parentWidget(); p && !area; p = p->parentWidget()) {
        area = dynamic_cast<QAbstractScrollArea*>(p);
        if (!area && !p->isWindow()) between.push_back(p);
    }
    const bool same = area == outer_ && between.size() == ancestors_.size() &&
                      std::equal(between.begin(), between.end(), ancestors_.begin(),
                                 [](QWidget* a, const QPointer<QWidget>& b) { return a == b.data(); });
    if (same) return;
    for (const auto& old : ancestors_) {
        if (old) old->removeEventFilter(this);
    }
    ancestors_.clear();
    for (QWidget* p : between) {
        p->installEventFilter(this);
        ancestors_.emplace_back(p);
    }
    if (area != outer_) {
        if (outer_) {
            QObject::disconnect(outerScroll_);
            outer_->viewport()->removeEventFilter(this);
        }
        outer_ = area;
        if (area) {
            outerScroll_ =
                QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &QtLazyColumn::realize);
            area->viewport()->installEventFilter(this);
        }
    }
}

bool QtLazyColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                            event->type() == QEvent::Show)) {
        realize();
    }
    return false;
}

void QtLazyColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    realize();
}

void QtLazyColumn::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    realize();
}

void QtLazyColumn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    realize();
}

} // namespace platform
