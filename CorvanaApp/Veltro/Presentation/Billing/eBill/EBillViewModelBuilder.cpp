/*
 * Builds the enrolment and management pages, each as one section. The constructor makes the fixed
 * rows once, looking up their texts at that moment, and both page methods place those same objects
 * between delivery, language and button rows made afresh. The chosen method and language come in
 * as arguments and are not kept, so a changed choice shows only after another build. Taps on the
 * buttons go back to the presenter, which the button row captures when it is built.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "Platform/UI/Color.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro {

namespace {

// A text row of the page: the text in the style's font.
std::shared_ptr<veltroui::ListRowItem> ebillTextRow(const std::string& text, ornamentable::FontStyle font) {
    // The text goes in as the attributed title alone. No action is set, so the row keeps the
    // default of Params.
    veltroui::ListRowItem::Params params;
    params.id = "";
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.style = veltroui::ListRowStyle::style1;
    params.attributedTitle = StyledText::getAttributedText(text, font);
    return veltroui::ListRowItem::make(std::move(params));
}

// A row that opens another screen.
std::shared_ptr<veltroui::ListRowItem> ebillChoiceRow(std::string id, const std::string& titleKey,
                                                      std::optional<std::string> subTitle, std::string cell,
                                                      std::optional<std::string> actionURI = std::nullopt) {
    // The delivery and language rows pass no actionURI, so their id is what tells them apart when
    // tapped; the cancel row passes one as well as its id.
    veltroui::ListRowItem::Params params;
    params.id = std::move(id);
    params.title = getLocalizedString(titleKey);
    params.subTitle = std::move(subTitle);
    params.action = rizirara::Action::SELF;
    params.actionURI = std::move(actionURI);
    params.template_ = std::move(cell);
    params.style = veltroui::ListRowStyle::style3;
    return veltroui::ListRowItem::make(std::move(params));
}

} // namespace

// The ASL notice is formatted here for every customer, with the configured value put into the
// message; whether it is shown is decided later, in build. Replacing the presenter afterwards
// leaves these fixed rows as they are.
EBillViewModelBuilder::EBillViewModelBuilder(std::shared_ptr<EBillPresenter> presenter)
    : spacerItem_(veltroui::ListRowSpacerItem::create(20, platform::Color::clear(), false)),
      dividerItem_(veltroui::ListRowDividerItem::create()),
      presenter_(std::move(presenter)),
      whiteSpacerItem_(veltroui::ListRowSpacerItem::create(9, platform::Color::white(), true)),
      enrolItem1_(ebillTextRow(getLocalizedString("EBill.Enroll.Text"), ornamentable::FontStyle::Body1)),
      enrolItem2_(ebillTextRow(getLocalizedString("EBill.Enroll.Text1"), ornamentable::FontStyle::SectionTitle)),
      enrolItem3_(ebillTextRow(
          StringFormatting::format(getLocalizedString("AutoPay.EBill.ASL.Message"),
                                   {ConfigManager().getStringValueForKey(WebURLKeys::ASLValue)}),
          ornamentable::FontStyle::SectionTitle)) {}

std::shared_ptr<veltroui::ListRowItem> EBillViewModelBuilder::deliveryRow(
    const std::optional<std::string>& selectedEBillMethod) const {
    // The method is shown as the caller passes it, without a lookup; with none chosen the row has
    // no subtitle.
    return ebillChoiceRow("EBILL_METHOD", "EBill.Enroll.DeliverTo", selectedEBillMethod,
                          veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier);
}

std::shared_ptr<veltroui::ListRowItem> EBillViewModelBuilder::languageRow(
    std::optional<rizirara::EBillEntity::Language> language) const {
    // The language by its name in the desktop's words, not the settings' code ("SPANISH").
    std::optional<std::string> shown;
    // With no language the row stands without a subtitle. Of the values that can be set, spanish
    // gets the Spanish name and anything else the English one.
    if (language) {
        shown = getLocalizedString(*language == rizirara::EBillEntity::Language::spanish ? "EBill.Language.Spanish"
                                                                                         : "EBill.Language.English");
    }
    return ebillChoiceRow("LANGUAGE", "EBill.Language", shown,
                          veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier);
}

std::shared_ptr<veltroui::ListRowItem> EBillViewModelBuilder::buttonsRow(bool enrolment) const {
    TwoButtonsDetailItem::Params params;
    params.id = "7";
    params.action = rizirara::Action::ENABLED;
    params.style = veltroui::ListRowStyle::style1;
    params.leftButtonTitle = getLocalizedString("Cancel");
    params.rightButtonTitle = getLocalizedString("Save");
    // The buttons keep the presenter while the row exists.
    auto presenter = presenter_;
    // The screen is looked up at the tap, not when the row is built, so a tap after the screen has
    // gone does nothing.
    params.leftBtnTapEventBlock = [presenter] {
        auto screen = presenter ? presenter->viewController() : nullptr;
        if (screen) screen->popVC(true);
    };
    // The page kind is copied into the block and stays fixed for the row's life: a row from build
    // asks the check-paying question first, one from buildManageEBill goes straight to
    // saveBillInfo. A page that changes kind therefore needs its rows rebuilt.
    params.rightBtnTapEventBlock = [presenter, enrolment] {
        if (!presenter) return;
        if (enrolment) {
            presenter->checkFreeAlertAndProceed();
        } else {
            presenter->saveBillInfo();
        }
    };
    return TwoButtonsDetailItem::make(std::move(params));
}

std::vector<veltroui::ListRowSection> EBillViewModelBuilder::build(
    const std::optional<std::string>& selectedEBillMethod,
    std::optional<rizirara::EBillEntity::Language> billingLanguage) {
    // These 16 rows hold one divider object six times, one white spacer four times and one clear
    // spacer twice, so a row's position can't be found by comparing pointers. With the buttons the
    // page has 17 rows, or 18 for an ASL customer.
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{
        dividerItem_,     enrolItem1_,  dividerItem_, enrolItem2_, dividerItem_, whiteSpacerItem_,
        deliveryRow(selectedEBillMethod), whiteSpacerItem_, dividerItem_, spacerItem_, dividerItem_,
        whiteSpacerItem_, languageRow(billingLanguage), whiteSpacerItem_, dividerItem_, spacerItem_};
    // Asked at each build, so the notice follows the customer's present state. It has to be added
    // before the buttons, which close the page.
    if (presenter_ && presenter_->isASLCustomer()) rows.push_back(enrolItem3_);
    rows.push_back(buttonsRow(true));
    return {veltroui::ListRowSection("", std::move(rows), true)};
}

std::vector<veltroui::ListRowSection> EBillViewModelBuilder::buildManageEBill(
    const std::optional<std::string>& selectedEBillMethod,
    std::optional<rizirara::EBillEntity::Language> billingLanguage) {
    // Unlike the delivery and language rows, this one uses the plain cell, has no subtitle and
    // names its target in the actionURI.
    auto cancelRow = ebillChoiceRow("CANCEL_EBILL", "EBill.Cancel", std::nullopt,
                                    veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier, "CancelEBill");
    // Always 19 rows, since the ASL notice has no place on this page. The cancel row sits right
    // under the delivery row, parted from it by a white divider made for this spot, because
    // changing the shared divider would recolour the other five places where it stands.
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{
        dividerItem_,
        enrolItem1_,
        dividerItem_,
        enrolItem2_,
        dividerItem_,
        whiteSpacerItem_,
        deliveryRow(selectedEBillMethod),
        whiteSpacerItem_,
        veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, platform::Color::white()),
        cancelRow,
        dividerItem_,
        spacerItem_,
        dividerItem_,
        whiteSpacerItem_,
        languageRow(billingLanguage),
        whiteSpacerItem_,
        dividerItem_,
        spacerItem_,
        buttonsRow(false)};
    return {veltroui::ListRowSection("", std::move(rows), true)};
}

} // namespace veltro
