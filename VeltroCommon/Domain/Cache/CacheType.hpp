#pragma once

namespace veltro {

// Groups of cache names, removed together.
enum class CacheType {
    core,
    salesUpperFunnel,
    salesLowerFunnel,
    care,
};

} // namespace veltro
