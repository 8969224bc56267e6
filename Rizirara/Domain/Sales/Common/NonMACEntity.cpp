/*
 * Fills discount records from a decoder, each nested record being read by its own decoding
 * constructor. Keys read with decodeIfPresent may be missing and leave their field empty; the
 * required ones are the recurring term and, when "amount" is missing, "discountAmount". Two of the
 * nested records can also be built directly from values.
 */
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

// The parameters carry the fields' names: in the initializer list the name outside the parentheses
// is the field and the one inside is the parameter, which is moved from and must not be read
// afterwards.
NonMACEntity::RecurringInfo::RecurringInfo(std::string recurringTerm, std::optional<std::string> recurringTermDesc)
    : recurringTerm(std::move(recurringTerm)), recurringTermDesc(std::move(recurringTermDesc)) {}

NonMACEntity::RecurringInfo::RecurringInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    recurringTerm = container.decode<std::string>("recurringTerm");
    recurringTermDesc = container.decodeIfPresent<std::string>("recurringTermDesc");
}

NonMACEntity::Confirmation::Confirmation(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    title = container.decodeIfPresent<std::string>("newTitle");
    // The test is on the optional and not on its text, so an empty string held there would still
    // keep "title" from being read.
    if (!title) {
        title = container.decodeIfPresent<std::string>("title");
    }
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    instructions = container.decodeIfPresent<std::string>("instructions");
}

NonMACEntity::DiscountDetails::DiscountDetails(std::optional<std::string> newTitle,
                                               std::optional<std::string> discountDescription,
                                               std::optional<std::int64_t> displayPriority,
                                               std::optional<std::string> legalese)
    : newTitle(std::move(newTitle)),
      discountDescription(std::move(discountDescription)),
      displayPriority(displayPriority),
      legalese(std::move(legalese)) {}

NonMACEntity::DiscountDetails::DiscountDetails(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    newTitle = container.decodeIfPresent<std::string>("newTitle");
    discountDescription = container.decodeIfPresent<std::string>("discountDescription");
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    legalese = container.decodeIfPresent<std::string>("legalese");
}

NonMACEntity::NonMACEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // A present amount wins even when it is zero: with "amount" 0 and "discountAmount" 5 the field
    // holds 0. The second key is required only on the other branch, so one of the two is enough.
    if (auto amount = container.decodeIfPresent<double>("amount")) {
        discountAmount = *amount;
    } else {
        discountAmount = container.decode<double>("discountAmount");
    }
    duration = container.decodeIfPresent<std::int64_t>("duration");
    title = container.decodeIfPresent<std::string>("title");
    discountDescription = container.decodeIfPresent<std::string>("description");
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    legalese = container.decodeIfPresent<std::string>("legalese");
    confirmation = container.decodeIfPresent<Confirmation>("confirm");
    promotionID = container.decodeIfPresent<std::string>("promotionId");
    recurringInfo = container.decodeIfPresent<RecurringInfo>("recurringInfo");
}

} // namespace rizirara
