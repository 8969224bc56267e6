#include "Platform/Qt/Adapters/QtContainerAdapter.hpp"

#include "Platform/Qt/Adapters/QtHeldLayout.hpp"
#include "Platform/Qt/Adapters/QtLazyColumn.hpp"
#include "Platform/Qt/Adapters/QtTableViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtWebViewAdapter.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/StackView.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QVariant>

#include <algorithm>
#include <unordered_set>

namespace platform {

namespace {

constexpr Color kSelectedTint{0.0, 92.0 / 255.0, 185.0 / 255.0, 1.0};
constexpr int kSelectedBorder = 2;
constexpr const char* kArrangementProperty = "veltroArrangement";
// The policy along the stack's axis a view had before a fill distribution set its share.
constexpr const char* kOwnAxisPolicyProperty = "veltroOwnAxisPolicy";

QBoxLayout::Direction direction(const View& view) {
    auto* stack = dynamic_cast<const StackView*>(&view);
    return stack && stack->axis() == StackView::Axis::horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
}

// Where a stack puts an arranged view across its axis (fill: the whole breadth).
Qt::Alignment crossAlignment(const StackView& stack) {
    const bool vertical = stack.axis() == StackView::Axis::vertical;
    switch (stack.alignment()) {
        case StackView::Alignment::leading: return vertical ? Qt::AlignLeft : Qt::AlignTop;
        case StackView::Alignment::center: return vertical ? Qt::AlignHCenter : Qt::AlignVCenter;
        case StackView::Alignment::trailing: return vertical ? Qt::AlignRight : Qt::AlignBottom;
        case StackView::Alignment::fill: break;
    }
    return {};
}

// Under fill equally and fill proportionally a view's share of the length is
// all that counts (its own length, even its minimum, is ignored, as a label
// of a long text is cut short); under the others it keeps its own policy.
void takeShareOnly(QWidget* widget, QBoxLayout::Direction along, bool shareOnly) {
    QSizePolicy policy = widget->sizePolicy();
    const bool horizontal = along == QBoxLayout::LeftToRight;
    const QVariant own = widget->property(kOwnAxisPolicyProperty);
    if (shareOnly) {
        const auto current = horizontal ? policy.horizontalPolicy() : policy.verticalPolicy();
        if (!own.isValid()) widget->setProperty(kOwnAxisPolicyProperty, static_cast<int>(current));
        if (horizontal) policy.setHorizontalPolicy(QSizePolicy::Ignored);
        else policy.setVerticalPolicy(QSizePolicy::Ignored);
    } else {
        if (!own.isValid()) return;
        const auto restored = static_cast<QSizePolicy::Policy>(own.toInt());
        if (horizontal) policy.setHorizontalPolicy(restored);
        else policy.setVerticalPolicy(restored);
        widget->setProperty(kOwnAxisPolicyProperty, QVariant());
    }
    widget->setSizePolicy(policy);
}

// A view's natural length along the stack's axis.
int naturalLength(const QWidget* widget, QBoxLayout::Direction along) {
    const QSize hint = widget->sizeHint();
    return std::max(1, along == QBoxLayout::LeftToRight ? hint.width() : hint.height());
}

// Lays the arranged views out as the stack's distribution says: fill (room
// beyond the views' own lengths goes to those that can grow), fill equally
// (equal lengths), fill proportionally (in proportion to their own lengths),
// equal spacing and equal centering (own lengths, the room shared between them).
void arrange(QBoxLayout& layout, const StackView* stack, const std::vector<QWidget*>& widgets) {
    using Distribution = StackView::Distribution;
    const Distribution distribution = stack ? stack->distribution() : Distribution::fill;
    const Qt::Alignment across = stack ? crossAlignment(*stack) : Qt::Alignment();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (i > 0 && (distribution == Distribution::equalSpacing || distribution == Distribution::equalCentering)) {
            layout.addStretch(1);
        }
        int stretch = 0;
        if (distribution == Distribution::fillProportionally) stretch = naturalLength(widgets[i], layout.direction());
        if (distribution == Distribution::fillEqually) stretch = 1;
        takeShareOnly(widgets[i], layout.direction(), stretch > 0);
        // A table that fills its screen takes all the room the others leave.
        if (stretch == 0 && (QtTableViewAdapter::fillsRoom(widgets[i]) || QtWebViewAdapter::fillsRoom(widgets[i]))) {
            stretch = 1;
        }
        layout.addWidget(widgets[i], stretch, across);
    }
}

// The stack's arranged views, to look up one by one.
std::unordered_set<const View*> arrangedIn(const StackView& stack) {
    std::unordered_set<const View*> arranged;
    arranged.reserve(stack.arrangedSubviews().size());
    for (const auto& v : stack.arrangedSubviews()) arranged.insert(v.get());
    return arranged;
}

} // namespace

QWidget* QtContainerAdapter::create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    auto* layout = new QBoxLayout(direction(*view), frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    context.watchTaps(frame);
    return frame;
}

void QtContainerAdapter::apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto* layout = static_cast<QBoxLayout*>(widget->layout());
    const auto& m = view->layoutHints().margins;
    layout->setContentsMargins(static_cast<int>(m.left), static_cast<int>(m.top), static_cast<int>(m.right),
                               static_cast<int>(m.bottom));
    if (auto stack = std::dynamic_pointer_cast<StackView>(view)) {
        layout->setSpacing(static_cast<int>(stack->spacing()));
        layout->setDirection(direction(*stack));
        // Alignment and distribution are part of the placing: a change places the views again.
        const int arrangement = static_cast<int>(stack->alignment()) * 16 + static_cast<int>(stack->distribution());
        if (widget->property(kArrangementProperty).toInt() != arrangement + 1) {
            widget->setProperty(kArrangementProperty, arrangement + 1);
            context.placeAgain(*view);
        }
    }
    // An adjustable view (a chooser) takes the focus, so that arrow keys step it.
    const bool adjustable = (view->accessibilityTraits() & AccessibilityTraits::adjustable) != 0;
    const Qt::FocusPolicy focus = adjustable ? Qt::StrongFocus : Qt::NoFocus;
    if (widget->focusPolicy() != focus) widget->setFocusPolicy(focus);
    auto box = QtViewStyle::box(*view);
    // A control drawn as a box (an option of a single-choice stack) shows that it is selected.
    auto control = std::dynamic_pointer_cast<Control>(view);
    if (control && control->isSelected() && view->borderWidth() <= 0) {
        box.border = kSelectedBorder;
        box.borderColor = QtViewStyle::color(view->tintColor().value_or(kSelectedTint));
    }
    QtViewStyle::styleBox(widget, box);
}

std::vector<std::shared_ptr<View>> QtContainerAdapter::children(const std::shared_ptr<View>& view) const {
    if (auto stack = std::dynamic_pointer_cast<StackView>(view)) {
        std::vector<std::shared_ptr<View>> shown;
        for (const auto& v : stack->arrangedSubviews()) {
            if (v->isSubviewOf(*stack)) shown.push_back(v);
        }
        // Its other subviews (a highlight that slides behind the arranged ones) follow.
        if (shown.size() == stack->subviews().size()) return shown;
        const std::unordered_set<const View*> arranged = arrangedIn(*stack);
        for (const auto& v : stack->subviews()) {
            if (!arranged.contains(v.get())) shown.push_back(v);
        }
        return shown;
    }
    return view->subviews();
}

namespace {

// Keeps a widget centred on its parent as the parent's layout resizes it.
class CentredOnParent : public QObject {
public:
    static constexpr const char* kName = "centredOnParent";
    explicit CentredOnParent(QWidget* widget) : QObject(widget), widget_(widget) {
        setObjectName(kName);
        if (auto* parent = widget->parentWidget()) parent->installEventFilter(this);
    }
    void centre() const {
        auto* parent = widget_->parentWidget();
        if (!parent) return;
        widget_->move((parent->width() - widget_->width()) / 2, (parent->height() - widget_->height()) / 2);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_->parentWidget() && event->type() == QEvent::Resize) centre();
        return false;
    }

private:
    QWidget* widget_;
};

// A stack's subview that is not arranged sits where its frame says (or at its
// frame's size centred on the stack), in front of the arranged views or behind
// them as it comes in the subviews.
void placeByFrame(const StackView& stack, const std::unordered_set<const View*>& arranged, const View& view,
                  QWidget* widget) {
    const Rect f = view.frame();
    const int width = QtViewStyle::px(f.width);
    const int height = QtViewStyle::px(f.height);
    // Found by name: the class has no meta-object of its own to be found by.
    auto* centring = static_cast<CentredOnParent*>(
        widget->findChild<QObject*>(CentredOnParent::kName, Qt::FindDirectChildrenOnly));
    if (view.isCentredInSuperview()) {
        widget->resize(width, height);
        if (!centring) centring = new CentredOnParent(widget);
        centring->centre();
    } else {
        delete centring;
        widget->setGeometry(QtViewStyle::px(f.x), QtViewStyle::px(f.y), width, height);
    }
    const auto& subviews = stack.subviews();
    const auto own = std::find_if(subviews.begin(), subviews.end(), [&](const auto& v) { return v.get() == &view; });
    const bool behind = std::any_of(own, subviews.end(), [&](const auto& v) { return arranged.contains(v.get()); });
    if (behind) widget->lower();
    else widget->raise();
}

} // namespace

namespace {

QtLazyColumn* lazyColumnOf(QWidget* widget) {
    return static_cast<QtLazyColumn*>(widget->findChild<QWidget*>("veltroLazyColumn", Qt::FindDirectChildrenOnly));
}

// A long column of a scrolling page gives widgets only to the rows in sight:
// the stack's box holds the column alone.
void showAsLazyColumn(QtRenderContext& context, const std::shared_ptr<StackView>& stack, QWidget* widget) {
    auto* column = lazyColumnOf(widget);
    if (!column) column = new QtLazyColumn(context, widget);
    auto* layout = static_cast<QBoxLayout*>(widget->layout());
    if (layout->count() != 1 || layout->itemAt(0)->widget() != column) {
        // The rows the box laid out lend their widgets to the rows in sight.
        for (const auto& row : stack->arrangedSubviews()) {
            if (QWidget* w = context.widgetOf(row.get()); w && w->parentWidget() == widget) context.release(row.get());
        }
        QtHeldLayout held(layout);
        for (int i = layout->count() - 1; i >= 0; --i) delete layout->takeAt(i);
        layout->addWidget(column);
        column->show();
    }
    column->setRows(stack, static_cast<int>(stack->spacing()));
    column->realize();
}

} // namespace

void QtContainerAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                      QWidget* widget) const {
    auto stackView = std::dynamic_pointer_cast<StackView>(view);
    if (stackView && QtLazyColumn::suits(*stackView)) {
        showAsLazyColumn(context, stackView, widget);
        return;
    }
    if (auto* column = lazyColumnOf(widget); column && !column->isHidden()) {
        // Short again: the rows are laid out by the box once more.
        column->releaseAll();
        auto* layout = widget->layout();
        layout->removeWidget(column);
        column->hide();
        context.placeAgain(*view);
    }
    const auto kids = children(view);
    context.handOver(*view, kids);
    const auto* stack = stackView.get();
    std::vector<QWidget*> widgets;
    widgets.reserve(kids.size());
    std::vector<QWidget*> arranged;
    // A stack's arranged views come first among its children.
    const std::size_t arrangedCount = stack ? std::min(kids.size(), stack->arrangedSubviews().size()) : kids.size();
    std::unordered_set<const View*> arrangedViews;
    if (arrangedCount < kids.size()) arrangedViews = arrangedIn(*stack);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        widgets.push_back(context.syncWhenShown(kids[i], widget));
        if (i < arrangedCount) arranged.push_back(widgets.back());
        else placeByFrame(*stack, arrangedViews, *kids[i], widgets.back());  // frames move without a new placing
    }
    if (!context.needsPlacing(*view, widget, kids)) return;
    auto* layout = static_cast<QBoxLayout*>(widget->layout());
    QtHeldLayout held(layout);
    // From the last item on: each leaves from the end of the layout's list.
    for (int i = layout->count() - 1; i >= 0; --i) delete layout->takeAt(i);
    arrange(*layout, stack, arranged);
    for (std::size_t i = 0; i < kids.size(); ++i) context.placed(*kids[i], widgets[i]);
    // A screen's own view fills the screen; the room below its content stays
    // empty, unless a view in it grows to take that room (its scrolling content).
    const bool grows = std::any_of(arranged.begin(), arranged.end(), [](const QWidget* w) {
        const auto* box = dynamic_cast<const QtScrollBox*>(w);
        return (box && box->fillsRoom()) || QtTableViewAdapter::fillsRoom(w) || QtWebViewAdapter::fillsRoom(w);
    });
    if (view->owningViewController() && layout->direction() == QBoxLayout::TopToBottom && !grows) layout->addStretch(1);
}

} // namespace platform
