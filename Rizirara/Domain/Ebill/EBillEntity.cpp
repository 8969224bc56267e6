#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

EBillEntity::EBillOptions::EBillOptions(DeliveryType eBillDeliveryMethod, std::optional<std::string> emailId,
                                        std::optional<std::string> phoneNumber)
    : eBillDeliveryMethod(eBillDeliveryMethod), emailId(std::move(emailId)), phoneNumber(std::move(phoneNumber)) {}

EBillEntity::EBillOptions::EBillOptions(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    eBillDeliveryMethod = container.decode<DeliveryType>("eBillDeliveryMethod");
    emailId = container.decodeIfPresent<std::string>("emailId");
    phoneNumber = container.decodeIfPresent<std::string>("phoneNumber");
}

EBillEntity::PaperOptions::PaperOptions(BillFormat paperBillFormat) : paperBillFormat(paperBillFormat) {}

EBillEntity::PaperOptions::PaperOptions(const veltro::Decoder& decoder) {
    paperBillFormat = decoder.container().decode<BillFormat>("paperBillFormat");
}

EBillEntity::EBillEntity(const veltro::Decoder& decoder) {
    using veltro::rawValue;
    using K = CodingKeys;
    auto container = decoder.container();
    billDeliveryType = container.decode<BillDeliveryType>(rawValue(K::billDeliveryType));
    ebillOptions = container.decodeIfPresentOptional<EBillOptions>(rawValue(K::ebillOptions));
    paperOptions = container.decodeIfPresentOptional<PaperOptions>(rawValue(K::paperOptions));
    billLanguage = container.decode<Language>(rawValue(K::billLanguage));
    billFormatType = container.decode<BillFormatType>(rawValue(K::billFormatType));
    summaryPaperBillPrice = container.decode<double>(rawValue(K::summaryPaperBillPrice));
    detailedPaperBillPrice = container.decode<double>(rawValue(K::detailedPaperBillPrice));
    summaryPaperBillPriceMessage = container.decodeIfPresent<std::string>(rawValue(K::summaryPaperBillPriceMessage));
    detailPaperBillPriceMessage = container.decodeIfPresent<std::string>(rawValue(K::detailPaperBillPriceMessage));
}

bool EBillEntity::isEnrolledInEBill() const {
    return billDeliveryType == BillDeliveryType::ebill;
}

} // namespace rizirara
