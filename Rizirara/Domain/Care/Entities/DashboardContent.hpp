#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The dashboard page of the care content: the texts of the video-choice
// pop-up, from the page's first component. Made by decoding; an empty or
// missing component list fails it.
class DashboardContent : public veltro::BaseEntity {
public:
    // Six required strings.
    struct Component {
        explicit Component(const veltro::Decoder& decoder);
        Component(std::string videoChoicePopupTitle, std::string videoChoicePopupDescription,
                  std::string videoChoicePopupResendLink, std::string videoChoiceErrorPopupTitle,
                  std::string videoChoiceErrorPopupDescription, std::string videoChoicePopupOkButton);

        std::string videoChoicePopupTitle;
        std::string videoChoicePopupDescription;
        std::string videoChoicePopupResendLink;
        std::string videoChoiceErrorPopupTitle;
        std::string videoChoiceErrorPopupDescription;
        std::string videoChoicePopupOkButton;
    };

    explicit DashboardContent(const veltro::Decoder& decoder);

    Component components;
};

} // namespace rizirara
