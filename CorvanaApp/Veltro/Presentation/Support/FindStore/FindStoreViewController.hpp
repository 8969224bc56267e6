#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/StoreAnnotation.hpp"
#include "Platform/Location/CoordinateRegion.hpp"
#include "Platform/UI/MapViewDelegate.hpp"
#include "Platform/UI/SearchBarDelegate.hpp"
#include "Platform/UI/SwipeGestureRecognizer.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <cstdint>
#include <vector>

namespace platform {
class Button;
class PanGestureRecognizer;
class ImageView;
class Label;
class MapUserTrackingButton;
class MapView;
class SearchBar;
class StackView;
class View;
} // namespace platform

namespace veltro {

class PulseLayer;

class FindStoreTableViewManager;

// The store locator (storyboard "FindStore"): the map with the store pins,
// the search panel (search field, the four service filters and the store
// list), the details panel of the chosen store, and the find-stores-here
// button over the map. Loading the view starts its presenter; a row chosen
// in the list or a pin chosen on the map shows that store's details.
class FindStoreViewController : public ListRowViewController,
                                public veltroui::ListRowTableViewManangerDelegate,
                                public platform::MapViewDelegate,
                                public platform::SearchBarDelegate {
public:
    static constexpr const char* kStoryboard = "FindStore";
    enum class StoreFilter { sales, repair, spanish, payment };
    enum class State { show, hide };
    enum class Position { top, middle, bottom };
    // The map's centre moved this far from the last searched place offers
    // the find-stores-here button.
    static constexpr double kFindStoresHereMetres = 25000.0;
    // A vertical drag faster than this (points per second) throws the panel to its end.
    static constexpr double kFlickSpeed = 2000.0;
    // Within this band under the top preset the map's buttons give way to the panel.
    static constexpr double kTopBand = 80.0;
    // The map's height while the panel stands at its top preset; the map
    // grows by as much as the panel moves down.
    static constexpr double kMapHeightAtTop = 260.0;
    // What of the window the map leaves at most: the bars around the screen, the search bar and the filters.
    static constexpr double kSearchPanelShownAtLeast = 300.0;

    static std::shared_ptr<FindStoreViewController> makeScene();
    static void registerScene();

    FindStoreViewController();

    std::shared_ptr<FindStorePresenter> presenter() const;
    // Replaces the scene's presenter (the pickup-store screen drives the
    // locator with its own); before the view loads.
    void setPresenter(const std::shared_ptr<FindStorePresenter>& presenter);
    // The filters switched on when the view loads; set before it loads.
    void setFilters(const std::vector<StoreFilter>& filters);
    const std::vector<StoreFilter>& preSelectedFilters() const { return preSelectedFilters_; }
    bool isFilterOn(StoreFilter filter) const;
    std::shared_ptr<platform::Button> filterButton(StoreFilter filter) const;
    // The four filter buttons, one getter per filter; a filter is on while its
    // button is selected.
    std::shared_ptr<platform::Button> searchPanelSalesFilterButton() const { return filterButton(StoreFilter::sales); }
    std::shared_ptr<platform::Button> searchPanelRepairFilterButton() const { return filterButton(StoreFilter::repair); }
    std::shared_ptr<platform::Button> searchPanelSpanishFilterButton() const {
        return filterButton(StoreFilter::spanish);
    }
    std::shared_ptr<platform::Button> searchPanelPaymentFilterButton() const {
        return filterButton(StoreFilter::payment);
    }

    bool initialSearchDone() const { return initialSearchDone_; }
    void setInitialSearchDone(bool done) { initialSearchDone_ = done; }
    const std::string& sectionHeader() const { return sectionHeader_; }
    void setSectionHeader(std::string header) { sectionHeader_ = std::move(header); }

    // The screen is laid out in code (loadView): its set-up (views, map
    // buttons, search bar, labels, filter stack and buttons, visual effects)
    // is done by loadView and viewDidLoad, and its constraints are the panels'
    // own layout. The outlets are read-only: loadView makes them, and a view
    // set later would not be on the screen. What a control carries (a filter
    // button's caption, the favourite toggle's icon and caption, the
    // directions and call buttons' titles, the store's service marks in
    // storeOptionsStack, each shown while the store offers that service, the
    // repair hours' header as the first row of repairHoursStack, the
    // user-tracking button) is kept with the control that carries it and set
    // by the screen's own steps, so it has no accessor of its own.
    //
    // The layout constraints are state of the panels here (layout is code):
    // the search panel's top constraint is searchPanelTopConstant() and its
    // bottom constraint, which only moved opposite to it, follows from it, as
    // do the map's top and bottom constraints (the map takes the room the
    // panel leaves); the details panel's bottom and height constraints are its
    // shown state (detailsPanelShown()). So there is no starting bottom
    // constant beside startingTopConstant, and the three presets (top, middle,
    // bottom) are read by searchPanelPresetValue(). lastSearchedLocation and
    // listItemSelected are private fields: only this screen's search and pin
    // selection read them.

    // --- Map ---
    std::shared_ptr<platform::MapView> mapView() const { return mapView_; }
    // The button that follows the user's place, made with the map, not on the
    // first read: the map's buttons are laid out once, as the view loads.
    std::shared_ptr<platform::MapUserTrackingButton> userTrackingButton() const { return userTrackingButton_; }
    void setMapRegion(double latitude, double longitude, double metres, bool animated);
    // Every pin replaced: one favourite pin per favourite, one store pin per store.
    // When the map already shows just those pins, in that order, after its
    // other annotations and none of them chosen, it is left as it is: the
    // pins are asked for after every rebuild of the list, and putting the
    // same pins back would redraw every marker for nothing.
    void addMapAnnotations(const std::optional<std::vector<FindStorePresenter::Store>>& favoriteStoreList,
                           const std::optional<std::vector<FindStorePresenter::Store>>& storeList);
    // The same for stores held elsewhere (FindStoreEntity::storesWithInventoryInPlace()).
    void addMapAnnotations(const std::optional<std::vector<const FindStorePresenter::Store*>>& favoriteStoreList,
                           const std::optional<std::vector<const FindStorePresenter::Store*>>& storeList);
    // The store pins, favourites first.
    std::vector<std::shared_ptr<StoreAnnotation>> annotations() const;
    const std::shared_ptr<StoreAnnotation>& selectedStoreAnnotation() const { return selectedStoreAnnotation_; }
    // Selects the first pin at exactly that coordinate; false when none.
    bool selectAnnotationAt(double latitude, double longitude);
    void deselectAnnotation();
    void mapViewDidSelect(platform::MapView& map, const std::shared_ptr<platform::MapAnnotationView>& view) override;
    void mapViewDidDeselect(platform::MapView& map, const std::shared_ptr<platform::MapAnnotationView>& view) override;
    void mapViewRegionDidChange(platform::MapView& map, bool animated) override;
    std::shared_ptr<platform::MapAnnotationView> mapViewViewFor(
        platform::MapView& map, const std::shared_ptr<platform::MapAnnotation>& annotation) override;

    // --- Search panel ---
    std::shared_ptr<platform::StackView> searchPanel() const { return searchPanel_; }
    std::shared_ptr<platform::SearchBar> searchBar() const { return searchBar_; }
    std::shared_ptr<platform::Button> findStoresHereButton() const { return findStoresHereButton_; }
    // The screens that embed the locator (the change of pickup store) read the
    // same stack: one outlet serves both.
    std::shared_ptr<platform::StackView> searchPanelFilterButtonsStackView() const { return filterButtonsStack_; }
    std::shared_ptr<platform::Label> searchPanelFilterHeaderLabel() const { return filterHeaderLabel_; }
    // The typed text, trimmed (nothing for an empty one), is geocoded; the
    // map goes to the place found and the stores are searched for the text.
    // Only the latest text's geocoding counts.
    void searchBarSearchButtonClicked(platform::SearchBar& bar) override;
    void searchBarTextDidBeginEditing(platform::SearchBar& bar) override;
    void findStoresHereClick();
    // Shows the find-stores-here button when the map's centre is more than
    // kFindStoresHereMetres from the place measured from, hides it otherwise.
    void findStoresHereButtonVisibility(double distance);
    // Switches the filter, with a pulse at its button: one growing out of it
    // when it comes on, one shrinking into it when it goes off.
    void filterButtonClick(StoreFilter filter);
    // The pulse of the latest filter switch (the desktop window draws none).
    const std::shared_ptr<PulseLayer>& filterPulse() const { return filterPulse_; }
    // Sends the panel to the preset (and records it as the one to come back to).
    void moveSearchPanel(Position position);
    // The preset the panel returns to when the details panel closes.
    Position searchPanelPreviousState() const { return searchPanelPreviousState_; }
    // The panel's distance below its top preset's place, and the three presets.
    double searchPanelTopConstant() const { return searchPanelTopConstant_; }
    double searchPanelPresetValue(Position position) const;
    // Takes the presets from the screen as it stands: the top one where the
    // panel started, the middle one with the list's top in sight, the bottom
    // one with only the search field showing.
    void setupConstants();
    // The panel's pan: a fast one throws the panel to the top or bottom
    // preset; a slower one follows the finger (held between the top and the
    // bottom preset) and, released, settles on the nearest preset.
    void detectPan(platform::PanGestureRecognizer& pan);
    void stickSearchPanelToPresets();
    // A swipe up or down on the panel: the top or the bottom preset, never the middle.
    void handleSearchPanelSwipe(platform::SwipeGestureRecognizer::Direction direction);
    // A swipe down on the details panel closes it; the search panel returns where it was.
    void handleDetailsPanelSwipe();
    // The find-stores-here and user-tracking buttons for the panel's place.
    void setMapViewButtonsVisibility();
    // The map's centre and the bottom panel for a screen without the user's location.
    void handleMissingUserLocation();
    // At each appearance: without the user's location (services off, or the
    // permission refused) the panel goes to the bottom preset, leaving the map
    // to search on.
    void noLocationServicesViewSetup();

    // --- Details panel ---
    std::shared_ptr<platform::StackView> detailsPanel() const { return detailsPanel_; }
    std::shared_ptr<platform::StackView> detailsPanelButtonStack() const { return detailsPanelButtonStack_; }
    std::shared_ptr<platform::StackView> storeOptionsStack() const { return storeOptionsStack_; }
    std::shared_ptr<platform::StackView> repairHoursStack() const { return repairHoursStack_; }
    std::shared_ptr<platform::Label> detailsPanelStoreName() const { return detailsPanelStoreName_; }
    std::shared_ptr<platform::Label> detailsPanelDistance() const { return detailsPanelDistance_; }
    std::shared_ptr<platform::Label> detailsPanelStoreAddress() const { return detailsPanelStoreAddress_; }
    std::shared_ptr<platform::Label> detailsPanelCityStateZip() const { return detailsPanelCityStateZip_; }
    std::shared_ptr<platform::Label> detailsPanelPhoneNumber() const { return detailsPanelPhoneNumber_; }
    std::shared_ptr<platform::Label> detailsPanelStoreHours() const { return detailsPanelStoreHours_; }
    std::shared_ptr<platform::Label> detailsPanelStoreHoursHeader() const { return detailsPanelStoreHoursHeader_; }
    std::shared_ptr<platform::Label> detailsPanelRepairHours() const { return detailsPanelRepairHours_; }
    std::shared_ptr<platform::Button> detailsPanelFavoriteButton() const { return detailsPanelFavoriteButton_; }
    std::shared_ptr<platform::Button> detailsPanelCloseButton() const { return detailsPanelCloseButton_; }
    void setupDetailsPanel(const FindStorePresenter::StoreDetails& storeDetails);
    void detailsPanelVisibility(State state);
    // Tells a screen reader what the panel shows of its store, once while it shows it.
    void tellDetails();
    bool detailsPanelShown() const { return detailsShown_; }
    void setupFavoriteButton();
    void closeDetailsPanel();
    void favoriteButtonClick();
    // The selected store on a web map page, by its pin; nothing without one.
    // The page marks the place by its coordinate and takes no place name, so
    // the store's name is not passed.
    void directionsButtonClick();
    // Offers the call of the number the panel shows; nothing without one.
    void callButtonClick();
    std::shared_ptr<platform::Button> detailsPanelDirectionsButton() const { return detailsPanelDirectionsButton_; }
    std::shared_ptr<platform::Button> detailsPanelCallButton() const { return detailsPanelCallButton_; }

    // A store row chosen in the list.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Only a store's row is answered.
    bool answers(const veltroui::ListRowItem& item) const override;

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    bool showsPins(const std::optional<std::vector<const FindStorePresenter::Store*>>& favoriteStoreList,
                   const std::optional<std::vector<const FindStorePresenter::Store*>>& storeList) const;
    std::shared_ptr<FindStoreViewController> self();
    void showFilterState(StoreFilter filter, bool on);
    void animateColorChange(const platform::Button& button, bool on);
    void setupGestures();
    // The steps of loading, in the order viewDidLoad runs them.
    void setupFilterButtons();
    void setupViews();
    void setupMapButtons();
    void setupSearchbar();
    void setupLabels();
    void setupVisualEffects();
    // Puts the panel at `constant` below its top preset's place, at once.
    void placeSearchPanel(double constant);
    // The favourite toggle's state, tint and caption.
    void showFavorite(bool favorite);

    std::vector<StoreFilter> preSelectedFilters_{StoreFilter::sales};
    bool initialSearchDone_ = false;
    std::string sectionHeader_;
    std::shared_ptr<StoreAnnotation> selectedStoreAnnotation_;
    std::optional<platform::Coordinate> lastSearchedLocation_;
    std::uint64_t geocodeRequest_ = 0;
    bool listItemSelected_ = false;
    Position searchPanelPreviousState_ = Position::top;
    double searchPanelTopConstant_ = 0.0;
    double startingTopConstant_ = 0.0;
    bool restingTopTaken_ = false;
    double searchPanelTopPosition_ = 0.0;
    double searchPanelMiddlePosition_ = 0.0;
    double searchPanelBottomPosition_ = 0.0;
    std::shared_ptr<platform::PanGestureRecognizer> searchPanelPan_;
    std::shared_ptr<PulseLayer> filterPulse_;
    bool detailsShown_ = false;
    // What tellDetails told of the panel while it stayed in sight.
    std::string detailsTold_;

    std::shared_ptr<platform::MapView> mapView_;
    std::shared_ptr<platform::MapUserTrackingButton> userTrackingButton_;
    std::shared_ptr<platform::Button> findStoresHereButton_;
    std::shared_ptr<platform::StackView> searchPanel_;
    std::shared_ptr<platform::SearchBar> searchBar_;
    std::shared_ptr<platform::Label> filterHeaderLabel_;
    std::shared_ptr<platform::StackView> filterButtonsStack_;
    std::vector<std::shared_ptr<platform::Button>> filterButtons_;
    std::shared_ptr<platform::StackView> detailsPanel_;
    std::shared_ptr<platform::StackView> detailsPanelButtonStack_;
    std::shared_ptr<platform::StackView> storeOptionsStack_;
    std::shared_ptr<platform::StackView> repairHoursStack_;
    std::shared_ptr<platform::Label> detailsPanelStoreName_;
    std::shared_ptr<platform::Label> detailsPanelDistance_;
    std::shared_ptr<platform::Label> detailsPanelStoreAddress_;
    std::shared_ptr<platform::Label> detailsPanelCityStateZip_;
    std::shared_ptr<platform::Label> detailsPanelPhoneNumber_;
    std::shared_ptr<platform::Label> detailsPanelStoreHours_;
    std::shared_ptr<platform::Label> detailsPanelStoreHoursHeader_;
    std::shared_ptr<platform::Label> detailsPanelRepairHours_;
    std::shared_ptr<platform::Label> detailsPanelRepairHoursHeader_;
    std::shared_ptr<platform::Button> detailsPanelFavoriteButton_;
    std::shared_ptr<platform::Button> detailsPanelCloseButton_;
    std::shared_ptr<platform::Button> detailsPanelDirectionsButton_;
    std::shared_ptr<platform::Button> detailsPanelCallButton_;
};

} // namespace veltro
