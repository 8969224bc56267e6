/*
 * Holds the decoded content of the equipment-protection step as plain, changeable fields. The
 * entity itself is built from a decoder, while its two nested element types can also be built from
 * ready values. Texts, image references and prices are all kept as strings, so nothing here parses
 * or calculates with them. The field names double as the keys of the body, through the table in
 * the source file.
 */
#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The texts of the equipment-protection step of one protection service: the
// offer page, the decline page and the important-disclosure page. Every key
// (the field's own name) is required; the body's "ensembleId" is not compared
// with the one asked for.
class EquipmentProtectionEntity : public veltro::BaseEntity {
public:
    // One row of the decline page's comparison, matching an element of "declineOptions".
    struct DeclineOptions {
        // Declaring constructors rules out brace initialisation by member, so this one allows
        // building a row without a decoder. All four parameters are strings, so the compiler does
        // not notice two swapped arguments.
        DeclineOptions(std::string optionTitle, std::string withVeltroCompleteOptionText,
                       std::string withoutVeltroCompleteOptionText, std::string withoutVeltroCompleteOptionPrice)
            : optionTitle(std::move(optionTitle)),
              withVeltroCompleteOptionText(std::move(withVeltroCompleteOptionText)),
              withoutVeltroCompleteOptionText(std::move(withoutVeltroCompleteOptionText)),
              withoutVeltroCompleteOptionPrice(std::move(withoutVeltroCompleteOptionPrice)) {}
        explicit DeclineOptions(const veltro::Decoder& decoder);

        std::string optionTitle;
        std::string withVeltroCompleteOptionText;
        std::string withoutVeltroCompleteOptionText;
        // A text and not a number, so it is kept exactly as received.
        std::string withoutVeltroCompleteOptionPrice;
    };

    // An element of "options": an image with its title, its alternative text and a URL.
    struct Options {
        // Takes its strings by value and moves them into the fields, so a caller that passes
        // temporaries pays for no copy. The order is title, image, alternative text, URL.
        Options(std::string imageTitle, std::string image, std::string altTag, std::string optionUrl)
            : imageTitle(std::move(imageTitle)),
              image(std::move(image)),
              altTag(std::move(altTag)),
              optionUrl(std::move(optionUrl)) {}
        explicit Options(const veltro::Decoder& decoder);

        std::string imageTitle;
        std::string image;
        std::string altTag;
        std::string optionUrl;
    };

    // Explicit, so a decoder does not silently turn into an entity.
    explicit EquipmentProtectionEntity(const veltro::Decoder& decoder);

    std::string programPopupTitleText;
    std::string skipProtectionLabel;
    std::string selectOptionLabel;
    // The spelling without capitals is deliberate in the sense that it equals the key in the body;
    // keys are compared with case, so renaming the field must leave the key in the table as it is.
    std::string serviceshortdescription;
    std::string continueWithProtection;
    std::string continueWithoutProtection;
    std::string yournewphoneheader;
    std::string selectprotectionheader;
    std::string priceaddendum;
    std::string ensembleId;
    std::string title;
    std::string declineColumnTwoText;
    std::string declineColumnOneImage;
    std::string logoImage;
    std::string declineDescription;
    std::string declineColumnOneImageAltText;
    std::string declineTitle;
    std::string disclaimerText;
    std::string programPopupDescText;
    // Kept in the order of the body.
    std::vector<DeclineOptions> declineOptions;
    std::vector<Options> options;
};

} // namespace rizirara
