/*
 * Decodes the page texts from a content document. The entity reads its id and title and then takes
 * the first of the listed components, whose constructor descends into the "ComponentProperties"
 * object. There a table pairs each plain text field with its key and one loop fills them all,
 * while the bullet lists are decoded apart. A decoding error at any depth leaves no entity behind.
 */
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using Properties = LumoraContentEntity::Component::ComponentProperties;

// A bullet is an object with a "text" key, not a bare string.
LumoraContentEntity::Component::ArrayText::ArrayText(const veltro::Decoder& decoder)
    : text(decoder.container().decode<std::string>("text")) {}

// The table holds pointers to members, which name a field without naming an object, so one table
// serves every instance. It is built on the first call and lives until the program ends, so the
// returned reference stays valid. Keys are looked up exactly as spelled here, including forms such
// as "qvSplashBanerImg"; changing one means reading another key of the document. A new string
// field needs a row here, or it stays empty without an error.
const std::vector<std::pair<std::string Properties::*, const char*>>& Properties::textKeys() {
    static const std::vector<std::pair<std::string Properties::*, const char*>> keys{
        {&Properties::splashSubHeader1, "qvSplashSubhdr1"},
        {&Properties::splashSubHeader2, "qvSplashSubhdr2"},
        {&Properties::splashBannerImageURL, "qvSplashBanerImg"},
        {&Properties::splashButtonText, "qvSplashBtnLbl"},
        {&Properties::splashHeader, "qvSplashHdr"},
        {&Properties::deviceWallTitle, "qvDeviceWallTitle"},
        {&Properties::deviceWallPriceLabel, "qvDeviceWallPriceLbl"},
        {&Properties::pdpReserveButton, "qvPdpReserveBtn"},
        {&Properties::pdpDetailsLabel, "qvPdpDetailsLbl"},
        {&Properties::pdpRetailPriceLabel, "qvPdpRetailPrice"},
        {&Properties::pdpChangeDevice, "qvChangeDeviceButton"},
        {&Properties::confirmationManageReservationsLink, "qvConfirmationManageReservationsLink"},
        {&Properties::confirmationReserveAnotherButton, "qvConfirmationReserveAnotherBtn"},
        {&Properties::confirmationDetailHeader, "qvConfirmationDetailHdr"},
        {&Properties::confirmationTitle, "qvConfirmationTitle"},
        {&Properties::confirmationOkButton, "qvConfirmationOkBtn"},
        {&Properties::confirmationFAQ, "qvSeeFaqText"},
        {&Properties::confirmationBannerImage, "qvConformationBannerImage"},
        {&Properties::manageReservationsSubtitle, "qvManageReservationsSubtitle"},
        {&Properties::mangageNoReservationTitle, "qvMangageNoReservationDesc"},
        {&Properties::manageReservationsTitle, "qvManageReservationsTitle"},
        {&Properties::addAnotherButton, "qvAddReservationBtn"},
        {&Properties::editReservationButton, "qvCompletePreorderPackageEditBtn"},
        {&Properties::managePreOrderTitle, "qvCompletePreorderTitle"},
        {&Properties::completeOrderButton, "qvCompletePreorderPackageOrderBtn"},
        {&Properties::managePreOrderSubtitle, "qvCompletePreorderSubtitle"},
        {&Properties::manageNewLineHeader, "qvCompletePreorderNewLinePackageHdr"},
        {&Properties::manageUpgradeHeader, "qvCompletePreorderUpgradePackageHdr"},
        {&Properties::manageCancelButton, "qvPackageCancelBtn"},
        {&Properties::getInLineButton, "qvGetStatusLabel"},
        {&Properties::manageReservationsButton, "qvMangeReservationLabel"},
        {&Properties::FAQButton, "qvFaqText"},
        {&Properties::cancelAlertDescription, "qvCancelPopUpDescText"},
        {&Properties::editAlertDescription, "qvChangePopUpDescText"},
        {&Properties::editAlertHeader, "qvChangeSelectionHeader"},
        {&Properties::yesButton, "qvYesButton"},
        {&Properties::noButton, "qvNoButton"},
        {&Properties::reservedLabel, "qvReserveLabel"},
    };
    return keys;
}

Properties::ComponentProperties(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    for (const auto& [field, key] : textKeys()) {
        // Applies the member pointer to this object: for the row with "qvSplashHdr", this->*field
        // is splashHeader, which receives the text stored under that key.
        this->*field = container.decode<std::string>(key);
    }
    // The bullet lists are vectors, so they do not fit the table's string member type and are read
    // separately.
    splashDescriptionBullets = container.decode<std::vector<ArrayText>>("qvSplashDescBullets");
    confirmationDescriptionBullets = container.decode<std::vector<ArrayText>>("qvConfirmationDescBullets");
}

LumoraContentEntity::Component::Component(const veltro::Decoder& decoder)
    : componentProperties(decoder.container().decode<ComponentProperties>("ComponentProperties")) {}

namespace {

// Decodes the whole list before picking, so a faulty second element fails the document even though
// only the first is used. From three elements the first is returned and the other two are dropped.
LumoraContentEntity::Component firstComponent(const veltro::KeyedDecodingContainer& container) {
    auto all = container.decode<std::vector<LumoraContentEntity::Component>>("components");
    // Calling front() on an empty vector is undefined, so an empty list becomes a decoding error
    // that carries the path where it occurred.
    if (all.empty()) {
        throw veltro::DecodingError::valueNotFound(container.codingPath(), "Components array is empty.");
    }
    return all.front();
}

} // namespace

// Component has no default constructor, so it must be initialized here rather than assigned in the
// body.
LumoraContentEntity::LumoraContentEntity(const veltro::Decoder& decoder)
    : id(decoder.container().decode<std::string>("id")),
      title(decoder.container().decode<std::string>("title")),
      components(firstComponent(decoder.container())) {}

} // namespace rizirara
