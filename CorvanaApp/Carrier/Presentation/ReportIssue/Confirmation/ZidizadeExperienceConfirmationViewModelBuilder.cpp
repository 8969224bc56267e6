/*
 * Makes the row models for the two sections of the confirmation; nothing is displayed here.
 * build() reads the issue code from the presenter's screen to decide on the extra paragraph, so
 * the code must be set before the presenter starts. Its OK row calls back into the presenter.
 * buildActionList() depends on its argument alone and turns loaded links into rows.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Color.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/ZidizadeContentEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro {

namespace {

using veltroui::ListRowCellIdentifier;
using veltroui::ListRowStyle;

// True only when the code matches a raw value of ZidizadeContentEntity::IssueCode. A missing code
// and an unknown one both give false, and the paragraph is then left out.
bool isDataIssueCode(const std::optional<std::string>& code) {
    return code && fromRawValue<rizirara::ZidizadeContentEntity::IssueCode>(*code).has_value();
}

} // namespace

// The order of the rows is their order on screen: spacer, divider, the paragraph if it applies,
// thanks, OK. That makes five rows for a matching issue code and four otherwise. A null presenter
// is accepted: it gives the four rows, with an OK button that does nothing when tapped.
std::vector<std::shared_ptr<veltroui::ListRowItem>> ZidizadeExperienceConfirmationViewModelBuilder::build(
    const std::shared_ptr<ZidizadeExperienceConfirmationPresenter>& presenter) {
    // The spacers keep their separator: a line closes the space above the
    // thanks and above the self-help header.
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{
        veltroui::ListRowSpacerItem::create(20, platform::Color::clear(), true, rizirara::Action::NONE),
        veltroui::ListRowDividerItem::create()};
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen && isDataIssueCode(screen->issueCode())) {
        // One string serves as the number in the text, as the part shown as a link and as the
        // number to call. Keep them the same, since the link text has to occur in the paragraph.
        const std::string number(VeltroConstants::QUILLON_CARE_PHONE_NUMBER);
        const std::string text =
            StringFormatting::format(getLocalizedString("ReportIssue.Confirmation.QuillonText"), {number});
        ListRowDisclaimerItem::Params booster;
        booster.fullDisclaimerText = text;
        booster.textInLinkForm = number;
        // The number is captured by value, because the tap comes long after this function has
        // returned. Its display formatting is removed only here, for the call, so the paragraph
        // keeps the readable form.
        booster.actionOnLinkClick = [number] { Utils::callNumber(unFormatPhoneNumber(number)); };
        booster.template_ = ListRowCellIdentifier::LIST_ROW_DISCLAIMER.identifier;
        booster.style = ListRowStyle::style6;
        // The styled text is made from the same string as the plain one above, so the two can't
        // drift apart.
        booster.attributedText = StyledText::paragraphStyle(text, ornamentable::FontStyle::Body1);
        rows.push_back(ListRowDisclaimerItem::make(std::move(booster)));
    }
    veltroui::ListRowItem::Params thanks;
    thanks.attributedTitle =
        StyledText::paragraphStyle(getLocalizedString("ReportIssue.Thanks.Message"), ornamentable::FontStyle::Body1);
    thanks.template_ = ListRowCellIdentifier::LIST_ROW_CELL_10.identifier;
    thanks.style = ListRowStyle::style6;
    rows.push_back(veltroui::ListRowItem::make(std::move(thanks)));

    veltroui::ListRowButtonItem::ButtonParams ok;
    // The id is a constant of the presenter's class, so other code can name this button without
    // repeating the text.
    ok.id = ZidizadeExperienceConfirmationPresenter::kOkButtonId;
    ok.title = getLocalizedString("OK");
    ok.action = rizirara::Action::SELF;
    ok.actionURI = "";
    ok.template_ = ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    ok.buttonStyle = veltroui::ButtonStyle::primary;
    // A row holding the presenter strongly could keep it alive after its screen has closed. With a
    // weak pointer a late tap finds nothing and is ignored.
    std::weak_ptr<ZidizadeExperienceConfirmationPresenter> weak = presenter;
    ok.buttonTapEventBlock = [weak] {
        if (auto shown = weak.lock()) shown->okTapped();
    };
    rows.push_back(veltroui::ListRowButtonItem::make(std::move(ok)));
    return rows;
}

// The order of the links is kept. Three entries of which one is null give four rows: the spacer,
// the header and two links. An empty list returns before the header, so no heading stands over
// nothing.
std::vector<std::shared_ptr<veltroui::ListRowItem>> ZidizadeExperienceConfirmationViewModelBuilder::buildActionList(
    const std::vector<std::shared_ptr<rizirara::ActionListItem>>& actionLists) {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    if (actionLists.empty()) return rows;
    rows.push_back(veltroui::ListRowSpacerItem::create(15, platform::Color::clear(), true));
    veltroui::ListRowItem::Params header;
    header.id = "0";
    // The capitals are made from the localized text before it is styled, so the translations can
    // stay in ordinary case.
    header.attributedTitle =
        StyledText::getAttributedText(platform::Unicode::uppercased(getLocalizedString("ReportIssue.Confirmation.Header")),
                                      ornamentable::FontStyle::SectionTitle);
    header.template_ = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    header.style = ListRowStyle::style1;
    rows.push_back(veltroui::ListRowItem::make(std::move(header)));
    for (const auto& item : actionLists) {
        // Null entries are passed over, since the fields are read straight from the pointer below.
        if (!item) continue;
        veltroui::ListRowItem::Params row;
        row.id = item->id;
        row.title = item->itemTitle;
        row.imageName = item->itemImage;
        // Every self-help row opens its link in the in-app web page.
        row.action = rizirara::Action::WEBVIEW;
        row.actionURI = item->itemActionUri;
        row.template_ = ListRowCellIdentifier::LIST_ROW_CELL_03.identifier;
        row.style = ListRowStyle::style3;
        row.analyticsId = item->analyticsId;
        // The minimum version is only handed on with the row; no link is left out here because of
        // it.
        row.minAppVersion = item->minAppVersion;
        rows.push_back(veltroui::ListRowItem::make(std::move(row)));
    }
    return rows;
}

} // namespace veltro
