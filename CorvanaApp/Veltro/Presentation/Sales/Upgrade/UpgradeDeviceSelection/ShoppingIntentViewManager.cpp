/*
 * Turns the loaded eligibility data into the rows of the shopping intent screen. build sorts the
 * lines of the shopped device type into five groups, then lets one helper after another append its
 * section to sections_, and at the end hands the whole list to the view controller. Each line row
 * is made by lineItem from three sources: the line itself, the catalogue content the presenter
 * holds by item id, and a banner that depends on the subscriber's reservation. The presenter's
 * data must therefore be loaded before build runs, as nothing here waits for it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewController.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <utility>

namespace veltro {

namespace {

using Line = ShoppingIntentViewManager::Line;
using FailureCode = Line::UpgradeEligiblityInfo::FailureCode;
using EligibilityStatus = Line::UpgradeEligiblityInfo::UpgradeEligibilityDetails::EligiblityStatus;
using DeviceKey = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;

constexpr double kSpacerHeight = 20.0;

// The font travels inside the text as an attribute, so a row that shows it as its attributedTitle
// needs no font set on the cell. A caller that names no weight passes nullopt on to GetFont.
platform::AttributedString inFont(const std::string& text, ornamentable::FontStyle style,
                                  std::optional<platform::FontWeight> weight = std::nullopt) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, false, weight);
    return platform::AttributedString(text, attributes);
}

// Each line falls into exactly one group, and each group has its own section. A new value needs a
// case in build's switch and a call that appends its section, or its lines would not be shown.
enum class Group { eligible, fullPrice, inCart, pending, leaseOrLoan };

// Failure codes first, then the status.
Group groupOf(const Line& line) {
    const auto& info = line.upgradeEligiblityInfo;
    // A code that names a group wins over the status: a line with SUBSCRIBER_IN_CART and
    // NOT_UPGRADE_ELIGIBLE goes to inCart, not to fullPrice.
    if (const auto& code = info.eligibilityDeterminationFailureCode) {
        switch (*code) {
        case FailureCode::SUBSCRIBER_IN_CART: return Group::inCart;
        case FailureCode::PENDING_UPGRADE_TRANSACTION: return Group::pending;
        case FailureCode::SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN:
        case FailureCode::SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES: return Group::leaseOrLoan;
        // This code picks no group, so the line is placed by its status below, like a line without
        // a code.
        case FailureCode::EAI_ERROR: break;
        }
    }
    if (info.upgradeEligibilityDetails &&
        info.upgradeEligibilityDetails->upgradeEligiblityStatus == EligibilityStatus::NOT_UPGRADE_ELIGIBLE) {
        return Group::fullPrice;
    }
    // What is left counts as eligible: a line whose status is anything but NOT_UPGRADE_ELIGIBLE,
    // and also a line that came without eligibility details.
    return Group::eligible;
}

} // namespace

// The spacer is made once and the same item is put into several sections, so a change to it would
// show in all of them.
ShoppingIntentViewManager::ShoppingIntentViewManager(std::shared_ptr<ShoppingIntentPresenter> presenter,
                                                     rizirara::CartContentEntity::ComponentProperties aemContent)
    : presenter_(std::move(presenter)),
      aemContent_(std::move(aemContent)),
      spacerItem_(veltroui::ListRowSpacerItem::create(kSpacerHeight, platform::Color::clear(), true,
                                                      rizirara::Action::NONE)) {}

// The helpers only append to sections_ and build does not empty it first, so a second call on the
// same object would add a second set of sections after the first.
void ShoppingIntentViewManager::build(const rizirara::UpgradeEligibilityInfoEntity& upgradeEligibilityInfoEntity) {
    const auto shopped = presenter_->getDeviceType();
    Lines eligible, fullPrice, inCart, pending, leaseOrLoan;
    for (const auto& line : upgradeEligibilityInfoEntity.subscriberUpgradeInfo) {
        // Lines of another device type are dropped before grouping, so they appear in no section,
        // not even among those in the cart or pending.
        if (line.subscriptionInfo.deviceType != shopped) continue;
        switch (groupOf(line)) {
        case Group::eligible: eligible.push_back(line); break;
        case Group::fullPrice: fullPrice.push_back(line); break;
        case Group::inCart: inCart.push_back(line); break;
        case Group::pending: pending.push_back(line); break;
        case Group::leaseOrLoan: leaseOrLoan.push_back(line); break;
        }
    }
    // The order of these calls is the order of the sections on the screen. Within a group the
    // lines keep the order of the entity.
    addHeader();
    buildAddALineScection();
    eligibleDevicesSection(eligible);
    fullPriceSection(fullPrice);
    currentlyInCartSection(inCart);
    pendingUpgradeSection(pending);
    notUpgradeEligible(leaseOrLoan);
    // The screen may be gone by now; the sections are then built but not shown.
    if (auto screen = presenter_->viewController()) screen->displayActionListRow(sections_);
}

// The action NONE matters beyond the tap: the table manager reads it to switch off the selection
// of the cell.
void ShoppingIntentViewManager::addHeader() {
    auto header = veltroui::ListRowItem::make({
        .id = kHeaderId,
        .action = rizirara::Action::NONE,
        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
        .style = veltroui::ListRowStyle::style1,
        .attributedTitle = inFont(aemContent_.shopIntentLabel, ornamentable::FontStyle::CTATitle),
    });
    sections_.emplace_back("", Items{header});
}

void ShoppingIntentViewManager::buildAddALineScection() {
    // shopIntentAddLine decides whether the row exists at all, even for phones and tablets, where
    // getAddLineText may show addNewPhone or addNewTablet in its place.
    if (!isValidString(trim(aemContent_.shopIntentAddLine))) return;
    const auto text = getAddLineText();
    auto row = veltroui::ListRowItem::make({
        .id = std::string(VeltroIdentifiers::ActionItemIdentifiers::Shop::ADD_A_LINE),
        .imageName = text.imageName,
        .action = rizirara::Action::SELF,
        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier,
        .style = veltroui::ListRowStyle::style6,
        .attributedTitle =
            inFont(text.lineLabel, ornamentable::FontStyle::CellTitle, platform::FontWeight::medium),
        .isCardView = true,
    });
    sections_.emplace_back(text.sectionTitle, Items{row, spacerItem_});
}

// Builds one group's section, with the row maker passed as a member pointer so that the groups
// share the layout. An empty group adds nothing, so no title stands without rows. Two lines with
// one row each give four items: title, row, row, spacer.
void ShoppingIntentViewManager::appendGroup(const Lines& subscribers, const std::string& title,
                                            Items (ShoppingIntentViewManager::*row)(const Line&)) {
    if (subscribers.empty()) return;
    Items items;
    createSectionTitle(items, title);
    for (const auto& line : subscribers) {
        // The returned list is a temporary that lives until the loop ends, so its items can be
        // moved out instead of copied.
        for (auto& item : (this->*row)(line)) items.push_back(std::move(item));
    }
    items.push_back(spacerItem_);
    sections_.emplace_back("", std::move(items));
}

void ShoppingIntentViewManager::eligibleDevicesSection(const Lines& subscribers) {
    appendGroup(subscribers, aemContent_.upgradeEligibleHeaderText, &ShoppingIntentViewManager::createItems);
}

void ShoppingIntentViewManager::fullPriceSection(const Lines& subscribers) {
    appendGroup(subscribers, aemContent_.replaceFullPriceHeaderText, &ShoppingIntentViewManager::createFullPriceItem);
}

void ShoppingIntentViewManager::currentlyInCartSection(const Lines& subscribers) {
    // Lines in the cart use the same row maker as eligible ones, so they keep the SELF action and
    // can carry a reservation banner.
    appendGroup(subscribers, aemContent_.currentlyInCartHeaderText, &ShoppingIntentViewManager::createItems);
}

void ShoppingIntentViewManager::pendingUpgradeSection(const Lines& subscribers) {
    appendGroup(subscribers, aemContent_.pendingUpgradeHeaderText, &ShoppingIntentViewManager::createPendingItems);
}

void ShoppingIntentViewManager::notUpgradeEligible(const Lines& subscribers) {
    // The heading alone sets these lines apart; their rows still have the SELF action. Among the
    // line rows, only those of pending upgrades get NONE.
    appendGroup(subscribers, aemContent_.cannotUpgradeHeaderText, &ShoppingIntentViewManager::createItems);
}

ShoppingIntentViewManager::Items ShoppingIntentViewManager::createFullPriceItem(const Line& itemInfo) {
    // Stays blank when the details or the date are missing or toDate cannot read the date. The row
    // then still passes a string, where the other row makers pass nullopt.
    std::string price;
    const auto& details = itemInfo.upgradeEligiblityInfo.upgradeEligibilityDetails;
    if (details && details->eligibilityDate) {
        if (auto date = toDate(*details->eligibilityDate)) {
            // A space after the colon, as the shop writes a label's colon on
            // every screen (the journeys' wording sweep holds every shown text
            // to it): "Upgrade eligible on: 4/30/28".
            price = aemContent_.upgradeDateText + ": " + toPaymentDateFormat(*date);
        }
    }
    return createSectionItems(lineItem(itemInfo, rizirara::Action::SELF, getBanner(itemInfo), price));
}

ShoppingIntentViewManager::Items ShoppingIntentViewManager::createItems(const Line& itemInfo) {
    return createSectionItems(lineItem(itemInfo, rizirara::Action::SELF, getBanner(itemInfo), std::nullopt));
}

ShoppingIntentViewManager::Items ShoppingIntentViewManager::createPendingItems(const Line& itemInfo) {
    // The empty banner is passed on purpose of the group, not looked up: a pending line shows none
    // even if its subscriber has a reservation.
    return createSectionItems(lineItem(itemInfo, rizirara::Action::NONE, {}, std::nullopt));
}

// The row's id is the subscriber id, the key by which a tapped row leads back to its line. Two
// fields hold something other than their names suggest: deviceName takes the subscriber's display
// name, and deviceContractType takes the model name.
std::shared_ptr<CurrentDeviceItem> ShoppingIntentViewManager::lineItem(const Line& itemInfo, rizirara::Action action,
                                                                       Banner banner,
                                                                       std::optional<std::string> price) const {
    const auto& subscription = itemInfo.subscriptionInfo;
    auto content = getItemContent(subscription);
    return CurrentDeviceItem::make({
        .id = subscription.subscriberId,
        .deviceName = subscription.subscriberDisplayName,
        .deviceContractType = std::move(content.modelName),
        .devicePhoneNumber = formatAsPhone(subscription.ptn),
        .deviceImageUrl = std::move(content.deviceImageUrl),
        .devicePriceString = std::move(price),
        .placeholderImage = presenter_->getPlaceHolderImage(),
        .style = veltroui::ListRowStyle::style6,
        .action = action,
        .isCardView = true,
        .bannerIcon = std::move(banner.bannerIcon),
        .bannerLabel = std::move(banner.bannerLabel),
    });
}

// Wraps the single row in a list of the general row type, which gives the row makers the one
// signature appendGroup can call.
ShoppingIntentViewManager::Items ShoppingIntentViewManager::createSectionItems(
    std::shared_ptr<CurrentDeviceItem> currentDeviceItem) {
    return {std::move(currentDeviceItem)};
}

void ShoppingIntentViewManager::createSectionTitle(Items& items, const std::string& sectionTitle) {
    items.push_back(veltroui::ListRowItem::make({
        .id = "",
        .action = rizirara::Action::NONE,
        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
        .style = veltroui::ListRowStyle::style1,
        .attributedTitle = inFont(sectionTitle, ornamentable::FontStyle::Body1, platform::FontWeight::semibold),
    }));
}

ShoppingIntentViewManager::AddLineText ShoppingIntentViewManager::getAddLineText() const {
    // The fallback texts, returned as they are when no device type is chosen, the shop content is
    // absent, or it has no entry for that type.
    AddLineText text{"", aemContent_.shopIntentAddLine, kPhonePlaceholder};
    const auto key = rizirara::ShoppingEntity::shared()->deviceType();
    const auto& shop = presenter_->shopContentEntity;
    if (!key || !shop) return text;
    const auto entry = shop->getDevice(*key);
    if (!entry) return text;
    text.imageName = entry->icon;
    // With an entry found, phones show its icon with addNewPhone and tablets show it with
    // addNewTablet; other types keep the general label, here trimmed.
    switch (*key) {
    case DeviceKey::phones: text.lineLabel = trim(aemContent_.addNewPhone); break;
    case DeviceKey::tablets: text.lineLabel = trim(aemContent_.addNewTablet); break;
    default: text.lineLabel = trim(aemContent_.shopIntentAddLine); break;
    }
    return text;
}

ShoppingIntentViewManager::ItemContent ShoppingIntentViewManager::getItemContent(
    const Line::SubscriptionInfo& subscriptionInfo) const {
    // Starts from the line's own model name, which stays unless the catalogue has both the item
    // and an image path for it. A catalogue item without an image therefore changes neither the
    // picture nor the name.
    ItemContent content{"", subscriptionInfo.itemModelName};
    const auto& catalogue = presenter_->deviceDetailsContentEntity;
    const auto found = catalogue.find(subscriptionInfo.itemId);
    // The map can hold a null pointer under an id, so finding the key is not enough.
    if (found == catalogue.end() || !found->second) return content;
    const auto item = found->second->getItem(subscriptionInfo.itemId);
    if (!item || !item->skuImagePath) return content;
    content.deviceImageUrl = AemEndPoint::image(*item->skuImagePath).endpointString();
    const auto device = found->second->getDevice(subscriptionInfo.itemId);
    content.modelName = device ? device->groupName : std::string();
    return content;
}

ShoppingIntentViewManager::Banner ShoppingIntentViewManager::getBanner(const Line& itemInfo) const {
    // Remains unset when the configuration has no such string; a reserved line then gets the icon
    // without a label.
    std::optional<platform::AttributedString> text;
    if (auto configured = rizirara::ConfigurationInteractorImpl().getString(
            std::string(rizirara::ConstantKeys::QuorvelReservations))) {
        text = inFont(*configured, ornamentable::FontStyle::Body1);
    }
    // Only the presence of a reservation counts here; its contents are not used for the banner.
    if (!presenter_->subscriberHasReservation(itemInfo.subscriptionInfo.subscriberId)) return {};
    return {std::move(text), std::string(kReservationIcon)};
}

} // namespace veltro
