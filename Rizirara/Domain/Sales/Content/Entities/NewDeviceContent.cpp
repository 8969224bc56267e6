#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"

namespace rizirara {

namespace {

using NewDeviceContentProperties = NewDeviceContent::NewdeviceComponentProperty;

// Rows 1 to 23, then 25 to 73 of the section's key list.
const std::array<ContentSection::TextKey<NewDeviceContentProperties>, 72> kNewDeviceContentKeys{{
    {"selectphoneheader", &NewDeviceContentProperties::selectPhoneHeader},
    {"moredetailslinktext", &NewDeviceContentProperties::moreDetailsLinkText},
    {"continuebuttontext", &NewDeviceContentProperties::continueButtonText},
    {"cancelbuttontext", &NewDeviceContentProperties::cancelButtonText},
    {"colorlabeltext", &NewDeviceContentProperties::colorLabelText},
    {"storagelabeltext", &NewDeviceContentProperties::storageLabelText},
    {"promolabeltext", &NewDeviceContentProperties::promoLabelText},
    {"duetodaylabeltext", &NewDeviceContentProperties::dueLabeltext},
    {"duemonthlylabeltext", &NewDeviceContentProperties::dueMonthlyLabelText},
    {"agreementoptionsheader", &NewDeviceContentProperties::agreementOptionsHeader},
    {"aboutagreementheaderprefix", &NewDeviceContentProperties::aboutAgreementHeaderPrefix},
    {"declineprotectiontitle", &NewDeviceContentProperties::declineProtectionTitle},
    {"protectioncontenttext", &NewDeviceContentProperties::protectionContentText},
    {"declineprotectiondescription", &NewDeviceContentProperties::declineProtectionDescription},
    {"selectprotectionheader", &NewDeviceContentProperties::selectProtectionHeader},
    {"yournewphoneheader", &NewDeviceContentProperties::protectionHeader},
    {"aslmodelheader", &NewDeviceContentProperties::aslModelHeader},
    {"aslmodelbodytext", &NewDeviceContentProperties::aslModelBodyText},
    {"preordertitle", &NewDeviceContentProperties::preOrderTitle},
    {"changeselectionbuttontext", &NewDeviceContentProperties::changeSelectionButtonText},
    {"changepreordertitle", &NewDeviceContentProperties::changePreOrderTitle},
    {"outofstocktext", &NewDeviceContentProperties::outOfStockText},
    {"reservedtext", &NewDeviceContentProperties::reservedText},
    {"shopalldevicestitle", &NewDeviceContentProperties::shopAllDevicestitle},
    {"shopalldevicesprimaryimage", &NewDeviceContentProperties::shopAllDevicesPrimaryImg},
    {"deviceoverviewheader", &NewDeviceContentProperties::deviceOverviewHeader},
    {"featurelistheader", &NewDeviceContentProperties::featureListHeader},
    {"keyfeaturesheader", &NewDeviceContentProperties::keyFeaturesHeader},
    {"closedetailsbuttontext", &NewDeviceContentProperties::closeDetailbuttonText},
    {"dealsheader", &NewDeviceContentProperties::dealsHeader},
    {"seealldealslabeltext", &NewDeviceContentProperties::seeAllDealsLinkText},
    {"tradeinheader", &NewDeviceContentProperties::tradeInHeader},
    {"tradeincontent", &NewDeviceContentProperties::tradeInContent},
    {"financingoptionstitle", &NewDeviceContentProperties::financingOptionsTitle},
    {"financingoptionsdescription", &NewDeviceContentProperties::financingOptionsDescription},
    {"financingoptionsselectionstitle", &NewDeviceContentProperties::financingOptionsSelectionsTitle},
    {"financingoptionsrecommended", &NewDeviceContentProperties::financingOptionsRecommended},
    {"financingoptionsduetoday", &NewDeviceContentProperties::financingOptionsDueToday},
    {"financingoptionsduemonthly", &NewDeviceContentProperties::financingOptionsDueMonthly},
    {"financingoptionsofferlabel", &NewDeviceContentProperties::financingOptionsOfferLabel},
    {"financingoptionscancelbutton", &NewDeviceContentProperties::financingOptionsCancelButton},
    {"financingoptionscontinuebutton", &NewDeviceContentProperties::financingOptionsContinueButton},
    {"financingoptionsmoreinfodescriptionlink", &NewDeviceContentProperties::financingOptionsMoreInfoDescriptionLink},
    {"financingoptionsmoreinfodescription", &NewDeviceContentProperties::financingOptionsMoreInfoDescription},
    {"pricingdisclaimer", &NewDeviceContentProperties::pricingDisclaimer},
    {"pdpReviewsLbl", &NewDeviceContentProperties::productReviewsText},
    {"dvcAgmntHdr", &NewDeviceContentProperties::deviceAgreementHeader},
    {"dvcAgmntMsg", &NewDeviceContentProperties::deviceAgreementMessage},
    {"prdStaticPromoLbl", &NewDeviceContentProperties::promotionStaticLabel},
    {"trdInESNLbl", &NewDeviceContentProperties::tradeInESNLabel},
    {"trdInMdlLbl", &NewDeviceContentProperties::tradeInModelLabel},
    {"trdInMfrLbl", &NewDeviceContentProperties::tradeInManufacturerLabel},
    {"trdInHdr", &NewDeviceContentProperties::tradeInPageHeader},
    {"trdInMsg", &NewDeviceContentProperties::tradeInMessage},
    {"trdInPrdrLbl", &NewDeviceContentProperties::tradeInProviderLabel},
    {"plansDetails", &NewDeviceContentProperties::plansDetails},
    {"plansFtrLbl", &NewDeviceContentProperties::plansFeaturesLabel},
    {"plansOfferLbl", &NewDeviceContentProperties::plansOffersLabel},
    {"plansHdr", &NewDeviceContentProperties::plansHeader},
    {"priceaddendum", &NewDeviceContentProperties::priceAddendum},
    {"dvcMakeLbl", &NewDeviceContentProperties::deviceMakeLabel},
    {"trdInNotAcceptLbl", &NewDeviceContentProperties::tradeInNotacceptedLabel},
    {"trdInInfoBtnMessage", &NewDeviceContentProperties::tradeInInfoButtonMessage},
    {"plansExstMsg", &NewDeviceContentProperties::plansExistingMessage},
    {"pdpAddToCartBtn", &NewDeviceContentProperties::addToCartButton},
    {"plansSelctContBtn", &NewDeviceContentProperties::selectAndContinueButton},
    {"plansOfrDtlLbl", &NewDeviceContentProperties::plansOfferDetailsLabel},
    {"plansCurrentShared", &NewDeviceContentProperties::plansCurrentSharedTitle},
    {"plansAdditional", &NewDeviceContentProperties::plansAdditionalTitle},
    {"paymentOptionsViewOfferLink", &NewDeviceContentProperties::paymentOptionsViewOfferLink},
    {"paymentOptionsHideOfferLink", &NewDeviceContentProperties::paymentOptionsHideOfferLink},
    {"paymentOptionsOfferDetailsLink", &NewDeviceContentProperties::paymentOptionsOfferDetailsLink},
}};
constexpr std::size_t kKeysBeforeLegal = 23;

} // namespace

const std::array<ContentSection::TextKey<NewDeviceContentProperties>, 72>& NewDeviceContentProperties::codingKeys() { return kNewDeviceContentKeys; }

NewDeviceContentProperties NewDeviceContentProperties::decode(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    NewDeviceContentProperties properties{};
    for (std::size_t i = 0; i < kNewDeviceContentKeys.size(); ++i) {
        if (i == kKeysBeforeLegal) {
            properties.reservedLegalText =
                container.decode<std::vector<std::map<std::string, std::string>>>("reservedlegal");
        }
        properties.*(kNewDeviceContentKeys[i].second) = container.decode<std::string>(std::string(kNewDeviceContentKeys[i].first));
    }
    return properties;
}

NewDeviceContent::NewDeviceAEMComponent::NewDeviceAEMComponent(const veltro::Decoder& decoder)
    : componentProperties(
          NewdeviceComponentProperty::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

NewDeviceContent::NewDeviceContent(const veltro::Decoder& decoder)
    : components_(ContentSection::firstComponent<NewDeviceAEMComponent>(decoder.container())) {}

} // namespace rizirara
