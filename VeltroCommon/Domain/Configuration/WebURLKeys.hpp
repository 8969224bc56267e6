#pragma once

#include <string_view>

namespace veltro {

// Keys of the remote configuration document that hold web links: a path under
// the web base link, or a complete link.
struct WebURLKeys {
    static constexpr std::string_view ViewMyBill = "view_my_bill_url";
    static constexpr std::string_view SupportConnectivity = "support_connectivity";
    static constexpr std::string_view SupportDevice = "support_device_url";
    static constexpr std::string_view SupportInternational = "support_international_url";
    static constexpr std::string_view SupportAccountBilling = "support_account_billing_url";
    static constexpr std::string_view AccountRegister = "account_register_url";
    static constexpr std::string_view AccountForgotUsername = "account_forgot_username_url";
    static constexpr std::string_view AccountForgotPassword = "account_forgot_password_url";
    // A path with one "%@" for the encoded search term.
    static constexpr std::string_view VeltroSearch = "veltro_search_url";
    static constexpr std::string_view ChangePlan = "change_plan_url";
    static constexpr std::string_view ChangeServices = "change_services_url";
    static constexpr std::string_view Shop = "shop_url";
    static constexpr std::string_view PrivacyPolicy = "privacy_policy_url";
    static constexpr std::string_view ZuvaLeaseFAQs = "zuva_lease_faqs_url";
    static constexpr std::string_view SalesTermsUrl = "sales_terms_url";
    // The discount figure of the auto-pay and paperless-billing messages.
    static constexpr std::string_view ASLValue = "asl_value";
    static constexpr std::string_view FederalFAQURL = "federal_faq_url";
    // A path under the content-server base link.
    static constexpr std::string_view SalesReviewsURL = "sales_reviews_url";
};

} // namespace veltro
