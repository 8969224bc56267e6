/*
 * Decodes the texts of the equipment-protection step from a content body. The plain texts are
 * driven by a table that pairs each key with a pointer to the field it fills, so one loop reads
 * them all. The two lists are read afterwards, and their elements are built by the decoder
 * constructors of DeclineOptions and Options.
 */
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <array>
#include <utility>

namespace rizirara {

namespace {

using E = EquipmentProtectionEntity;

// The nineteen texts in the order they are read; each key is the field's name.
const std::array<std::pair<const char*, std::string E::*>, 19> kTexts{{
    {"programPopupTitleText", &E::programPopupTitleText},
    {"skipProtectionLabel", &E::skipProtectionLabel},
    {"selectOptionLabel", &E::selectOptionLabel},
    {"serviceshortdescription", &E::serviceshortdescription},
    {"continueWithProtection", &E::continueWithProtection},
    {"continueWithoutProtection", &E::continueWithoutProtection},
    {"yournewphoneheader", &E::yournewphoneheader},
    {"selectprotectionheader", &E::selectprotectionheader},
    {"priceaddendum", &E::priceaddendum},
    {"ensembleId", &E::ensembleId},
    {"title", &E::title},
    {"declineColumnTwoText", &E::declineColumnTwoText},
    {"declineColumnOneImage", &E::declineColumnOneImage},
    {"logoImage", &E::logoImage},
    {"declineDescription", &E::declineDescription},
    {"declineColumnOneImageAltText", &E::declineColumnOneImageAltText},
    {"declineTitle", &E::declineTitle},
    {"disclaimerText", &E::disclaimerText},
    {"programPopupDescText", &E::programPopupDescText},
}};

} // namespace

// Gives the vector decode in EquipmentProtectionEntity a way to build one element. All four keys
// are read with decode and not decodeIfPresent, so none is treated as optional, the price text
// included.
E::DeclineOptions::DeclineOptions(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    optionTitle = container.decode<std::string>("optionTitle");
    withVeltroCompleteOptionText = container.decode<std::string>("withVeltroCompleteOptionText");
    withoutVeltroCompleteOptionText = container.decode<std::string>("withoutVeltroCompleteOptionText");
    withoutVeltroCompleteOptionPrice = container.decode<std::string>("withoutVeltroCompleteOptionPrice");
}

// Reads one element of "options" from its own container, so these keys are looked up inside that
// element and cannot clash with keys of the surrounding body.
E::Options::Options(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    imageTitle = container.decode<std::string>("imageTitle");
    image = container.decode<std::string>("image");
    altTag = container.decode<std::string>("altTag");
    optionUrl = container.decode<std::string>("optionUrl");
}

EquipmentProtectionEntity::EquipmentProtectionEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // The entry {"title", &E::title} makes this loop decode "title" and store it in this->title. A
    // new text needs a field, a table entry and a larger array size: an entry too many does not
    // compile, while a size larger than the number of entries leaves a null key and a null member
    // pointer, which this loop must not reach.
    for (const auto& [key, field] : kTexts) {
        this->*field = container.decode<std::string>(key);
    }
    // The lists stay outside the table because its member pointers can only point to std::string
    // fields.
    declineOptions = container.decode<std::vector<DeclineOptions>>("declineOptions");
    options = container.decode<std::vector<Options>>("options");
}

} // namespace rizirara
