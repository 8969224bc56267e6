#pragma once

#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/MapPlacemark.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Interest;
class MapView;
class TableView;
} // namespace platform
namespace rizirara {
class LocationServices;
}

namespace veltro {

class HandleMapSearch;

// The address search results shown over the map while the user types: one
// row per place of the search that completed last (its name and one-line
// address; the search before ends as the next goes out); a tapped row drops
// the pin and closes the list. A search that
// fails empties the list, whose one row, no place to pick, says so until a
// search answers. Scene
// "LocationSearchTable" of the storyboard "ZidizadeExperience".
class LocationSearchTable : public platform::ViewController,
                            public platform::SearchResultsUpdating,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate {
public:
    static constexpr const char* kScene = "LocationSearchTable";
    static constexpr const char* kCellIdentifier = "AddressCell";

    LocationSearchTable();

    std::shared_ptr<platform::TableView> tableView();
    // Read-only from outside: the rows are what the latest search found, and
    // the address line that of the row tapped last; set from outside, the
    // list would show what no search found.
    const std::vector<rizirara::MapPlacemark>& matchingItems() const { return matchingItems_; }
    std::shared_ptr<platform::MapView> mapView() const { return mapView_.lock(); }
    void setMapView(const std::shared_ptr<platform::MapView>& map) { mapView_ = map; }
    const std::optional<std::string>& addressLine() const { return addressLine_; }
    const std::shared_ptr<HandleMapSearch>& handleMapSearchDelegate() const { return handleMapSearchDelegate_; }
    void setHandleMapSearchDelegate(std::shared_ptr<HandleMapSearch> handler) {
        handleMapSearchDelegate_ = std::move(handler);
    }

    void updateSearchResults(platform::SearchController& searchController) override;
    int numberOfRowsInSection(platform::TableView& table, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

protected:
    void loadView() override;

private:
    // How long the typing pauses before what was found is told.
    static constexpr double kTellAfterTyping = 1.0;
    std::string spokenPlace(const rizirara::MapPlacemark& placemark) const;
    void tellWhenTypingPauses();

    void showResults(std::vector<rizirara::MapPlacemark> places, bool failed);

    std::optional<std::uint64_t> pendingTelling_;
    std::shared_ptr<platform::TableView> table_;
    std::vector<rizirara::MapPlacemark> matchingItems_;
    // The search that completed last failed.
    bool failed_ = false;
    // What the failed search's row says: the failure's own words.
    std::string failure_;
    unsigned latestSearch_ = 0;
    // The latest search's wait: the one before ends as the next goes out, and
    // the last with the list.
    std::shared_ptr<platform::Interest> searchInterest_;
    std::weak_ptr<platform::MapView> mapView_;
    std::optional<std::string> addressLine_;
    std::shared_ptr<rizirara::LocationServices> locationServices_;
    std::shared_ptr<HandleMapSearch> handleMapSearchDelegate_;
};

} // namespace veltro
