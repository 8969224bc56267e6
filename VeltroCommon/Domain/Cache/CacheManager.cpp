#include "VeltroCommon/Domain/Cache/CacheManager.hpp"

#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"

namespace veltro {

std::shared_ptr<CacheProtocol> CacheManager::getCacheSystem(CacheSystem system) const {
    switch (system) {
        case CacheSystem::memory: return std::make_shared<MemoryCache>();
        case CacheSystem::disk: return std::make_shared<DiskCache>();
    }
    return std::make_shared<DiskCache>();
}

} // namespace veltro
