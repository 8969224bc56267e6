/*
 * Keeps one process-wide loader in a heap slot that is never deleted, so it stays usable while
 * other static objects are destroyed.
 */
#include "Platform/UI/RemoteImageLoader.hpp"

namespace platform {

namespace {
std::shared_ptr<RemoteImageLoader>& sharedLoaderSlot() {
    static auto* s = new std::shared_ptr<RemoteImageLoader>;
    return *s;
}
} // namespace

std::shared_ptr<RemoteImageLoader> RemoteImageLoader::shared() { return sharedLoaderSlot(); }
void RemoteImageLoader::setShared(std::shared_ptr<RemoteImageLoader> loader) { sharedLoaderSlot() = std::move(loader); }

} // namespace platform
