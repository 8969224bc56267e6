/*
 * Shows a toolbar as a row of push buttons, rebuilt from its items on every apply(). A click finds
 * the toolbar bound to the widget at that moment and goes to it through UIDriver.
 */
#include "Platform/Qt/Adapters/QtToolbarAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

namespace platform {

QWidget* QtToolbarAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    // The frame owns this layout; apply() casts it back to QHBoxLayout unchecked, so the type must
    // match.
    new QHBoxLayout(frame);
    return frame;
}

void QtToolbarAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto toolbar = std::static_pointer_cast<Toolbar>(view);
    auto* row = static_cast<QHBoxLayout*>(widget->layout());
    // The old pieces go once the event that may have come from one of them is over.
    QtViewStyle::clearLayout(widget->layout());
    // Must run before the loop below, or the new buttons would be deleted too.
    for (auto* old : widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    for (const auto& item : toolbar->items()) {
        // Items A, flexibleSpace, B put A at the left edge and B at the right.
        if (item->systemItem() == BarButtonItem::SystemItem::flexibleSpace) {
            row->addStretch();
            continue;
        }
        auto* b = new QPushButton(QtViewStyle::text(item->caption()), widget);
        b->setEnabled(item->isEnabled());
        // Held weakly, so a button doesn't keep its item alive; lock() gives null once it is gone.
        std::weak_ptr<BarButtonItem> weakItem = item;
        QObject::connect(b, &QPushButton::clicked, b, [widget, weakItem] {
            UIDriver::tapToolbarItem(bound<Toolbar>(widget), weakItem.lock());
        });
        row->addWidget(b);
    }
}

} // namespace platform
