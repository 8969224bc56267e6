#include "Platform/Qt/Adapters/QtContainerAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableViewCell.hpp"

#include <QBoxLayout>
#include <QFrame>

namespace platform {

namespace {

QBoxLayout::Direction direction(const View& view) {
    auto* stack = dynamic_cast<const StackView*>(&view);
    return stack && stack->axis() == StackView::Axis::horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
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

void QtContainerAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto* layout = static_cast<QBoxLayout*>(widget->layout());
    const auto& m = view->layoutHints().margins;
    layout->setContentsMargins(static_cast<int>(m.left), static_cast<int>(m.top), static_cast<int>(m.right),
                               static_cast<int>(m.bottom));
    if (auto stack = std::dynamic_pointer_cast<StackView>(view)) {
        layout->setSpacing(static_cast<int>(stack->spacing()));
        layout->setDirection(direction(*stack));
    }
    QString extra;
    if (auto cell = std::dynamic_pointer_cast<TableViewCell>(view)) {
        if (cell->isCellSelected() && cell->selectionStyle() != TableViewCell::SelectionStyle::none) {
            extra = "background-color: rgba(0,0,0,0.06);";
        }
    }
    QtViewStyle::styleBox(widget, *view, extra);
}

std::vector<std::shared_ptr<View>> QtContainerAdapter::children(const std::shared_ptr<View>& view) const {
    if (auto stack = std::dynamic_pointer_cast<StackView>(view)) {
        std::vector<std::shared_ptr<View>> arranged;
        for (const auto& v : stack->arrangedSubviews()) {
            if (v->isSubviewOf(*stack)) arranged.push_back(v);
        }
        return arranged;
    }
    if (std::dynamic_pointer_cast<Control>(view)) return {};  // a control of a kind not drawn yet
    return view->subviews();
}

void QtContainerAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                      QWidget* widget) const {
    const auto kids = children(view);
    std::vector<QWidget*> widgets;
    widgets.reserve(kids.size());
    for (const auto& kid : kids) widgets.push_back(context.sync(kid, widget));
    if (!context.needsPlacing(*view, widget, kids)) return;
    auto* layout = static_cast<QBoxLayout*>(widget->layout());
    while (auto* item = layout->takeAt(0)) delete item;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        layout->addWidget(widgets[i]);
        context.placed(*kids[i], widgets[i]);
    }
    // A screen's own view fills the screen; the room below its content stays empty.
    if (view->owningViewController() && layout->direction() == QBoxLayout::TopToBottom) layout->addStretch(1);
}

} // namespace platform
