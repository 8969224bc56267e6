/*
 * Shows a picker as a row of lists, one per component, and reports a change of row to
 * UIDriver::pickRow. create makes just the empty frame and its layout; apply then matches the
 * number of lists to the components, refills those whose titles differ and selects the view's
 * rows. Return in a list is offered to the picker's delegate first. Since a pick can lead back
 * into apply while a list is still sending its signal, apply blocks signals and replaces as little
 * as it can.
 */
#include "Platform/Qt/Adapters/QtPickerViewAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QAccessible>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace platform {

namespace {

// The item height in wheel's style sheet repeats this number; the two must change together, or the
// list's fixed height no longer fits whole rows.
constexpr int kRowHeight = 30;

// A wheel's list says, once the focus has come into it, the row it stands
// on: after the list's own focus event, one names the current row, as a
// change of row does.
class WheelList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Return or Enter takes the pick, when the picker's owner takes it so.
    void keyPressEvent(QKeyEvent* event) override {
        // The keypad's Enter carries KeypadModifier, so that flag is masked out; Return with Shift
        // or Ctrl does not confirm.
        const bool confirms = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                              (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // The PickerView is looked up on the frame, the list's parent, not on the list.
        auto picker = confirms ? QtViewAdapter::bound<PickerView>(parentWidget()) : nullptr;
        auto delegate = picker ? picker->delegate() : nullptr;
        if (delegate && delegate->confirmPick(*picker)) {
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (!QAccessible::isActive()) return;
        // The queued call runs later, when the list may be deleted, without focus or without a
        // current row; the guarded pointer and the checks cover each case.
        QPointer<WheelList> list(this);
        QMetaObject::invokeMethod(
            this,
            [list] {
                if (!list || !list->hasFocus() || list->currentRow() < 0) return;
                QAccessibleEvent focus(list.data(), QAccessible::Focus);
                focus.setChild(list->currentRow());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
};

QListWidget* wheel(QWidget* frame, int component) {
    auto* list = new WheelList(frame);
    // Five rows of 30 and the frame at top and bottom: with a frame 1 pixel wide, 152.
    list->setFixedHeight(QtPickerViewAdapter::kRowsShown * kRowHeight + 2 * list->frameWidth());
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet("QListWidget::item{height:30px;} QListWidget::item:selected{background:#e6f0fa; color:#003a75;}");
    // A row of -1 means no current row and is not a pick. The captured component stays right
    // because apply adds and drops lists only at the end.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [frame, component](int row) {
        if (row >= 0) UIDriver::pickRow(QtViewAdapter::bound<PickerView>(frame), row, component);
    });
    frame->layout()->addWidget(list);
    return list;
}

} // namespace

QWidget* QtPickerViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    // wheel adds its lists to this layout, so it must exist before the first apply.
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return frame;
}

void QtPickerViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto picker = std::static_pointer_cast<PickerView>(view);
    auto lists = widget->findChildren<QListWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The lists stay while the wheels do: a pick redraws the picker from inside a list's own signal.
    while (lists.size() > picker->numberOfComponents()) {
        // Deletion waits for the event loop, since this list's own signal may still be running;
        // hiding takes it out of sight at once.
        lists.back()->hide();
        lists.back()->deleteLater();
        lists.pop_back();
    }
    while (lists.size() < picker->numberOfComponents()) lists.push_back(wheel(widget, static_cast<int>(lists.size())));
    // The focus given to the picker goes to its first wheel.
    QWidget* first = lists.empty() ? nullptr : lists.front();
    if (widget->focusProxy() != first) widget->setFocusProxy(first);
    for (int c = 0; c < picker->numberOfComponents(); ++c) {
        QListWidget* list = lists[c];
        // Without this, refilling the list or setting its row below would go out as a pick. It
        // lasts for one turn of the loop.
        const QSignalBlocker quiet(list);
        if (const QString name = QtViewStyle::text(picker->componentLabel(c)); list->accessibleName() != name) {
            list->setAccessibleName(name);
        }
        QStringList titles;
        for (int r = 0; r < picker->numberOfRows(c); ++r) titles << QtViewStyle::text(picker->title(r, c));
        // Equal titles leave the items alone, so a redraw after a pick does not clear the list
        // that sent it. Comparing the counts first keeps item(r) within the list.
        bool same = list->count() == titles.size();
        for (int r = 0; same && r < titles.size(); ++r) same = list->item(r)->text() == titles[r];
        if (!same) {
            list->clear();
            list->addItems(titles);
        }
        list->setCurrentRow(picker->selectedRow(c));
        // An empty component has no current item, and so nothing to scroll to.
        if (auto* current = list->currentItem()) list->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    }
}

} // namespace platform
