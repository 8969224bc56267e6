#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"

namespace rizirara {

namespace {

using Properties = NewDeviceContent::NewdeviceComponentProperty;

// Rows 1 to 23, then 25 to 73 of the section's key list.
const std::array<ContentSection::TextKey<Properties>, 72> kKeys{{
    {"selectphoneheader", &Properties::selectPhoneHeader},
    {"moredetailslinktext", &Properties::moreDetailsLinkText},
    {"continuebuttontext", &Properties::continueButtonText},
    {"cancelbuttontext", &Properties::cancelButtonText},
    {"colorlabeltext", &Properties::colorLabelText},
    {"storagelabeltext", &Properties::storageLabelText},
    {"promolabeltext", &Properties::promoLabelText},
    {"duetodaylabeltext", &Properties::dueLabeltext},
    {"duemonthlylabeltext", &Properties::dueMonthlyLabelText},
    {"agreementoptionsheader", &Properties::agreementOptionsHeader},
    {"aboutagreementheaderprefix", &Properties::aboutAgreementHeaderPrefix},
    {"declineprotectiontitle", &Properties::declineProtectionTitle},
    {"protectioncontenttext", &Properties::protectionContentText},
    {"declineprotectiondescription", &Properties::declineProtectionDescription},
    {"selectprotectionheader", &Properties::selectProtectionHeader},
    {"yournewphoneheader", &Properties::protectionHeader},
    {"aslmodelheader", &Properties::aslModelHeader},
    {"aslmodelbodytext", &Properties::aslModelBodyText},
    {"preordertitle", &Properties::preOrderTitle},
    {"changeselectionbuttontext", &Properties::changeSelectionButtonText},
    {"changepreordertitle", &Properties::changePreOrderTitle},
    {"outofstocktext", &Properties::outOfStockText},
    {"reservedtext", &Properties::reservedText},
    {"shopalldevicestitle", &Properties::shopAllDevicestitle},
    {"shopalldevicesprimaryimage", &Properties::shopAllDevicesPrimaryImg},
    {"deviceoverviewheader", &Properties::deviceOverviewHeader},
    {"featurelistheader", &Properties::featureListHeader},
    {"keyfeaturesheader", &Properties::keyFeaturesHeader},
    {"closedetailsbuttontext", &Properties::closeDetailbuttonText},
    {"dealsheader", &Properties::dealsHeader},
    {"seealldealslabeltext", &Properties::seeAllDealsLinkText},
    {"tradeinheader", &Properties::tradeInHeader},
    {"tradeincontent", &Properties::tradeInContent},
    {"financingoptionstitle", &Properties::financingOptionsTitle},
    {"financingoptionsdescription", &Properties::financingOptionsDescription},
    {"financingoptionsselectionstitle", &Properties::financingOptionsSelectionsTitle},
    {"financingoptionsrecommended", &Properties::financingOptionsRecommended},
    {"financingoptionsduetoday", &Properties::financingOptionsDueToday},
    {"financingoptionsduemonthly", &Properties::financingOptionsDueMonthly},
    {"financingoptionsofferlabel", &Properties::financingOptionsOfferLabel},
    {"financingoptionscancelbutton", &Properties::financingOptionsCancelButton},
    {"financingoptionscontinuebutton", &Properties::financingOptionsContinueButton},
    {"financingoptionsmoreinfodescriptionlink", &Properties::financingOptionsMoreInfoDescriptionLink},
    {"financingoptionsmoreinfodescription", &Properties::financingOptionsMoreInfoDescription},
    {"pricingdisclaimer", &Properties::pricingDisclaimer},
    {"pdpReviewsLbl", &Properties::productReviewsText},
    {"dvcAgmntHdr", &Properties::deviceAgreementHeader},
    {"dvcAgmntMsg", &Properties::deviceAgreementMessage},
    {"prdStaticPromoLbl", &Properties::promotionStaticLabel},
    {"trdInESNLbl", &Properties::tradeInESNLabel},
    {"trdInMdlLbl", &Properties::tradeInModelLabel},
    {"trdInMfrLbl", &Properties::tradeInManufacturerLabel},
    {"trdInHdr", &Properties::tradeInPageHeader},
    {"trdInMsg", &Properties::tradeInMessage},
    {"trdInPrdrLbl", &Properties::tradeInProviderLabel},
    {"plansDetails", &Properties::plansDetails},
    {"plansFtrLbl", &Properties::plansFeaturesLabel},
    {"plansOfferLbl", &Properties::plansOffersLabel},
    {"plansHdr", &Properties::plansHeader},
    {"priceaddendum", &Properties::priceAddendum},
    {"dvcMakeLbl", &Properties::deviceMakeLabel},
    {"trdInNotAcceptLbl", &Properties::tradeInNotacceptedLabel},
    {"trdInInfoBtnMessage", &Properties::tradeInInfoButtonMessage},
    {"plansExstMsg", &Properties::plansExistingMessage},
    {"pdpAddToCartBtn", &Properties::addToCartButton},
    {"plansSelctContBtn", &Properties::selectAndContinueButton},
    {"plansOfrDtlLbl", &Properties::plansOfferDetailsLabel},
    {"plansCurrentShared", &Properties::plansCurrentSharedTitle},
    {"plansAdditional", &Properties::plansAdditionalTitle},
    {"paymentOptionsViewOfferLink", &Properties::paymentOptionsViewOfferLink},
    {"paymentOptionsHideOfferLink", &Properties::paymentOptionsHideOfferLink},
    {"paymentOptionsOfferDetailsLink", &Properties::paymentOptionsOfferDetailsLink},
}};
constexpr std::size_t kKeysBeforeLegal = 23;

} // namespace

const std::array<ContentSection::TextKey<Properties>, 72>& Properties::codingKeys() { return kKeys; }

Properties Properties::decode(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    Properties properties{};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (i == kKeysBeforeLegal) {
            properties.reservedLegalText =
                container.decode<std::vector<std::map<std::string, std::string>>>("reservedlegal");
        }
        properties.*(kKeys[i].second) = container.decode<std::string>(std::string(kKeys[i].first));
    }
    return properties;
}

NewDeviceContent::NewDeviceAEMComponent::NewDeviceAEMComponent(const veltro::Decoder& decoder)
    : componentProperties(
          NewdeviceComponentProperty::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

NewDeviceContent::NewDeviceContent(const veltro::Decoder& decoder)
    : components_(ContentSection::firstComponent<NewDeviceAEMComponent>(decoder.container())) {}

} // namespace rizirara
