/*
 * Decodes the campaign page, filling in empty values for optional members so that readers need no
 * checks for absence.
 */
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"

#include <utility>

#include "Rizirara/Domain/Common/FirstComponent.hpp"

namespace rizirara {

CampaignContentEntity::ArrayText::ArrayText(const veltro::Decoder& decoder)
    : text(decoder.container().decode<std::string>("text")) {}

CampaignContentEntity::ArrayText::ArrayText(std::string text) : text(std::move(text)) {}

CampaignContentEntity::Component::Component(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // Absent and empty texts both end as "", so readers cannot tell them apart. Inside the lambda,
    // the parameter key hides the member of that name.
    auto optionalText = [&](const char* key) { return container.decodeIfPresent<std::string>(key).value_or(""); };
    key = container.decode<std::string>("key");
    headerText = optionalText("headerText");
    overviewText1 = optionalText("overviewText1");
    overviewText2 = optionalText("overviewText2");
    overviewText3 = optionalText("overviewText3");
    linkText = optionalText("linkText");
    link = optionalText("link");
    // A bullet without its required "text" fails the decoding; it is not dropped from the list.
    descriptionBullets =
        container.decodeIfPresent<std::vector<ArrayText>>("descriptionBullets").value_or(std::vector<ArrayText>{});
    image = optionalText("image");
    button = container.decode<std::string>("button");
}

// Component has no default constructor, so it must be made here in the initializer list. Despite
// the plural name, components holds a single one.
CampaignContentEntity::CampaignContentEntity(const veltro::Decoder& decoder)
    : components(decodeFirstComponent<Component>(decoder.container())) {}

} // namespace rizirara
