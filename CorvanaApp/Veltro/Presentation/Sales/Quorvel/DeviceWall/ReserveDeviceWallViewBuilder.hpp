#pragma once

#include <memory>
#include <string>

namespace veltro {

class ReserveDeviceWallPresenter;

// Lays the reservation wall out from what its presenter loaded: a spacer,
// the programme's wall title and one row per reservable device, in the order
// of the reservable-device list, with its picture, name, price label and
// price. Without the page content, the screen or any catalogue content
// nothing is shown. Made for one build and dropped.
class ReserveDeviceWallViewBuilder {
public:
    static constexpr const char* kHeaderRow = "header";
    static constexpr double kSpacerHeight = 20.0;

    // The presenter makes the builder and outlives it.
    explicit ReserveDeviceWallViewBuilder(std::weak_ptr<ReserveDeviceWallPresenter> presenter);

    // Held without ownership, as the presenter makes the builder and outlives it.
    std::shared_ptr<ReserveDeviceWallPresenter> presenter() const { return presenter_.lock(); }

    void build();

private:
    std::weak_ptr<ReserveDeviceWallPresenter> presenter_;
};

} // namespace veltro
