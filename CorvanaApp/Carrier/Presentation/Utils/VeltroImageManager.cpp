/*
 * Holds one image loader for the whole program and picks placeholder names by device kind. The
 * loader is made with the instance, but becomes the shared one only once setupImageCache() runs,
 * with its disk age set beforehand.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ContentImageLoader.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"

namespace veltro {

VeltroImageManager::VeltroImageManager() : loader_(std::make_shared<ContentImageLoader>()) {}

const std::shared_ptr<VeltroImageManager>& VeltroImageManager::sharedInstance() {
    // The constructor is private, so std::make_shared cannot reach it and plain new is used.
    static const std::shared_ptr<VeltroImageManager> instance(new VeltroImageManager());
    return instance;
}

void VeltroImageManager::setupImageCache() {
    loader_->setMaxDiskAge(IMAGE_MAX_DISK_AGE);
    platform::RemoteImageLoader::setShared(loader_);
}

std::string VeltroImageManager::devicePlaceHolderImage(
    rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys deviceType) {
    using Keys = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
    switch (deviceType) {
    case Keys::tablets:
        return "ic_tablet_placeholder";
    case Keys::watch:
        return "ic_watch_placeholder";
    case Keys::hotspots:
        return "ic_other_placeholder";
    // Both leave the switch for the phone picture below, as would a value outside the enumerators.
    case Keys::phones:
    case Keys::other:
        break;
    }
    return "ic_phone_placeholder";
}

} // namespace veltro
