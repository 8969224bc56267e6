/*
 * Builds the list of bill languages as one headed section. A single flag, read from the
 * presenter's screen at each build, decides the look of both rows and whether the Spanish one
 * leads anywhere, so the list must be built again after the language changes.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EbillLanguageViewModelBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguagePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

EbillLanguageViewModelBuilder::EbillLanguageViewModelBuilder() : dividerItem_(veltroui::ListRowDividerItem::create()) {}

std::vector<veltroui::ListRowSection> EbillLanguageViewModelBuilder::build(
    const std::shared_ptr<EBillLanguagePresenter>& presenter) {
    // A missing presenter or screen gives false, the same as a current language other than
    // English: Spanish then has style 4 and action NONE, and English has style 6.
    auto screen = presenter ? presenter->viewController() : nullptr;
    const bool english = screen && screen->currentLanguage() == rizirara::EBillEntity::Language::english;

    veltroui::ListRowItem::Params englishRow;
    englishRow.id = kEnglishRow;
    englishRow.title = getLocalizedString("EBill.Language.English");
    // The English row keeps this action whether or not it is current; only its style changes.
    englishRow.action = rizirara::Action::SELF;
    englishRow.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    englishRow.style = english ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6;

    // Spanish is named in the desktop's language whichever language is
    // chosen, never by a fixed English word: a person reading Spanish meets
    // "Español" on the row that leads to the Spanish bill.
    veltroui::ListRowItem::Params spanishRow;
    // No id is set here, so the row is recognised by its actionURI. That stays in place even when
    // Spanish is current, which leaves the action, NAV or NONE, as the sign of whether the row
    // leads on.
    spanishRow.title = getLocalizedString("EBill.Language.Spanish");
    spanishRow.action = english ? rizirara::Action::NAV : rizirara::Action::NONE;
    spanishRow.actionURI = kSpanishInvoice;
    spanishRow.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    spanishRow.style = english ? veltroui::ListRowStyle::style3 : veltroui::ListRowStyle::style4;

    // The outer dividers are one shared object; the middle one has colours of its own and is made
    // anew for each build.
    return {veltroui::ListRowSection(
        getLocalizedString("EBill.Language"),
        {dividerItem_, veltroui::ListRowItem::make(std::move(englishRow)),
         veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, platform::Color::white(),
                                              veltroui::Colors::dividerGray()),
         veltroui::ListRowItem::make(std::move(spanishRow)), dividerItem_})};
}

} // namespace veltro
