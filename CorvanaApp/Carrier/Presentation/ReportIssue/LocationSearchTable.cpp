#include "CorvanaApp/Carrier/Presentation/ReportIssue/LocationSearchTable.hpp"

#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressDelegate.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/Interest.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/LocationServices.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"

namespace veltro {

LocationSearchTable::LocationSearchTable() : locationServices_(rizirara::LocationServices::sharedInstance()) {}

void LocationSearchTable::loadView() {
    table_ = std::make_shared<platform::TableView>();
    table_->registerCell(kCellIdentifier, [] {
        return std::make_shared<platform::TableViewCell>(platform::TableViewCell::CellStyle::subtitle, kCellIdentifier);
    });
    auto self = std::dynamic_pointer_cast<LocationSearchTable>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    setView(table_);
}

std::shared_ptr<platform::TableView> LocationSearchTable::tableView() {
    loadViewIfNeeded();
    return table_;
}

void LocationSearchTable::updateSearchResults(platform::SearchController& searchController) {
    auto map = mapView();
    if (!map) return;
    const std::string text = searchController.searchBar()->text();
    const auto visible = map->region();
    const rizirara::CoordinateRegion region{visible.center.latitude, visible.center.longitude,
                                            visible.span.latitudeDelta, visible.span.longitudeDelta};
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    // Only the answer of the latest text is shown: an earlier search answered late is dropped,
    // and one still under way ends as this one goes out (its connection closed).
    const auto search = ++latestSearch_;
    searchInterest_ = std::make_shared<platform::Interest>();
    platform::Interest::Scope scope(searchInterest_);
    locationServices_->addressSearchWithText(
        text, region,
        [weak, search](std::optional<rizirara::LocalSearchResponse> response) {
            auto self = std::static_pointer_cast<LocationSearchTable>(weak.lock());
            if (!self || !response || search != self->latestSearch_) return;
            self->showResults(response->mapItems, false);
        },
        // The places found for an earlier text are not this text's: the list
        // empties and says the search failed.
        [weak, search](std::shared_ptr<ErrorEntity> error) {
            auto self = std::static_pointer_cast<LocationSearchTable>(weak.lock());
            if (!self || search != self->latestSearch_) return;
            self->failure_ = error && error->message && !error->message->empty()
                                 ? *error->message
                                 : getLocalizedString("ReportIssue.Search.Failed");
            self->showResults({}, true);
        });
}

void LocationSearchTable::showResults(std::vector<rizirara::MapPlacemark> places, bool failed) {
    matchingItems_ = std::move(places);
    failed_ = failed;
    auto table = tableView();
    // The row that says the search failed is no place to pick.
    table->setAllowsSelection(!failed);
    table->reloadData();
    tellWhenTypingPauses();
}

int LocationSearchTable::numberOfRowsInSection(platform::TableView&, int) {
    return failed_ ? 1 : static_cast<int>(matchingItems_.size());
}

std::shared_ptr<platform::TableViewCell> LocationSearchTable::cellForRowAt(platform::TableView& table,
                                                                           const platform::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kCellIdentifier, indexPath);
    if (!cell) return std::make_shared<veltroui::BaseTableViewCell>();
    if (failed_) {
        cell->textLabel()->setText(failure_);
        cell->detailTextLabel()->setText("");
        cell->setAccessibilityLabel("");
        return cell;
    }
    const auto& placemark = matchingItems_.at(static_cast<std::size_t>(indexPath.row));
    const auto name = placemark.name.value_or("");
    const auto address = locationServices_->formatAddress(placemark);
    cell->textLabel()->setText(name);
    cell->detailTextLabel()->setText(address);
    // A place named by a part of its address (its street, its ZIP code) is said by the address, once.
    cell->setAccessibilityLabel(!name.empty() && address.find(name) != std::string::npos ? address : "");
    return cell;
}

std::string LocationSearchTable::spokenPlace(const rizirara::MapPlacemark& placemark) const {
    const auto name = placemark.name.value_or("");
    const auto address = locationServices_->formatAddress(placemark);
    if (name.empty() || address.find(name) != std::string::npos) return address;
    return address.empty() ? name : name + ", " + address;
}

// The places found fill the list while the keys are still in the field: what
// was found is told once the typing has paused, each keystroke's answer
// not being worth a word of its own.
void LocationSearchTable::tellWhenTypingPauses() {
    auto loop = platform::RunLoop::main();
    if (pendingTelling_) loop->cancel(*pendingTelling_);
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    pendingTelling_ = loop->postAtCancellable(platform::Clock::current()->monotonicSeconds() + kTellAfterTyping, [weak] {
        auto self = std::static_pointer_cast<LocationSearchTable>(weak.lock());
        if (!self) return;
        self->pendingTelling_.reset();
        if (self->failed_) {
            platform::AccessibilityNotice::postAnnouncement(getLocalizedString("ReportIssue.Search.Failed"));
            return;
        }
        std::string told;
        for (const auto& placemark : self->matchingItems_) {
            const auto place = self->spokenPlace(placemark);
            if (!place.empty()) told += (told.empty() ? "" : ". ") + place;
        }
        platform::AccessibilityNotice::postAnnouncement(told.empty() ? getLocalizedString("ReportIssue.Search.NoResults") : told);
    });
}

void LocationSearchTable::didSelectRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
    if (static_cast<std::size_t>(indexPath.row) >= matchingItems_.size()) return;
    const auto placemark = matchingItems_[static_cast<std::size_t>(indexPath.row)];
    addressLine_ = locationServices_->formatAddress(placemark);
    if (handleMapSearchDelegate_) handleMapSearchDelegate_->dropPinZoomIn(placemark, addressLine_.value_or(""));
    // The list is the search controller's child: closing it ends the search.
    if (auto container = parent()) {
        container->dismiss(true);
    } else {
        dismiss(true);
    }
}

} // namespace veltro
