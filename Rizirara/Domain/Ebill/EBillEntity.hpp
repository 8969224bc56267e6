#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The account's paperless-billing settings. The three codes and the two
// prices are required; a code outside its table fails the settings. The two
// option objects are lenient: one that does not decode is absent.
class EBillEntity : public veltro::BaseEntity {
public:
    enum class BillDeliveryType { ebill, paper, checkFree, fax, email, other };
    enum class Language { english, spanish };
    enum class BillFormatType { consumer, business };

    // Where the electronic bill goes.
    struct EBillOptions {
        enum class DeliveryType { email, sms };

        EBillOptions(DeliveryType eBillDeliveryMethod, std::optional<std::string> emailId,
                     std::optional<std::string> phoneNumber);
        explicit EBillOptions(const veltro::Decoder& decoder);

        DeliveryType eBillDeliveryMethod;
        std::optional<std::string> emailId;
        std::optional<std::string> phoneNumber;
    };

    // The paper bill's format.
    struct PaperOptions {
        enum class BillFormat { detail, summary };

        explicit PaperOptions(BillFormat paperBillFormat);
        explicit PaperOptions(const veltro::Decoder& decoder);

        BillFormat paperBillFormat;
    };

    // The answer's keys, in the order they are read; the raw values are the
    // key texts (the options under "eBillOptions", capital B).
    enum class CodingKeys {
        billDeliveryType,
        ebillOptions,
        paperOptions,
        billLanguage,
        billFormatType,
        summaryPaperBillPrice,
        detailedPaperBillPrice,
        summaryPaperBillPriceMessage,
        detailPaperBillPriceMessage,
    };

    // Reads the keys in the order of CodingKeys, not the order of the fields
    // (the two option objects before the language), and stops at the first
    // failure.
    explicit EBillEntity(const veltro::Decoder& decoder);

    // True exactly for the delivery kind "eBill" ("Email" is not enrolment).
    virtual bool isEnrolledInEBill() const;

    BillDeliveryType billDeliveryType = BillDeliveryType::other;
    Language billLanguage = Language::english;
    // Read from "eBillOptions" (capital B).
    std::optional<EBillOptions> ebillOptions;
    std::optional<PaperOptions> paperOptions;
    BillFormatType billFormatType = BillFormatType::consumer;
    double summaryPaperBillPrice = 0;
    double detailedPaperBillPrice = 0;
    std::optional<std::string> summaryPaperBillPriceMessage;
    std::optional<std::string> detailPaperBillPriceMessage;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::EBillEntity::CodingKeys> {
    using K = rizirara::EBillEntity::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 9> table{{
        {K::billDeliveryType, "billDeliveryType"},
        {K::ebillOptions, "eBillOptions"},
        {K::paperOptions, "paperOptions"},
        {K::billLanguage, "billLanguage"},
        {K::billFormatType, "billFormatType"},
        {K::summaryPaperBillPrice, "summaryPaperBillPrice"},
        {K::detailedPaperBillPrice, "detailedPaperBillPrice"},
        {K::summaryPaperBillPriceMessage, "summaryPaperBillPriceMessage"},
        {K::detailPaperBillPriceMessage, "detailPaperBillPriceMessage"},
    }};
};
template <>
struct RawValues<rizirara::EBillEntity::BillDeliveryType> {
    using E = rizirara::EBillEntity::BillDeliveryType;
    static constexpr std::array<std::pair<E, std::string_view>, 6> table{{
        {E::ebill, "eBill"},
        {E::paper, "Paper"},
        {E::checkFree, "Check-Free"},
        {E::fax, "Fax"},
        {E::email, "Email"},
        {E::other, "Other"},
    }};
};
template <>
struct RawValues<rizirara::EBillEntity::Language> {
    using E = rizirara::EBillEntity::Language;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::english, "ENGLISH"},
        {E::spanish, "SPANISH"},
    }};
};
template <>
struct RawValues<rizirara::EBillEntity::BillFormatType> {
    using E = rizirara::EBillEntity::BillFormatType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::consumer, "CONSUMER"},
        {E::business, "BUSINESS"},
    }};
};
template <>
struct RawValues<rizirara::EBillEntity::EBillOptions::DeliveryType> {
    using E = rizirara::EBillEntity::EBillOptions::DeliveryType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::email, "Email"},
        {E::sms, "SMS"},
    }};
};
template <>
struct RawValues<rizirara::EBillEntity::PaperOptions::BillFormat> {
    using E = rizirara::EBillEntity::PaperOptions::BillFormat;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::detail, "Detail"},
        {E::summary, "Summary"},
    }};
};
} // namespace veltro
