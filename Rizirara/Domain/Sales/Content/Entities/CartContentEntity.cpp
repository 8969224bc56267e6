#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

namespace rizirara {

namespace {

using Properties = CartContentEntity::ComponentProperties;

const std::array<ContentSection::TextKey<Properties>, 47> kKeys{{
    {"currentLeaseAgmts", &Properties::currentLeaseAgreements},
    {"okBtnTxt", &Properties::okButtonText},
    {"editYesBtnTxt", &Properties::editYesButtonText},
    {"editNoBtnTxt", &Properties::editNoButtonText},
    {"currentLoanAgmts", &Properties::currentLoanAgreements},
    {"dueMonthlyLabelText", &Properties::dueMonthlyLabelText},
    {"removeNoBtnTxt", &Properties::removeNoButtonText},
    {"editWarnHdr", &Properties::editWarningHeader},
    {"editWarnDesc", &Properties::editWarningDesc},
    {"taxesFeeTitle", &Properties::taxesFeeTitle},
    {"removeWarnDesc", &Properties::removeWarningDesc},
    {"removeYesBtnTxt", &Properties::removeYesButtonText},
    {"dueTodayLabelText", &Properties::dueTodayLabelText},
    {"emptyCartUpgBtnTxt", &Properties::emptyCartUpgradeButtonText},
    {"paidTodayLabelText", &Properties::paidTodayLabelText},
    {"upgBtnTxt", &Properties::upgradeButtonText},
    {"pendingUpgradeHeaderText", &Properties::pendingUpgradeHeaderText},
    {"cntShopBtnText", &Properties::continueShopButtonText},
    {"upgPkgLabelTitle", &Properties::upgradePackageLabelTitle},
    {"upgradeDateText", &Properties::upgradeDateText},
    {"cannotUpgradeHeaderText", &Properties::cannotUpgradeHeaderText},
    {"emptyCartMsg", &Properties::emptyCartMessage},
    {"emptyCartMsgDesc", &Properties::emptyCartMessageDescription},
    {"replaceFullPriceHeaderText", &Properties::replaceFullPriceHeaderText},
    {"currentlyInCartHeaderText", &Properties::currentlyInCartHeaderText},
    {"firstMonthLabelText", &Properties::firstMonthLabelText},
    {"chkOutBtnTxt", &Properties::checkoutButtonText},
    {"reviewBtnText", &Properties::reviewButtonText},
    {"removeBtnText", &Properties::removeButtonText},
    {"cancelBtnText", &Properties::cancelButtonText},
    {"upgradeEligibleHeaderText", &Properties::upgradeEligibleHeaderText},
    {"agmtsDescTxt", &Properties::agreementsDescriptionText},
    {"agmtsHeaderTxt", &Properties::agreementsHeaderText},
    {"editBtnText", &Properties::editButtonText},
    {"reviewCartHeaderText", &Properties::reviewCartHeaderText},
    {"agmtCnclBtnTxt", &Properties::agreementCancelButtonText},
    {"unableToUpgDescTxt", &Properties::unableToUpgradeDescription},
    {"unSprtDvcDescTxt", &Properties::upgradeOnWebMessage},
    {"shopIntentAddLine", &Properties::shopIntentAddLine},
    {"shopIntentLabel", &Properties::shopIntentLabel},
    {"shopIntentAalLimit", &Properties::shopIntentAALNotAllowed},
    {"pkgNwlnLbl", &Properties::packageNewLineLabel},
    {"actFeeLbl", &Properties::activationFeeLabel},
    {"shopIntentAalLmtMsg", &Properties::shopIntentAALLimitReached},
    {"addNewTab", &Properties::addNewTablet},
    {"addNewPhone", &Properties::addNewPhone},
    {"noDeviceNeeded", &Properties::devicesNotAvailable},
}};

} // namespace

const std::array<ContentSection::TextKey<Properties>, 47>& Properties::codingKeys() { return kKeys; }

Properties Properties::decode(const veltro::Decoder& decoder) { return ContentSection::texts(decoder, kKeys); }

CartContentEntity::Component::Component(const veltro::Decoder& decoder)
    : componentProperties(ComponentProperties::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

CartContentEntity::CartContentEntity(const veltro::Decoder& decoder)
    : components(ComponentProperties{}) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    components = ContentSection::firstComponent<Component>(container);
}

} // namespace rizirara
