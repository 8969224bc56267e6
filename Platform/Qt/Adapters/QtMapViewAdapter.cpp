/*
 * Shows a map view as a flat land colour with grid lines and its annotations, and turns mouse and
 * key input into moves and taps passed to UIDriver. The canvas keeps just its height and the state
 * of a drag; region, pins and selection are read from the bound MapView at each event, so a change
 * shows once the canvas repaints. Two measures meet here: points in the map's frame and positions
 * in the widget, converted one way for painting and the other for input. The adapter sets the
 * height and description, then lays the map's subviews over the canvas as child widgets.
 */
#include "Platform/Qt/Adapters/QtMapViewAdapter.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtImages.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPainterPath>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {

const QColor kLand(0xee, 0xf1, 0xe6);
const QColor kGrid(0xd5, 0xdb, 0xcc);
const QColor kMarker(0xe4, 0x3d, 0x30);
const QColor kUserDot(0x1a, 0x73, 0xe8);
constexpr int kMarkerWidth = 28;
constexpr int kMarkerHeight = 36;
constexpr int kCornerMargin = 20;
constexpr int kCornerGap = 12;
constexpr int kCalloutWidth = 210;
constexpr int kCalloutHeight = 46;
// Shared by two places that must agree: drawCallout keeps this width plus 8 free at the right of
// its text, and syncChildren puts a widget of this side there.
constexpr int kAccessorySide = 36;
// How far a pin's title reaches from its tip (it is centred below it, 180 wide).
constexpr int kTitleReach = 100;

// Where the callout of a pin whose tip is at `tip` stands (above its marker).
QRectF calloutBox(QPointF tip) {
    // The height of a selected marker (1.35 times the plain one) is used because a callout is
    // drawn only for the selected pin. For a tip at (200, 300) the box starts at (95, 195.4) and
    // ends at y 241.4, 10 above the marker's top at 251.4.
    return {tip.x() - kCalloutWidth / 2.0, tip.y() - kMarkerHeight * 1.35 - 10 - kCalloutHeight,
            static_cast<double>(kCalloutWidth), static_cast<double>(kCalloutHeight)};
}

// A grid step in degrees that gives a few lines across the span.
double gridStep(double span) {
    // Written as a negation so that NaN is caught along with zero and negative spans. The result
    // must stay above zero, since drawGrid's loops advance by it.
    if (!(span > 0)) return 1.0;
    // Rounds a quarter of the span up to 1, 2, 5 or 10 times a power of ten. A span of 10 gives
    // 2.5, so the step is 5; a span of 0.3 gives 0.075, so the step is 0.1.
    const double rough = span / 4.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (rough <= m * power) return m * power;
    }
    // Reached only if rounding in the logarithm leaves the power a little too small.
    return 10.0 * power;
}

// A circle as wide as the balloon with a point below it. Qt counts angles anticlockwise from three
// o'clock, so the arc runs from the lower right over the top to the lower left, leaving 60 degrees
// open at the bottom. arcTo joins the tip to the arc's start, and closing the path draws the other
// side back to the tip.
QPainterPath balloon(const QPointF& tip, double width, double height) {
    const double r = width / 2.0;
    const QPointF centre(tip.x(), tip.y() - height + r);
    QPainterPath path;
    path.moveTo(tip);
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -60.0, 300.0);
    path.closeSubpath();
    return path;
}

// The balloon marker of a tint, drawn once into an image and stamped at each
// pin: a map may show hundreds of pins, and stroking and filling the path for
// each of them every frame made the frame grow with the stores in sight. The
// image's tip is at `markerTip(scale)` from its top left.
constexpr double kMarkerMargin = 5;
// The margin leaves room for the strokes, which reach past the shape: the selected marker's shadow
// is 6 wide, so 3 of it lies outside. At scale 1 the tip is at (19, 41).
QPointF markerTip(double scale) {
    return {kMarkerMargin + kMarkerWidth * scale / 2.0, kMarkerMargin + kMarkerHeight * scale};
}
// The reference points into the shared list, and a later call that adds a marker may move or drop
// that image. Use it before calling again, as drawAnnotation does.
const QImage& balloonMarker(const QColor& tint, bool selected, qreal pixelRatio) {
    // All that changes the pixels must be in the key, or a marker would be stamped with another's
    // look. The pixel ratio counts because one map may be painted on screens of different density.
    struct Key {
        QRgb tint;
        bool selected;
        qreal pixelRatio;
        bool operator==(const Key&) const = default;
    };
    // Kept in the order drawn, so when the list is full the image erased is the one drawn longest
    // ago, however recently it was used.
    static std::vector<std::pair<Key, QImage>> drawn;
    const Key key{tint.rgba(), selected, pixelRatio};
    for (const auto& [known, image] : drawn) {
        if (known == key) return image;
    }
    const double scale = selected ? 1.35 : 1.0;
    const QSizeF size(kMarkerWidth * scale + 2 * kMarkerMargin, kMarkerHeight * scale + 2 * kMarkerMargin);
    // The size in real pixels, with one to spare for the rounding. A plain marker takes 38 by 46,
    // so at ratio 2 the image is 77 by 93.
    QImage image((size * pixelRatio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    // Set before painting starts, so that the painter below works in the same logical units as
    // markerTip.
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels; without this they would show around the balloon.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is moved into the list.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath shape = balloon(markerTip(scale), kMarkerWidth * scale, kMarkerHeight * scale);
        // The shadow goes first: the fill drawn afterwards covers its inner half and leaves a soft
        // rim outside.
        if (selected) {
            painter.setPen(QPen(QColor(0, 0, 0, 90), 6));
            painter.drawPath(shape);
        }
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(tint);
        painter.drawPath(shape);
    }
    // A few tints at most; kept small all the same.
    if (drawn.size() >= 16) drawn.erase(drawn.begin());
    drawn.emplace_back(key, std::move(image));
    return drawn.back().second;
}

// The widget behind a map view. Each handler asks for the bound map again and copes with there
// being none, so the canvas never holds on to it.
class MapCanvas final : public QWidget {
public:
    explicit MapCanvas(QWidget* parent) : QWidget(parent) {
        // The height is fixed to the size hint, so setPreferredHeight is what makes the map taller
        // or shorter in a layout.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::OpenHandCursor);
        setMouseTracking(false);
        // Reached by Tab; its arrows are its own, not the window's steps between controls.
        setFocusPolicy(Qt::StrongFocus);
        setProperty("veltroTakesArrows", true);
    }

    // Called at every apply; the early return spares the layout a new pass when the height is the
    // same.
    void setPreferredHeight(int height) {
        if (height_ == height) return;
        height_ = height;
        updateGeometry();
    }
    QSize sizeHint() const override { return {320, height_}; }
    QSize minimumSizeHint() const override { return {120, height_}; }

protected:
    void paintEvent(QPaintEvent*) override {
        auto map = QtViewAdapter::bound<MapView>(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), kLand);
        if (!map) return;
        // The map's own view of points is in its frame's size; the widget may differ.
        const Rect frame = map->frame();
        // Scales frame points to widget pixels: with a frame 400 wide in a widget 800 wide, a
        // point at x 100 is painted at 200. A frame without size falls back to 1 rather than
        // dividing by zero.
        const double sx = frame.width > 0 ? width() / frame.width : 1.0;
        const double sy = frame.height > 0 ? height() / frame.height : 1.0;
        auto at = [&](Coordinate c) {
            const Point p = viewPoint(*map, c);
            return QPointF(p.x * sx, p.y * sy);
        };
        drawGrid(painter, *map, at);
        const auto selected = map->selectedAnnotations();
        // Only the first selected annotation gets the selected look; any further ones are drawn
        // like the rest.
        std::shared_ptr<MapAnnotation> chosen = selected.empty() ? nullptr : selected.front();
        // Only the pins whose marker or title reaches into the map are drawn
        // (their views are made as they come into sight).
        const QRectF shown = QRectF(rect()).adjusted(-kTitleReach, -kTitleReach, kTitleReach,
                                                     kMarkerHeight * 1.35 + kTitleReach);
        for (const auto& annotation : map->annotations()) {
            if (annotation == chosen) continue;
            const QPointF tip = at(annotation->coordinate());
            if (!shown.contains(tip)) continue;
            drawAnnotation(painter, *map, annotation, tip, false);
        }
        // Drawn last so that its larger marker and callout lie over the other pins. It skips the
        // test for being in sight.
        if (chosen) drawAnnotation(painter, *map, chosen, at(chosen->coordinate()), true);
    }

    // Two positions are kept: pressed_ stays put to tell a click from a drag, while last_ advances
    // with each step of the drag.
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = event->position();
        last_ = pressed_;
        dragging_ = false;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (!(event->buttons() & Qt::LeftButton)) return;
        const QPointF now = event->position();
        // Measured from the press, not from the last move, so a slow drag still adds up to the
        // slop. Once dragging, the test no longer applies, and coming back near the start does not
        // stop the drag.
        if (!dragging_ && (now - pressed_).manhattanLength() < QtMapViewAdapter::kClickSlop) return;
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
        auto map = QtViewAdapter::bound<MapView>(this);
        if (!map) return;
        // The map follows the finger: the point under it stays under it.
        const Point moved = toView(*map, now - last_);
        last_ = now;
        // The centre moves against the pointer. In a frame of 400 by 300, a drag of 10 to the
        // right makes the point at (190, 150) the new centre, which shifts the picture 10 to the
        // right.
        const Rect frame = map->frame();
        UIDriver::moveMap(map, map->coordinateFor({frame.width / 2 - moved.x, frame.height / 2 - moved.y}));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        setCursor(Qt::OpenHandCursor);
        // A release that ends a drag must not count as a tap, or letting go of the map would also
        // click it.
        if (event->button() != Qt::LeftButton || dragging_) {
            dragging_ = false;
            return;
        }
        auto map = QtViewAdapter::bound<MapView>(this);
        if (map) UIDriver::tapMap(map, toView(*map, event->position()));
    }
    // The keys move and zoom the map, each move told to a screen reader;
    // Return, Enter and Space click its centre (a pin dropped there, where
    // a click drops one).
    void keyPressEvent(QKeyEvent* event) override {
        auto map = QtViewAdapter::bound<MapView>(this);
        // Keys on the number pad carry their own modifier, which is masked out so that its Enter
        // counts as plain. This test guards the clicks alone; the moving and zooming keys work
        // with modifiers held.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool clicks = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
        // Repeats are left out so that a held key taps once, whereas held arrows go on moving the
        // map.
        if (map && plain && clicks && !event->isAutoRepeat()) {
            event->accept();
            const Rect frame = map->frame();
            UIDriver::tapMap(map, {frame.width / 2, frame.height / 2});
            return;
        }
        const auto region =
            map ? QtMapViewAdapter::regionForKey(map->region(), event->key(), map->isZoomEnabled()) : std::nullopt;
        // No region means no map, a key the map does not use, or zooming turned off. The base
        // class then ignores the key, which lets a parent widget have it.
        if (!region) return QWidget::keyPressEvent(event);
        event->accept();
        UIDriver::moveMap(map, *region);
        if (const char* told = QtMapViewAdapter::moveSaid(event->key())) {
            AccessibilityNotice::postAnnouncement(StringTable::text(told, "LocalizableAccessibility"));
        }
    }
    // The corner buttons keep their distance from the right edge.
    // The map hears the room the window gives it, so its points are the scene's.
    void resizeEvent(QResizeEvent* event) override {
        if (auto map = QtViewAdapter::bound<MapView>(this)) {
            const Rect frame = map->frame();
            map->setFrame({frame.x, frame.y, static_cast<double>(width()), static_cast<double>(height())});
        }
        // A widget growing from 400 to 460 wide moves its children 60 to the right. The first
        // resize has no valid old width and is skipped; syncChildren works out the places from the
        // width itself.
        const int dx = event->size().width() - event->oldSize().width();
        if (event->oldSize().width() <= 0 || dx == 0) return;
        for (auto* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->move(child->x() + dx, child->y());
    }

private:
    // The map's point for a coordinate (in the map's frame size).
    static Point viewPoint(const MapView& map, Coordinate c) { return map.pointFor(c); }
    // A widget position (or move) in the map's points: the map's frame may
    // differ from the widget's size.
    Point toView(const MapView& map, QPointF p) const {
        // The reverse of the scaling in paintEvent. It has no offset, which is why the same sum
        // serves both a position and a distance dragged.
        const Rect frame = map.frame();
        const double sx = frame.width > 0 && width() > 0 ? frame.width / width() : 1.0;
        const double sy = frame.height > 0 && height() > 0 ? frame.height / height() : 1.0;
        return {p.x() * sx, p.y() * sy};
    }

    template <typename At>
    void drawGrid(QPainter& painter, const MapView& map, At at) const {
        const auto region = map.region();
        painter.setPen(QPen(kGrid, 1));
        const double latStep = gridStep(region.span.latitudeDelta);
        const double lonStep = gridStep(region.span.longitudeDelta);
        const double south = region.center.latitude - region.span.latitudeDelta / 2;
        const double west = region.center.longitude - region.span.longitudeDelta / 2;
        // Starts at the first multiple of the step at or above the southern edge, so the lines
        // stay fixed to the earth while the map moves. With the south at 7, a span of 10 and a
        // step of 5, lines fall at 10 and 15.
        for (double lat = std::ceil(south / latStep) * latStep; lat <= south + region.span.latitudeDelta; lat += latStep) {
            const double y = at({lat, region.center.longitude}).y();
            painter.drawLine(QPointF(0, y), QPointF(width(), y));
        }
        for (double lon = std::ceil(west / lonStep) * lonStep; lon <= west + region.span.longitudeDelta; lon += lonStep) {
            const double x = at({region.center.latitude, lon}).x();
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        }
    }

    // Here p is the annotation's tip in widget pixels, and the marker is built upwards from it.
    // The user's location is the exception: a dot centred on p, drawn without asking the map for a
    // view.
    void drawAnnotation(QPainter& painter, MapView& map, const std::shared_ptr<MapAnnotation>& annotation, QPointF p,
                        bool selected) const {
        if (std::dynamic_pointer_cast<UserLocationAnnotation>(annotation)) {
            const double r = selected ? 10 : 8;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(kUserDot.red(), kUserDot.green(), kUserDot.blue(), 50));
            painter.drawEllipse(p, r * 2.2, r * 2.2);
            painter.setPen(QPen(Qt::white, 3));
            painter.setBrush(kUserDot);
            painter.drawEllipse(p, r, r);
            if (selected) drawTitle(painter, annotation->title(), p + QPointF(0, r + 14), true);
            return;
        }
        // The view may be null, so each use below tests it and falls back to a red balloon with a
        // white dot.
        auto view = map.viewFor(annotation);
        const double scale = selected ? 1.35 : 1.0;
        const QColor tint = view && view->markerTintColor ? QtViewStyle::color(*view->markerTintColor) : kMarker;
        // The stem ends 22 above the tip and the head spans 19 to 33, so drawing the head second
        // hides the stem's end.
        if (view && view->kind == MapAnnotationView::Kind::pin) {
            painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
            painter.drawLine(p, p - QPointF(0, 22 * scale));
            painter.setPen(QPen(Qt::white, 1.5));
            painter.setBrush(tint);
            painter.drawEllipse(p - QPointF(0, 26 * scale), 7 * scale, 7 * scale);
        } else {
            // Shifted by the image's own tip so that the balloon points exactly at p. The centre
            // below follows the same sum as balloon() and must change with it.
            painter.drawImage(p - markerTip(scale), balloonMarker(tint, selected, painter.device()->devicePixelRatioF()));
            const double r = kMarkerWidth * scale / 2.0;
            const QPointF centre(p.x(), p.y() - kMarkerHeight * scale + r);
            if (view && view->glyphImage) {
                const int side = static_cast<int>(r * 1.2);
                QPixmap glyph = QtImages::pixmap(*view->glyphImage, side);
                if (!glyph.isNull() && view->glyphTintColor) glyph = QtImages::tinted(glyph, *view->glyphTintColor);
                if (!glyph.isNull()) {
                    // The size in logical units, not pixels; otherwise the glyph would sit off
                    // centre on a dense screen.
                    const QSizeF size = glyph.deviceIndependentSize();
                    painter.drawPixmap(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2), glyph);
                }
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(view && view->glyphTintColor ? QtViewStyle::color(*view->glyphTintColor) : QColor(Qt::white));
                painter.drawEllipse(centre, r * 0.35, r * 0.35);
            }
        }
        // The callout already holds the title, so the one below the pin is left out.
        if (selected && view && view->canShowCallout) return drawCallout(painter, *annotation, p);
        const bool titleShown = view && (view->titleVisibility == MapAnnotationView::TitleVisibility::visible ||
                                          (view->titleVisibility == MapAnnotationView::TitleVisibility::adaptive && selected));
        // A selected annotation without a callout shows its title whatever its view's title
        // visibility says.
        if (titleShown || selected) drawTitle(painter, annotation->title(), p + QPointF(0, 14), selected);
    }

    // A white bubble with the title over the subtitle; the accessory stands at its right.
    void drawCallout(QPainter& painter, const MapAnnotation& annotation, QPointF tip) const {
        const QRectF box = calloutBox(tip);
        painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 8, 8);
        QFont font = painter.font();
        font.setPixelSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        // Leaves 156 by 38 for the text. Title and subtitle share this box, one held to its top
        // and the other to its bottom; a title alone is centred in height.
        const QRectF text = box.adjusted(10, 4, -(kAccessorySide + 8), -4);
        const auto subtitle = annotation.subtitle();
        painter.drawText(text, (subtitle ? Qt::AlignTop : Qt::AlignVCenter) | Qt::AlignLeft,
                         QtViewStyle::text(annotation.title().value_or("")));
        if (subtitle) {
            font.setBold(false);
            font.setPixelSize(11);
            painter.setFont(font);
            painter.setPen(QColor(0x55, 0x55, 0x55));
            painter.drawText(text, Qt::AlignBottom | Qt::AlignLeft, QtViewStyle::text(*subtitle));
        }
    }

    void drawTitle(QPainter& painter, const std::optional<std::string>& title, QPointF at, bool bold) const {
        if (!title || title->empty()) return;
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(bold);
        painter.setFont(font);
        const QString text = QtViewStyle::text(*title);
        const QRectF box(at.x() - 90, at.y() - 8, 180, 16);
        // A wide pale outline is stroked first and the text drawn over it, which keeps the title
        // readable across grid lines and markers.
        painter.setPen(QPen(QColor(255, 255, 255, 220), 3));
        QPainterPath outline;
        const QFontMetricsF metrics(font);
        const double w = metrics.horizontalAdvance(text);
        // addText places the baseline, not the top, so half the ascent is added to bring the
        // outline level with the text centred in the box.
        outline.addText(QPointF(at.x() - w / 2, at.y() + metrics.ascent() / 2 - 1), font, text);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        painter.drawText(box, Qt::AlignCenter, text);
    }

    int height_ = 300;
    QPointF pressed_;
    QPointF last_;
    bool dragging_ = false;
};

} // namespace

// Works out the region without touching the map; an empty result tells the caller the key is not
// for the map. Arrows move by a quarter of the span: with 8 degrees of latitude in sight, Up goes
// from 10 to 12.
std::optional<CoordinateRegion> QtMapViewAdapter::regionForKey(const CoordinateRegion& region, int key, bool zooms) {
    CoordinateRegion moved = region;
    const double north = region.span.latitudeDelta / 4;
    const double east = region.span.longitudeDelta / 4;
    switch (key) {
        case Qt::Key_Up: moved.center.latitude += north; break;
        case Qt::Key_Down: moved.center.latitude -= north; break;
        case Qt::Key_Left: moved.center.longitude -= east; break;
        case Qt::Key_Right: moved.center.longitude += east; break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            if (!zooms) return std::nullopt;
            // Zooming keeps the centre, so it returns before the limits on the centre below.
            moved.span = {region.span.latitudeDelta / 2, region.span.longitudeDelta / 2};
            return moved;
        case Qt::Key_Minus:
            if (!zooms) return std::nullopt;
            // Held to the whole earth: a span of 100 by 200 becomes 180 by 360, not 200 by 400.
            moved.span = {std::min(180.0, region.span.latitudeDelta * 2), std::min(360.0, region.span.longitudeDelta * 2)};
            return moved;
        default: return std::nullopt;
    }
    // North and south stop at the poles; east and west go round the earth.
    moved.center.latitude = std::clamp(moved.center.latitude, -90.0, 90.0);
    // From 175, a step of 10 east gives 185, which becomes -175. One turn is enough as long as the
    // centre starts within 180 either way and the span is at most 360.
    if (moved.center.longitude > 180.0) moved.center.longitude -= 360.0;
    if (moved.center.longitude < -180.0) moved.center.longitude += 360.0;
    return moved;
}

// Gives the string table key of the announcement for a move. It answers the same keys as
// regionForKey, so a key added there needs a text here to be announced.
const char* QtMapViewAdapter::moveSaid(int key) {
    switch (key) {
        case Qt::Key_Up: return "Accessibility.Map.North";
        case Qt::Key_Down: return "Accessibility.Map.South";
        case Qt::Key_Left: return "Accessibility.Map.West";
        case Qt::Key_Right: return "Accessibility.Map.East";
        case Qt::Key_Plus:
        case Qt::Key_Equal: return "Accessibility.Map.Nearer";
        case Qt::Key_Minus: return "Accessibility.Map.Farther";
        default: return nullptr;
    }
}

QWidget* QtMapViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new MapCanvas(parent);
}

void QtMapViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    // Relies on create() having made this widget.
    auto* canvas = static_cast<MapCanvas*>(widget);
    // A view not laid out yet has no width, so its height is worked out for 375.
    const double width = view->frame().width > 0 ? view->frame().width : 375.0;
    canvas->setPreferredHeight(std::max(1, QtViewStyle::px(view->fittingHeight(width))));
    // Said after its name: what its keys do.
    QtAccessibleViews::setDescription(
        canvas, QtAccessibleViews::describedWith(*view, StringTable::text("Accessibility.Map.Keys.Hint", "LocalizableAccessibility")));
    // Asked for every time, since a change of pins or region need not change the height and would
    // otherwise not be painted.
    canvas->update();
}

std::vector<std::shared_ptr<View>> QtMapViewAdapter::children(const std::shared_ptr<View>& view) const {
    return view->subviews();
}

void QtMapViewAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const {
    const auto kids = children(view);
    std::vector<QWidget*> widgets;
    // Each child is synced before any is placed, and widgets keeps the order of kids, so one index
    // serves both lists below.
    for (const auto& kid : kids) widgets.push_back(context.sync(kid, widget));
    // Placed at every sync: the map's corner moves with the window's width.
    auto map = std::static_pointer_cast<MapView>(view);
    const auto callout = map->calloutAccessory();
    int y = kCornerMargin;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        QWidget* w = widgets[i];
        if (kids[i] == callout && !map->selectedAnnotations().empty()) {
            // The selected pin's accessory stands at the right of its callout.
            const Point tip = map->pointFor(map->selectedAnnotations().front()->coordinate());
            // The point is used without scaling, which holds while the map's frame has the
            // widget's size, as resizeEvent sets it.
            const QRectF box = calloutBox(QPointF(tip.x, tip.y));
            // For a tip at (200, 300) the accessory lands at (264, 200): 5 in from the callout's
            // right edge and centred in its height.
            w->setGeometry(static_cast<int>(box.right()) - kAccessorySide - 5,
                           static_cast<int>(box.top() + (kCalloutHeight - kAccessorySide) / 2.0), kAccessorySide,
                           kAccessorySide);
            w->raise();
            continue;
        }
        const QSize size = w->sizeHint().expandedTo(QSize(36, 36));
        // The others form a column down the right side. In a widget 400 wide, a button of 36
        // stands at x 344, the first at y 20 and the next at 68.
        w->setGeometry(widget->width() - kCornerMargin - size.width(), y, size.width(), size.height());
        w->raise();
        // A hidden child is given a place but takes no room, so the ones after it close the gap.
        if (QtViewStyle::isShown(*kids[i])) y += size.height() + kCornerGap;
    }
    // Decides only whether the children are reported to the context as placed; their geometry is
    // already set.
    if (!context.needsPlacing(*view, widget, kids)) return;
    for (std::size_t i = 0; i < kids.size(); ++i) context.placed(*kids[i], widgets[i]);
}

} // namespace platform
