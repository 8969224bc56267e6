#pragma once

namespace veltro {

// The two stores CacheManager hands out.
enum class CacheSystem {
    memory,
    disk,
};

} // namespace veltro
