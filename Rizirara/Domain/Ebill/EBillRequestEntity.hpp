#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The body of a paperless-billing change: enrolment or a new target or
// language (enrolled in the e-bill), or cancellation back to a paper bill.
// The four required members are always written, the others only when
// present (false is present).
class EBillRequestEntity : public veltro::BaseEntity {
public:
    // `optedForMail` cannot be left out here, as `billLanguage` follows it:
    // callers pass std::nullopt for an absent choice.
    EBillRequestEntity(std::string billFormatType, bool enrolledInEBill, bool enrolledInEMail, bool enrolledInText,
                       std::optional<std::string> emailId, std::optional<std::string> phoneNumber,
                       std::optional<bool> optedForMail, std::optional<std::string> billLanguage);

    virtual nlohmann::json encode() const;

    std::string billFormatType;
    bool enrolledInEBill;
    bool enrolledInEMail;
    bool enrolledInText;
    std::optional<std::string> emailId;
    std::optional<std::string> phoneNumber;
    std::optional<bool> optedForMail;
    std::optional<std::string> billLanguage;
};

} // namespace rizirara
