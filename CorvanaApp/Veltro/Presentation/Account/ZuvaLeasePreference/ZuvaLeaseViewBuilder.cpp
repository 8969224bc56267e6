/*
 * Turns the presenter's loaded contracts into one section of rows for the lease preference page.
 * Both options start in their unmarked style, then the lease contracts add the price and the mark,
 * and finally the rows are put in display order. Option taps are recognised by the row ids in
 * ZuvaLeasePresenter, while Save's tap calls the presenter given to the constructor. The contracts
 * have to be loaded before build; without them the page still appears, but with no price and no
 * marked option.
 */
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaFAQRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::ListRowItem;
using Preference = rizirara::SubscriptionContractEntity::ZuvaPreference;

// Makes an option in style6, the unmarked look; build switches it to style4 when it is the stored
// choice. Without a subtitle key the subtitle stays unset.
std::shared_ptr<ListRowItem> leaseOptionRow(const std::string& id, const std::string& titleKey,
                                            std::optional<std::string> subTitleKey) {
    ListRowItem::Params params;
    params.id = id;
    params.action = rizirara::Action::SELF;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_02.identifier;
    params.style = veltroui::ListRowStyle::style6;
    params.attributedTitle = StyledText::getAttributedText(getLocalizedString(titleKey), FontStyle::CellTitle);
    if (subTitleKey) {
        params.attributedSubTitle = StyledText::getAttributedText(getLocalizedString(*subTitleKey), FontStyle::Legal);
    }
    return ListRowItem::make(std::move(params));
}

} // namespace

ZuvaLeaseViewBuilder::ZuvaLeaseViewBuilder(std::shared_ptr<ZuvaLeasePresenter> presenter)
    : presenter_(std::move(presenter)),
      spacerItem_(veltroui::ListRowSpacerItem::create(20, platform::Color::clear(), false)),
      dividerItem_(veltroui::ListRowDividerItem::create()) {}

std::vector<veltroui::ListRowSection> ZuvaLeaseViewBuilder::build(const std::shared_ptr<ZuvaLeasePresenter>& presenter) {
    // These ids are a contract with ZuvaLeasePresenter: selectedItem turns "UPGRADE" into
    // notInterested and "BUY" into interested, and ignores other ids. Renaming one here alone
    // would make its row dead to taps.
    auto upgrade = leaseOptionRow("UPGRADE", "ZuvaLease.Upgrade", "ZuvaLease.Upgrade.Message");
    // Starts without a subtitle because its text needs a price, which only a contract can supply.
    auto buy = leaseOptionRow("BUY", "ZuvaLease.Buy", std::nullopt);
    const auto entity = presenter ? presenter->subscriptionContractEntity() : nullptr;
    if (entity) {
        for (const auto& contract : entity->contracts) {
            // Contracts of other types affect neither the price nor the marks.
            if (contract.contractType != rizirara::ContractType::zuvaLease) continue;
            // A lease without a price leaves the text as it is, and a later price replaces an
            // earlier one: leases priced at 200 and then 150 show 150.
            if (contract.purchaseOptionPrice) {
                buy->attributedSubTitle = StyledText::getAttributedText(
                    StringFormatting::format(getLocalizedString("ZuvaLease.Buy.Message"),
                                             {Utils::doubleToCurrency(contract.purchaseOptionPrice).value_or("")}),
                    FontStyle::Legal);
            }
            // Marks add up over the leases: one stored as interested and another as notInterested
            // mark both options. A lease with neither value marks nothing.
            if (contract.zuvaPurchasePreferenceInd == Preference::interested) {
                buy->style = veltroui::ListRowStyle::style4;
            } else if (contract.zuvaPurchasePreferenceInd == Preference::notInterested) {
                upgrade->style = veltroui::ListRowStyle::style4;
            }
        }
    }

    ListRowItem::Params description;
    description.id = "DESCRIPTION";
    description.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    description.style = veltroui::ListRowStyle::style1;
    description.attributedTitle = StyledText::getAttributedText(getLocalizedString("ZuvaLease.Description"), FontStyle::Body1);

    veltroui::ListRowButtonItem::ButtonParams save;
    // The id comes from ZuvaTableViewManager, so the row and the manager share one constant.
    save.id = ZuvaTableViewManager::kSaveRow;
    save.title = getLocalizedString("Save");
    save.action = rizirara::Action::SELF;
    save.actionURI = "";
    save.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    save.buttonStyle = veltroui::ButtonStyle::primary;
    // The tap holds the presenter weakly, so the Save row does not keep it alive. If it is gone,
    // the tap neither saves nor reports.
    std::weak_ptr<ZuvaLeasePresenter> weak = presenter_;
    save.buttonTapEventBlock = [weak] {
        auto owner = weak.lock();
        if (!owner) return;
        owner->saveZuvaLeasePreference();
        owner->reportZuvaLeaseSave();
    };

    // A null screen is accepted: the questions row is still made, but its tap does nothing because
    // there is no screen to open the page from.
    auto screen = presenter ? presenter->viewController() : nullptr;
    // The order here is the order on the page. dividerItem_ appears four times and spacerItem_
    // twice as the same object, so changing either one would change all its places. The divider
    // between the two options is a separate item because it has its own style and colour.
    std::vector<std::shared_ptr<ListRowItem>> rows{
        ListRowItem::make(std::move(description)),
        dividerItem_,
        upgrade,
        veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, veltroui::Colors::appWhiteColor()),
        buy,
        dividerItem_,
        spacerItem_,
        veltroui::ListRowButtonItem::make(std::move(save)),
        spacerItem_,
        dividerItem_,
        ZuvaFAQRow::make(screen),
        dividerItem_,
        veltroui::ListRowSpacerItem::create(16, platform::Color::clear(), true),
    };
    return {veltroui::ListRowSection("", std::move(rows), true)};
}

} // namespace veltro
