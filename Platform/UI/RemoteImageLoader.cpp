#include "Platform/UI/RemoteImageLoader.hpp"

namespace platform {

namespace {
std::shared_ptr<RemoteImageLoader>& slot() {
    static auto* s = new std::shared_ptr<RemoteImageLoader>;
    return *s;
}
} // namespace

std::shared_ptr<RemoteImageLoader> RemoteImageLoader::shared() { return slot(); }
void RemoteImageLoader::setShared(std::shared_ptr<RemoteImageLoader> loader) { slot() = std::move(loader); }

} // namespace platform
