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
    stack_ = stack;
    spacing_ = spacing;
    rows_.clear();
    rows_.reserve(stack->arrangedSubviews().size());
    for (const auto& view : stack->arrangedSubviews()) rows_.push_back({view, view.get()});
    // Heights of rows that left the column (a page built anew) are forgotten now and then.
    if (known_.size() > 2 * rows_.size() + 64) {
        std::unordered_map<const View*, Known> kept;
        measuredSum_ = 0;
        measuredCount_ = 0;
        for (const auto& row : rows_) {
            auto it = known_.find(row.key);
            if (it == known_.end() || it->second.view.lock() != row.view.lock()) continue;
            if (it->second.measured) {
                measuredSum_ += it->second.height;
                ++measuredCount_;
            }
            kept.emplace(row.key, it->second);
        }
        known_ = std::move(kept);
    }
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
    int y = 0;
    bool first = true;
    for (const auto& row : rows_) {
        auto view = row.view.lock();
        if (!view || !QtViewStyle::isShown(*view)) continue;  // a hidden row takes no room, as in the stack
        if (!first) y += spacing_;
        first = false;
        int height = heightOf(*view);
        if (width > 0 && !sight.isEmpty() && y <= sight.bottom() && y + height >= sight.top()) {
            QWidget* w = context_.sync(view, this);
            context_.placed(*view, w);
            height = measure(*view, w, width);
            w->setGeometry(0, y, width, height);
            now.push_back(row);
            shownViews.push_back(std::move(view));
        }
        y += height;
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
    setTotal(y);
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
