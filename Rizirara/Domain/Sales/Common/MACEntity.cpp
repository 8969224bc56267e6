#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

MACEntity::Confirmation::Confirmation(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    newTitle = container.decodeIfPresent<std::string>("newTitle");
    title = container.decodeIfPresent<std::string>("title");
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    instructions = container.decodeIfPresent<std::string>("instructions");
}

MACEntity::MACEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    MACID = container.decode<std::string>("macId");
    MACDescription = container.decodeIfPresent<std::string>("macDescription");
    MACEntityStatus = container.decode<MACStatus>("macStatus");
    MACEntityType = container.decode<MACType>("macType");
    effectiveDate = container.decodeIfPresent<std::string>("effectiveDate");
    expirationDate = container.decodeIfPresent<std::string>("expirationDate");
    amount = container.decode<double>("amount");
    duration = container.decodeIfPresent<std::int64_t>("duration");
    appliedCount = container.decodeIfPresent<std::int64_t>("appliedCount");
    discountDescription = container.decodeIfPresent<std::string>("description");
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    legalese = container.decodeIfPresent<std::string>("legalese");
    confirmation = container.decodeIfPresent<Confirmation>("confirm");

    // "newTitle" is read only when there is a "title".
    if (auto base = container.decodeIfPresent<std::string>("title")) {
        title = titleWithTerms(*base, container.decodeIfPresent<std::string>("newTitle"));
    }
    if (confirmation && confirmation->title) {
        confirmTitle = titleWithTerms(*confirmation->title, confirmation->newTitle);
    } else {
        confirmTitle = title;
    }
}

std::string MACEntity::titleWithTerms(const std::string& base, const std::optional<std::string>& replacement) const {
    if (replacement && MACEntityStatus == MACStatus::newMAC) {
        return *replacement;
    }
    if (expirationDate && MACEntityStatus == MACStatus::carryForward) {
        return base + " expires " + *expirationDate;
    }
    if (duration && appliedCount) {
        return base + " " + std::to_string(*appliedCount) + " of " + std::to_string(*duration) + " months remaining";
    }
    return base;
}

} // namespace rizirara
