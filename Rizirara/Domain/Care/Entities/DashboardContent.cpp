/*
 * Decodes the dashboard page into the texts of its pop-ups. The page constructor hands its
 * container to decodeFirstComponent, which builds one Component through the decoding constructor.
 * That constructor reads each text under a key equal to its member's name.
 */
#include "Rizirara/Domain/Care/Entities/DashboardContent.hpp"

#include <utility>

#include "Rizirara/Domain/Common/FirstComponent.hpp"

namespace rizirara {

DashboardContent::Component::Component(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    videoChoicePopupTitle = container.decode<std::string>("videoChoicePopupTitle");
    videoChoicePopupDescription = container.decode<std::string>("videoChoicePopupDescription");
    videoChoicePopupResendLink = container.decode<std::string>("videoChoicePopupResendLink");
    videoChoiceErrorPopupTitle = container.decode<std::string>("videoChoiceErrorPopupTitle");
    videoChoiceErrorPopupDescription = container.decode<std::string>("videoChoiceErrorPopupDescription");
    videoChoicePopupOkButton = container.decode<std::string>("videoChoicePopupOkButton");
}

// Builds the texts without a decoder. Inside each std::move the name means the parameter, not the
// member. All six are strings, so the compiler cannot catch two swapped arguments.
DashboardContent::Component::Component(std::string videoChoicePopupTitle, std::string videoChoicePopupDescription,
                                       std::string videoChoicePopupResendLink, std::string videoChoiceErrorPopupTitle,
                                       std::string videoChoiceErrorPopupDescription,
                                       std::string videoChoicePopupOkButton)
    : videoChoicePopupTitle(std::move(videoChoicePopupTitle)),
      videoChoicePopupDescription(std::move(videoChoicePopupDescription)),
      videoChoicePopupResendLink(std::move(videoChoicePopupResendLink)),
      videoChoiceErrorPopupTitle(std::move(videoChoiceErrorPopupTitle)),
      videoChoiceErrorPopupDescription(std::move(videoChoiceErrorPopupDescription)),
      videoChoicePopupOkButton(std::move(videoChoicePopupOkButton)) {}

// Set in the initializer list because Component has no default constructor. Despite its plural
// name, components holds one component.
DashboardContent::DashboardContent(const veltro::Decoder& decoder)
    : components(decodeFirstComponent<Component>(decoder.container())) {}

} // namespace rizirara
