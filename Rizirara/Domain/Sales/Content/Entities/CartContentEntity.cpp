/*
 * Fills the cart page's text record from JSON through one table that pairs each key with the field
 * it sets. The entity's constructor reads its id and title, then has ContentSection decode the
 * components; each component steps into its nested object and runs the table over it. A value that
 * fails to decode throws out of the constructor, so no half-filled entity is ever seen. The table
 * is constant and is the only state the decodes share.
 */
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

namespace rizirara {

namespace {

using CartContentEntityProperties = CartContentEntity::ComponentProperties;

// Keys and fields are matched by hand, since the spellings follow no rule: "cntShopBtnText" fills
// continueShopButtonText. Take care with near twins: "shopIntentAalLimit" fills
// shopIntentAALNotAllowed, while "shopIntentAalLmtMsg" fills shopIntentAALLimitReached. Each pair
// names its field, so the order here need not follow the struct. The count must move with the
// entries: one too many does not compile, but one too few does, and leaves a last pair with an
// empty key and a null member pointer.
const std::array<ContentSection::TextKey<CartContentEntityProperties>, 47> kCartContentEntityKeys{{
    {"currentLeaseAgmts", &CartContentEntityProperties::currentLeaseAgreements},
    {"okBtnTxt", &CartContentEntityProperties::okButtonText},
    {"editYesBtnTxt", &CartContentEntityProperties::editYesButtonText},
    {"editNoBtnTxt", &CartContentEntityProperties::editNoButtonText},
    {"currentLoanAgmts", &CartContentEntityProperties::currentLoanAgreements},
    {"dueMonthlyLabelText", &CartContentEntityProperties::dueMonthlyLabelText},
    {"removeNoBtnTxt", &CartContentEntityProperties::removeNoButtonText},
    {"editWarnHdr", &CartContentEntityProperties::editWarningHeader},
    {"editWarnDesc", &CartContentEntityProperties::editWarningDesc},
    {"taxesFeeTitle", &CartContentEntityProperties::taxesFeeTitle},
    {"removeWarnDesc", &CartContentEntityProperties::removeWarningDesc},
    {"removeYesBtnTxt", &CartContentEntityProperties::removeYesButtonText},
    {"dueTodayLabelText", &CartContentEntityProperties::dueTodayLabelText},
    {"emptyCartUpgBtnTxt", &CartContentEntityProperties::emptyCartUpgradeButtonText},
    {"paidTodayLabelText", &CartContentEntityProperties::paidTodayLabelText},
    {"upgBtnTxt", &CartContentEntityProperties::upgradeButtonText},
    {"pendingUpgradeHeaderText", &CartContentEntityProperties::pendingUpgradeHeaderText},
    {"cntShopBtnText", &CartContentEntityProperties::continueShopButtonText},
    {"upgPkgLabelTitle", &CartContentEntityProperties::upgradePackageLabelTitle},
    {"upgradeDateText", &CartContentEntityProperties::upgradeDateText},
    {"cannotUpgradeHeaderText", &CartContentEntityProperties::cannotUpgradeHeaderText},
    {"emptyCartMsg", &CartContentEntityProperties::emptyCartMessage},
    {"emptyCartMsgDesc", &CartContentEntityProperties::emptyCartMessageDescription},
    {"replaceFullPriceHeaderText", &CartContentEntityProperties::replaceFullPriceHeaderText},
    {"currentlyInCartHeaderText", &CartContentEntityProperties::currentlyInCartHeaderText},
    {"firstMonthLabelText", &CartContentEntityProperties::firstMonthLabelText},
    {"chkOutBtnTxt", &CartContentEntityProperties::checkoutButtonText},
    {"reviewBtnText", &CartContentEntityProperties::reviewButtonText},
    {"removeBtnText", &CartContentEntityProperties::removeButtonText},
    {"cancelBtnText", &CartContentEntityProperties::cancelButtonText},
    {"upgradeEligibleHeaderText", &CartContentEntityProperties::upgradeEligibleHeaderText},
    {"agmtsDescTxt", &CartContentEntityProperties::agreementsDescriptionText},
    {"agmtsHeaderTxt", &CartContentEntityProperties::agreementsHeaderText},
    {"editBtnText", &CartContentEntityProperties::editButtonText},
    {"reviewCartHeaderText", &CartContentEntityProperties::reviewCartHeaderText},
    {"agmtCnclBtnTxt", &CartContentEntityProperties::agreementCancelButtonText},
    {"unableToUpgDescTxt", &CartContentEntityProperties::unableToUpgradeDescription},
    {"unSprtDvcDescTxt", &CartContentEntityProperties::upgradeOnWebMessage},
    {"shopIntentAddLine", &CartContentEntityProperties::shopIntentAddLine},
    {"shopIntentLabel", &CartContentEntityProperties::shopIntentLabel},
    {"shopIntentAalLimit", &CartContentEntityProperties::shopIntentAALNotAllowed},
    {"pkgNwlnLbl", &CartContentEntityProperties::packageNewLineLabel},
    {"actFeeLbl", &CartContentEntityProperties::activationFeeLabel},
    {"shopIntentAalLmtMsg", &CartContentEntityProperties::shopIntentAALLimitReached},
    {"addNewTab", &CartContentEntityProperties::addNewTablet},
    {"addNewPhone", &CartContentEntityProperties::addNewPhone},
    {"noDeviceNeeded", &CartContentEntityProperties::devicesNotAvailable},
}};

} // namespace

// The reference is to a constant with static storage, so callers may keep it.
const std::array<ContentSection::TextKey<CartContentEntityProperties>, 47>& CartContentEntityProperties::codingKeys() { return kCartContentEntityKeys; }

// The record type and the count of 47 are both deduced from the table, so a new text needs a
// field, a table entry and the new count, but no change here.
CartContentEntityProperties CartContentEntityProperties::decode(const veltro::Decoder& decoder) { return ContentSection::texts(decoder, kCartContentEntityKeys); }

// The decoder passed on is already inside the nested object, so the table's keys are looked up
// there and not beside "ComponentProperties".
CartContentEntity::Component::Component(const veltro::Decoder& decoder)
    : componentProperties(ComponentProperties::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

// Component has no default constructor, so the member starts with an empty record that the last
// step of the body replaces.
CartContentEntity::CartContentEntity(const veltro::Decoder& decoder)
    : components(ComponentProperties{}) {
    auto container = decoder.container();
    // With several faults in one document, the first read to fail decides the error reported: a
    // missing id hides a bad component.
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    // The type must be spelled out, as the container argument gives nothing to deduce it from.
    // Elements after the first still count: with two components, the second lacking "okBtnTxt",
    // the whole entity fails.
    components = ContentSection::firstComponent<Component>(container);
}

} // namespace rizirara
