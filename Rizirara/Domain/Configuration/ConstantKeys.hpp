#pragma once

#include <string_view>

namespace rizirara {

// Keys of the dynamic-strings document that the screens read.
struct ConstantKeys {
    static constexpr std::string_view userNameProfile = "forgotusername_duprofile";
    static constexpr std::string_view passwordRules = "MYV_password_rules";
    static constexpr std::string_view POOFQuestion = "POOF_Question";
    static constexpr std::string_view POOFDisclaimer = "POOF_Disclaimer";
    static constexpr std::string_view ZuvaLease = "Zuva_Lease";
    static constexpr std::string_view Lease = "Lease";
    static constexpr std::string_view ExtendedLease = "Extended_Lease";
    // Kept with the document's other contract labels; no screen reads it yet
    // (the line cards label leases and installment loans only).
    static constexpr std::string_view FullPrice = "Full_Price";
    static constexpr std::string_view MonthltyInstallment = "Monthlty_Installment";
    static constexpr std::string_view UpgradeEligible = "Upgrade_eligible";
    static constexpr std::string_view UpgradeNotEligible = "Upgrade_Not_eligible";
    static constexpr std::string_view QuorvelReservations = "Quorvel_Reservations_Available";
    static constexpr std::string_view LumoraFAQsURL = "lumora_faq_url";
};

} // namespace rizirara
