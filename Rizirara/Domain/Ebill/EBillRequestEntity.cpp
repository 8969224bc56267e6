#include "Rizirara/Domain/Ebill/EBillRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

EBillRequestEntity::EBillRequestEntity(std::string billFormatType, bool enrolledInEBill, bool enrolledInEMail,
                                       bool enrolledInText, std::optional<std::string> emailId,
                                       std::optional<std::string> phoneNumber, std::optional<bool> optedForMail,
                                       std::optional<std::string> billLanguage)
    : billFormatType(std::move(billFormatType)),
      enrolledInEBill(enrolledInEBill),
      enrolledInEMail(enrolledInEMail),
      enrolledInText(enrolledInText),
      emailId(std::move(emailId)),
      phoneNumber(std::move(phoneNumber)),
      optedForMail(optedForMail),
      billLanguage(std::move(billLanguage)) {}

nlohmann::json EBillRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("billFormatType", billFormatType);
    container.encode("enrolledInEBill", enrolledInEBill);
    container.encode("enrolledInEMail", enrolledInEMail);
    container.encode("enrolledInText", enrolledInText);
    container.encodeIfPresent("emailId", emailId);
    container.encodeIfPresent("phoneNumber", phoneNumber);
    container.encodeIfPresent("optedForMail", optedForMail);
    container.encodeIfPresent("billLanguage", billLanguage);
    return container.json();
}

} // namespace rizirara
