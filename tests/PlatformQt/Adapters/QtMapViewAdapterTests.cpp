#include "../QtRenderTestSupport.hpp"

#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Qt/Adapters/QtMapViewAdapter.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapCompassButton.hpp"
#include "Platform/UI/MapUserTrackingButton.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/PanGestureRecognizer.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace qt_map_view_adapter_tests {

using QtMapViewAdapterTest = qttest::QtWindowTest;

class Recorder : public MapViewDelegate, public SearchBarDelegate {
public:
    void mapViewDidSelect(MapView&, const std::shared_ptr<MapAnnotationView>& view) override {
        events.push_back("select " + view->annotation()->identifier());
    }
    void mapViewDidDeselect(MapView&, const std::shared_ptr<MapAnnotationView>& view) override {
        events.push_back("deselect " + view->annotation()->identifier());
    }
    void searchBarSearchButtonClicked(SearchBar& bar) override { events.push_back("search " + bar.text()); }
    void mapViewDidTapAt(MapView&, Coordinate at) override { tappedAt = at; }
    std::vector<std::string> events;
    std::optional<Coordinate> tappedAt;
};

// A store locator's scene: a search bar, a map of Chicago with two store pins
// (one a favourite, drawn with its own glyph), the tracking and compass
// buttons in the map's corner, and a panel below that follows drags.
struct Scene {
    std::shared_ptr<SearchBar> bar = std::make_shared<SearchBar>();
    std::shared_ptr<MapView> map = std::make_shared<MapView>();
    std::shared_ptr<View> panel = std::make_shared<View>();
    std::shared_ptr<Label> panelText = std::make_shared<Label>();
    std::shared_ptr<PointAnnotation> lakeview =
        std::make_shared<PointAnnotation>(Coordinate{41.9400, -87.6540}, "Veltro Lakeview", "2101");
    std::shared_ptr<PointAnnotation> loop =
        std::make_shared<PointAnnotation>(Coordinate{41.8830, -87.6290}, "Veltro Loop", "2102");
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::vector<GestureState> panStates;
    double panned = 0;
    std::shared_ptr<StackView> column = std::make_shared<StackView>();

    std::shared_ptr<FakeLocationProvider> location = std::make_shared<FakeLocationProvider>();

    Scene() {
        location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
        location->setLastLocation(Location{41.9050, -87.6600});
        LocationProvider::setShared(location);
        map->setShowsUserLocation(true);
        bar->setPlaceholder("ZIP code or city");
        bar->setDelegate(recorder);
        map->setFixedHeight(360);
        map->setDelegate(recorder);
        map->registerAnnotationView(MapView::kDefaultAnnotationViewReuseIdentifier,
                                    [this](std::shared_ptr<MapAnnotation> a, const std::string& reuse) {
                                        auto view = std::make_shared<MapAnnotationView>(a, reuse);
                                        view->markerTintColor = qttest::rgb(0xf5, 0xb4, 0x00);
                                        view->glyphTintColor = Color::black();
                                        view->titleVisibility = MapAnnotationView::TitleVisibility::visible;
                                        view->glyphImage = Image::named(a == lakeview ? "pin-favorite" : "pin-fan");
                                        return view;
                                    });
        map->setRegion(CoordinateRegion::withDistance({41.91, -87.64}, 12000, 12000));
        map->addAnnotations({lakeview, loop});
        map->addSubview(std::make_shared<MapUserTrackingButton>(map));
        auto compass = std::make_shared<MapCompassButton>(map);
        compass->setCompassVisibility(MapCompassButton::Visibility::visible);
        map->addSubview(compass);
        panelText->setText("Drag the panel");
        panel->addSubview(panelText);
        panel->setFixedHeight(80);
        panel->setBackgroundColor(Color::white());
        panel->addGestureRecognizer(std::make_shared<PanGestureRecognizer>([this](GestureRecognizer& g) {
            auto& pan = static_cast<PanGestureRecognizer&>(g);
            panStates.push_back(pan.state());
            if (pan.state() == GestureState::ended) panned = pan.translation().y;
        }));
        column->setAxis(StackView::Axis::vertical);
        column->addArrangedSubview(bar);
        column->addArrangedSubview(map);
        column->addArrangedSubview(panel);
    }
    ~Scene() { LocationProvider::setShared(nullptr); }
};

// Shows the renderer's window at a phone's size, drawn and settled.
QWidget* shown(QtRenderer& renderer) {
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    renderer.update();
    qttest::settle();
    return root;
}

// Clicks on the scene take the driver's road: a pin picked, a drag moving
// the map, a drag on the panel reaching its pan, typing and return searching.
TEST_F(QtMapViewAdapterTest, ThePlottedMapTakesClicksAndDragsAsTheDriverDoes) {
    Scene scene;
    auto window = qttest::windowShowing(scene.column, "Find a store");
    QtRenderer renderer(window);
    QWidget* root = shown(renderer);

    QWidget* canvas = renderer.widgetFor(*scene.map);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(scene.map->frame().width, canvas->width()) << "the map hears the room it was given";
    EXPECT_EQ(scene.map->frame().height, 360);
    const QImage empty = qttest::pixels(canvas);

    // A click just above the Loop store's point (on its marker) picks it.
    const Point loopAt = scene.map->pointFor(scene.loop->coordinate());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(int(loopAt.x), int(loopAt.y) - 8));
    renderer.update();
    qttest::settle();
    EXPECT_EQ(scene.recorder->events, (std::vector<std::string>{"select 2102"}));
    EXPECT_NE(qttest::pixels(canvas), empty) << "the selected pin is drawn otherwise";
    EXPECT_GT(qttest::saveGrab(root, "map-search-bar-and-pins"), 0u);

    // A click on bare map deselects.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(20, 340));
    EXPECT_EQ(scene.recorder->events.back(), "deselect 2102");

    // A drag to the right brings the west into sight: the centre moves west.
    const double west = scene.map->centerCoordinate().longitude;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(canvas, QPoint(140, 200));
    QTest::mouseMove(canvas, QPoint(200, 200));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_LT(scene.map->centerCoordinate().longitude, west);
    EXPECT_EQ(scene.recorder->events.size(), 2u) << "a drag picks no pin";

    // The panel's pan hears the mouse drawn up across it.
    QWidget* panel = renderer.widgetFor(*scene.panel);
    ASSERT_TRUE(panel);
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseMove(panel, QPoint(50, 30));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 10), 100);
    ASSERT_FALSE(scene.panStates.empty());
    EXPECT_EQ(scene.panStates.front(), GestureState::began);
    EXPECT_EQ(scene.panStates.back(), GestureState::ended);
    EXPECT_DOUBLE_EQ(scene.panned, -50);

    // The bar's field types and searches like any field.
    auto* field = qttest::findShown<QLineEdit>(root, "ZIP code or city");
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClicks(field, "60657");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(scene.bar->text(), "60657");
    EXPECT_EQ(scene.recorder->events.back(), "search 60657");
}

// A named map is a stop of the keyboard after the search field, said by its
// name; there its arrows move it as a drag does (the delegate hears each move)
// and "+" and "-" bring it nearer and farther, each move told; Return clicks
// its centre.
TEST_F(QtMapViewAdapterTest, ANamedMapIsReachedByTabAndMovedByItsKeys) {
    Scene scene;
    scene.map->setAccessibilityLabel("Map of the stores");
    auto window = qttest::windowShowing(scene.column, "Find a store");
    QtRenderer renderer(window);
    QWidget* root = shown(renderer);
    QWidget* canvas = renderer.widgetFor(*scene.map);
    ASSERT_TRUE(canvas);
    auto* field = qttest::findShown<QLineEdit>(root, "ZIP code or city");
    ASSERT_TRUE(field);
    field->setFocus();
    for (int i = 0; i < 4 && QApplication::focusWidget() != canvas; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), canvas) << "Tab never reached the map";
    auto* face = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Map of the stores");

    const CoordinateRegion start = scene.map->region();
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Up);
    EXPECT_NEAR(scene.map->centerCoordinate().longitude, start.center.longitude + start.span.longitudeDelta / 4, 1e-9);
    EXPECT_NEAR(scene.map->centerCoordinate().latitude, start.center.latitude + start.span.latitudeDelta / 4, 1e-9);
    EXPECT_EQ(QApplication::focusWidget(), canvas) << "the arrows stay the map's";
    QTest::keyClick(canvas, Qt::Key_Plus);
    EXPECT_NEAR(scene.map->region().span.latitudeDelta, start.span.latitudeDelta / 2, 1e-9);
    QTest::keyClick(canvas, Qt::Key_Minus);
    QTest::keyClick(canvas, Qt::Key_Minus);
    EXPECT_NEAR(scene.map->region().span.latitudeDelta, start.span.latitudeDelta * 2, 1e-9);
    // Each move is told.
    const auto told = AccessibilityNotice::announcements();
    const std::vector<std::string> moves{"Moved east", "Moved north", "Zoomed in", "Zoomed out", "Zoomed out"};
    ASSERT_GE(told.size(), moves.size());
    EXPECT_EQ(std::vector<std::string>(told.end() - static_cast<long>(moves.size()), told.end()), moves);
    // Return clicks the map's centre, as a click there does (where a pin is dropped).
    QTest::keyClick(canvas, Qt::Key_Return);
    ASSERT_TRUE(scene.recorder->tappedAt);
    EXPECT_NEAR(scene.recorder->tappedAt->latitude, scene.map->centerCoordinate().latitude, 1e-6);
    EXPECT_NEAR(scene.recorder->tappedAt->longitude, scene.map->centerCoordinate().longitude, 1e-6);
}

// What each key makes of a region; a map that does not zoom keeps its span.
TEST(QtMapViewAdapterKeys, EachKeyMovesOrZoomsTheRegion) {
    const CoordinateRegion chicago{{41.9, -87.6}, {0.4, 0.8}};
    struct Case {
        int key;
        bool zooms;
        std::optional<CoordinateRegion> wanted;
    };
    const Case cases[] = {
        {Qt::Key_Up, true, CoordinateRegion{{42.0, -87.6}, {0.4, 0.8}}},
        {Qt::Key_Down, true, CoordinateRegion{{41.8, -87.6}, {0.4, 0.8}}},
        {Qt::Key_Left, true, CoordinateRegion{{41.9, -87.8}, {0.4, 0.8}}},
        {Qt::Key_Right, false, CoordinateRegion{{41.9, -87.4}, {0.4, 0.8}}},
        {Qt::Key_Plus, true, CoordinateRegion{{41.9, -87.6}, {0.2, 0.4}}},
        {Qt::Key_Equal, true, CoordinateRegion{{41.9, -87.6}, {0.2, 0.4}}},
        {Qt::Key_Minus, true, CoordinateRegion{{41.9, -87.6}, {0.8, 1.6}}},
        {Qt::Key_Plus, false, std::nullopt},
        {Qt::Key_Minus, false, std::nullopt},
        {Qt::Key_A, true, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = QtMapViewAdapter::regionForKey(chicago, c.key, c.zooms);
        ASSERT_EQ(got.has_value(), c.wanted.has_value()) << "key " << c.key;
        if (!got) continue;
        EXPECT_NEAR(got->center.latitude, c.wanted->center.latitude, 1e-9) << "key " << c.key;
        EXPECT_NEAR(got->center.longitude, c.wanted->center.longitude, 1e-9) << "key " << c.key;
        EXPECT_NEAR(got->span.latitudeDelta, c.wanted->span.latitudeDelta, 1e-9) << "key " << c.key;
        EXPECT_NEAR(got->span.longitudeDelta, c.wanted->span.longitudeDelta, 1e-9) << "key " << c.key;
    }
    // Far out, the map stops at the poles, goes round the date line and spans at most the earth.
    const CoordinateRegion far{{89.0, 179.0}, {120.0, 300.0}};
    EXPECT_EQ(QtMapViewAdapter::regionForKey(far, Qt::Key_Up, true)->center.latitude, 90.0);
    EXPECT_NEAR(QtMapViewAdapter::regionForKey(far, Qt::Key_Right, true)->center.longitude, -106.0, 1e-9);
    const auto widest = QtMapViewAdapter::regionForKey(far, Qt::Key_Minus, true);
    EXPECT_EQ(widest->span.latitudeDelta, 180.0);
    EXPECT_EQ(widest->span.longitudeDelta, 360.0);
}

// A pin that shows a callout: its title and subtitle in a bubble over it, the
// accessory button at the bubble's right, where a click taps it.
TEST_F(QtMapViewAdapterTest, ASelectedPinsCalloutShowsItsButtonBesideTheTitle) {
    auto map = std::make_shared<MapView>();
    map->setFixedHeight(320);
    map->setRegion(CoordinateRegion::withDistance({41.90, -87.64}, 10000, 10000));
    auto place = std::make_shared<PointAnnotation>(Coordinate{41.8830, -87.6290}, "1 S State St", "place");
    place->setSubtitle("Chicago IL");
    map->addAnnotation(place);
    int taps = 0;
    auto details = std::make_shared<Button>();
    details->setTitle("i");
    details->addAction(ControlEvent::touchUpInside, [&taps] { ++taps; });
    map->registerAnnotationView(MapView::kDefaultAnnotationViewReuseIdentifier,
                                [details](std::shared_ptr<MapAnnotation> a, const std::string& reuse) {
                                    auto view = std::make_shared<MapAnnotationView>(std::move(a), reuse);
                                    view->kind = MapAnnotationView::Kind::pin;
                                    view->canShowCallout = true;
                                    view->rightCalloutAccessoryView = details;
                                    return view;
                                });
    auto window = qttest::windowShowing(map, "Report an issue");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    ASSERT_TRUE(UIDriver::tapPin(map, "place"));
    renderer.update();
    qttest::settle();
    QWidget* button = renderer.widgetFor(*details);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisibleTo(root));
    QWidget* canvas = renderer.widgetFor(*map);
    const Point tip = map->pointFor(place->coordinate());
    const QPoint at = qttest::placeIn(button, canvas);
    EXPECT_GT(at.x(), tip.x) << "right of the pin";
    EXPECT_LT(at.y() + button->height(), tip.y) << "above it";
    EXPECT_GT(qttest::saveGrab(root, "map-callout"), 0u);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

// A map given thousands of pins across a wide area draws and makes views only
// for the few in its region: a frame costs what the map shows, not what it holds.
TEST_F(QtMapViewAdapterTest, OnlyThePinsInTheMapsRegionAreDrawn) {
    auto map = std::make_shared<MapView>();
    map->setFixedHeight(320);
    map->setRegion(CoordinateRegion::withDistance({41.90, -87.64}, 10000, 10000));
    int made = 0;
    map->registerAnnotationView(MapView::kDefaultAnnotationViewReuseIdentifier,
                                [&made](std::shared_ptr<MapAnnotation> a, const std::string& reuse) {
                                    ++made;
                                    return std::make_shared<MapAnnotationView>(std::move(a), reuse);
                                });
    // 3 pins in sight; 2,000 a degree or more away, around the region.
    std::vector<std::shared_ptr<MapAnnotation>> pins;
    for (int i = 0; i < 3; ++i) {
        pins.push_back(std::make_shared<PointAnnotation>(Coordinate{41.89 + 0.01 * i, -87.64}, "In sight",
                                                         "near" + std::to_string(i)));
    }
    for (int i = 0; i < 2000; ++i) {
        const double away = 1.0 + 0.01 * (i % 100);
        const Coordinate at = i % 2 ? Coordinate{41.90 + away, -87.64} : Coordinate{41.90, -87.64 - away};
        pins.push_back(std::make_shared<PointAnnotation>(at, "Far", "far" + std::to_string(i)));
    }
    map->addAnnotations(pins);
    auto window = qttest::windowShowing(map, "Find a store");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    renderer.update();
    qttest::settle();
    const QImage drawn = qttest::pixels(renderer.widgetFor(*map));
    EXPECT_EQ(made, 3) << "views only for the pins the map shows";

    // Taking the far pins off the map changes nothing drawn.
    std::vector<std::shared_ptr<MapAnnotation>> far(pins.begin() + 3, pins.end());
    map->removeAnnotations(far);
    EXPECT_EQ(map->annotations().size(), 3u);
    renderer.update();
    qttest::settle();
    EXPECT_EQ(qttest::pixels(renderer.widgetFor(*map)), drawn);
}

} // namespace qt_map_view_adapter_tests
