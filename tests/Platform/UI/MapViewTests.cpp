/*
 * Exercises MapView in a shown window through the actions of a person (picking pins, tapping
 * points, moving the map, pressing its buttons) and through location fixes from a fake provider.
 * The map reports to a RecordingDelegate, whose event list shows both what was told and, by its
 * length, that refused actions told nothing. MapWorld sets up the scene and clears that list, so a
 * test counts only its own events. The fake is installed as the shared LocationProvider and
 * removed again when the world goes. Fixes delivered while the dot is shown reach the map only
 * when the test runs the loop.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MapCompassButton.hpp"
#include "Platform/UI/MapUserTrackingButton.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace map_view_tests {

// Writes down what the map tells it, as "select 2101", "deselect 2101", "region".
class RecordingDelegate : public MapViewDelegate {
public:
    void mapViewDidSelect(MapView&, const std::shared_ptr<MapAnnotationView>& view) override {
        events.push_back("select " + view->annotation()->identifier());
    }
    void mapViewDidDeselect(MapView&, const std::shared_ptr<MapAnnotationView>& view) override {
        events.push_back("deselect " + view->annotation()->identifier());
    }
    void mapViewRegionDidChange(MapView& map, bool) override {
        events.push_back("region");
        // Kept beside the "region" event, so a test can compare where the map went as well as how
        // often it moved.
        centres.push_back(map.centerCoordinate());
    }
    void mapViewDidUpdateUserLocation(MapView&, const UserLocationAnnotation& user) override {
        // to_string writes six decimals, so 41.96 becomes "41.960000" and the first five
        // characters give "41.96". This fits latitudes with two digits before the point and no
        // sign.
        events.push_back("user " + std::to_string(user.coordinate().latitude).substr(0, 5));
    }
    std::shared_ptr<MapAnnotationView> mapViewViewFor(MapView&, const std::shared_ptr<MapAnnotation>& a) override {
        // Null hands the choice back to the map, which then uses the registered view; only the pin
        // named "own" gets its view from here.
        if (a->identifier() != "own") return nullptr;
        auto view = std::make_shared<MapAnnotationView>(a, "own");
        view->kind = MapAnnotationView::Kind::pin;
        return view;
    }
    std::vector<std::string> events;
    std::vector<Coordinate> centres;
};

constexpr Coordinate kLakeview{41.9400, -87.6540};
constexpr Coordinate kLoop{41.8830, -87.6290};

// A map filling a shown screen, over Chicago, with two store pins.
struct MapWorld {
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::shared_ptr<FakeLocationProvider> location = std::make_shared<FakeLocationProvider>();
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<MapView> map = std::make_shared<MapView>(Rect{0, 0, 400, 600});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<PointAnnotation> lakeview = std::make_shared<PointAnnotation>(kLakeview, "Lakeview", "2101");
    std::shared_ptr<PointAnnotation> loopStore = std::make_shared<PointAnnotation>(kLoop, "Loop", "2102");

    MapWorld() {
        // Installed before the map goes on screen, so the tests' fixes and permissions come from
        // this fake.
        LocationProvider::setShared(location);
        auto screen = std::make_shared<ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->addSubview(map);
        map->setDelegate(delegate);
        map->setRegion(CoordinateRegion::withDistance({41.9, -87.64}, 25000, 25000));
        map->addAnnotations({lakeview, loopStore});
        // Whatever the set-up above reported is dropped, so the tests can compare the whole list
        // exactly.
        delegate->events.clear();
        delegate->centres.clear();
    }
    // The shared provider outlasts a single test, so it is cleared here; otherwise the next test
    // could still meet this world's fake.
    ~MapWorld() { LocationProvider::setShared(nullptr); }
};

TEST(MapRegion, ARegionOfDistancesSpansThemInDegrees) {
    const auto region = CoordinateRegion::withDistance({41.9, -87.64}, 25000, 25000);
    EXPECT_NEAR(region.span.latitudeDelta, 0.2248, 0.0005);
    // Degrees of longitude shrink with the cosine of the latitude, so the same 25 km take more of
    // them: 0.2248 / 0.744 is about 0.302.
    EXPECT_NEAR(region.span.longitudeDelta, 0.2248 / std::cos(41.9 * M_PI / 180), 0.001);
    // The span is the full height, so the region reaches about 0.112 degrees either side of 41.9:
    // 41.95 is inside, 42.1 is 0.2 away and outside.
    EXPECT_TRUE(region.contains({41.95, -87.6}));
    EXPECT_FALSE(region.contains({42.1, -87.64}));
    // The two lie 0.057 degrees apart in latitude (about 6.34 km) and 0.025 in longitude (about
    // 2.07 km here), which makes roughly 6.67 km, within the 50 m allowed.
    EXPECT_NEAR(distanceInMetres(kLakeview, kLoop), 6640, 50);
    // Across the date line a region still holds what lies on both sides.
    EXPECT_TRUE((CoordinateRegion{{0, 179.9}, {1, 1}}).contains({0, -179.9}));
}

TEST(MapPins, APinPickedIsSelectedAndThePreviousOneDeselectedFirst) {
    MapWorld w;
    EXPECT_TRUE(UIDriver::tapPin(w.map, "2101"));
    // The driver still answers yes, because the pin could be tapped, but the delegate hears no
    // second "select".
    EXPECT_TRUE(UIDriver::tapPin(w.map, "2101"));  // already selected: nothing more
    EXPECT_TRUE(UIDriver::tapPin(w.map, "2102"));
    EXPECT_EQ(w.delegate->events, (std::vector<std::string>{"select 2101", "deselect 2101", "select 2102"}));
    // An assert, since the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(w.map->selectedAnnotations().size(), 1u);
    EXPECT_EQ(w.map->selectedAnnotations()[0], w.loopStore);
    EXPECT_TRUE(w.map->viewFor(w.loopStore)->isSelected());
    EXPECT_FALSE(w.map->viewFor(w.lakeview)->isSelected());

    const auto missing = UIDriver::tapPin(w.map, "9999");
    EXPECT_EQ(missing.refusal(), Refusal::notFound);
    w.map->setHidden(true);
    // Pin 2101 is still on the map, so the refusal comes from the hidden map and not from a
    // missing pin.
    EXPECT_EQ(UIDriver::tapPin(w.map, "2101").refusal(), Refusal::hidden);
    // Still the three events from before: neither refused tap reached the delegate.
    EXPECT_EQ(w.delegate->events.size(), 3u);
}

// A tap at a point (the window's click) takes the pick's road.
TEST(MapPins, ATapOnAPinPicksItAndATapBesidePinsDeselects) {
    MapWorld w;
    const Point atLoop = w.map->pointFor(kLoop);
    // Ten points right of and above the coordinate (y grows downwards), so the hit must come from
    // the pin's area and not from its exact point.
    EXPECT_TRUE(UIDriver::tapMap(w.map, {atLoop.x + 10, atLoop.y - 10}));
    EXPECT_TRUE(UIDriver::tapMap(w.map, {5, 5}));
    EXPECT_TRUE(UIDriver::tapMap(w.map, {5, 5}));  // nothing selected: nothing told
    EXPECT_EQ(w.delegate->events, (std::vector<std::string>{"select 2102", "deselect 2102"}));
    EXPECT_TRUE(w.map->selectedAnnotations().empty());
}

TEST(MapPins, RemovingPinsForgetsTheirSelectionAndKeepsTheUsersDot) {
    MapWorld w;
    w.location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    // Set before the dot is switched on, so the map finds a fix at once and the test needs no turn
    // of the run loop.
    w.location->setLastLocation(Location{41.93, -87.65});
    w.map->setShowsUserLocation(true);
    ASSERT_TRUE(UIDriver::tapPin(w.map, "2101"));
    const auto all = w.map->annotations();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back(), w.map->userLocation());  // the dot comes last
    // The list includes the dot itself, yet the dot stays: it goes with setShowsUserLocation, not
    // with the removal of pins.
    w.map->removeAnnotations(all);
    EXPECT_EQ(w.map->annotations(), (std::vector<std::shared_ptr<MapAnnotation>>{w.map->userLocation()}));
    EXPECT_TRUE(w.map->selectedAnnotations().empty());
    EXPECT_EQ(w.map->viewFor(w.lakeview), nullptr);
    EXPECT_EQ(UIDriver::tapPin(w.map, "2101").refusal(), Refusal::notFound);
    // The user's dot can be picked like a pin.
    EXPECT_TRUE(UIDriver::tapPin(w.map, UserLocationAnnotation::kIdentifier));
    EXPECT_EQ(w.delegate->events.back(), "select user-location");
}

TEST(MapPins, EachPinIsDrawnByTheDelegatesViewElseTheRegisteredOne) {
    MapWorld w;
    int made = 0;
    w.map->registerAnnotationView(MapView::kDefaultAnnotationViewReuseIdentifier,
                                  [&made](std::shared_ptr<MapAnnotation> annotation, const std::string& reuse) {
                                      ++made;
                                      auto view = std::make_shared<MapAnnotationView>(std::move(annotation), reuse);
                                      view->markerTintColor = Color::systemRed();
                                      return view;
                                  });
    auto own = std::make_shared<PointAnnotation>(Coordinate{41.9, -87.7}, "Mine", "own");
    w.map->addAnnotation(own);
    // The delegate is asked first, and its pin view wins over the registered one.
    EXPECT_EQ(w.map->viewFor(own)->kind, MapAnnotationView::Kind::pin);
    EXPECT_EQ(w.map->viewFor(w.lakeview)->markerTintColor, Color::systemRed());
    EXPECT_EQ(w.map->viewFor(w.lakeview), w.map->viewFor(w.lakeview));  // made once
    // Views are made when first asked for. "own" came from the delegate and the Loop pin has not
    // been asked for yet, so only Lakeview's view has been made here; the next viewFor adds
    // another, so this check must stay above it.
    EXPECT_EQ(made, 1);
    // A removed pin's view is kept for reuse under its identifier.
    auto view = w.map->viewFor(w.loopStore);
    w.map->removeAnnotation(w.loopStore);
    // The same object comes back, not merely an equal view.
    EXPECT_EQ(w.map->dequeueReusableAnnotationView(MapView::kDefaultAnnotationViewReuseIdentifier), view);
}

TEST(MapMoves, APersonsMoveChangesTheRegionAndTellsTheDelegate) {
    MapWorld w;
    const auto span = w.map->region().span;
    // Given only a coordinate, the move keeps the span; given a region, as below, it replaces both
    // centre and span.
    EXPECT_TRUE(UIDriver::moveMap(w.map, kLoop));
    EXPECT_EQ(w.map->region(), (CoordinateRegion{kLoop, span}));
    const auto wide = CoordinateRegion::withDistance(kLakeview, 100000, 100000);
    EXPECT_TRUE(UIDriver::moveMap(w.map, wide));
    EXPECT_EQ(w.map->region(), wide);
    EXPECT_EQ(w.delegate->centres, (std::vector<Coordinate>{kLoop, kLakeview}));

    const struct {
        const char* what;
        CoordinateRegion region;
    } refused[] = {
        {"latitude past the pole", {{91, 0}, {1, 1}}},
        {"negative span", {{41, -87}, {-1, 1}}},
        {"not a number", {{std::nan(""), 0}, {1, 1}}},
    };
    // Each region breaks one rule. The not-a-number case needs its own check because comparisons
    // such as latitude > 90 are false for it, so a plain test for "too large" would let it
    // through.
    for (const auto& c : refused) {
        EXPECT_EQ(UIDriver::moveMap(w.map, c.region).refusal(), Refusal::outOfRange) << c.what;
    }
    w.map->setScrollEnabled(false);
    // The target is valid, so this is declined and not outOfRange: the map itself does not let a
    // person scroll it.
    EXPECT_EQ(UIDriver::moveMap(w.map, kLoop).refusal(), Refusal::declined);
    EXPECT_EQ(w.map->region(), wide);
    // Only the two accepted moves were told; the refused regions and the declined scroll added
    // nothing.
    EXPECT_EQ(w.delegate->events.size(), 2u);
}

TEST(MapUserLocation, TheDotFollowsTheLocationServiceOnlyWhileShownAndAllowed) {
    MapWorld w;
    w.map->setShowsUserLocation(true);  // not yet allowed: no dot
    // The map ignores this fix, but the provider keeps it as its last one, and the dot starts from
    // it further down.
    w.location->deliver(Location{41.95, -87.66});
    w.loop->runUntilIdle();
    EXPECT_FALSE(w.map->isUserLocationVisible());

    // Off and on again around the permission, so the dot is switched on with permission already
    // given.
    w.map->setShowsUserLocation(false);
    w.location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    w.map->setShowsUserLocation(true);  // the service's last fix shows at once
    ASSERT_TRUE(w.map->isUserLocationVisible());
    EXPECT_EQ(w.map->userLocation()->location(), (Coordinate{41.95, -87.66}));
    w.location->deliver(Location{41.96, -87.66});
    EXPECT_EQ(w.map->userLocation()->location(), (Coordinate{41.95, -87.66}))
        << "fixes reach the map on the main queue, not inside the service";
    w.loop->runUntilIdle();
    EXPECT_EQ(w.map->userLocation()->location(), (Coordinate{41.96, -87.66}));
    // One event only: the fix found when the dot was switched on was shown without telling the
    // delegate, and only the delivered 41.96 was told.
    EXPECT_EQ(w.delegate->events, (std::vector<std::string>{"user 41.96"}));

    // Following centres the map on each fix; the tracking button switches it.
    auto tracking = std::make_shared<MapUserTrackingButton>(w.map);
    // The driver taps only what is in a window, so the button has to join the map's view tree
    // first.
    w.map->addSubview(tracking);
    ASSERT_TRUE(UIDriver::tap(tracking));
    EXPECT_EQ(w.map->userTrackingMode(), MapView::UserTrackingMode::follow);
    EXPECT_TRUE(tracking->isSelected());
    w.location->deliver(Location{41.97, -87.70});
    w.loop->runUntilIdle();
    EXPECT_EQ(w.map->centerCoordinate(), (Coordinate{41.97, -87.70}));
    // The button toggles: a second tap stops the following and leaves the dot shown.
    ASSERT_TRUE(UIDriver::tap(tracking));
    EXPECT_EQ(w.map->userTrackingMode(), MapView::UserTrackingMode::none);

    w.map->setShowsUserLocation(false);
    // Hiding the dot also ends the map's request for updates, so the service is not kept running
    // for nobody.
    EXPECT_EQ(w.location->updatingCount(), 0u);
    // The two store pins remain; the dot has left the list.
    EXPECT_EQ(w.map->annotations().size(), 2u);
}

TEST(MapButtons, TheCompassShowsOnlyWhileTheMapIsTurnedUnlessTold) {
    MapWorld w;
    auto compass = std::make_shared<MapCompassButton>(w.map);
    w.map->addSubview(compass);
    EXPECT_TRUE(compass->isHidden()) << "a map facing north shows no compass";
    const struct {
        MapCompassButton::Visibility visibility;
        double heading;
        bool showing;
    } cases[] = {
        {MapCompassButton::Visibility::adaptive, 0, false},  {MapCompassButton::Visibility::adaptive, 30, true},
        {MapCompassButton::Visibility::adaptive, 360, false}, {MapCompassButton::Visibility::visible, 0, true},
        {MapCompassButton::Visibility::hidden, 30, false},
    };
    // The cases share one map and compass, so each also checks the change from the one before:
    // going from 30 to 360 must hide the compass again, because a full turn faces north just as 0
    // does.
    for (const auto& c : cases) {
        compass->setCompassVisibility(c.visibility);
        w.map->setHeading(c.heading);
        EXPECT_EQ(compass->isShowingCompass(), c.showing) << c.heading;
        EXPECT_EQ(compass->isHidden(), !c.showing) << c.heading;
    }
    // The last case left the compass set to hidden, under which no heading would show it.
    compass->setCompassVisibility(MapCompassButton::Visibility::adaptive);
    w.map->setHeading(90);
    EXPECT_FALSE(compass->isHidden());
    compass->turnNorth();
    EXPECT_EQ(w.map->heading(), 0.0);
    EXPECT_TRUE(compass->isHidden());
}

// A pin that can show a callout puts its accessory button in the map while
// it is selected, so a person can tap it; it goes with the selection.
TEST(MapPins, TheSelectedPinsCalloutButtonIsTappableOnlyWhileSelected) {
    MapWorld w;
    int taps = 0;
    auto details = std::make_shared<Button>();
    details->setAccessibilityLabel("Details");
    details->addAction(ControlEvent::touchUpInside, [&taps] { ++taps; });
    w.map->registerAnnotationView(MapView::kDefaultAnnotationViewReuseIdentifier,
                                  [details](std::shared_ptr<MapAnnotation> a, const std::string& reuse) {
                                      auto view = std::make_shared<MapAnnotationView>(std::move(a), reuse);
                                      // All views made here hold the same button, so this flag is
                                      // what keeps it off the map when pin 2102 is selected.
                                      view->canShowCallout = view->annotation() && view->annotation()->identifier() == "2101";
                                      view->rightCalloutAccessoryView = details;
                                      return view;
                                  });
    // Nothing is selected yet, so the button belongs to no window and cannot be tapped.
    EXPECT_EQ(UIDriver::tap(details).refusal(), Refusal::notInWindow);
    ASSERT_TRUE(UIDriver::tapPin(w.map, "2101"));
    EXPECT_EQ(w.map->calloutAccessory(), details);
    EXPECT_TRUE(UIDriver::tap(details));
    EXPECT_EQ(taps, 1);
    // Selecting another pin deselects 2101, which takes the button out of the map even though the
    // new pin has no callout to put in its place.
    ASSERT_TRUE(UIDriver::tapPin(w.map, "2102"));  // shows no callout
    EXPECT_EQ(w.map->calloutAccessory(), nullptr);
    EXPECT_FALSE(details->isSubviewOf(*w.map));
    // Selected again, so that the removal below meets an open callout.
    ASSERT_TRUE(UIDriver::tapPin(w.map, "2101"));
    w.map->removeAnnotation(w.lakeview);
    EXPECT_FALSE(details->isSubviewOf(*w.map)) << "a removed pin takes its callout with it";
    EXPECT_EQ(taps, 1);
}

// Removing some, all, a pin named twice or one not on the map: the rest stay
// in their order, and a removed pin can be put back.
TEST(MapPins, RemovingPinsKeepsTheOthersInOrder) {
    MapWorld w;
    // Placed exactly where the Loop pin is, so removal has to go by the pin itself and not by its
    // coordinate.
    auto wicker = std::make_shared<PointAnnotation>(kLoop, "Wicker Park", "2103");
    auto away = std::make_shared<PointAnnotation>(kLoop, "Away", "2104");
    using Pins = std::vector<std::shared_ptr<MapAnnotation>>;
    struct Case {
        const char* name;
        Pins removed;
        Pins left;
    };
    const std::vector<Case> cases = {
        {"the middle one", {w.loopStore}, {w.lakeview, wicker}},
        {"two out of order", {wicker, w.lakeview}, {w.loopStore}},
        {"one named twice", {w.lakeview, w.lakeview, w.loopStore}, {wicker}},
        {"every one", {w.loopStore, wicker, w.lakeview}, {}},
        {"every one and one not on the map", {w.lakeview, away, w.loopStore, wicker}, {}},
        {"only one not on the map", {away, nullptr}, {w.lakeview, w.loopStore, wicker}},
    };
    for (const auto& c : cases) {
        // The user's dot is not shown in this test, so this empties the list and each case starts
        // with the same three pins in the same order.
        w.map->removeAnnotations(w.map->annotations());
        w.map->addAnnotations({w.lakeview, w.loopStore, wicker});
        // Duplicates, pins not on the map and null are all passed over: {away, nullptr} leaves the
        // three pins as they were.
        w.map->removeAnnotations(c.removed);
        EXPECT_EQ(w.map->annotations(), c.left) << c.name;
        for (const auto& pin : c.left) EXPECT_NE(w.map->viewFor(pin), nullptr) << c.name;
        // Covers two situations with one call. After "the middle one" Lakeview is still on the map
        // and must not be listed twice; after "two out of order" it was removed and must come
        // back. Either way the count is one.
        w.map->addAnnotations({w.lakeview});
        const auto now = w.map->annotations();
        EXPECT_EQ(std::count(now.begin(), now.end(), w.lakeview), 1) << c.name;
    }
}

} // namespace map_view_tests
