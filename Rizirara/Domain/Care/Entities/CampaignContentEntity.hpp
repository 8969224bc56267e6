#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The generic campaign page: its first component. Made only by decoding; an
// empty or missing component list, or any component that does not decode,
// fails the whole document.
class CampaignContentEntity : public veltro::BaseEntity {
public:
    struct ArrayText {
        explicit ArrayText(const veltro::Decoder& decoder);
        explicit ArrayText(std::string text);

        std::string text;
    };

    // "key" and "button" are required; the other texts are empty and the
    // bullets an empty list when absent or null.
    struct Component {
        explicit Component(const veltro::Decoder& decoder);

        std::string key;
        std::string headerText;
        std::string overviewText1;
        std::string overviewText2;
        std::string overviewText3;
        std::string linkText;
        std::string link;
        std::vector<ArrayText> descriptionBullets;
        std::string image;
        std::string button;
    };

    explicit CampaignContentEntity(const veltro::Decoder& decoder);

    Component components;
};

} // namespace rizirara
