#pragma once

#include <string_view>

namespace veltro {

// Keys of the remote configuration document read through constants (besides
// the web links of WebURLKeys).
struct ConstantsKeys {
    // The care phone number (text).
    static constexpr std::string_view CustomerCareNumber = "customer_care_number";
    // Lifetimes of cached answers in seconds, written as text.
    static constexpr std::string_view AEMDiskCacheExpiryTime = "aem_disk_cache_expiry_time";
    static constexpr std::string_view MuleDiskCacheExpiryTime = "mule_disk_cache_expiry_time";
    static constexpr std::string_view SalesAEMDiskCacheExpiryTime = "sales_aem_disk_cache_expiry_time";
    static constexpr std::string_view SalesMuleDiskCacheExpiryTime = "sales_mule_disk_cache_expiry_time";
    // Declared; not read.
    static constexpr std::string_view LoginSessionExpiryTime = "login_session_expiry_time";
    static constexpr std::string_view LogoutReminderTimer = "logout_reminder_interval_time";
    // Card payment limits (numbers written as text).
    static constexpr std::string_view CreditCardMinPaymentAmount = "credit_card_min_payment_amount";
    static constexpr std::string_view CreditCardMaxPaymentAmount = "credit_card_max_payment_amount";
    // Newest application version (text).
    static constexpr std::string_view UpdatedAppVersionNumber = "version_num";
    // Text compared with "true" after trimming by its reader.
    static constexpr std::string_view AutoUpgradeDefaultValue = "auto_upgrade_default";
    // Switches ("true" is on).
    static constexpr std::string_view useNativeBuyoutFlow = "use_zuva_buy_in_full";
    static constexpr std::string_view quorvelLive = "quorvel_live";
    static constexpr std::string_view preOrderLive = "pre_order_live";
};

} // namespace veltro
