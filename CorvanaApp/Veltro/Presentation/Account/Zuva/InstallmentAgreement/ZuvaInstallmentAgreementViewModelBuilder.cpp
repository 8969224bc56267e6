/*
 * Turns the two loaded contracts into the single section of rows that the agreement screen shows.
 * The contract is picked by the sequence number of the builder's stored presenter, while errors,
 * the terms link, Agree and OK go to the presenter passed to the build. All needed values are
 * checked before the first row is made, so a page is either complete or absent. The confirmation
 * flag then changes what stands above and below the shared block of loan terms. Taps reach the
 * presenters through weak pointers, so the rows do not keep them alive.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaFAQRow.hpp"
#include "Rizirara/Domain/SubscriptionContract/LoanContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;

// Makes a row that has only a styled title. The id matters to callers that reuse a template: the
// loan rows pass the cell identifier for both, while the legal text passes an id of its own.
std::shared_ptr<ListRowItem> agreementRow(const std::string& id, const std::string& template_, platform::AttributedString text,
                                     veltroui::ListRowStyle style) {
    ListRowItem::Params params;
    params.id = id;
    params.template_ = template_;
    params.style = style;
    params.attributedTitle = std::move(text);
    return ListRowItem::make(std::move(params));
}

// The wording is chosen in code and not looked up by key. Only the exact language code "es_us"
// gives the Spanish text; any other code gets the English one.
std::string termsLinkText() {
    return Language().getPreferredLanguage() == "es_us" ? "Términos y condiciones" : "Terms & Conditions";
}

} // namespace

ZuvaInstallmentAgreementViewModelBuilder::ZuvaInstallmentAgreementViewModelBuilder(
    std::shared_ptr<ZuvaInstallmentAgreementPresenter> presenter)
    : presenter(std::move(presenter)) {}

std::shared_ptr<ListRowItem> ZuvaInstallmentAgreementViewModelBuilder::getListRowItem(const std::string& title,
                                                                                     const std::string& subTitle) {
    // The cell identifier serves as id and template, so the term, amount and due date rows all
    // carry the same id and cannot be told apart by it.
    auto row = agreementRow(ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
                       ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
                       StyledText::getAttributedText(title, FontStyle::Body1), veltroui::ListRowStyle::style6);
    // Set after the row is made, because the shared helper takes a title only.
    row->attributedSubTitle = StyledText::getAttributedText(subTitle, FontStyle::Body1);
    return row;
}

// Gives an empty list when there is no page to show. Without a passed presenter it does so
// silently, since there is nobody to report to; with missing data it reports the error first.
std::vector<veltroui::ListRowSection> ZuvaInstallmentAgreementViewModelBuilder::build(
    const std::shared_ptr<ZuvaInstallmentAgreementPresenter>& presenter,
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity,
    const std::shared_ptr<rizirara::LoanContractEntity>& loanContractInfo, bool confirmation) {
    if (!presenter) return {};
    // Points into the entity's own list and is not a copy, so it is valid only while the entity
    // lives and its contracts are left unchanged. It stays null when the entity or the stored
    // presenter is missing, which leads to the error below.
    const rizirara::SubscriptionContractEntity::Contract* contract = nullptr;
    if (subscriptionContractEntity && this->presenter) {
        const auto wanted = this->presenter->sequenceNumber();
        const auto& contracts = subscriptionContractEntity->contracts;
        // The first contract with the wanted number wins. With contracts numbered 1, 2 and 3 and a
        // wanted number of 2, the second one is shown.
        const auto found = std::find_if(contracts.begin(), contracts.end(),
                                        [&](const auto& candidate) { return candidate.sequenceNumber == wanted; });
        if (found != contracts.end()) contract = &*found;
    }
    const auto* details = contract && contract->PPOContractDetails ? &*contract->PPOContractDetails : nullptr;
    // This check must come before the values are read, because the lines after it dereference the
    // contract, its item name, its details and the loan without testing them again.
    if (!contract || !contract->itemName || !details || !loanContractInfo) {
        presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), presenter->viewController(),
                               true);
        return {};
    }
    const auto deviceName = *contract->itemName;
    // A number that cannot be turned into text becomes empty text: the amount, the term and the
    // tax do not stop the page, unlike a missing device name or missing details.
    const auto installment = Utils::doubleToCurrency(details->installmentAmount).value_or("");
    const auto term = Utils::intToString(details->term).value_or("");
    const auto tax = Utils::doubleToCurrency(loanContractInfo->salesTax).value_or("");
    const auto cell01 = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;

    std::vector<std::shared_ptr<ListRowItem>> rows;
    // The confirmation puts its success rows first and then falls through to the same loan rows,
    // so the customer sees the signed terms again under the message.
    if (confirmation) {
        ListRowItem::Params success;
        success.template_ = ListRowCellIdentifier::LIST_ROW_CELL_03.identifier;
        success.title = getLocalizedString("Success");
        success.imageName = "icon-confirm";
        success.style = veltroui::ListRowStyle::style2;
        rows.push_back(ListRowItem::make(std::move(success)));
        rows.push_back(agreementRow(cell01, cell01,
                               StyledText::getAttributedText(getLocalizedString("Installment.Agreement.Accepted.Title"),
                                                             FontStyle::Body1),
                               veltroui::ListRowStyle::style6));
    }
    rows.push_back(agreementRow(cell01, cell01,
                           StyledText::getAttributedText(getLocalizedString(deviceName), FontStyle::CellTitle),
                           veltroui::ListRowStyle::style6));
    // The term is put into the localized sentence as text, so a term of 24 is passed to the format
    // as "24" and the words around it come from the string table.
    rows.push_back(getListRowItem(getLocalizedString("Terms.Title"),
                                  StringFormatting::format(getLocalizedString("Installment.Terms.Months"), {term})));
    rows.push_back(getListRowItem(getLocalizedString("Installment.Amount.Title"), installment));
    rows.push_back(getListRowItem(getLocalizedString("First.Month.DueDate.Title"), details->firstInstallmentDueDate));
    rows.push_back(getListRowItem(getLocalizedString("Contract.EndDate.Title"), details->lastInstallmentDueDate));
    rows.push_back(agreementRow(cell01, cell01,
                           StyledText::getAttributedText(
                               StringFormatting::format(getLocalizedString("Installment.Agreement.Tax.Text"), {tax}),
                               FontStyle::Body1),
                           veltroui::ListRowStyle::style6));

    // The row callbacks catch this weak pointer and lock it at the tap. If the presenter is gone
    // by then, the tap does nothing.
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = presenter;
    if (!confirmation) {
        ListRowDisclaimerItem::Params terms;
        terms.id = "Disclaimer";
        terms.fullDisclaimerText = getLocalizedString("Installment.Agreement.Terms.Conditions.Text");
        terms.textInLinkForm = termsLinkText();
        terms.actionOnLinkClick = [weak] {
            if (auto owner = weak.lock()) owner->getTermsAndConditions();
        };
        terms.template_ = ListRowCellIdentifier::LIST_ROW_DISCLAIMER.identifier;
        terms.style = veltroui::ListRowStyle::style6;
        rows.push_back(ListRowDisclaimerItem::make(std::move(terms)));
        rows.push_back(veltroui::ListRowSpacerItem::create(5.0, veltroui::Colors::appWhiteColor(), true));

        // Cancel goes to the stored presenter and Agree to the passed one. Both are caught weakly,
        // and the pointer outlives the builder, which may be gone by the time of the tap.
        std::weak_ptr<ZuvaInstallmentAgreementPresenter> stored = this->presenter;
        TwoButtonsDetailItem::Params buttons;
        buttons.id = "7";
        buttons.action = rizirara::Action::SELF;
        buttons.style = veltroui::ListRowStyle::style1;
        buttons.leftButtonTitle = getLocalizedString("Cancel");
        buttons.rightButtonTitle = getLocalizedString("Agree");
        buttons.leftBtnTapEventBlock = [stored] {
            if (auto owner = stored.lock()) owner->cancelTapped();
        };
        buttons.rightBtnTapEventBlock = [weak] {
            if (auto owner = weak.lock()) owner->agreeTapped();
        };
        rows.push_back(TwoButtonsDetailItem::make(std::move(buttons)));
        // Called once the buttons' row is made but before the rows are returned, so the presenter
        // cannot count on the new page being on display yet. The confirmation has no Agree button
        // and skips it.
        presenter->enableRightButton();
    } else {
        rows.push_back(veltroui::ListRowSpacerItem::create(15.0, veltroui::Colors::appWhiteColor(), true));
        veltroui::ListRowButtonItem::ButtonParams ok;
        ok.title = getLocalizedString("Ok");
        ok.actionURI = "";
        ok.action = rizirara::Action::NAV;
        ok.template_ = ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
        ok.style = veltroui::ListRowStyle::style1;
        // This kit has four button looks, none at the sixth place the phone kit
        // used: the OK, the page's one action, takes the filled primary look.
        ok.buttonStyle = veltroui::ButtonStyle::primary;
        ok.buttonTapEventBlock = [weak] {
            if (auto owner = weak.lock()) owner->okTapped();
        };
        rows.push_back(veltroui::ListRowButtonItem::make(std::move(ok)));
        rows.push_back(agreementRow("Legal", cell01,
                               StyledText::getAttributedText(getLocalizedString("Account.Zuva.Agreement.Enroll.Legal"),
                                                             FontStyle::Legal),
                               veltroui::ListRowStyle::style1));
    }
    // Both pages get this spacer. On the confirmation it is the last row; on the agreement the
    // questions and one more spacer follow it.
    rows.push_back(veltroui::ListRowSpacerItem::create(50.0, platform::Color::clear(), false));
    if (!confirmation) {
        rows.push_back(ZuvaFAQRow::make(presenter->viewController()));
        rows.push_back(veltroui::ListRowSpacerItem::create(20.0, platform::Color::clear(), true));
    }
    // Only the agreement has a section header; the confirmation opens with its success row
    // instead.
    const auto sectionName = confirmation ? std::string() : getLocalizedString("Installment.Agreement.Section.Header");
    return {veltroui::ListRowSection(sectionName, std::move(rows), true)};
}

} // namespace veltro
