/*
 * Paints a rating as a row of stars and turns a click into a whole number of stars. apply passes
 * the view's rating, star count, editable flag and colour to the Stars widget, which sizes itself
 * from the count and repaints. A click on an editable row goes to UIDriver::rate with the bound
 * RatingControl; rating_ itself changes only through showRating. Painting and hit testing use the
 * same step of star plus gap, so the star clicked is the star drawn.
 */
#include "Platform/Qt/Adapters/QtRatingAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform {

namespace {

const QColor kFilled(0xf5, 0xb4, 0x00);
const QColor kEmpty(0xc4, 0xc8, 0xcc);

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first is at -90
// degrees, which points up because y grows downwards. A box 18 wide gives radii of 9 and 4.05.
QPainterPath starPath(const QRectF& box) {
    QPainterPath path;
    const QPointF c = box.center();
    const double outer = box.width() / 2.0;
    const double inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        const double r = i % 2 ? inner : outer;
        const QPointF p = c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

class Stars final : public QWidget {
public:
    explicit Stars(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    void showRating(double rating, int stars, bool editable, QColor filled) {
        rating_ = rating;
        // At least one star, as none would make the width in sizeHint -4.
        stars_ = std::max(1, stars);
        filled_ = filled;
        editable_ = editable;
        setCursor(editable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // sizeHint reads stars_, so this has to follow its assignment. Five stars take 5 * 20 + 4
        // * 4 = 116 by 20.
        setFixedSize(sizeHint());
        update();
    }
    QSize sizeHint() const override {
        return {stars_ * QtRatingAdapter::kStar + (stars_ - 1) * QtRatingAdapter::kGap, QtRatingAdapter::kStar};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < stars_; ++i) {
            const QRectF box(i * (QtRatingAdapter::kStar + QtRatingAdapter::kGap) + 1.0, 1.0,
                             QtRatingAdapter::kStar - 2.0, QtRatingAdapter::kStar - 2.0);
            const QPainterPath star = starPath(box);
            painter.fillPath(star, kEmpty);
            // How much of this star is filled: a rating of 3.5 gives 1 for the first three, 0.5
            // for the fourth and 0 for the fifth.
            const double share = std::clamp(rating_ - i, 0.0, 1.0);
            if (share <= 0) continue;
            painter.save();
            // The clip shows the left share of a full star over the empty one. restore lifts it
            // again, or the next star would be cut off by it.
            painter.setClipRect(QRectF(box.left(), box.top(), box.width() * share, box.height()));
            painter.fillPath(star, filled_);
            painter.restore();
        }
    }
    // Stars that only show a rating leave a click to the view around them (a card's tap).
    void mousePressEvent(QMouseEvent* event) override {
        if (editable_) event->accept();
        else event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!editable_) {
            event->ignore();
            return;
        }
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        // The gap after a star belongs to that star: x = 23 gives star 1, x = 24 gives star 2. A
        // release past the right end counts as the last star, through the min below.
        const int star = static_cast<int>(event->position().x()) / (QtRatingAdapter::kStar + QtRatingAdapter::kGap) + 1;
        UIDriver::rate(QtViewAdapter::bound<RatingControl>(this), std::min(star, stars_));
    }

private:
    double rating_ = 0.0;
    int stars_ = 5;
    bool editable_ = false;
    QColor filled_ = kFilled;
};

} // namespace

QWidget* QtRatingAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new Stars(parent);
}

void QtRatingAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto rating = std::static_pointer_cast<RatingControl>(view);
    static_cast<Stars*>(widget)->showRating(rating->rating(), rating->maxRating(), rating->editable(),
                                            view->tintColor() ? QtViewStyle::color(*view->tintColor()) : kFilled);
}

} // namespace platform
