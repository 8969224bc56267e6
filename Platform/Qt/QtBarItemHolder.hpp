#pragma once

#include <QWidget>

namespace platform {

// The place of a bar button's own view in a navigation bar: it shows the
// view's widget it holds at that widget's own size, whichever widget that is.
// The renderer may give the view a widget made anew, or bring its widget
// back from the parking, while the bar stays; a layout filled once when the
// bar was built kept none of those, and the holder was laid out 0 px wide
// with its button out of sight.
class QtBarItemHolder final : public QWidget {
public:
    explicit QtBarItemHolder(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widget it shows: its child not hidden (the last, when several).
    QWidget* shown() const;
    // The widget's size as a layout gives it: its size hint within its least and most.
    static QSize laidOut(const QWidget* widget);
    // Sets the widget it shows at its size, centred in the holder.
    void place();
};

} // namespace platform
