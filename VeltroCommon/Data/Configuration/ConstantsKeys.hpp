#pragma once

#include <string_view>

namespace veltro {

// Keys of the remote configuration document.
struct ConstantsKeys {
    // Lifetimes of cached answers in seconds, written as text.
    static constexpr std::string_view AEMDiskCacheExpiryTime = "aem_disk_cache_expiry_time";
    static constexpr std::string_view MuleDiskCacheExpiryTime = "mule_disk_cache_expiry_time";
    static constexpr std::string_view SalesAEMDiskCacheExpiryTime = "sales_aem_disk_cache_expiry_time";
    static constexpr std::string_view SalesMuleDiskCacheExpiryTime = "sales_mule_disk_cache_expiry_time";
};

} // namespace veltro
