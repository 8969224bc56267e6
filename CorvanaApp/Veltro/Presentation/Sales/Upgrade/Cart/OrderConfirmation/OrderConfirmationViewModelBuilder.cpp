/*
 * Turns the placed order and the page's texts into the table's sections and, as a side effect,
 * fills the stack under the table. build() leads: it asks for the sections in page order, leaves
 * out optional ones with nothing to tell, and fills the stack last, just before it returns. The
 * order is read from the shared cart whenever a method needs it, while the delivery is taken once,
 * at construction, and from then on decides between pickup and shipping. The builder owns the
 * presenter and reaches the screen through it; the tap closures hold the presenter weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace order_confirmation_builder {

using ornamentable::FontStyle;
using Cell = veltroui::ListRowCellIdentifier;

// May be null. Callers test the pointer and fall back to a blank value, a placeholder or no
// section at all, so the page can be laid out without an order.
std::shared_ptr<rizirara::OrderConfirmationEntity> confirmedOrder() {
    return rizirara::ShoppingCartEntity::shared()->confirmCartEntity;
}

// A label and its value, on the label-and-value cell.
std::shared_ptr<veltroui::ListRowItem> labelledValue(const std::string& label, const std::string& value) {
    veltroui::ListRowItem::Params params;
    // The id is the cell's, not the value's: the number, amount, payment and shipping rows all
    // carry the same one, so a row can't be found by its id.
    params.id = Cell::LIST_ROW_CELL_09.identifier;
    params.template_ = params.id;
    params.style = veltroui::ListRowStyle::style1;
    params.attributedTitle = StyledText::getAttributedText(label, FontStyle::Body1);
    params.attributedSubTitle = StyledText::getAttributedText(value, FontStyle::H4);
    return veltroui::ListRowItem::make(std::move(params));
}

// A text row of the given cell, in the given text.
std::shared_ptr<veltroui::ListRowItem> textRow(const veltroui::ListRowCell& cell, platform::AttributedString text) {
    veltroui::ListRowItem::Params params;
    params.id = cell.identifier;
    params.template_ = params.id;
    params.style = veltroui::ListRowStyle::style1;
    params.attributedTitle = std::move(text);
    return veltroui::ListRowItem::make(std::move(params));
}

// Either text may be empty, with different results in buildPromoSection(): an empty title only
// drops the heading, empty instructions drop the whole row.
struct PromotionTexts {
    std::string title;
    std::string instructions;
};

// Picks the texts by the kind of discount. An unset isMAC counts as false, so nonMACDiscount is
// read then. When the record of the chosen kind is missing, both texts stay empty; the other kind
// is not tried in its place.
PromotionTexts promotionTexts(const rizirara::SalesDiscountEntity& promotion) {
    PromotionTexts texts;
    if (promotion.isMAC.value_or(false)) {
        if (const auto& credit = promotion.MACDiscount) {
            texts.title = credit->confirmTitle.value_or("");
            if (credit->confirmation) texts.instructions = credit->confirmation->instructions.value_or("");
        }
    } else if (const auto& discount = promotion.nonMACDiscount) {
        // The confirmation's title goes before the discount's own: with "A" in the confirmation
        // and "B" on the discount, the row is headed "A". Only the presence of the first is
        // tested, not whether it holds text.
        if (discount->confirmation && discount->confirmation->title) {
            texts.title = *discount->confirmation->title;
        } else {
            texts.title = discount->title.value_or("");
        }
        if (discount->confirmation) texts.instructions = discount->confirmation->instructions.value_or("");
    }
    return texts;
}

} // namespace order_confirmation_builder

using namespace order_confirmation_builder;

std::shared_ptr<OrderConfirmationViewBuilder> OrderConfirmationViewBuilder::make(
    std::shared_ptr<OrderConfirmationPresenter> presenter, Properties upgradeSummaryContent,
    rizirara::CartContentEntity::ComponentProperties cartContent) {
    return std::make_shared<OrderConfirmationViewBuilder>(std::move(presenter), std::move(upgradeSummaryContent),
                                                          std::move(cartContent));
}

// One divider item is made here and closes several sections, so those sections share the same
// object; a change to it would show in each of them.
OrderConfirmationViewBuilder::OrderConfirmationViewBuilder(std::shared_ptr<OrderConfirmationPresenter> presenter,
                                                           Properties upgradeSummaryContent,
                                                           rizirara::CartContentEntity::ComponentProperties cartContent)
    : presenter_(std::move(presenter)),
      upgradeSummaryContent_(std::move(upgradeSummaryContent)),
      cartContent_(std::move(cartContent)),
      dividerItem_(veltroui::ListRowDividerItem::create()) {
    // Kept from this moment on: isPickup() and the appointment section go by this delivery, even
    // if the shared cart's order changes later. With no order it stays null, and the page is laid
    // out as for a shipped order.
    if (auto order = confirmedOrder()) delivery_ = order->delivery;
}

// No delivery counts as not a pickup, which brings in the shipping row and the shipping sentence
// and leaves out the appointment.
bool OrderConfirmationViewBuilder::isPickup() const {
    return delivery_ && delivery_->deliveryType == rizirara::DeviceDeliveryType::PIS;
}

// One package is enough: of three packages, the last of which needs a trade-in, the answer is
// true. Without an order, its cart or a package it is false.
bool OrderConfirmationViewBuilder::showTradeInSection() const {
    auto order = confirmedOrder();
    if (!order || !order->cart) return false;
    const auto& packages = order->cart->packages;
    return std::any_of(packages.begin(), packages.end(),
                       [](const auto& package) { return package.subpackage.device.tradeInRequired; });
}

// The order of the pushes is the order on the page. The confirmation is there in every case and
// comes first; the next steps and the promotions decide for themselves by returning nullopt, while
// pickup and trade-in are decided here.
std::vector<veltroui::ListRowSection> OrderConfirmationViewBuilder::build(
    const rizirara::CartDetailsEntity& cartDetailsEntity,
    const std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>&) {
    std::vector<veltroui::ListRowSection> sections;
    sections.push_back(buildConfirmationSection(upgradeSummaryContent_));
    // A pickup without a usable address or appointment still adds one section here, with an empty
    // title and no rows, so the number of sections doesn't tell whether the appointment shows.
    if (isPickup()) sections.push_back(buildAppointmentDetailsSection(upgradeSummaryContent_));
    if (showTradeInSection()) sections.push_back(buildTradeInSection(upgradeSummaryContent_));
    if (auto next = buildNextStepsSection(upgradeSummaryContent_)) sections.push_back(std::move(*next));
    if (auto promotions = buildPromoSection(cartDetailsEntity, upgradeSummaryContent_)) {
        sections.push_back(std::move(*promotions));
    }
    // Adds nothing to the returned sections: it changes the screen's stack directly, on each
    // build.
    buildBottomSection();
    return sections;
}

// --- The confirmation ---------------------------------------------------------

std::string OrderConfirmationViewBuilder::result() const {
    // Joins the parts that hold text with single blanks: "Thank you", "Order number" and "123"
    // give "Thank you Order number 123". An empty part adds neither text nor blank.
    std::string said = upgradeSummaryContent_.paymentSuccessfulText;
    for (const auto& part : {upgradeSummaryContent_.confirmationLabelText, orderNumber()}) {
        if (part.empty()) continue;
        // With an empty payment text the first part is taken bare, so the sentence does not begin
        // with a blank.
        said += said.empty() ? part : " " + part;
    }
    return said;
}

// The localized placeholder stands for both a missing order and an order without an ID. An ID that
// is present but empty is returned as it is, and result() then passes over it.
std::string OrderConfirmationViewBuilder::orderNumber() {
    const auto order = confirmedOrder();
    return order && order->orderConfirmationID ? *order->orderConfirmationID : getLocalizedString("Order.Confirmation.NA");
}

// Draws on two records of the shared cart: the number and the amount come from the confirmed
// order, the payment and shipping methods from the cart's own order record. Either may be missing
// without the other; the rows stay, with their label and a blank value or the placeholder number.
veltroui::ListRowSection OrderConfirmationViewBuilder::buildConfirmationSection(const Properties& properties) const {
    const auto background = veltroui::Colors::appBackgroundColor();
    // Made once and listed repeatedly, as rows are shared pointers: for a shipped order the small
    // spacer stands in the section four times and the large one twice.
    auto small = veltroui::ListRowSpacerItem::create(kSmallSpacer, background, true);
    auto large = veltroui::ListRowSpacerItem::create(kLargeSpacer, background, true);
    const auto order = confirmedOrder();
    const auto& checkout = rizirara::ShoppingCartEntity::shared()->order;

    veltroui::ListRowItem::Params header;
    header.template_ = Cell::LIST_ROW_CELL_03.identifier;
    header.style = veltroui::ListRowStyle::style2;
    header.title = properties.paymentSuccessfulText;
    header.imageName = kConfirmImage;
    Rows rows{veltroui::ListRowItem::make(std::move(header)), large, small};

    rows.push_back(labelledValue(properties.confirmationLabelText, orderNumber()));
    rows.push_back(small);
    // An order without a cart and an amount that gives no currency text both end as a blank value;
    // the row with its label stays.
    const std::string amount =
        order && order->cart ? Utils::doubleToCurrency(order->cart->cartPrice.todaysTotalCharge).value_or("") : "";
    rows.push_back(labelledValue(properties.paymentAmountLabelText, amount));
    rows.push_back(small);
    rows.push_back(labelledValue(properties.paymentMethodLabelText, checkout ? checkout->paymentMethod : ""));
    // The spacer is skipped together with its row, so a pickup goes straight from the payment
    // method to the large spacer, with no doubled gap.
    if (!isPickup()) {
        rows.push_back(small);
        rows.push_back(labelledValue(properties.shippingMethodLabelText, checkout ? checkout->shippingMethod : ""));
    }
    rows.push_back(large);
    for (auto& row : buildConfirmationDescriptionItem(properties)) rows.push_back(std::move(row));
    return veltroui::ListRowSection("", std::move(rows));
}

// Gives one row, a sentence followed by an e-mail address. The address comes from the delivery's
// contact for a pickup and from the order's contact for shipping. isPickup() judges by the
// delivery kept at construction, but the address is read from the order as it is now, so order,
// delivery and contact are tested again here.
OrderConfirmationViewBuilder::Rows OrderConfirmationViewBuilder::buildConfirmationDescriptionItem(
    const Properties& properties) const {
    const auto order = confirmedOrder();
    std::string text;
    if (isPickup()) {
        const auto delivery = order ? order->delivery : nullptr;
        const bool contact = delivery && delivery->contactInformation;
        text = properties.bopuisConfirmationText + " " + (contact ? delivery->contactInformation->emailAddress : "");
    } else {
        const bool contact = order && order->contact;
        text = properties.upgraderConfimationDescription + " " + (contact ? order->contact->contactDetails.email : "");
    }
    return {textRow(Cell::LIST_ROW_CELL_01, StyledText::paragraphStyle(text, FontStyle::Body1))};
}

// --- The pickup appointment -------------------------------------------------------

veltroui::ListRowSection OrderConfirmationViewBuilder::buildAppointmentDetailsSection(const Properties& properties) const {
    // The return type has no "none", so a missing part is told by a section without rows. A
    // present appointment that toLocalDate cannot turn into a date ends the same way just below.
    if (!delivery_ || !delivery_->storeAddress || !delivery_->storeAppointment) return veltroui::ListRowSection("", {});
    const auto appointment = toLocalDate(*delivery_->storeAppointment);
    if (!appointment) return veltroui::ListRowSection("", {});
    const auto& address = *delivery_->storeAddress;
    const std::string dateText = appointmentDayAndHour(*appointment);
    // "10 Main St" with a second part "Floor 2" gives "10 Main St Floor 2".
    const std::string street = address.address2 && !address.address2->empty()
                                   ? address.address1 + " " + *address.address2
                                   : address.address1;
    // The store's address is written as every other address of the application:
    // a comma and a space between city and state ("Chicago, IL 60657"), and a
    // first line without a second part ends at the street, with no blank left after it.
    const std::string block = street + "\n" + address.city + ", " + address.state + " " + address.zip + "\n" +
                              properties.bopuisAppointmentDetailsLabel + " " + dateText;
    // The text for the map and the calendar, apart from the block shown in the row: one line,
    // without the second address part and the ZIP code, as in "10 Main St Chicago IL".
    const std::string location = address.address1 + " " + address.city + " " + address.state;

    Rows rows;
    rows.push_back(textRow(Cell::LIST_ROW_CELL_01,
                           StyledText::getAttributedText(properties.bopuisConfirmationInfoHeader, FontStyle::CellTitle,
                                                         std::nullopt, platform::FontWeight::semibold)));
    rows.push_back(veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth));

    veltroui::ListRowItem::Params store;
    store.id = "Address";
    store.template_ = Cell::LIST_ROW_CELL_02.identifier;
    store.action = rizirara::Action::SELF;
    store.style = veltroui::ListRowStyle::style1;
    // Without a store name the title stays unset and the row shows the address block alone.
    if (delivery_->storeName) store.attributedTitle = StyledText::getAttributedText(*delivery_->storeName, FontStyle::CellTitle);
    store.attributedSubTitle = StyledText::paragraphStyle(block, FontStyle::Body1);
    rows.push_back(veltroui::ListRowItem::make(std::move(store)));

    // Directions hand over only the location text: they open a web map with a
    // marker at the geocoded place, and that page has no room for a place name,
    // so the store's name is shown on the address row alone.
    std::weak_ptr<OrderConfirmationPresenter> weak = presenter_;
    // The closures run on a tap, after this method has returned, so they hold copies of the texts,
    // the start and the location instead of references. The presenter is held weakly: a row does
    // not keep it alive, and a tap after it has gone does nothing.
    rows.push_back(TwoButtonsDetailItem::make(
        {.id = "ButtonLinks",
         .action = rizirara::Action::ENABLED,
         .style = veltroui::ListRowStyle::style1,
         .template_ = Cell::TWO_LINK_CELL.identifier,
         .leftButtonTitle = properties.bopuisDirectionsLabel,
         .rightButtonTitle = properties.bopuisAddToCalendarLabel,
         .leftBtnTapEventBlock =
             [weak, location] {
                 if (auto presenter = weak.lock()) presenter->openStoreDirections(location);
             },
         .rightBtnTapEventBlock =
             [weak, title = properties.bopuisAddedToCalendarTitle, notes = properties.bopuisAddedToCalenderDescription,
              start = *appointment, location] {
                 if (auto presenter = weak.lock()) presenter->openCalendar(title, notes, start, location);
             }}));
    rows.push_back(dividerItem_);
    return veltroui::ListRowSection("", std::move(rows));
}

// --- Next steps, trade-in, promotions -------------------------------------------------

std::optional<veltroui::ListRowSection> OrderConfirmationViewBuilder::buildNextStepsSection(
    const Properties& properties) const {
    std::string text;
    if (const auto& services = rizirara::ShoppingCartEntity::shared()->serviceContentEntity) {
        for (const auto& service : services->serviceContentDetails) {
            const auto& values = service.productLevelData.values;
            // A service without a note is left out, name and all. "Plan A" with the note "Activate
            // it" and "Plan B" without one give just "Plan A: Activate it".
            if (!values.servicenote || values.servicenote->empty()) continue;
            // The blank line goes in before a further note, not after each one, so the text
            // neither begins nor ends with it.
            if (!text.empty()) text += "\n\n";
            text += values.displayName + ": " + *values.servicenote;
        }
    }
    // No service content and services without notes come to the same: no section, so the header
    // does not stand over an empty row.
    if (text.empty()) return std::nullopt;
    return veltroui::ListRowSection(
        properties.servicesNextStepsHeader,
        {textRow(Cell::LIST_ROW_CELL_01, StyledText::paragraphStyle(text, FontStyle::Legal)), dividerItem_});
}

// Has no condition of its own: build() asks showTradeInSection() first, and a direct caller gets
// the section whether or not a trade-in is needed.
veltroui::ListRowSection OrderConfirmationViewBuilder::buildTradeInSection(const Properties& properties) const {
    return veltroui::ListRowSection(
        properties.tradeInHeader,
        {textRow(Cell::LIST_ROW_CELL_01, StyledText::paragraphStyle(properties.tradeInContent, FontStyle::Legal)),
         dividerItem_});
}

// One row for each promotion with instructions. Null entries are passed over, and so are
// promotions that have only a title.
std::optional<veltroui::ListRowSection> OrderConfirmationViewBuilder::buildPromoSection(
    const rizirara::CartDetailsEntity& cartDetailsEntity, const Properties& properties) const {
    Rows rows;
    for (const auto& promotion : cartDetailsEntity.getConfirmPromotions()) {
        if (!promotion) continue;
        const auto texts = promotionTexts(*promotion);
        if (texts.instructions.empty()) continue;
        platform::AttributedString text;
        // Title and instructions share one row: the title as styled text, the instructions read as
        // HTML. "Bill credit" becomes "Bill credit:" and an empty line; without a title the colon
        // and the empty line are left out too.
        if (!texts.title.empty()) text.append(StyledText::getAttributedText(texts.title + ":\n\n", FontStyle::CellTitle));
        text.append(StyledText::getHTMLAttributedString(texts.instructions, FontStyle::Body1));
        rows.push_back(textRow(Cell::LIST_ROW_CELL_10, std::move(text)));
    }
    if (rows.empty()) return std::nullopt;
    // Added only after the test for rows. Before it, the divider would count as a row, and the
    // header would show with no promotion under it.
    rows.push_back(dividerItem_);
    return veltroui::ListRowSection(properties.promoInformationHeader, std::move(rows));
}

// --- Below the table ---------------------------------------------------------------

std::shared_ptr<CartSummaryView> OrderConfirmationViewBuilder::cartSummaryView() {
    // The optional tells "not tried yet" from "tried, and there is none", which a null pointer
    // alone could not. The nib is therefore loaded at most once for a builder, and the totals stay
    // those of the first call.
    if (cartSummaryView_) return *cartSummaryView_;
    auto box = std::dynamic_pointer_cast<CartSummaryView>(Utils::getViewFromNib(CartSummaryView::kNibName));
    // Stored before the null test, so that a failed load is remembered as well.
    cartSummaryView_ = box;
    if (!box) return nullptr;
    // Without an order or its cart the card is still made and its tap still wired; only the totals
    // are not filled in.
    if (auto order = confirmedOrder(); order && order->cart) {
        box->showTotals(*order->cart, {.dueMonthly = cartContent_.dueMonthlyLabelText,
                                       .dueToday = cartContent_.paidTodayLabelText,
                                       .firstMonth = cartContent_.firstMonthLabelText,
                                       .monthsTwoToSix = upgradeSummaryContent_.estimatedMonthlyBillForMonths2_6,
                                       .monthsSevenToEighteen = upgradeSummaryContent_.estimatedMonthlyBillForMonths7_18});
    }
    std::weak_ptr<OrderConfirmationPresenter> weak = presenter_;
    box->setTapAction([weak] {
        if (auto presenter = weak.lock()) presenter->displayCartDetails();
    });
    return box;
}

void OrderConfirmationViewBuilder::buildBottomSection() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->cartSummaryStackView() : nullptr;
    // A screen without its bottom stack is left as it is rather than stopping
    // the application: the order is placed by now, and its confirmation must
    // still show its number rather than end the program.
    if (!stack) return;
    // Cleared before anything is added, so a repeated build replaces the title, the card and the
    // button instead of stacking a second set below them.
    veltroui::StackViews::clearStack(*stack);
    veltroui::StackViews::addSpacerView(*stack);
    StackViewRowBuilders::addSectionTitle(*stack, upgradeSummaryContent_.orderDetailsHeader);
    // A missing card is left out on its own: the title above it and OK below it are still added,
    // so the person can leave the page.
    if (auto box = cartSummaryView()) {
        veltroui::StackViews::addOptionalArrangedSubview(*stack, veltroui::StackViews::getCardView(box, true));
    }
    veltroui::StackViews::addSpacerView(*stack);
    // setOkButton() only titles and wires the row it is given; it puts nothing into the stack
    // itself.
    setOkButton(StackViewRowBuilders::addButtonView(*stack));
    // Other than on notched devices, OK gets a further clear spacer of 15 below it.
    if (veltroui::VeltroUIUtils::currentDeviceType() != veltroui::VeltroUIUtils::DeviceType::notched) {
        veltroui::StackViews::addSpacerView(*stack, platform::Color::clear(), kBottomSpacer);
    }
}

void OrderConfirmationViewBuilder::setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> button) {
    // Kept before the test, so okButton() can return a row that was not wired, or null.
    okButton_ = std::move(button);
    // A row without its button is skipped rather than stopping the
    // application, for the same reason as a missing bottom stack.
    if (!okButton_ || !okButton_->button()) return;
    auto ok = okButton_->button();
    // Localised, not the literal "OK" in every language: a
    // Spanish page that ends in an English word reads as a fault, and the
    // application's alerts already say "Aceptar" for the same button.
    ok->setTitle(getLocalizedString("OK"), platform::ControlState::normal);
    ok->setLook(true, false);
    std::weak_ptr<OrderConfirmationPresenter> weak = presenter_;
    // Like the card's tap, this one finds the presenter through a weak pointer, as the button may
    // outlive the builder that wired it.
    ok->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->dismissOrderConfirmationView();
    });
}

} // namespace veltro
