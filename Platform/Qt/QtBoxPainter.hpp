#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace platform {

// A widget's box drawn under what the widget paints itself: its fill, its
// rounded corners and its border. A border all round (or a line along the
// top) takes room inside a frame as a frame's line does: what the frame holds
// starts inside it.
class QtBoxPainter final : public QObject {
public:
    struct Box {
        QColor fill{};  // not valid: no fill
        int radius = 0;
        // The corners the radius rounds (top-left 1, top-right 2, bottom-left
        // 4, bottom-right 8); with fewer than four only the fill is rounded,
        // and a border keeps square corners.
        int corners = 15;
        int border = 0;
        QColor borderColor{};
        // The sides the border is drawn on (the corners round only with all four).
        Qt::Edges edges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
        // A radius larger than half the box's height or width rounds as far
        // as the box allows (the ends of a one-line bubble) instead of being
        // drawn square.
        bool roundsAsFarAsItFits = false;

        bool empty() const { return !fill.isValid() && border <= 0; }
        bool operator==(const Box&) const = default;
    };

    // The window's bars: a light fill with a line on the side towards the screen.
    static Box bar(Qt::Edge line);
    // Gives the widget its box (an empty one takes the box away).
    static void paint(QWidget* widget, const Box& box);
    // The box the widget was given (an empty one when none).
    static Box boxOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QtBoxPainter(QWidget* widget);
    void draw(QWidget* widget, const QRegion& region) const;

    Box box_;
};

} // namespace platform
