#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseIn.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseOut.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FavouriteButtonView.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FindStoreTableViewCell.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/Location/Geocoder.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Platform/System/FinalCast.hpp"
#include "Platform/UI/MapAnnotationView.hpp"
#include "Platform/UI/MapCompassButton.hpp"
#include "Platform/UI/MapUserTrackingButton.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/PanGestureRecognizer.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Window.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace veltro {

namespace {

// A store's pin, or null for any other annotation (the user's dot).
const StoreAnnotation* storePin(const std::shared_ptr<platform::MapAnnotation>& annotation) {
    return platform::finalCast<StoreAnnotation>(annotation);
}

using Filter = FindStoreViewController::StoreFilter;
constexpr Filter kFilters[] = {Filter::sales, Filter::repair, Filter::spanish, Filter::payment};

const char* filterKey(Filter filter) {
    switch (filter) {
    case Filter::sales: return "FindStore.Sales.Filter";
    case Filter::repair: return "FindStore.Repair.Filter";
    case Filter::spanish: return "FindStore.Spanish.Filter";
    case Filter::payment: return "FindStore.Payment.Filter";
    }
    return "";
}

std::shared_ptr<platform::Label> panelLabel(const std::string& text = {}) {
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    label->setText(text);
    return label;
}

std::shared_ptr<platform::StackView> panelStack(platform::StackView::Axis axis, double spacing) {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(axis);
    stack->setSpacing(spacing);
    return stack;
}

std::shared_ptr<platform::Button> panelButton(const std::string& title) {
    auto button = std::make_shared<platform::Button>();
    button->setTitle(title);
    return button;
}

} // namespace

std::shared_ptr<FindStoreViewController> FindStoreViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<FindStoreViewController>();
    screen->useSceneTable(std::make_shared<FindStoreTableViewManager>());
    screen->setPresenterObject(std::make_shared<FindStorePresenter>());
    return screen;
}

void FindStoreViewController::registerScene() {
    veltroui::ListRowCellRegistry::shared().registerCell(
        veltroui::ListRowCellIdentifier::FIND_STORE, [] { return std::make_shared<FindStoreTableViewCell>(); });
    FavouriteButtonView::registerNib();
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

FindStoreViewController::FindStoreViewController()
    : sectionHeader_(getLocalizedString("FindStore.SectionHeader.UserLocation")) {}

std::shared_ptr<FindStoreViewController> FindStoreViewController::self() {
    return std::dynamic_pointer_cast<FindStoreViewController>(shared_from_this());
}

std::shared_ptr<FindStorePresenter> FindStoreViewController::presenter() const {
    return std::dynamic_pointer_cast<FindStorePresenter>(presenterObject());
}

void FindStoreViewController::setPresenter(const std::shared_ptr<FindStorePresenter>& presenter) {
    setPresenterObject(presenter);
}

void FindStoreViewController::setFilters(const std::vector<StoreFilter>& filters) { preSelectedFilters_ = filters; }

std::shared_ptr<platform::Button> FindStoreViewController::filterButton(StoreFilter filter) const {
    const auto index = static_cast<std::size_t>(filter);
    return index < filterButtons_.size() ? filterButtons_[index] : nullptr;
}

bool FindStoreViewController::isFilterOn(StoreFilter filter) const {
    auto button = filterButton(filter);
    return button && button->isSelected();
}

std::optional<std::string> FindStoreViewController::navigationTitle() {
    return getLocalizedString("FindStore.Page.Title");
}

void FindStoreViewController::loadView() {
    ListRowViewController::loadView();
    auto root = view();
    using Axis = platform::StackView::Axis;

    mapView_ = std::make_shared<platform::MapView>();
    mapView_->setFixedHeight(kMapHeightAtTop);
    // Named for a screen reader: the keys move it, to search where it shows.
    mapView_->setAccessibilityLabel(getLocalizedString("Accessibility.FindStore.Map.Lbl", "LocalizableAccessibility"));
    userTrackingButton_ = std::make_shared<platform::MapUserTrackingButton>(mapView_);
    findStoresHereButton_ = panelButton({});
    findStoresHereButton_->setHidden(true);
    auto mapButtons = panelStack(Axis::horizontal, 8);
    mapButtons->addArrangedSubview(findStoresHereButton_);
    mapButtons->addArrangedSubview(userTrackingButton_);

    searchPanel_ = panelStack(Axis::vertical, 8);
    searchPanel_->setLayoutMargins({8, 12, 8, 12});
    searchBar_ = std::make_shared<platform::SearchBar>();
    filterHeaderLabel_ = panelLabel();
    // Two rows of two, so the filters fit a narrow window.
    filterButtonsStack_ = panelStack(Axis::vertical, 8);
    std::shared_ptr<platform::StackView> filterRow;
    for (std::size_t made = 0; made < std::size(kFilters); ++made) {
        if (made % 2 == 0) {
            filterRow = panelStack(Axis::horizontal, 8);
            filterRow->setDistribution(platform::StackView::Distribution::fillEqually);
            filterButtonsStack_->addArrangedSubview(filterRow);
        }
        auto button = panelButton({});
        // A filter stays on or off: a screen reader says which.
        button->setAccessibilityTraits(button->accessibilityTraits() | platform::AccessibilityTraits::toggle);
        filterButtons_.push_back(button);
        // The button's own box, which its pulse is drawn over.
        auto cell = panelStack(Axis::vertical, 0);
        cell->addArrangedSubview(button);
        filterRow->addArrangedSubview(cell);
    }
    searchPanel_->addArrangedSubview(searchBar_);
    searchPanel_->addArrangedSubview(filterHeaderLabel_);
    searchPanel_->addArrangedSubview(filterButtonsStack_);

    detailsPanel_ = panelStack(Axis::vertical, 6);
    detailsPanel_->setLayoutMargins({8, 12, 8, 12});
    detailsPanel_->setBackgroundColor(veltroui::Colors::appWhiteColor());
    detailsPanelCloseButton_ = panelButton(getLocalizedString("FindStore.Close.Button"));
    detailsPanelStoreName_ = panelLabel();
    detailsPanelDistance_ = panelLabel();
    detailsPanelStoreAddress_ = panelLabel();
    detailsPanelCityStateZip_ = panelLabel();
    detailsPanelPhoneNumber_ = panelLabel();
    detailsPanelStoreHoursHeader_ = panelLabel();
    detailsPanelStoreHours_ = panelLabel();
    detailsPanelRepairHoursHeader_ = panelLabel();
    detailsPanelRepairHours_ = panelLabel();
    repairHoursStack_ = panelStack(Axis::vertical, 2);
    repairHoursStack_->addArrangedSubview(detailsPanelRepairHoursHeader_);
    repairHoursStack_->addArrangedSubview(detailsPanelRepairHours_);
    storeOptionsStack_ = panelStack(Axis::vertical, 2);
    for (Filter filter : kFilters) storeOptionsStack_->addArrangedSubview(panelLabel(getLocalizedString(filterKey(filter))));
    // The favourite on a row of its own, Directions and Call beside each other
    // under it: three in one row need more than a narrow window has in Spanish.
    detailsPanelButtonStack_ = panelStack(Axis::vertical, 8);
    detailsPanelFavoriteButton_ = panelButton(getLocalizedString("FindStore.Favorite.Button.Unselected"));
    detailsPanelDirectionsButton_ = panelButton({});
    detailsPanelCallButton_ = panelButton({});
    auto wayButtons = panelStack(Axis::horizontal, 12);
    wayButtons->setDistribution(platform::StackView::Distribution::fillEqually);
    wayButtons->addArrangedSubview(detailsPanelDirectionsButton_);
    wayButtons->addArrangedSubview(detailsPanelCallButton_);
    detailsPanelButtonStack_->addArrangedSubview(detailsPanelFavoriteButton_);
    detailsPanelButtonStack_->addArrangedSubview(wayButtons);
    for (const auto& part : std::vector<std::shared_ptr<platform::View>>{
             detailsPanelCloseButton_, detailsPanelStoreName_, detailsPanelDistance_, detailsPanelStoreAddress_,
             detailsPanelCityStateZip_, detailsPanelPhoneNumber_, detailsPanelStoreHoursHeader_,
             detailsPanelStoreHours_, repairHoursStack_, storeOptionsStack_, detailsPanelButtonStack_}) {
        detailsPanel_->addArrangedSubview(part);
    }
    detailsPanel_->setHidden(true);

    root->addSubview(mapView_);
    root->addSubview(mapButtons);
    root->addSubview(detailsPanel_);
    root->addSubview(searchPanel_);
}

void FindStoreViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    ApplicationListRowCells::registerAll();
    // The list lies in the search panel, under the filters.
    if (auto table = tableView()) searchPanel_->addArrangedSubview(table);
    setupFilterButtons();
    setupViews();
    std::weak_ptr<FindStoreViewController> weak = self();
    for (Filter filter : kFilters) {
        filterButton(filter)->addAction(platform::ControlEvent::touchUpInside, [weak, filter] {
            if (auto screen = weak.lock()) screen->filterButtonClick(filter);
        });
    }
    findStoresHereButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->findStoresHereClick();
    });
    detailsPanelCloseButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->closeDetailsPanel();
    });
    detailsPanelFavoriteButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->favoriteButtonClick();
    });
    detailsPanelDirectionsButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->directionsButtonClick();
    });
    detailsPanelCallButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->callButtonClick();
    });
    setupGestures();
    setupVisualEffects();
    setupConstants();
    if (auto owner = presenter()) owner->presentScene();
}

// Every filter shows its state, so one that starts off looks like one switched off.
void FindStoreViewController::setupFilterButtons() {
    for (Filter filter : kFilters) {
        showFilterState(filter, std::find(preSelectedFilters_.begin(), preSelectedFilters_.end(), filter) !=
                                    preSelectedFilters_.end());
    }
}

// The filters lie in two rows of two, each row sharing its width equally
// (loadView): there is no single row whose spacing the buttons' widths
// would have to decide.
void FindStoreViewController::setupViews() {
    mapView_->setDelegate(std::dynamic_pointer_cast<platform::MapViewDelegate>(self()));
    if (auto manager = tableViewManager()) {
        manager->setDelegate(std::dynamic_pointer_cast<veltroui::ListRowTableViewManangerDelegate>(self()));
    }
    searchBar_->setDelegate(std::dynamic_pointer_cast<platform::SearchBarDelegate>(self()));
    setupMapButtons();
    setupSearchbar();
    setupLabels();
}

void FindStoreViewController::setupMapButtons() {
    // A white, slightly see-through tile with a white rim and round corners.
    userTrackingButton_->setBackgroundColor(platform::Color::white().withAlpha(0.8));
    userTrackingButton_->setBorderColor(platform::Color::white());
    userTrackingButton_->setBorderWidth(1);
    userTrackingButton_->setCornerRadius(5);
    userTrackingButton_->setClipsToBounds(true);
    userTrackingButton_->setHidden(true);
    // The compass stays the map's own: shown while the map is turned.
    mapView_->addSubview(std::make_shared<platform::MapCompassButton>(mapView_));
}

void FindStoreViewController::setupSearchbar() {
    searchBar_->setBackgroundImage(platform::Image{});
    searchBar_->setBackgroundColor(platform::Color::clear());
    searchBar_->setTranslucent(true);
    // The field keeps the desktop's own look: its text and placeholder take no
    // colour of their own there, and the grey fill a phone gives the field
    // would leave the platform's grey placeholder hard to read on it.
    searchBar_->setPlaceholder(getLocalizedString("FindStore.Searchbar.Placeholder"));
}

// The filters' captions are their buttons' titles, as are the captions of
// the directions and call buttons.
void FindStoreViewController::setupLabels() {
    filterHeaderLabel_->setText(getLocalizedString("FindStore.Filter.Header"));
    for (Filter filter : kFilters) filterButton(filter)->setTitle(getLocalizedString(filterKey(filter)));
    detailsPanelStoreHoursHeader_->setText(getLocalizedString("FindStore.StoreHours.Header"));
    detailsPanelRepairHoursHeader_->setText(getLocalizedString("FindStore.RepairHours.Header"));
    detailsPanelDirectionsButton_->setTitle(getLocalizedString("FindStore.Directions.Button"));
    detailsPanelCallButton_->setTitle(getLocalizedString("FindStore.Call.Button"));
    findStoresHereButton_->setTitle(getLocalizedString("FindStore.FindStoresHere.Button"));
}

// The list shows the panel's own background.
void FindStoreViewController::setupVisualEffects() {
    auto manager = tableViewManager();
    if (auto table = manager ? manager->tableView() : nullptr) table->setBackgroundColor(platform::Color::clear());
}

void FindStoreViewController::viewDidAppear(bool animated) {
    ListRowViewController::viewDidAppear(animated);
    setupConstants();
    noLocationServicesViewSetup();
    if (auto owner = presenter()) owner->pageLoadedAnalytics();
}

// --- Filters ---------------------------------------------------------------------------

// On: the yellow fill under a black title. Off: the window's plain button
// look with a black title, not a mid-grey fill under a dark-grey title, whose
// title would be hard to read (under 3:1 against the fill).
void FindStoreViewController::showFilterState(StoreFilter filter, bool on) {
    auto button = filterButton(filter);
    if (!button) return;
    button->setSelected(on);
    button->setBackgroundColor(on ? std::optional(veltroui::Colors::appYellowColor()) : std::nullopt);
    button->setTitleColor(platform::Color::black());
}

void FindStoreViewController::filterButtonClick(StoreFilter filter) {
    const bool on = !isFilterOn(filter);
    showFilterState(filter, on);
    if (auto button = filterButton(filter)) animateColorChange(*button, on);
    auto owner = presenter();
    if (!owner) return;
    const bool sales = isFilterOn(Filter::sales), repair = isFilterOn(Filter::repair),
               spanish = isFilterOn(Filter::spanish), payment = isFilterOn(Filter::payment);
    owner->filter(sales, repair, spanish, payment);
    owner->filterClickAnalytics(sales, repair, spanish, payment);
}

void FindStoreViewController::animateColorChange(const platform::Button& button, bool on) {
    // The centre of the button's box, in the box.
    const auto box = button.superview();
    if (!box) return;
    const platform::Point centre{button.frame().width / 2, button.frame().height / 2};
    if (filterPulse_) filterPulse_->removeFromSuperview();
    if (on) {
        filterPulse_ = PulseOut::make(1, 40, centre);
    } else {
        filterPulse_ = PulseIn::make(1, 27, centre);
    }
    filterPulse_->animationDuration = 0.5;
    filterPulse_->setBackgroundColor(veltroui::Colors::appYellowColor());
    // Drawn over the button, centred on its box, where it is meant to play
    // under the button: in the window a view clips what it holds and a button
    // paints its own background, so under the button, in its box, the pulse
    // would not show at all; over it, it fades over the title, which stays
    // readable. It leaves when it is over.
    filterPulse_->setCentredInSuperview(true);
    box->addSubview(filterPulse_);
}

// --- Search ----------------------------------------------------------------------------

void FindStoreViewController::searchBarTextDidBeginEditing(platform::SearchBar&) { moveSearchPanel(Position::top); }

void FindStoreViewController::searchBarSearchButtonClicked(platform::SearchBar&) {
    // The search key puts the keyboard away whatever the field holds; blanks alone search nothing.
    searchBar_->resignFirstResponder();
    const auto text = trim(searchBar_->text());
    if (text.empty()) return;
    if (auto owner = presenter()) owner->searchViaTextAnalytics();
    // A text typed after this one makes this one's answer stale.
    const auto request = ++geocodeRequest_;
    std::weak_ptr<FindStoreViewController> weak = self();
    platform::Geocoder::shared()->geocode(text, mapView_->region(), [weak, request, text](platform::GeocodeResult result) {
        auto screen = weak.lock();
        if (!screen || request != screen->geocodeRequest_) return;
        auto owner = screen->presenter();
        // The place is taken as the reference of the find-stores-here rule
        // before the map moves to it: the map's move may be told at once
        // here, and measured from the earlier reference it would offer a
        // search at the very place just searched. The first place that has a
        // position is taken, as a place without one cannot centre the map.
        if (const auto* places = std::get_if<std::vector<platform::Place>>(&result)) {
            const auto found = std::find_if(places->begin(), places->end(),
                                            [](const platform::Place& place) { return place.coordinate.has_value(); });
            if (found != places->end()) {
                screen->lastSearchedLocation_ = *found->coordinate;
                screen->initialSearchDone_ = true;
                if (owner) owner->centerMapOnLocation(found->coordinate->latitude, found->coordinate->longitude);
            }
        }
        // The text itself is searched: the server finds the stores near what it names.
        if (owner) owner->callApiWith(std::nullopt, std::nullopt, text);
    });
}

void FindStoreViewController::findStoresHereClick() {
    auto owner = presenter();
    findStoresHereButton_->setHidden(true);
    // The stores of the place the map shows, wherever the person is.
    setSectionHeader(getLocalizedString("FindStore.SectionHeader.LatLongSearch"));
    const auto centre = mapView_->centerCoordinate();
    lastSearchedLocation_ = centre;
    if (owner) owner->callApiWith(centre.latitude, centre.longitude, std::nullopt);
    // The list no longer answers what the search field held.
    searchBar_->setText("");
    if (owner) owner->searchViaMapAnalytics();
}

// --- Search panel --------------------------------------------------------------------

void FindStoreViewController::setupGestures() {
    std::weak_ptr<FindStoreViewController> weak = self();
    auto detailsSwipe = std::make_shared<platform::SwipeGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto screen = weak.lock()) screen->handleDetailsPanelSwipe();
    });
    detailsSwipe->setDirection(platform::SwipeGestureRecognizer::down);
    detailsPanel_->addGestureRecognizer(detailsSwipe);

    searchPanelPan_ = std::make_shared<platform::PanGestureRecognizer>([weak](platform::GestureRecognizer& recognizer) {
        auto screen = weak.lock();
        auto* pan = dynamic_cast<platform::PanGestureRecognizer*>(&recognizer);
        if (screen && pan) screen->detectPan(*pan);
    });
    // Touches reach the panel's own controls at once.
    searchPanelPan_->delaysTouchesBegan = false;
    searchPanelPan_->delaysTouchesEnded = false;
    searchPanel_->addGestureRecognizer(searchPanelPan_);
    for (auto direction : {platform::SwipeGestureRecognizer::up, platform::SwipeGestureRecognizer::down}) {
        auto swipe = std::make_shared<platform::SwipeGestureRecognizer>([weak, direction](platform::GestureRecognizer&) {
            if (auto screen = weak.lock()) screen->handleSearchPanelSwipe(direction);
        });
        swipe->setDirection(direction);
        searchPanel_->addGestureRecognizer(swipe);
    }
}

// The top preset and the starting constant are the panel's place as the
// screen laid it out, taken once, at the first call (as the view loads); the
// middle and bottom presets follow the view's height at each appearance.
// Taken again at a later appearance, the top preset would be wherever the
// panel was left (at the bottom, where a screen without the person's place
// sends it as it opens): the panel could then neither rise above that place
// nor be lowered again, as the map's room is measured from the starting
// constant.
// The top preset is taken once, at the first call: on a later appearance the
// panel may stand at the middle or the bottom (left there before another
// screen was pushed), and taking its constant then would make that place the
// top, so the panel could never be dragged back up. The middle and bottom
// presets follow the view's height anew each time. Before the first layout
// the view has no height yet and the screen's stands in; a list not yet laid
// out (at y 0) counts as starting at the usual 178.
void FindStoreViewController::setupConstants() {
    if (!restingTopTaken_) {
        restingTopTaken_ = true;
        searchPanelTopPosition_ = searchPanelTopConstant_;
        startingTopConstant_ = searchPanelTopConstant_;
    }
    double height = view()->frame().height;
    if (height <= 0) height = platform::Screen::main()->bounds().height;
    auto table = tableView();
    const double listTop = table && table->frame().y > 0 ? table->frame().y : 178.0;
    searchPanelMiddlePosition_ = height - listTop - 17;
    searchPanelBottomPosition_ = height - 95;
}

double FindStoreViewController::searchPanelPresetValue(Position position) const {
    switch (position) {
        case Position::top:
            return searchPanelTopPosition_;
        case Position::middle:
            return searchPanelMiddlePosition_;
        case Position::bottom:
            return searchPanelBottomPosition_;
    }
    return searchPanelTopPosition_;
}

void FindStoreViewController::placeSearchPanel(double constant) {
    searchPanelTopConstant_ = constant;
    // The panel lies under the map on the desktop: the map takes the room the
    // panel leaves, except while a store's details show under the map, which
    // need that room to stay in sight.
    double mapHeight = detailsShown_ ? kMapHeightAtTop : kMapHeightAtTop + (constant - startingTopConstant_);
    // Lowered all the way, the panel still shows its search bar and filters in the window, below its bars.
    const auto window = view()->window();
    const double room = window ? window->frame().height : platform::Screen::main()->bounds().height;
    if (room > 0) mapHeight = std::min(mapHeight, std::max(kMapHeightAtTop, room - kSearchPanelShownAtLeast));
    mapView_->setFixedHeight(std::max(0.0, mapHeight));
}

void FindStoreViewController::detectPan(platform::PanGestureRecognizer& pan) {
    const double speed = pan.velocity(searchPanel_.get()).y;
    if (speed > kFlickSpeed) {
        moveSearchPanel(Position::bottom);
    } else if (speed < -kFlickSpeed) {
        moveSearchPanel(Position::top);
    }
    switch (pan.state()) {
        case platform::GestureState::changed: {
            const double moved = pan.translation(view().get()).y;
            pan.setTranslation({0, 0}, view().get());
            const double wanted = searchPanelTopConstant_ + moved;
            if (wanted < searchPanelTopPosition_) {
                placeSearchPanel(startingTopConstant_);
            } else if (wanted > searchPanelBottomPosition_) {
                placeSearchPanel(searchPanelBottomPosition_);
            } else {
                placeSearchPanel(wanted);
            }
            setMapViewButtonsVisibility();
            break;
        }
        case platform::GestureState::ended:
            stickSearchPanelToPresets();
            break;
        default:
            break;
    }
}

void FindStoreViewController::stickSearchPanelToPresets() {
    Position nearest = Position::top;
    double best = std::abs(searchPanelTopConstant_ - searchPanelTopPosition_);
    for (Position position : {Position::middle, Position::bottom}) {
        const double distance = std::abs(searchPanelTopConstant_ - searchPanelPresetValue(position));
        if (distance < best) {
            best = distance;
            nearest = position;
        }
    }
    moveSearchPanel(nearest);
}

// The desktop's views take an animation's changes at once (View::animate), so
// the panel's glide, the map's settling under it and the buttons' fades are
// placed directly rather than animated (moveMapView is placeSearchPanel's map height).
void FindStoreViewController::moveSearchPanel(Position position) {
    searchPanelPreviousState_ = position;
    placeSearchPanel(position == Position::top ? startingTopConstant_ : searchPanelPresetValue(position));
    filterHeaderLabel_->setHidden(position == Position::bottom);
    setMapViewButtonsVisibility();
}

void FindStoreViewController::handleSearchPanelSwipe(platform::SwipeGestureRecognizer::Direction direction) {
    if (direction == platform::SwipeGestureRecognizer::up) moveSearchPanel(Position::top);
    if (direction == platform::SwipeGestureRecognizer::down) moveSearchPanel(Position::bottom);
}

void FindStoreViewController::handleDetailsPanelSwipe() {
    detailsPanelVisibility(State::hide);
    moveSearchPanel(searchPanelPreviousState_);
}

void FindStoreViewController::setMapViewButtonsVisibility() {
    auto owner = presenter();
    const bool located = owner && owner->locationManager() && owner->locationManager()->location();
    if (searchPanelTopConstant_ - startingTopConstant_ <= kTopBand) {
        findStoresHereButton_->setHidden(true);
        userTrackingButton_->setHidden(true);
        return;
    }
    // A place to follow or to measure from is what the buttons need: with
    // the permission given but no fix yet there is neither, so the fix is
    // read, not the permission.
    userTrackingButton_->setHidden(!located);
    // Without the user's place, searching where the map shows stays offered until a search found one.
    if (!initialSearchDone_ && !located) findStoresHereButton_->setHidden(false);
}

// The buttons of a screen without the person's place are set by
// setMapViewButtonsVisibility, which reads the fix itself (so they hold also
// while the permission is given and no fix came). What is left here is the
// panel: the bottom preset, leaving the map to search on, as at each appearance.
void FindStoreViewController::handleMissingUserLocation() { moveSearchPanel(Position::bottom); }

void FindStoreViewController::noLocationServicesViewSetup() {
    auto owner = presenter();
    const auto& location = owner ? owner->locationManager() : nullptr;
    if (!location) return;
    const auto status = location->authorizationStatus();
    const bool unavailable = !location->locationServicesEnabled() ||
                             status == platform::AuthorizationStatus::restricted ||
                             status == platform::AuthorizationStatus::denied;
    if (unavailable) moveSearchPanel(Position::bottom);
}

// --- Map -------------------------------------------------------------------------------

void FindStoreViewController::setMapRegion(double latitude, double longitude, double metres, bool animated) {
    mapView_->setRegion(platform::CoordinateRegion::withDistance({latitude, longitude}, metres, metres), animated);
}

void FindStoreViewController::mapViewRegionDidChange(platform::MapView& map, bool) {
    const auto centre = map.centerCoordinate();
    std::optional<platform::Coordinate> from = lastSearchedLocation_;
    // The person's place is the location service's last fix: this map does
    // not show the person's place of itself, so it has none to report.
    if (!from) {
        if (auto owner = presenter()) {
            if (const auto fix = owner->locationManager()->location()) from = platform::Coordinate{fix->latitude, fix->longitude};
        }
    }
    // Nothing to measure the move from: the offer stays as the panel left it.
    if (!from) return;
    findStoresHereButtonVisibility(platform::distanceInMetres(*from, centre));
}

void FindStoreViewController::findStoresHereButtonVisibility(double distance) {
    findStoresHereButton_->setHidden(distance <= kFindStoresHereMetres);
}

std::vector<std::shared_ptr<StoreAnnotation>> FindStoreViewController::annotations() const {
    std::vector<std::shared_ptr<StoreAnnotation>> pins;
    if (!mapView_) return pins;
    for (const auto& annotation : mapView_->annotations()) {
        if (auto pin = std::dynamic_pointer_cast<StoreAnnotation>(annotation)) pins.push_back(pin);
    }
    return pins;
}

void FindStoreViewController::addMapAnnotations(
    const std::optional<std::vector<FindStorePresenter::Store>>& favoriteStoreList,
    const std::optional<std::vector<FindStorePresenter::Store>>& storeList) {
    addMapAnnotations(FindStoreViewBuilder::inPlace(favoriteStoreList), FindStoreViewBuilder::inPlace(storeList));
}

void FindStoreViewController::addMapAnnotations(
    const std::optional<std::vector<const FindStorePresenter::Store*>>& favoriteStoreList,
    const std::optional<std::vector<const FindStorePresenter::Store*>>& storeList) {
    if (!mapView_ || showsPins(favoriteStoreList, storeList)) return;
    auto old = mapView_->annotations();
    std::erase_if(old, [](const auto& annotation) { return !storePin(annotation); });
    mapView_->removeAnnotations(old);
    std::vector<std::shared_ptr<platform::MapAnnotation>> pins;
    pins.reserve((favoriteStoreList ? favoriteStoreList->size() : 0) + (storeList ? storeList->size() : 0));
    const auto add = [&pins](const std::optional<std::vector<const FindStorePresenter::Store*>>& stores,
                             StoreAnnotation::StoreType kind) {
        if (!stores) return;
        for (const auto* store : *stores) {
            pins.push_back(std::make_shared<StoreAnnotation>(
                kind, platform::Coordinate{store->latitude, store->longitude}, store->name, store->storeId));
        }
    };
    add(favoriteStoreList, StoreAnnotation::StoreType::favorite);
    add(storeList, StoreAnnotation::StoreType::store);
    mapView_->addAnnotations(pins);
}

bool FindStoreViewController::showsPins(
    const std::optional<std::vector<const FindStorePresenter::Store*>>& favoriteStoreList,
    const std::optional<std::vector<const FindStorePresenter::Store*>>& storeList) const {
    // A chosen pin is let go by the replacement: that is left to it.
    for (const auto& chosen : mapView_->selectedAnnotations()) {
        if (storePin(chosen)) return false;
    }
    const auto shown = mapView_->annotations();
    const auto user = mapView_->userLocation();
    auto next = std::find_if(shown.begin(), shown.end(), [](const auto& annotation) {
        return storePin(annotation) != nullptr;
    });
    const auto matches = [&](const std::optional<std::vector<const FindStorePresenter::Store*>>& stores,
                             StoreAnnotation::StoreType kind) {
        if (!stores) return true;
        for (const auto* one : *stores) {
            const auto& store = *one;
            if (next != shown.end() && *next == user) ++next;
            if (next == shown.end()) return false;
            const auto* pin = storePin(*next);
            if (!pin || pin->type != kind || pin->identifier() != store.storeId) return false;
            const auto at = pin->coordinate();
            if (at.latitude != store.latitude || at.longitude != store.longitude) return false;
            if (pin->title() != store.name || pin->subtitle()) return false;
            ++next;
        }
        return true;
    };
    if (!matches(favoriteStoreList, StoreAnnotation::StoreType::favorite) || !matches(storeList, StoreAnnotation::StoreType::store)) {
        return false;
    }
    if (next != shown.end() && *next == user) ++next;
    return next == shown.end();
}

std::shared_ptr<platform::MapAnnotationView> FindStoreViewController::mapViewViewFor(
    platform::MapView&, const std::shared_ptr<platform::MapAnnotation>& annotation) {
    auto pin = std::dynamic_pointer_cast<StoreAnnotation>(annotation);
    if (!pin) return nullptr;
    auto view = std::make_shared<platform::MapAnnotationView>(annotation, "StoreAnnotation");
    const bool favourite = pin->type == StoreAnnotation::StoreType::favorite;
    // Every store is a yellow marker with its name under it; the favourite's glyph tells it apart.
    // The screen styles each marker here, not a marker view class registered
    // with the map that styles itself when its annotation is set: the
    // desktop's map registers no view classes and asks its delegate for each
    // pin's marker, whose fields are the same five settings (animation when
    // added, marker and glyph tints, title visibility, glyph image).
    view->animatesWhenAdded = true;
    view->markerTintColor = veltroui::Colors::appYellowColor();
    view->glyphTintColor = platform::Color::black();
    view->titleVisibility = platform::MapAnnotationView::TitleVisibility::visible;
    view->glyphImage = platform::Image::named(favourite ? "pin-favorite" : "pin-fan");
    return view;
}

void FindStoreViewController::mapViewDidSelect(platform::MapView&,
                                               const std::shared_ptr<platform::MapAnnotationView>& view) {
    auto pin = view ? std::dynamic_pointer_cast<StoreAnnotation>(view->annotation()) : nullptr;
    selectedStoreAnnotation_ = pin;
    // Any chosen annotation (the user's dot too) becomes the map's centre; the span stays.
    if (view && view->annotation()) {
        auto region = mapView_->region();
        region.center = view->annotation()->coordinate();
        mapView_->setRegion(region, true);
    }
    // From the top preset the panel makes way for the map, and comes back there afterwards.
    if (searchPanelPreviousState_ == Position::top) {
        moveSearchPanel(Position::bottom);
        searchPanelPreviousState_ = Position::top;
    }
    if (!pin) {
        detailsPanelVisibility(State::hide);
        // The user's dot ends a row's pending pin choice too: the pin a person
        // taps next is that person's own tap on the map and is reported as one.
        listItemSelected_ = false;
        return;
    }
    // Every chosen pin shows its store; one selected for a chosen row reports
    // nothing of its own. A row without a pin leaves the flag set, and the
    // next pin the user picks still shows its store.
    const bool fromList = listItemSelected_;
    listItemSelected_ = false;
    auto owner = presenter();
    if (!owner || !owner->storeEntity()) return;
    owner->presentStoreDetails(owner->storeEntity()->getStoreInfo(pin->identifier()));
    if (!fromList) owner->mapClickAnalytics();
}

void FindStoreViewController::mapViewDidDeselect(platform::MapView&, const std::shared_ptr<platform::MapAnnotationView>&) {
    selectedStoreAnnotation_.reset();
    detailsPanelVisibility(State::hide);
}

bool FindStoreViewController::selectAnnotationAt(double latitude, double longitude) {
    for (const auto& pin : annotations()) {
        if (pin->coordinate().latitude == latitude && pin->coordinate().longitude == longitude) {
            return mapView_->selectAnnotation(pin, true);
        }
    }
    return false;
}

void FindStoreViewController::deselectAnnotation() {
    if (selectedStoreAnnotation_) mapView_->deselectAnnotation(selectedStoreAnnotation_, true);
    selectedStoreAnnotation_.reset();
}

void FindStoreViewController::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !answers(*item)) return;
    auto store = std::static_pointer_cast<ListRowFourTextItem>(item);
    auto owner = presenter();
    if (!owner || !owner->storeEntity()) return;
    // A row picked while the search field is still being typed in ends the typing.
    // The row's store is shown before its pin is selected, not after: a row
    // whose pin is not found still shows its store.
    if (searchBar_->isEditing()) searchBar_->resignFirstResponder();
    owner->presentStoreDetails(owner->storeEntity()->getStoreInfo(store->id));
    owner->listClickAnalytics();
    moveSearchPanel(Position::bottom);
    // Closing the store's details brings the panel back to the top, wherever it stood.
    searchPanelPreviousState_ = Position::top;
    // The map goes to the row's store itself, not only through its pin: a row
    // whose pin is not at exactly its coordinate still shows where it is.
    setMapRegion(store->latitude, store->longitude, FindStorePresenter::kRegionMetres, true);
    listItemSelected_ = true;
    selectAnnotationAt(store->latitude, store->longitude);
}

bool FindStoreViewController::answers(const veltroui::ListRowItem& item) const {
    return dynamic_cast<const ListRowFourTextItem*>(&item) != nullptr;
}

// --- Details panel ---------------------------------------------------------------------

void FindStoreViewController::setupDetailsPanel(const FindStorePresenter::StoreDetails& storeDetails) {
    const auto& [store, favorite] = storeDetails;
    if (!store) return;
    detailsPanelStoreName_->setText(store->name);
    detailsPanelDistance_->setText(StringConversions::toDistanceInMiles(store->distance));
    // A store found by a typed place has no distance: no blank line under its name.
    detailsPanelDistance_->setHidden(store->distance.empty());
    detailsPanelStoreAddress_->setText(store->address.address1);
    detailsPanelCityStateZip_->setText(FindStoreViewBuilder::cityStateZip(*store));
    detailsPanelPhoneNumber_->setText(formatAsPhone(store->phone));
    const auto hours = [](const std::optional<std::string>& text, platform::Label& label, platform::Label& header) {
        label.setHidden(!text);
        header.setHidden(!text);
        if (!text) return;
        label.setAttributedText(StyledText::getHTMLAttributedString(FindStoreViewBuilder::hoursHTML(*text),
                                                                    ornamentable::FontStyle::Body1));
    };
    hours(store->salesHours, *detailsPanelStoreHours_, *detailsPanelStoreHoursHeader_);
    hours(store->repairHours, *detailsPanelRepairHours_, *detailsPanelRepairHoursHeader_);
    const auto marks = storeOptionsStack_->arrangedSubviews();
    const bool offered[] = {store->salesFilter, store->repairFilter, store->spanishFilter, store->paymentFilter};
    for (std::size_t index = 0; index < marks.size() && index < 4; ++index) marks[index]->setHidden(!offered[index]);
    showFavorite(favorite);
    detailsPanelVisibility(State::show);
    tellDetails();
}

// The store's details come in under the map while the reader is on the row
// or the pin that opened them (the keys go on to the panel's Close): what a
// person reads there is told, its name, address, hours and services. A row
// chosen shows its store and then selects its pin, which shows it again: it
// is told once.
void FindStoreViewController::tellDetails() {
    std::string told;
    const auto add = [&told](const std::string& text) {
        const auto said = trim(text);
        if (said.empty()) return;
        if (!told.empty()) told += told.back() == '.' ? " " : ". ";
        told += said;
    };
    for (const auto& label : {detailsPanelStoreName_, detailsPanelDistance_, detailsPanelStoreAddress_,
                              detailsPanelCityStateZip_, detailsPanelPhoneNumber_}) {
        if (!label->isHidden()) add(label->text());
    }
    for (const auto& [header, hours] : {std::pair{detailsPanelStoreHoursHeader_, detailsPanelStoreHours_},
                                        std::pair{detailsPanelRepairHoursHeader_, detailsPanelRepairHours_}}) {
        if (!hours->isHidden()) add(header->text() + ": " + hours->text());
    }
    std::string services;
    for (const auto& mark : storeOptionsStack_->arrangedSubviews()) {
        const auto* label = dynamic_cast<const platform::Label*>(mark.get());
        if (label && !mark->isHidden()) services += (services.empty() ? "" : ", ") + label->text();
    }
    add(services);
    if (told == detailsTold_) return;
    detailsTold_ = told;
    platform::AccessibilityNotice::postAnnouncement(told);
}

// The panel is shown or hidden rather than slid by its constraints: the
// window's layout gives it the height of what it holds (its hours included),
// so there is no height to work out from the hours' labels, and the search
// panel is placed again around it.
// The details panel is a column of the window's layout, not a sheet slid over
// the map: shown, it takes the height its rows need (both hours texts, however
// many lines they hold, and nothing more), so it has no fixed height to grow
// by the hours' size, and the map is not pushed up under the window's top to
// make room for it; hidden, it takes none. Either way it appears at once.
void FindStoreViewController::detailsPanelVisibility(State state) {
    detailsShown_ = state == State::show;
    if (!detailsShown_) detailsTold_.clear();
    detailsPanel_->setHidden(!detailsShown_);
    placeSearchPanel(searchPanelTopConstant_);
}

void FindStoreViewController::setupFavoriteButton() { showFavorite(!detailsPanelFavoriteButton_->isSelected()); }

void FindStoreViewController::showFavorite(bool favorite) {
    detailsPanelFavoriteButton_->setSelected(favorite);
    // Not the favourite: no tint of its own, so the platform's default shows.
    const auto colour = favorite ? std::optional(veltroui::Colors::callToActionFavoriteColor())
                                 : std::optional<platform::Color>{};
    detailsPanelFavoriteButton_->setTintColor(colour);
    detailsPanelFavoriteButton_->setTitleColor(colour);
    detailsPanelFavoriteButton_->setTitle(getLocalizedString(favorite ? "FindStore.Favorite.Button.Selected"
                                                                      : "FindStore.Favorite.Button.Unselected"));
}

void FindStoreViewController::closeDetailsPanel() {
    detailsPanelVisibility(State::hide);
    moveSearchPanel(searchPanelPreviousState_);
    deselectAnnotation();
}

void FindStoreViewController::favoriteButtonClick() {
    auto owner = presenter();
    if (!selectedStoreAnnotation_ || !owner) return;
    if (detailsPanelFavoriteButton_->isSelected()) {
        owner->callApiToUnfavoriteStore();
    } else {
        owner->callApiToFavoriteStore(selectedStoreAnnotation_->identifier());
    }
    owner->favoriteClickAnalytics();
}

void FindStoreViewController::directionsButtonClick() {
    if (!selectedStoreAnnotation_) return;
    const auto where = selectedStoreAnnotation_->coordinate();
    // The pin's place alone, not its store's name with it: the directions open
    // as a web map page in the desktop's browser, which marks a place by its
    // coordinate and has no field for a name to show beside the marker.
    Utils::openDirections(where.latitude, where.longitude);
    if (auto owner = presenter()) owner->directionsClickAnalytics();
}

void FindStoreViewController::callButtonClick() {
    const auto text = detailsPanelPhoneNumber_->text();
    if (text.empty()) return;
    if (const auto url = StringConversions::getPhoneNumberURL(text)) platform::Application::shared()->open(*url);
}

} // namespace veltro
