#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

namespace rizirara {

namespace {

using UpgradeSummaryContentProperties = UpgradeSummaryContent::Component::ComponentProperties;

const std::array<ContentSection::TextKey<UpgradeSummaryContentProperties>, 106> kUpgradeSummaryContentKeys{{
    {"upgradesummaryheader", &UpgradeSummaryContentProperties::upgradeSummaryHeader},
    {"upgradecheckoutheader", &UpgradeSummaryContentProperties::upgradeCheckoutHeader},
    {"wirelesstcstext", &UpgradeSummaryContentProperties::wirelessTcsText},
    {"wirelesstcslinktext", &UpgradeSummaryContentProperties::wirelessTcsLinkText},
    {"loantcstext", &UpgradeSummaryContentProperties::loanTcsText},
    {"loantcslinktext", &UpgradeSummaryContentProperties::loanTcsLinkText},
    {"contractdefaulttermstext", &UpgradeSummaryContentProperties::commonDeviceTermsText},
    {"submitbuttontext", &UpgradeSummaryContentProperties::submitButtonText},
    {"upgradefeetext", &UpgradeSummaryContentProperties::upgradeFeeText},
    {"incompletelabeltext", &UpgradeSummaryContentProperties::incompleteLabelText},
    {"devicesummaryheader", &UpgradeSummaryContentProperties::deviceSummaryHeader},
    {"duetodaylabeltext", &UpgradeSummaryContentProperties::dueTodayLabelText},
    {"taxesfeeslabeltext", &UpgradeSummaryContentProperties::taxesFeeslabelText},
    {"upgradedisclaimertext", &UpgradeSummaryContentProperties::upgradeDisclaimerText},
    {"personalinformationheader", &UpgradeSummaryContentProperties::personalInformationHeader},
    {"shippinginformationheader", &UpgradeSummaryContentProperties::shippingInformationHeader},
    {"paymentinformationheader", &UpgradeSummaryContentProperties::paymentInforationHeader},
    {"paymentsuccessfultext", &UpgradeSummaryContentProperties::paymentSuccessfulText},
    {"confirmationlabeltext", &UpgradeSummaryContentProperties::confirmationLabelText},
    {"paymentamountlabeltext", &UpgradeSummaryContentProperties::paymentAmountLabelText},
    {"paymentmethodlabeltext", &UpgradeSummaryContentProperties::paymentMethodLabelText},
    {"shippingmethodlabeltext", &UpgradeSummaryContentProperties::shippingMethodLabelText},
    {"upgradeconfirmationdescription", &UpgradeSummaryContentProperties::upgraderConfimationDescription},
    {"enterpaymentmethodformheader", &UpgradeSummaryContentProperties::enterPaymentMethodFormHeader},
    {"nameoncardfieldlabel", &UpgradeSummaryContentProperties::nameOnCardFieldLabel},
    {"cardnumberfieldlabel", &UpgradeSummaryContentProperties::cardNumberField},
    {"expirationdatefieldlabel", &UpgradeSummaryContentProperties::expirationDateFieldLabel},
    {"cvvfieldlabel", &UpgradeSummaryContentProperties::cvvFieldLabel},
    {"continuebuttontext", &UpgradeSummaryContentProperties::continueButtonText},
    {"billingaddresscity", &UpgradeSummaryContentProperties::billingAddressCity},
    {"billingaddressstate", &UpgradeSummaryContentProperties::billingAddressState},
    {"billingaddresszip", &UpgradeSummaryContentProperties::billingAddressZip},
    {"addressfieldlabel", &UpgradeSummaryContentProperties::addressLabel},
    {"changepaymentmethodlinktext", &UpgradeSummaryContentProperties::changePaymentMethodLinkText},
    {"enterpaymentmethodlinktext", &UpgradeSummaryContentProperties::enterPaymentMethodLinkText},
    {"underninetydaysaddresschangediclaimertext", &UpgradeSummaryContentProperties::underNinetyDaysAddressDisclaimerText},
    {"underninetydaysaddresschangetext", &UpgradeSummaryContentProperties::underNinetyDaysAddressChangeText},
    {"personalinformationformheader", &UpgradeSummaryContentProperties::personalInformationFormHeader},
    {"personalfirstnamefieldlabel", &UpgradeSummaryContentProperties::personalFirstnameFieldLabel},
    {"personallastnamefieldlabel", &UpgradeSummaryContentProperties::personalLastnameFieldLabel},
    {"phonenumberfieldlabel", &UpgradeSummaryContentProperties::phoneNumberFieldLabel},
    {"emailfieldlabel", &UpgradeSummaryContentProperties::emailFieldLabel},
    {"personalsavebuttontext", &UpgradeSummaryContentProperties::saveButtonText},
    {"shippingoptionsheader", &UpgradeSummaryContentProperties::shippingOptionsHeader},
    {"shippinginformationformheader", &UpgradeSummaryContentProperties::shippingInformationFormHeader},
    {"addressclickabletext", &UpgradeSummaryContentProperties::addressClickableText},
    {"cardaddresslabeltext", &UpgradeSummaryContentProperties::cardAddressLabelText},
    {"enteraddressheader", &UpgradeSummaryContentProperties::enterAddressHeader},
    {"address2labeltext", &UpgradeSummaryContentProperties::address2LabelText},
    {"shippingpricechange", &UpgradeSummaryContentProperties::shippingPriceChange},
    {"shippingpricechangemessage", &UpgradeSummaryContentProperties::shippingPriceChangeMessage},
    {"shippingfeelabeltext", &UpgradeSummaryContentProperties::shippingFeeText},
    {"servicesnextstepsheader", &UpgradeSummaryContentProperties::servicesNextStepsHeader},
    {"promoinformationheader", &UpgradeSummaryContentProperties::promoInformationHeader},
    {"orderdetailsheader", &UpgradeSummaryContentProperties::orderDetailsHeader},
    {"estimatedfirstmonthbillheader", &UpgradeSummaryContentProperties::estimatedFirstMonthBillHeaderText},
    {"estimatedmonthlybillheader", &UpgradeSummaryContentProperties::estimatedMonthlyBillHeaderText},
    {"PPIOBtermsandconditionstext", &UpgradeSummaryContentProperties::PPIOBTermsAndConditionsText},
    {"PPIOBtermsandconditionslinktext", &UpgradeSummaryContentProperties::PPIOBTermsAndConditionsLinkText},
    {"estimatedmonthlybillforMonths2_6", &UpgradeSummaryContentProperties::estimatedMonthlyBillForMonths2_6},
    {"estimatedmonthlybillforMonths7_18", &UpgradeSummaryContentProperties::estimatedMonthlyBillForMonths7_18},
    {"ppoibtaxeslabel", &UpgradeSummaryContentProperties::PPOIBTaxesLabel},
    {"tradeinheader", &UpgradeSummaryContentProperties::tradeInHeader},
    {"tradeincontent", &UpgradeSummaryContentProperties::tradeInContent},
    {"appleautoupgradeheader", &UpgradeSummaryContentProperties::appleAutoUpgradeHeader},
    {"appleautoupgradetext", &UpgradeSummaryContentProperties::appleAutoUpgradeText},
    {"appleautoupgradelinktext", &UpgradeSummaryContentProperties::appleAutoUpgradeLinkText},
    {"appleautoupgradedialogtext", &UpgradeSummaryContentProperties::appleAutoUpgradeDialogText},
    {"appleautoupgradesectionheader", &UpgradeSummaryContentProperties::appleAutoUpgradeSectionHeader},
    {"financingoptionsofferdetailsheader", &UpgradeSummaryContentProperties::offerDetailsHeader},
    {"subprimepricingdisclaimer", &UpgradeSummaryContentProperties::subprimePricingDisclaimer},
    {"bopuisPickupLocationLabel", &UpgradeSummaryContentProperties::pickupLocationHeader},
    {"bopuisChangeStoreText", &UpgradeSummaryContentProperties::bopuisChangeStoreLabel},
    {"bopuisAppointmentText", &UpgradeSummaryContentProperties::pickAppointmentHeader},
    {"bopuisPickDateText", &UpgradeSummaryContentProperties::bopuisPickupDateHeader},
    {"bopuisPickTimeText", &UpgradeSummaryContentProperties::bopuisPickupTimeHeader},
    {"bopuisPickupLocationText", &UpgradeSummaryContentProperties::bopuisNoPickupStoreText},
    {"bopuisFindStoreText", &UpgradeSummaryContentProperties::bopuisFindStoreLabel},
    {"bopuisImportantText", &UpgradeSummaryContentProperties::bopuisOnlyInStockDisclaimer},
    {"bopuisYourStoreText", &UpgradeSummaryContentProperties::bopuisFavoriteStoreHeader},
    {"bopuisInstockLabel", &UpgradeSummaryContentProperties::bopuisInstockLabel},
    {"bopuisOtherStoresLabel", &UpgradeSummaryContentProperties::bopuisOtherStoresHeader},
    {"bopuisChooseStoreLabel", &UpgradeSummaryContentProperties::bopuisChooseStoreLabel},
    {"bopuisStoreSelectedLabel", &UpgradeSummaryContentProperties::bopuisStoreSelectedLabel},
    {"bopuisYourAppointmentLabel", &UpgradeSummaryContentProperties::bopuisAppointmentDetailsLabel},
    {"bopuisCancelOrderReturnToCartButton", &UpgradeSummaryContentProperties::bopuisCancelOrderReturnToCartButton},
    {"bopuisSpecificMessageText", &UpgradeSummaryContentProperties::bopuisConfirmationText},
    {"bopuisAppointmentInformationTitle", &UpgradeSummaryContentProperties::bopuisConfirmationInfoHeader},
    {"bopuisDirectionsLabel", &UpgradeSummaryContentProperties::bopuisDirectionsLabel},
    {"bopuisAddToCalanderLabel", &UpgradeSummaryContentProperties::bopuisAddToCalendarLabel},
    {"bopuisAddToCalanderStoreAppointmentTitle", &UpgradeSummaryContentProperties::bopuisAddedToCalendarTitle},
    {"bopuisGetDriversLicenseAndPayment", &UpgradeSummaryContentProperties::bopuisAddedToCalenderDescription},
    {"bopuisDeliveryInformationTitle", &UpgradeSummaryContentProperties::bopuisDeliveryInformationTitle},
    {"bopuisCalendarAlertTitle", &UpgradeSummaryContentProperties::calenderAccessDenyTitle},
    {"bopuisCalendarAlertMessage", &UpgradeSummaryContentProperties::calenderAccessDenyMessage},
    {"nbrStUpTitle", &UpgradeSummaryContentProperties::numberSetupTitle},
    {"trnsfrNbrPopupMsg", &UpgradeSummaryContentProperties::transferNumberPopupMessage},
    {"trnsfrNbrDtl", &UpgradeSummaryContentProperties::transferNumberDetail},
    {"trnsfrNbrLbl", &UpgradeSummaryContentProperties::transferNumberLabel},
    {"nbrStupDtl", &UpgradeSummaryContentProperties::numberSetupDetail},
    {"nbrStupLbl", &UpgradeSummaryContentProperties::numberSetupLabel},
    {"nbrStupWarn", &UpgradeSummaryContentProperties::numberSetupWarning},
    {"nbrStupTtlDtl", &UpgradeSummaryContentProperties::numberSetupTitleDetail},
    {"trnsfrNbrWarn", &UpgradeSummaryContentProperties::transferNumberWarning},
    {"prtcptPortinMsg", &UpgradeSummaryContentProperties::portInDiscountWarning},
    {"legalVltCmplTxt", &UpgradeSummaryContentProperties::veltroCompleteLegalText},
}};

} // namespace

const std::array<ContentSection::TextKey<UpgradeSummaryContentProperties>, 106>& UpgradeSummaryContentProperties::codingKeys() { return kUpgradeSummaryContentKeys; }

UpgradeSummaryContentProperties UpgradeSummaryContentProperties::decode(const veltro::Decoder& decoder) { return ContentSection::texts(decoder, kUpgradeSummaryContentKeys); }

UpgradeSummaryContent::Component::Component(const veltro::Decoder& decoder)
    : componentProperties(ComponentProperties::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

UpgradeSummaryContent::UpgradeSummaryContent(const veltro::Decoder& decoder)
    : components(Component::ComponentProperties{}) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    components = ContentSection::firstComponent<Component>(container);
}

} // namespace rizirara
