#include "Platform/Qt/Adapters/QtSegmentedControlAdapter.hpp"

#include "Platform/Qt/QtFittedButton.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

namespace platform {

QWidget* QtSegmentedControlAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return frame;
}

void QtSegmentedControlAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto segments = std::static_pointer_cast<SegmentedControl>(view);
    // The old pieces go once the event that may have come from one of them is over.
    QtViewStyle::clearLayout(widget->layout());
    for (auto* old : widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) {
        auto* b = new QtFittedButton(QtViewStyle::text(segments->titleForSegment(i)), widget);
        b->setCheckable(true);
        b->setChecked(static_cast<int>(i) == segments->selectedSegmentIndex());
        b->setEnabled(segments->isEnabledForSegment(i));
        // The segments share the control's width, as a segmented control's
        // do; a title longer than its share is drawn smaller, then elided,
        // never widening the page.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setToolTip(QtViewStyle::text(segments->titleForSegment(i)));
        const int index = static_cast<int>(i);
        QObject::connect(b, &QPushButton::clicked, b,
                         [widget, index] { UIDriver::selectSegment(bound<SegmentedControl>(widget), index); });
        widget->layout()->addWidget(b);
    }
}

} // namespace platform
