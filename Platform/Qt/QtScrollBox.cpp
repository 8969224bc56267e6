/*
 * A scroll area that tells its owner about scrolling and layout, derives its height from its
 * content, and can move by whole pages. Each change of a bar's value reaches onScroll through
 * scrolled(), except while showOffset() sets the bars, so an offset that comes from the owner is
 * not echoed back. Size changes of the box or its content go through reportLayout(), which settles
 * the bars before it calls onLayout. In paging mode the wheel, the arrow keys and a finished drag
 * all end in turnPage().
 */
#include "Platform/Qt/QtScrollBox.hpp"

#include "Platform/Qt/QtScrollBarStyle.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Qt gives wheel angles in eighths of a degree, so 120 is the 15 degrees of an ordinary wheel's
// step.
constexpr int kWheelNotch = 120;
constexpr int kWidestHint = 360;
// How far the pointer moves before a press becomes a drag.
constexpr int kDragSlop = 8;
// The share of a page a drag must cover to turn it.
constexpr int kTurningShare = 5;
// The height of the bar that lies over a sideways-only box's lower edge.
constexpr int kSidewaysBar = 9;
} // namespace

QtScrollBox::QtScrollBox(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // A click takes the focus, so the keys scroll what was clicked; the wheel
    // does not: a person who looks down the page keeps the control they are on.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QtScrollBarStyle::apply(this);
    auto report = [this](int) { scrolled(); };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, report);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, report);
    // The content's size settles after the view's offset was shown: show it again then.
    auto settle = [this](int, int) {
        // A bar cuts a value to its present range, so an offset shown before the content had its
        // full size stopped short; the wider range lets it be reached now.
        if (offsetWanted) showOffset(offsetWanted());
    };
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, settle);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, settle);
    updateBars();
}

// Call this once the content widget is set: without one, no filter is installed and onLayout stays
// silent. A filter installed again on the same widget still runs only once per event.
void QtScrollBox::watchContent() {
    if (QWidget* content = widget()) content->installEventFilter(this);
    reportLayout();
}

void QtScrollBox::reportLayout() {
    // Goes first because it can switch the bars on or off, which changes the viewport size handed
    // to onLayout.
    placeSidewaysBar();
    if (!onLayout || !widget()) return;
    onLayout(viewport()->size(), widget()->size());
}

void QtScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    reportLayout();
}

bool QtScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Resize) reportLayout();
    return QScrollArea::eventFilter(watched, event);
}

void QtScrollBox::setOwnHeight(int height) {
    // The second test checks that the widget's real limit still agrees: with 200 stored but a
    // maximum height changed elsewhere, the same 200 is applied again. Zero or less means no
    // height of its own.
    if (height == ownHeight_ && (height > 0) == (maximumHeight() == height)) return;
    ownHeight_ = height;
    if (height > 0) {
        setFixedHeight(height);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    updateBars();
    updateGeometry();
}

// Chooses between the area's own bars, which take room from the content, and a thin bar laid over
// its lower edge. The overlay is for a box of fixed height, not paging, whose content is too wide
// but not too tall: in a 300 by 80 box, content of 500 by 80 gets it, content of 500 by 120 keeps
// the ordinary bars.
void QtScrollBox::placeSidewaysBar() {
    const QWidget* content = widget();
    const QMargins m = contentsMargins();
    const int innerWidth = width() - m.left() - m.right();
    const int innerHeight = height() - m.top() - m.bottom();
    bool over = !paging_ && content && minimumHeight() == maximumHeight();
    if (over) {
        const int contentWidth = widgetResizable() ? content->minimumSizeHint().width() : content->width();
        const int contentHeight = widgetResizable() ? contentHeightFor(innerWidth) : content->height();
        over = contentWidth > innerWidth && contentHeight <= innerHeight;
    }
    if (over != overlaid_) {
        // Stored before updateBars(), which reads it; a layout pass set off by the new bar policy
        // then finds no change and does not switch again.
        overlaid_ = over;
        updateBars();
    }
    if (!over) {
        if (sidewaysBar_) sidewaysBar_->hide();
        return;
    }
    // Made on first need and afterwards only hidden, so the connections are made once. The two
    // bars drive each other without looping, since setting a value a bar already has emits
    // nothing.
    if (!sidewaysBar_) {
        sidewaysBar_ = new QScrollBar(Qt::Horizontal, this);
        sidewaysBar_->setFocusPolicy(Qt::NoFocus);
        QtScrollBarStyle::apply(sidewaysBar_);
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &QtScrollBox::followSidewaysBar);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &QtScrollBox::followSidewaysBar);
        connect(sidewaysBar_, &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    }
    followSidewaysBar();
    sidewaysBar_->setGeometry(m.left(), height() - m.bottom() - kSidewaysBar, innerWidth, kSidewaysBar);
    sidewaysBar_->raise();
    sidewaysBar_->show();
}

void QtScrollBox::followSidewaysBar() {
    if (!sidewaysBar_) return;
    const QScrollBar* own = horizontalScrollBar();
    // The range comes before the value, which would otherwise be cut to the old range.
    sidewaysBar_->setRange(own->minimum(), own->maximum());
    sidewaysBar_->setPageStep(own->pageStep());
    sidewaysBar_->setSingleStep(own->singleStep());
    sidewaysBar_->setValue(own->value());
}

void QtScrollBox::setFillsRoom(bool fills) {
    if (fills == fillsRoom_) return;
    fillsRoom_ = fills;
    // Its content's height is only what it would like: a container may give it less, or more.
    setSizePolicy(QSizePolicy::Preferred, fills ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    updateGeometry();
}

void QtScrollBox::setPaging(bool paging, QSize page) {
    paging_ = paging;
    page_ = page;
    updateBars();
}

// Each axis falls back to the viewport by itself: a page of 280 by 0 in a 320 by 480 viewport
// gives 280 by 480.
QSize QtScrollBox::pageSize() const {
    const QSize own = viewport()->size();
    return {page_.width() > 0 ? page_.width() : own.width(), page_.height() > 0 ? page_.height() : own.height()};
}

void QtScrollBox::updateBars() {
    // A bar that is switched off still keeps its range and value, and paging, dragging and the
    // overlaid bar all work through them.
    const bool barless = paging_ || overlaid_;
    setHorizontalScrollBarPolicy(barless ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // As tall as its content, a box needs no bar unless its container gives it less room.
    setVerticalScrollBarPolicy(barless ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (paging_) {
        const QSize page = pageSize();
        horizontalScrollBar()->setSingleStep(std::max(1, page.width()));
        verticalScrollBar()->setSingleStep(std::max(1, page.height()));
    }
}

void QtScrollBox::showOffset(QPoint offset) {
    // The bars emit valueChanged inside setValue(), so the flag covers exactly the changes made
    // here.
    showing_ = true;
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
    showing_ = false;
}

QPoint QtScrollBox::offset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void QtScrollBox::scrolled() {
    if (showing_ || !onScroll) return;
    onScroll(offset());
}

int QtScrollBox::contentHeightFor(int width) const {
    const QWidget* content = widget();
    if (!content) return 0;
    if (!widgetResizable()) return content->height();
    // Resizable content is never laid out narrower than its minimum hint, so its height is asked
    // at that width: for 200 offered and a minimum of 300, heightForWidth(300).
    const int laidOutWidth = std::max(width, content->minimumSizeHint().width());
    return content->hasHeightForWidth() ? content->heightForWidth(laidOutWidth) : content->sizeHint().height();
}

// With a fixed height, or when it fills the room, the box's height does not follow its width, so
// layouts go by the size hint.
bool QtScrollBox::hasHeightForWidth() const { return ownHeight_ <= 0 && !fillsRoom_; }

int QtScrollBox::heightForWidth(int width) const {
    if (ownHeight_ > 0) return ownHeight_;
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    int height = contentHeightFor(inner);
    const QWidget* content = widget();
    const int contentWidth = !content ? 0
                             : widgetResizable() ? content->minimumSizeHint().width()
                                                 : content->width();
    // A sideways bar takes room below the content.
    if (!paging_ && contentWidth > inner) height += horizontalScrollBar()->sizeHint().height();
    return height + m.top() + m.bottom();
}

QSize QtScrollBox::sizeHint() const {
    const QWidget* content = widget();
    const int width = std::min(kWidestHint, content ? content->sizeHint().width() : 0);
    return {width, ownHeight_ > 0 ? ownHeight_ : heightForWidth(width)};
}

// No minimum width, so a container may make the box narrower than its content, which then scrolls.
QSize QtScrollBox::minimumSizeHint() const { return {0, ownHeight_ > 0 ? ownHeight_ : 0}; }

void QtScrollBox::turnPage(int direction) {
    const bool sideways = horizontalScrollBar()->maximum() > 0;
    QScrollBar* bar = sideways ? horizontalScrollBar() : verticalScrollBar();
    const QSize page = pageSize();
    const int step = std::max(1, sideways ? page.width() : page.height());
    // Rounds to the nearest page before stepping: with pages of 300, offset 460 counts as page 2,
    // and one forward aims at 900. The page limit is rounded up, so with a maximum of 700 page 3
    // is allowed and the bar stops at 700, which shows a short last page.
    const int current = (bar->value() + step / 2) / step;
    bar->setValue(std::clamp(current + direction, 0, (bar->maximum() + step - 1) / step) * step);
}

void QtScrollBox::wheelEvent(QWheelEvent* event) {
    if (!scrollable_) {
        // An ignored event goes on to the parent, so an outer scroller can take it.
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    const int amount = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (paging_) {
        // Fine wheels send parts of a notch, which add up here: three deltas of 50 make 150, which
        // turns one page and leaves 30. One event turns at most one page, however large its delta.
        wheelRest_ += amount;
        const int notches = wheelRest_ / kWheelNotch;
        wheelRest_ -= notches * kWheelNotch;
        if (notches != 0) turnPage(notches < 0 ? 1 : -1);
        event->accept();
        return;
    }
    // Content that scrolls only sideways takes the ordinary wheel sideways.
    QScrollBar* bar = verticalScrollBar()->maximum() > 0 || horizontalScrollBar()->maximum() == 0 ? verticalScrollBar()
                                                                                                    : horizontalScrollBar();
    if (bar == horizontalScrollBar() && std::abs(delta.y()) >= std::abs(delta.x())) {
        const int before = bar->value();
        // Three single steps a notch: a delta of -120 with a step of 20 moves 60 to the right.
        // Multiplying before dividing keeps small deltas from being lost.
        bar->setValue(before - amount * bar->singleStep() * 3 / kWheelNotch);
        if (bar->value() != before) {
            event->accept();
            return;
        }
        // The bar is at its end, so the wheel is left to whatever contains the box.
        event->ignore();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void QtScrollBox::mousePressEvent(QMouseEvent* event) {
    if (!paging_ || !scrollable_ || event->button() != Qt::LeftButton) {
        QScrollArea::mousePressEvent(event);
        return;
    }
    // Global positions hold still while the content moves under the pointer. Having a value in
    // pressedAt_ is what makes the move and release handlers treat the stroke as theirs.
    pressedAt_ = event->globalPosition();
    pressedOffset_ = offset();
    dragging_ = false;
    event->accept();
}

int QtScrollBox::draggedAlong(const QMouseEvent& event) const {
    const QPointF moved = event.globalPosition() - pressedAt_.value_or(event.globalPosition());
    return static_cast<int>(std::lround(horizontalScrollBar()->maximum() > 0 ? moved.x() : moved.y()));
}

void QtScrollBox::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) return QScrollArea::mouseMoveEvent(event);
    event->accept();
    const int along = draggedAlong(*event);
    if (!dragging_ && std::abs(along) >= kDragSlop) {
        dragging_ = true;
        // The rest of the stroke comes here: what lies under the pointer takes no tap from it.
        viewport()->grabMouse();
    }
    if (!dragging_) return;
    const bool sideways = horizontalScrollBar()->maximum() > 0;
    // The content follows the pointer, so the offset moves the other way: from 300, a drag of -50
    // shows 350. onScroll hears nothing of it until the release.
    showOffset(pressedOffset_ - (sideways ? QPoint(along, 0) : QPoint(0, along)));
}

void QtScrollBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_) return QScrollArea::mouseReleaseEvent(event);
    event->accept();
    // Measured before pressedAt_ is cleared, since without it the distance is 0.
    const int along = draggedAlong(*event);
    pressedAt_.reset();
    if (!dragging_) return;
    dragging_ = false;
    viewport()->releaseMouse();
    // Back where the drag began, unseen, then on to the page it was drawn
    // towards (the view hears that scroll), or left there for a short drag.
    showOffset(pressedOffset_);
    const QSize page = pageSize();
    const int step = std::max(1, horizontalScrollBar()->maximum() > 0 ? page.width() : page.height());
    // With a page of 300, a drag of 60 turns it and one of 59 does not.
    if (std::abs(along) * kTurningShare >= step) turnPage(along < 0 ? 1 : -1);
}

void QtScrollBox::keyPressEvent(QKeyEvent* event) {
    if (paging_ && scrollable_ && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                                   event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        turnPage(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    }
    if (!scrollable_) {
        event->ignore();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

} // namespace platform
