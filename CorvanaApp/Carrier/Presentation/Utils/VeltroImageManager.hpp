#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

namespace veltro {

class ContentImageLoader;

// The remote-image set-up of the application and the placeholder pictures of
// device kinds.
class VeltroImageManager {
public:
    // Seconds a downloaded picture stays in the disk cache.
    static constexpr double IMAGE_MAX_DISK_AGE = 86400;

    // The one instance, made on first use (also under concurrent first use).
    static const std::shared_ptr<VeltroImageManager>& sharedInstance();

    // Keeps pictures on disk only, for IMAGE_MAX_DISK_AGE, and makes the loader
    // the one image views use.
    void setupImageCache();
    const std::shared_ptr<ContentImageLoader>& loader() const { return loader_; }

    // The placeholder picture of a device kind: tablets, watches and hotspots
    // have their own; every other kind shows the phone's.
    static std::string devicePlaceHolderImage(
        rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys deviceType);

private:
    VeltroImageManager();

    std::shared_ptr<ContentImageLoader> loader_;
};

} // namespace veltro
