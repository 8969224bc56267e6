#pragma once

#include "Platform/Location/Location.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/MapPlacemark.hpp"

#include <string>

namespace veltro {

// What the location map answers the issue report: a place found by the
// search (its one-line address, its position and its address record), or the
// device's current location.
class ZidizadeAddressDelegate {
public:
    virtual ~ZidizadeAddressDelegate() = default;
    virtual void displayAddress(const std::string& address, const platform::Location& location,
                                const rizirara::SubmitIssueEntity::Address& mapAddress) = 0;
    virtual void currentLocationSelected() = 0;
};

// What the search results list tells the map: the result the user tapped.
class HandleMapSearch {
public:
    virtual ~HandleMapSearch() = default;
    virtual void dropPinZoomIn(const rizirara::MapPlacemark& placemark, const std::string& address) = 0;
};

} // namespace veltro
