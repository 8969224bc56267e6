/*
 * Turns the presenter's state into the one section of the return-to-paper page. It reads the pick
 * and the loaded settings, derives from them which format row looks chosen and which price is
 * shown, and wires Cancel and Save back to the screen and the presenter. Nothing is remembered
 * between builds except the shared spacer and divider rows, so a changed pick shows only after
 * another build.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "Platform/UI/Color.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro {

namespace {

// A plain text row. The explanations and the price share the same id, which is neither of the two
// format ids, so the presenter ignores a tap on them.
std::shared_ptr<veltroui::ListRowItem> cancelEBillText(const std::string& text, ornamentable::FontStyle font) {
    veltroui::ListRowItem::Params params;
    params.id = " ";
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.style = veltroui::ListRowStyle::style1;
    params.attributedTitle = StyledText::getAttributedText(text, font);
    return veltroui::ListRowItem::make(std::move(params));
}

// The id is what the presenter compares on a tap, so it must be one of its two row constants. The
// style alone marks the choice: style4 for the chosen row, style6 for the other.
std::shared_ptr<veltroui::ListRowItem> cancelEBillOption(const std::string& id, const std::string& titleKey,
                                                         bool chosen) {
    veltroui::ListRowItem::Params params;
    params.id = id;
    params.title = getLocalizedString(titleKey);
    params.action = rizirara::Action::SELF;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.style = chosen ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6;
    return veltroui::ListRowItem::make(std::move(params));
}

} // namespace

CancelEBillViewBuilder::CancelEBillViewBuilder()
    : spacerItem_(veltroui::ListRowSpacerItem::create(20, platform::Color::clear(), false)),
      dividerItem_(veltroui::ListRowDividerItem::create()) {}

std::vector<veltroui::ListRowSection> CancelEBillViewBuilder::build(
    const std::shared_ptr<CancelEBillPresenter>& presenter) {
    const auto choice = presenter ? presenter->isDetailedBill() : std::nullopt;
    // No pick counts as the plain paper statement, the same default the cancellation request uses,
    // so the page and the request agree.
    const bool detailed = choice.value_or(false);
    auto settings = presenter ? presenter->ebillEntity() : nullptr;
    std::string price;
    if (settings) {
        // With no pick this is the summary price, after a tap on the detailed row the detailed
        // one. Missing settings or a missing message give an empty text, and the price row stays
        // in the list.
        price = (detailed ? settings->detailPaperBillPriceMessage : settings->summaryPaperBillPriceMessage).value_or("");
    }

    // The button blocks live as long as the rows, so they hold the presenter weakly and do nothing
    // once it is gone.
    std::weak_ptr<CancelEBillPresenter> weak = presenter;
    TwoButtonsDetailItem::Params buttons;
    buttons.id = "7";
    buttons.action = rizirara::Action::ENABLED;
    buttons.style = veltroui::ListRowStyle::style1;
    buttons.leftButtonTitle = getLocalizedString("Cancel");
    buttons.rightButtonTitle = getLocalizedString("Save");
    buttons.leftBtnTapEventBlock = [weak] {
        auto owner = weak.lock();
        if (auto screen = owner ? owner->viewController() : nullptr) screen->popVC(true);
    };
    buttons.rightBtnTapEventBlock = [weak] {
        if (auto owner = weak.lock()) owner->saveClicked();
    };

    // The two rows get `!detailed` and `detailed`, so exactly one looks chosen. The white divider
    // between them is made anew for each build, unlike the shared one used elsewhere in the list.
    return {veltroui::ListRowSection(
        "", {dividerItem_,
             cancelEBillText(getLocalizedString("EBill.Enroll.Text"), ornamentable::FontStyle::Body1),
             dividerItem_,
             cancelEBillText(getLocalizedString("EBill.Enroll.Text1"), ornamentable::FontStyle::SectionTitle),
             dividerItem_,
             cancelEBillOption(CancelEBillPresenter::kPaperRow, "EBill.Paper.Statement", !detailed),
             veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, platform::Color::white()),
             cancelEBillOption(CancelEBillPresenter::kDetailedRow, "EBill.Paper.Detail.Statement", detailed),
             dividerItem_,
             cancelEBillText(price, ornamentable::FontStyle::Legal),
             spacerItem_,
             TwoButtonsDetailItem::make(std::move(buttons))})};
}

} // namespace veltro
