#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

namespace rizirara {

namespace {

using Properties = UpgradeSummaryContent::Component::ComponentProperties;

const std::array<ContentSection::TextKey<Properties>, 106> kKeys{{
    {"upgradesummaryheader", &Properties::upgradeSummaryHeader},
    {"upgradecheckoutheader", &Properties::upgradeCheckoutHeader},
    {"wirelesstcstext", &Properties::wirelessTcsText},
    {"wirelesstcslinktext", &Properties::wirelessTcsLinkText},
    {"loantcstext", &Properties::loanTcsText},
    {"loantcslinktext", &Properties::loanTcsLinkText},
    {"contractdefaulttermstext", &Properties::commonDeviceTermsText},
    {"submitbuttontext", &Properties::submitButtonText},
    {"upgradefeetext", &Properties::upgradeFeeText},
    {"incompletelabeltext", &Properties::incompleteLabelText},
    {"devicesummaryheader", &Properties::deviceSummaryHeader},
    {"duetodaylabeltext", &Properties::dueTodayLabelText},
    {"taxesfeeslabeltext", &Properties::taxesFeeslabelText},
    {"upgradedisclaimertext", &Properties::upgradeDisclaimerText},
    {"personalinformationheader", &Properties::personalInformationHeader},
    {"shippinginformationheader", &Properties::shippingInformationHeader},
    {"paymentinformationheader", &Properties::paymentInforationHeader},
    {"paymentsuccessfultext", &Properties::paymentSuccessfulText},
    {"confirmationlabeltext", &Properties::confirmationLabelText},
    {"paymentamountlabeltext", &Properties::paymentAmountLabelText},
    {"paymentmethodlabeltext", &Properties::paymentMethodLabelText},
    {"shippingmethodlabeltext", &Properties::shippingMethodLabelText},
    {"upgradeconfirmationdescription", &Properties::upgraderConfimationDescription},
    {"enterpaymentmethodformheader", &Properties::enterPaymentMethodFormHeader},
    {"nameoncardfieldlabel", &Properties::nameOnCardFieldLabel},
    {"cardnumberfieldlabel", &Properties::cardNumberField},
    {"expirationdatefieldlabel", &Properties::expirationDateFieldLabel},
    {"cvvfieldlabel", &Properties::cvvFieldLabel},
    {"continuebuttontext", &Properties::continueButtonText},
    {"billingaddresscity", &Properties::billingAddressCity},
    {"billingaddressstate", &Properties::billingAddressState},
    {"billingaddresszip", &Properties::billingAddressZip},
    {"addressfieldlabel", &Properties::addressLabel},
    {"changepaymentmethodlinktext", &Properties::changePaymentMethodLinkText},
    {"enterpaymentmethodlinktext", &Properties::enterPaymentMethodLinkText},
    {"underninetydaysaddresschangediclaimertext", &Properties::underNinetyDaysAddressDisclaimerText},
    {"underninetydaysaddresschangetext", &Properties::underNinetyDaysAddressChangeText},
    {"personalinformationformheader", &Properties::personalInformationFormHeader},
    {"personalfirstnamefieldlabel", &Properties::personalFirstnameFieldLabel},
    {"personallastnamefieldlabel", &Properties::personalLastnameFieldLabel},
    {"phonenumberfieldlabel", &Properties::phoneNumberFieldLabel},
    {"emailfieldlabel", &Properties::emailFieldLabel},
    {"personalsavebuttontext", &Properties::saveButtonText},
    {"shippingoptionsheader", &Properties::shippingOptionsHeader},
    {"shippinginformationformheader", &Properties::shippingInformationFormHeader},
    {"addressclickabletext", &Properties::addressClickableText},
    {"cardaddresslabeltext", &Properties::cardAddressLabelText},
    {"enteraddressheader", &Properties::enterAddressHeader},
    {"address2labeltext", &Properties::address2LabelText},
    {"shippingpricechange", &Properties::shippingPriceChange},
    {"shippingpricechangemessage", &Properties::shippingPriceChangeMessage},
    {"shippingfeelabeltext", &Properties::shippingFeeText},
    {"servicesnextstepsheader", &Properties::servicesNextStepsHeader},
    {"promoinformationheader", &Properties::promoInformationHeader},
    {"orderdetailsheader", &Properties::orderDetailsHeader},
    {"estimatedfirstmonthbillheader", &Properties::estimatedFirstMonthBillHeaderText},
    {"estimatedmonthlybillheader", &Properties::estimatedMonthlyBillHeaderText},
    {"PPIOBtermsandconditionstext", &Properties::PPIOBTermsAndConditionsText},
    {"PPIOBtermsandconditionslinktext", &Properties::PPIOBTermsAndConditionsLinkText},
    {"estimatedmonthlybillforMonths2_6", &Properties::estimatedMonthlyBillForMonths2_6},
    {"estimatedmonthlybillforMonths7_18", &Properties::estimatedMonthlyBillForMonths7_18},
    {"ppoibtaxeslabel", &Properties::PPOIBTaxesLabel},
    {"tradeinheader", &Properties::tradeInHeader},
    {"tradeincontent", &Properties::tradeInContent},
    {"appleautoupgradeheader", &Properties::appleAutoUpgradeHeader},
    {"appleautoupgradetext", &Properties::appleAutoUpgradeText},
    {"appleautoupgradelinktext", &Properties::appleAutoUpgradeLinkText},
    {"appleautoupgradedialogtext", &Properties::appleAutoUpgradeDialogText},
    {"appleautoupgradesectionheader", &Properties::appleAutoUpgradeSectionHeader},
    {"financingoptionsofferdetailsheader", &Properties::offerDetailsHeader},
    {"subprimepricingdisclaimer", &Properties::subprimePricingDisclaimer},
    {"bopuisPickupLocationLabel", &Properties::pickupLocationHeader},
    {"bopuisChangeStoreText", &Properties::bopuisChangeStoreLabel},
    {"bopuisAppointmentText", &Properties::pickAppointmentHeader},
    {"bopuisPickDateText", &Properties::bopuisPickupDateHeader},
    {"bopuisPickTimeText", &Properties::bopuisPickupTimeHeader},
    {"bopuisPickupLocationText", &Properties::bopuisNoPickupStoreText},
    {"bopuisFindStoreText", &Properties::bopuisFindStoreLabel},
    {"bopuisImportantText", &Properties::bopuisOnlyInStockDisclaimer},
    {"bopuisYourStoreText", &Properties::bopuisFavoriteStoreHeader},
    {"bopuisInstockLabel", &Properties::bopuisInstockLabel},
    {"bopuisOtherStoresLabel", &Properties::bopuisOtherStoresHeader},
    {"bopuisChooseStoreLabel", &Properties::bopuisChooseStoreLabel},
    {"bopuisStoreSelectedLabel", &Properties::bopuisStoreSelectedLabel},
    {"bopuisYourAppointmentLabel", &Properties::bopuisAppointmentDetailsLabel},
    {"bopuisCancelOrderReturnToCartButton", &Properties::bopuisCancelOrderReturnToCartButton},
    {"bopuisSpecificMessageText", &Properties::bopuisConfirmationText},
    {"bopuisAppointmentInformationTitle", &Properties::bopuisConfirmationInfoHeader},
    {"bopuisDirectionsLabel", &Properties::bopuisDirectionsLabel},
    {"bopuisAddToCalanderLabel", &Properties::bopuisAddToCalendarLabel},
    {"bopuisAddToCalanderStoreAppointmentTitle", &Properties::bopuisAddedToCalendarTitle},
    {"bopuisGetDriversLicenseAndPayment", &Properties::bopuisAddedToCalenderDescription},
    {"bopuisDeliveryInformationTitle", &Properties::bopuisDeliveryInformationTitle},
    {"bopuisCalendarAlertTitle", &Properties::calenderAccessDenyTitle},
    {"bopuisCalendarAlertMessage", &Properties::calenderAccessDenyMessage},
    {"nbrStUpTitle", &Properties::numberSetupTitle},
    {"trnsfrNbrPopupMsg", &Properties::transferNumberPopupMessage},
    {"trnsfrNbrDtl", &Properties::transferNumberDetail},
    {"trnsfrNbrLbl", &Properties::transferNumberLabel},
    {"nbrStupDtl", &Properties::numberSetupDetail},
    {"nbrStupLbl", &Properties::numberSetupLabel},
    {"nbrStupWarn", &Properties::numberSetupWarning},
    {"nbrStupTtlDtl", &Properties::numberSetupTitleDetail},
    {"trnsfrNbrWarn", &Properties::transferNumberWarning},
    {"prtcptPortinMsg", &Properties::portInDiscountWarning},
    {"legalVltCmplTxt", &Properties::veltroCompleteLegalText},
}};

} // namespace

const std::array<ContentSection::TextKey<Properties>, 106>& Properties::codingKeys() { return kKeys; }

Properties Properties::decode(const veltro::Decoder& decoder) { return ContentSection::texts(decoder, kKeys); }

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
