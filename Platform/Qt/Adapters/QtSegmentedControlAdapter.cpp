#include "Platform/Qt/Adapters/QtSegmentedControlAdapter.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtFittedButton.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace platform {

QWidget* QtSegmentedControlAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return frame;
}

namespace {

// The segments' buttons, in the row's order.
std::vector<QtFittedButton*> segmentButtons(QWidget* widget) {
    std::vector<QtFittedButton*> buttons;
    auto* row = widget->layout();
    for (int i = 0; i < row->count(); ++i) {
        if (auto* b = dynamic_cast<QtFittedButton*>(row->itemAt(i)->widget())) buttons.push_back(b);
    }
    return buttons;
}

void showSegment(QtFittedButton* b, const SegmentedControl& segments, std::size_t i) {
    const QString title = QtViewStyle::text(segments.titleForSegment(i));
    b->setTitle(title);
    b->setChecked(static_cast<int>(i) == segments.selectedSegmentIndex());
    b->setEnabled(segments.isEnabledForSegment(i));
    if (b->toolTip() != title) b->setToolTip(title);
}

// Every button shows the control's own choice: a click toggles the button it
// lands on, the chosen one's too, whatever the control makes of it.
void showChoice(QWidget* widget, const SegmentedControl& segments) {
    const auto buttons = segmentButtons(widget);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setChecked(static_cast<int>(i) == segments.selectedSegmentIndex());
    }
}

} // namespace

void QtSegmentedControlAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto segments = std::static_pointer_cast<SegmentedControl>(view);
    // As many segments as before: the buttons show the new titles and
    // choice in place (a new button would be shown, and the row drawn
    // again, only at Qt's next turn).
    const auto buttons = segmentButtons(widget);
    if (buttons.size() == segments->numberOfSegments()) {
        for (std::size_t i = 0; i < buttons.size(); ++i) showSegment(buttons[i], *segments, i);
        return;
    }
    // The old pieces go once the event that may have come from one of them is over.
    QtViewStyle::clearLayout(widget->layout());
    for (auto* old : buttons) old->deleteLater();
    for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) {
        auto* b = new QtFittedButton(QString(), widget);
        b->setCheckable(true);
        QtAccessibleViews::markSegment(b);
        showSegment(b, *segments, i);
        // The segments share the control's width, as a segmented control's
        // do; a title longer than its share is drawn smaller, then elided,
        // never widening the page.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        const int index = static_cast<int>(i);
        QObject::connect(b, &QPushButton::clicked, b, [widget, index] {
            const auto control = bound<SegmentedControl>(widget);
            const QPointer<QWidget> row(widget);
            UIDriver::selectSegment(control, index);
            if (control && row) showChoice(row, *control);
        });
        widget->layout()->addWidget(b);
    }
}

} // namespace platform
