/*
 * Turns the account's lines and the address on file into the rows of the delivery-target screen.
 * build() asks the presenter's screen for the target chosen so far, compares it with each
 * candidate to pick the row's style, and returns a text section followed by an e-mail section. The
 * row ids it sets are what tells a tapped row's kind.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewModelBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"

namespace veltro {

EBillOptionsViewModelBuilder::EBillOptionsViewModelBuilder(std::shared_ptr<EBillOptionsPresenter> presenter)
    : dividerItem(veltroui::ListRowDividerItem::create()), presenter(std::move(presenter)) {}

std::vector<veltroui::ListRowSection> EBillOptionsViewModelBuilder::build(
    const rizirara::EBillEntity&, const rizirara::SubscriberEntityList& subscribers,
    const std::optional<std::string>& emailID) {
    auto screen = presenter ? presenter->viewController() : nullptr;
    // Copied once, so that all rows are styled against the same target; it is empty when there is
    // no presenter or no screen.
    const auto current = screen ? screen->currentEnrolledMethod() : std::nullopt;

    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{dividerItem};
    for (const auto& line : subscribers) {
        if (!line) continue;
        // The target is held in formatAsPhone() form, so the line's number is put in that form
        // before the two are compared. An empty target equals no number, and then every line gets
        // style 6.
        const auto number = formatAsPhone(line->mdn);
        rows.push_back(veltroui::ListRowThreeTextItem::make({
            .id = kPhoneRow,
            .title = line->name,
            .subTitle = number,
            .subText = line->model,
            .action = rizirara::Action::SELF,
            .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_07.identifier,
            .style = current == number ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6,
        }));
        // The same divider object goes in again after each line, so a change made to it would show
        // at all of its places.
        rows.push_back(dividerItem);
    }
    std::vector<veltroui::ListRowSection> sections{veltroui::ListRowSection("TEXT", std::move(rows))};

    // The move above left the vector's content unspecified; assigning a fresh list makes it usable
    // again for the second section.
    rows = {dividerItem};
    if (emailID) {
        // A target of digits is a line's number: the address on file is then not the current target.
        const bool textChosen = current && isNumeric(unFormatPhoneNumber(*current));
        veltroui::ListRowItem::Params email;
        email.id = kEmailRow;
        email.title = emailID;
        email.action = rizirara::Action::SELF;
        email.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
        email.style = textChosen ? veltroui::ListRowStyle::style6 : veltroui::ListRowStyle::style4;
        rows.push_back(veltroui::ListRowItem::make(std::move(email)));
        // This divider is a new object with its own width and colour, separate from the shared
        // one.
        rows.push_back(veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, platform::Color::white()));
    }
    veltroui::ListRowItem::Params newEmail;
    newEmail.id = kNewEmailRow;
    newEmail.title = getLocalizedString("EBill.New.Email");
    newEmail.action = rizirara::Action::SELF;
    newEmail.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    newEmail.style = veltroui::ListRowStyle::style3;
    rows.push_back(veltroui::ListRowItem::make(std::move(newEmail)));
    sections.emplace_back("EMAIL", std::move(rows));
    return sections;
}

} // namespace veltro
