/*
 * Draws a page control as a row of dots and turns its pages by mouse and arrow keys. apply copies
 * the view's page count, current page, colours and scale into the Dots widget, which paints from
 * those copies. Input runs the other way: the widget works out a page index and hands it to
 * UIDriver::changePage with the bound PageControl, leaving its own current_ alone until showDots
 * sets it again. Painting, size hint and hit testing share one pitch, so a click finds the dot
 * drawn under it.
 */
#include "Platform/Qt/Adapters/QtPageControlAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <optional>

namespace platform {

namespace {

constexpr int kHeight = 26;
const QColor kDotColor(0xc4, 0xc8, 0xcc);
const QColor kCurrentColor(0x1d, 0x1d, 0x1f);

class Dots final : public QWidget {
public:
    explicit Dots(QWidget* parent) : QWidget(parent) {
        setMinimumHeight(kHeight);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        // The arrows are the dots' own: Left and Right turn the page.
        setProperty("veltroTakesArrows", true);
    }

    void showDots(int pages, int current, bool shown, QColor dot, QColor currentDot, std::optional<QColor> ring,
                  double scale) {
        // Hidden dots are held as zero pages: nothing is painted, dotAt finds no dot and the
        // widget is no Tab stop, with no separate flag to check.
        pages_ = shown ? pages : 0;
        current_ = current;
        dot_ = dot;
        currentDot_ = currentDot;
        ring_ = ring;
        scale_ = scale;
        // A Tab stop while there is another page to turn to.
        setFocusPolicy(pages_ > 1 ? Qt::StrongFocus : Qt::NoFocus);
        // The size hint depends on the page count and the scale, so the layout has to ask for it
        // again.
        updateGeometry();
        update();
    }
    QSize sizeHint() const override { return {std::max(1, pages_) * pitch(), kHeight}; }

    // The dot under x, or -1.
    int dotAt(int x) const {
        // Each dot owns a whole pitch around its centre, so the space between dots takes clicks
        // too. With 3 pages at pitch 16 in a width of 100 the first centre is 26 + 8 = 34 and left
        // is 26; x = 50 gives 24 / 16 = 1, the second dot.
        const int left = firstCentre() - pitch() / 2;
        // Tested before the division, which rounds toward zero and would count an x just left of
        // the row as dot 0.
        if (x < left) return -1;
        const int index = (x - left) / pitch();
        return index < pages_ ? index : -1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (ring_) {
            painter.setPen(QPen(*ring_, 0.5 * scale_));
        } else {
            painter.setPen(Qt::NoPen);
        }
        const double radius = QtPageControlAdapter::kDot * scale_ / 2.0;
        for (int i = 0; i < pages_; ++i) {
            painter.setBrush(i == current_ ? currentDot_ : dot_);
            painter.drawEllipse(QPointF(dotCentre(i), height() / 2.0), radius, radius);
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        if (step == 0 || pages_ <= 1) {
            QWidget::keyPressEvent(event);
            return;
        }
        // The key is taken even on the first or last page, where no page changes, so it does not
        // travel on to the widgets around the dots.
        event->accept();
        const int page = current_ + step;
        if (page >= 0 && page < pages_) UIDriver::changePage(QtViewAdapter::bound<PageControl>(this), page);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        const int page = dotAt(static_cast<int>(event->position().x()));
        if (page >= 0) UIDriver::changePage(QtViewAdapter::bound<PageControl>(this), page);
    }

private:
    int dotCentre(int i) const { return firstCentre() + i * pitch(); }
    // Rounded to whole pixels here, once, so that dots stay evenly spaced: a scale of 1.5 gives
    // 24, one of 0.7 gives 11.
    int pitch() const { return static_cast<int>(QtPageControlAdapter::kPitch * scale_ + 0.5); }
    int firstCentre() const { return (width() - pages_ * pitch()) / 2 + pitch() / 2; }

    int pages_ = 0;
    int current_ = 0;
    QColor dot_ = kDotColor;
    QColor currentDot_ = kCurrentColor;
    std::optional<QColor> ring_;
    double scale_ = 1.0;
};

} // namespace

QWidget* QtPageControlAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new Dots(parent);
}

// The widget must be one that create made, as the cast is unchecked. Default colours are chosen
// anew on each call, so a tint taken off the view does not linger.
void QtPageControlAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto page = std::static_pointer_cast<PageControl>(view);
    const auto dot = page->pageIndicatorTintColor();
    const auto current = page->currentPageIndicatorTintColor();
    const auto ring = page->pageIndicatorBorderColor();
    static_cast<Dots*>(widget)->showDots(page->numberOfPages(), page->currentPage(), page->showsDots(),
                                         dot ? QtViewStyle::color(*dot) : kDotColor,
                                         current ? QtViewStyle::color(*current) : kCurrentColor,
                                         ring ? std::optional<QColor>(QtViewStyle::color(*ring)) : std::nullopt,
                                         page->dotScale());
    QtViewStyle::styleBox(widget, *view);
}

} // namespace platform
