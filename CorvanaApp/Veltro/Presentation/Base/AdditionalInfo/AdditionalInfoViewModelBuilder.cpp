/*
 * Turns the screen's mode and the loaded contracts into the single section of rows the table
 * shows. build() picks one of four contents, and the add methods append to the row list it passes
 * them, so the order of calls is the order on screen. Small local helpers make the text, amount,
 * spacer and button rows from localization keys. Choosing a contract also writes the title and
 * mode back to the screen. Button handlers reach the presenter, and through it the screen, only at
 * the time of the tap.
 */
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

namespace {

using InfoType = AdditionalInfoViewController::AlertType;

enum class InfoFont { heading, body, amount, legal };

platform::AttributedString infoText(const std::string& key, InfoFont font) {
    const auto text = getLocalizedString(key);
    switch (font) {
    case InfoFont::heading: {
        platform::TextAttributes attributes;
        attributes.font = veltroui::Fonts::semiboldRegular();
        return platform::AttributedString(text, attributes);
    }
    case InfoFont::body: return StyledText::getAttributedText(text, ornamentable::FontStyle::Body1);
    case InfoFont::amount: return StyledText::getAttributedText(text, ornamentable::FontStyle::H4);
    case InfoFont::legal: return StyledText::getAttributedText(text, ornamentable::FontStyle::Legal);
    }
    // Reached only by a value outside the enumerators, since each case above returns; it gives the
    // text without styling.
    return platform::AttributedString(text);
}

// The id does not single out a row: build() can put several rows with the id 9 in the same
// section, so a row cannot be looked up by it.
std::shared_ptr<veltroui::ListRowItem> infoTextRow(const std::string& id, const std::string& key, InfoFont font) {
    veltroui::ListRowItem::Params params;
    params.id = id;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier;
    params.style = veltroui::ListRowStyle::style1;
    params.attributedTitle = infoText(key, font);
    return veltroui::ListRowItem::make(std::move(params));
}

// An amount row: the key's text with the amount as its subtitle; none without an amount.
std::shared_ptr<veltroui::ListRowItem> infoAmountRow(const std::string& id, const std::string& key,
                                                     std::optional<double> amount) {
    auto shown = Utils::doubleToCurrency(amount);
    // Callers must keep this null out of the list: addLeaseInfoItems() checks its amounts
    // beforehand, addMonthToMonthItems() checks the returned row.
    if (!shown) return nullptr;
    auto row = infoTextRow(id, key, InfoFont::body);
    row->attributedSubTitle = StyledText::getAttributedText(*shown, ornamentable::FontStyle::H4);
    return row;
}

// A clear gap of 10 points that keeps its separator, as every other row does.
std::shared_ptr<veltroui::ListRowItem> infoSpacer() {
    return veltroui::ListRowSpacerItem::create(10, platform::Color::clear(), true);
}

std::shared_ptr<veltroui::ListRowItem> infoButtonRow(const std::string& key, std::function<void()> handler) {
    veltroui::ListRowButtonItem::ButtonParams params;
    params.id = "11";
    params.title = getLocalizedString(key);
    params.action = rizirara::Action::SELF;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    params.buttonStyle = veltroui::ButtonStyle::primary;
    params.buttonTapEventBlock = std::move(handler);
    return veltroui::ListRowButtonItem::make(std::move(params));
}

void setInfoTitle(const std::shared_ptr<AdditionalInfoViewController>& screen, const std::string& key) {
    if (screen) screen->setTitle(getLocalizedString(key));
}

} // namespace

// A screen opened for upgrade eligibility ignores the contracts. Otherwise a month-to-month
// contract wins over the requested sequence number, and no match falls back to upgrade
// eligibility. For example, with number 2 requested and contracts 1 and 2, contract 2 is shown as
// a buyout; if contract 1 is month-to-month, it is shown instead. Without contracts the general
// text is given and the title is left as it was.
std::vector<veltroui::ListRowSection> AdditionalInfoViewModelBuilder::build(
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractInfo) {
    Rows rows;
    auto screen = presenter ? presenter->viewController() : nullptr;
    const auto opened = screen ? screen->alertType() : std::nullopt;
    if (opened == InfoType::upgradeEligibility) {
        setInfoTitle(screen, "UpgradeEligibility.Title");
        addUpgradeEligibilityInfoItems(rows);
        auto ok = buildCommonInfo();
        rows.insert(rows.end(), ok.begin(), ok.end());
    } else if (contractInfo) {
        // Points into contractInfo's own list, which stays alive during this call. The rows take
        // formatted text from the contract and do not keep the pointer.
        const Contract* selected = nullptr;
        std::optional<InfoType> mode;
        for (const auto& contract : contractInfo->contracts) {
            if (contract.isMonthToMonth()) {
                selected = &contract;
                mode = InfoType::monthToMonthLease;
                break;
            }
        }
        if (!selected) {
            const auto wanted = screen ? screen->sequenceNumber() : std::nullopt;
            for (const auto& contract : contractInfo->contracts) {
                // When the screen has no sequence number, a contract that has one does not match,
                // so no buyout is chosen for it.
                if (contract.sequenceNumber == wanted) {
                    selected = &contract;
                    mode = InfoType::buyoutOption;
                    break;
                }
            }
        }
        setInfoTitle(screen, selected ? "Accounts.Lease.Purchase" : "UpgradeEligibility.Title");
        // Replaces the mode the opener set: a buyout whose number matches no contract becomes
        // upgrade eligibility here. The new mode stays on the screen, so a later build() starts
        // from it.
        if (screen) screen->setAlertType(mode.value_or(InfoType::upgradeEligibility));
        // The mode is read back from the screen: without one there is no mode
        // to show, and the explanation of upgrade eligibility is given.
        const auto shown = screen ? screen->alertType().value_or(InfoType::upgradeEligibility) : InfoType::upgradeEligibility;
        switch (shown) {
        case InfoType::upgradeEligibility: {
            addUpgradeEligibilityInfoItems(rows);
            auto ok = buildCommonInfo();
            rows.insert(rows.end(), ok.begin(), ok.end());
            break;
        }
        // This mode and the next get no OK row, unlike the others; their buttons are the store
        // and, where offered, the chat.
        case InfoType::buyoutOption: addLeaseInfoItems(selected, rows); break;
        case InfoType::monthToMonthLease: addMonthToMonthItems(selected, rows); break;
        }
    } else {
        addGeneralItems(rows);
        auto ok = buildCommonInfo();
        rows.insert(rows.end(), ok.begin(), ok.end());
    }
    return {veltroui::ListRowSection("", std::move(rows), true)};
}

// Gives one spacer plus two rows per pair, so the three upgrade pairs make 7 rows and the four
// general pairs make 9. An empty list still gives the spacer.
AdditionalInfoViewModelBuilder::Rows AdditionalInfoViewModelBuilder::buildItems(
    const std::vector<std::pair<std::string, std::string>>& values) {
    Rows rows{infoSpacer()};
    for (const auto& [title, message] : values) {
        rows.push_back(infoTextRow("9", title, InfoFont::heading));
        rows.push_back(infoTextRow("9", message, InfoFont::body));
    }
    return rows;
}

namespace {
// Built once, on first use, and shared by reference from then on.
const std::vector<std::pair<std::string, std::string>>& upgradeEligibilityPairs() {
    static const std::vector<std::pair<std::string, std::string>> pairs{
        {"UpgradeEligibility.ZuvaLease.Title", "UpgradeEligibility.LeaseMessage"},
        {"UpgradeEligibility.FullPriceTitle", "UpgradeEligibility.FullPriceMessage"},
        {"UpgradeEligibility.PreOwnedTitle", "UpgradeEligibility.PreOwnedMessage"}};
    return pairs;
}
} // namespace

void AdditionalInfoViewModelBuilder::addUpgradeEligibilityInfoItems(Rows& listItems) {
    auto rows = buildItems(upgradeEligibilityPairs());
    listItems.insert(listItems.end(), rows.begin(), rows.end());
}

void AdditionalInfoViewModelBuilder::addGeneralItems(Rows& listItems) {
    // A copy, because auto drops the reference: the extra pair must not get into the shared list,
    // or it would also appear under upgrade eligibility and be added again on each call.
    auto pairs = upgradeEligibilityPairs();
    pairs.emplace_back("Account.Extended.Lease.Title", "Lease.ExtendedLease.Info");
    auto rows = buildItems(pairs);
    listItems.insert(listItems.end(), rows.begin(), rows.end());
}

void AdditionalInfoViewModelBuilder::addOwnItDisclaimer(Rows& list) {
    list.push_back(infoSpacer());
    list.push_back(infoTextRow("12", "ZuvaLease.Disclaimer", InfoFont::legal));
}

// The buttons' handlers hold the presenter weakly: the rows live in the
// presenter's screen, so a strong hold would keep presenter and screen alive
// in a ring after the screen has gone; while it is shown the screen holds them.
// They take the presenter the builder had when it built the rows, not the
// builder's at the tap: a builder is made for one presentation and dropped
// once its rows are built, so nothing could change it later.
void AdditionalInfoViewModelBuilder::addFindStoreButton(Rows& list) {
    std::weak_ptr<AdditionalInfoPresenter> weak = presenter;
    list.push_back(infoButtonRow("Accounts.FMV.FindStoreButton", [weak] {
        if (auto presenter = weak.lock()) presenter->findStore();
    }));
}

void AdditionalInfoViewModelBuilder::addChatOption(Rows& list) {
    const auto eligibility = presenter ? presenter->eligibilityEntity() : nullptr;
    // Only an explicit refusal hides the chat. With no presenter or no eligibility answer, the
    // text and button are still added.
    if (eligibility && !eligibility->isChatEligible) return;
    list.push_back(infoTextRow("9", "Accounts.FMV.ChatText", InfoFont::body));
    std::weak_ptr<AdditionalInfoPresenter> weak = presenter;
    list.push_back(infoButtonRow("Accounts.FMV.ChatButton", [weak] {
        if (auto presenter = weak.lock()) presenter->chatWithAgent();
    }));
}

// Shows the buyout of one contract: how to own the device today, then what it costs. The costs
// appear only as a complete set of three amounts.
void AdditionalInfoViewModelBuilder::addLeaseInfoItems(const Contract* contract, Rows& listItems) {
    listItems.push_back(infoSpacer());
    listItems.push_back(infoTextRow("9", "Accounts.LeaseBuyOut.OwnToday", InfoFont::body));
    addFindStoreButton(listItems);
    listItems.push_back(infoTextRow("10", "Accounts.FMV.OwnTodayNote", InfoFont::body));
    // One missing amount drops everything below, the disclaimer and the chat included, leaving the
    // four rows added so far. The check also ensures that no amount row is requested without its
    // amount.
    if (!contract || !contract->leaseUnbilledAmount || !contract->purchaseOptionPrice ||
        !contract->amtFromCustToPurchase) {
        return;
    }
    listItems.push_back(infoSpacer());
    listItems.push_back(infoAmountRow("Duration", "Account.Unbilled.Lease.Amount", contract->leaseUnbilledAmount));
    listItems.push_back(
        infoAmountRow("PurchaseOptionPrice", "Account.Summary.PurchaseOptionPrice", contract->purchaseOptionPrice));
    listItems.push_back(
        infoAmountRow("PriceToOwnToday", "Accounts.Lease.PriceTo.Own.Today", contract->amtFromCustToPurchase));
    listItems.push_back(infoSpacer());
    addOwnItDisclaimer(listItems);
    addChatOption(listItems);
}

// Unlike the buyout, a missing price leaves out just the price row here; the disclaimer, the two
// explanations and the chat still follow. Without a contract the list ends after the note.
void AdditionalInfoViewModelBuilder::addMonthToMonthItems(const Contract* contract, Rows& listItems) {
    listItems.push_back(infoSpacer());
    listItems.push_back(infoTextRow("9", "Accounts.FMV.OwnToday", InfoFont::body));
    addFindStoreButton(listItems);
    listItems.push_back(infoTextRow("10", "Accounts.FMV.OwnTodayNote", InfoFont::body));
    if (!contract) return;
    if (auto price = infoAmountRow("PriceToOwnToday", "Accounts.Lease.PriceTo.Own.Today", contract->amtFromCustToPurchase)) {
        listItems.push_back(price);
    }
    addOwnItDisclaimer(listItems);
    auto rows = buildItems({{"Account.Extended.Lease.Title", "Lease.ExtendedLease.Info"},
                            {"Account.Summary.FairMarketValue", "Lease.FMV.Info"}});
    listItems.insert(listItems.end(), rows.begin(), rows.end());
    addChatOption(listItems);
}

AdditionalInfoViewModelBuilder::Rows AdditionalInfoViewModelBuilder::buildCommonInfo() {
    std::weak_ptr<AdditionalInfoPresenter> weak = presenter;
    return {infoButtonRow("Payment.Confirmation.OK", [weak] {
        auto presenter = weak.lock();
        // The local screen pointer keeps the screen alive through okButtonClick(), which pops it
        // first and reads its delegate afterwards. If the presenter or screen has gone, the tap
        // does nothing.
        if (auto screen = presenter ? presenter->viewController() : nullptr) screen->okButtonClick();
    })};
}

} // namespace veltro
