#pragma once

#include <memory>

#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"
#include "VeltroCommon/Domain/Cache/CacheSystem.hpp"

namespace veltro {

// Hands out a new store per call; all disk stores share one folder and all
// memory stores share the process-wide tables.
class CacheManager {
public:
    CacheManager() = default;

    std::shared_ptr<CacheProtocol> getCacheSystem(CacheSystem system) const;
};

} // namespace veltro
