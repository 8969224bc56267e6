/*
 * Turns the presenter's current choices and a set of cart records into the rows of the delivery
 * page, in one pass started by buildUI. The options card comes first, then one of two sections
 * picked by the presenter's selected option, then the bottom bar. State is split: address, options
 * and texts come from the builder's own members, while the selected option, store, day, time and
 * slots are read from the presenter during the pass. Control flows back through taps, which call
 * the presenter through weak references. Some cells and the continue button are also handed to the
 * presenter, so it can reach them after the pass ends.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListrowAppointmentdetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <string_view>

namespace veltro {

namespace sales_shipping_view_builder {

using ornamentable::FontStyle;
using veltroui::StackViews;

// Marks the place of a price inside an option's name. Its presence decides whether a price is
// shown, and the key itself is cut from the visible title.
constexpr std::string_view kPriceKey = VeltroConstants::SalesContentConstants::PRICE_DYNAMIC_KEY;
// Shared by the shipping address item and the store address item; one build lays out at most one
// of them.
constexpr const char* kAddressId = "Address";
constexpr double kAppointmentSpacing = 10;
// Used only in the text shown when no store is selected, when the store answer carries no distance
// of its own.
constexpr int kDefaultSearchDistance = 50;

// Removes every occurrence of the key from its own copy of the title, so the caller's string is
// untouched. Each pass shortens the title, which is what ends the loop, so the key must not be
// empty. Spaces around the key stay: a name made of "Express " and the key becomes "Express " with
// its trailing space.
std::string withoutPrice(std::string title) {
    for (auto at = title.find(kPriceKey); at != std::string::npos; at = title.find(kPriceKey)) {
        title.erase(at, kPriceKey.size());
    }
    return title;
}

// A template so that the shipping address and a store's address can share it; the type needs
// address1, an optional address2, city, state and zip. A missing second line becomes an empty
// string.
template <typename Address>
std::shared_ptr<AccountPreferencesBillingViewModel> viewModelOf(const Address& address) {
    auto model = std::make_shared<AccountPreferencesBillingViewModel>();
    model->billingAddress1 = address.address1;
    model->billingAddress2 = address.address2.value_or("");
    model->city = address.city;
    model->state = address.state;
    model->zipcode = address.zip;
    // Address types passed here are not asked for a phone number, so the field is set to an empty
    // string.
    model->phoneNumber = "";
    return model;
}

// Gives null both when no view comes back and when the view is of another class, since the cast is
// dynamic. Callers therefore test the result before touching the cell, and a failed load costs one
// row, not the page.
template <typename Cell>
std::shared_ptr<Cell> cellFromNib(const char* nib) {
    return std::dynamic_pointer_cast<Cell>(Utils::getViewFromNib(nib));
}

} // namespace sales_shipping_view_builder

using namespace sales_shipping_view_builder;

// The presenter must not be null, because it is dereferenced in the initializer list. Members are
// initialized in the order the class declares them, so presenter_ has to stay declared before
// cartStatusEntity_, which reads the status through the member; the parameter has already been
// moved from by then.
SalesShippingViewBuilder::SalesShippingViewBuilder(
    std::shared_ptr<SalesShippingPresenter> presenter, std::shared_ptr<rizirara::DeliveryEntity> delivery,
    std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>> deliveryOptions,
    std::shared_ptr<rizirara::ShippingEntity> shippingEntity,
    std::shared_ptr<rizirara::ShippingOptionsEntity> shippingOptionsEntity, AemContent aemContent,
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> optionsContent)
    : presenter_(std::move(presenter)),
      cartStatusEntity_(presenter_->cartStatusEntity()),
      shippingEntity_(std::move(shippingEntity)),
      shippingOptionsEntity_(std::move(shippingOptionsEntity)),
      deliveryEntity_(std::move(delivery)),
      deliveryOptions_(std::move(deliveryOptions)),
      aemContent_(std::move(aemContent)),
      optionsContent_(std::move(optionsContent)) {
    // Without a screen the main stack stays null. The later steps test it before adding anything,
    // so the build still runs but places no rows.
    if (auto screen = presenter_->viewController()) mainStackView_ = screen->mainStackView();
}

// Runs the whole pass, and the call order is the order on screen, since each step appends to the
// same stack.
void SalesShippingViewBuilder::buildUI() {
    if (mainStackView_) {
        // Clearing first lets the page be built again on the same screen without the rows of the
        // previous build staying above the new ones.
        StackViews::clearStack(*mainStackView_);
        StackViews::addSpacerView(*mainStackView_);
        StackViewRowBuilders::addSectionTitle(*mainStackView_, aemContent_.shippingOptionsHeader);
    }
    buildDeliveryOptions();
    // Anything other than pickup, including no choice yet, gets the shipping section. The options
    // card is stricter and checks a speed only when shipping itself is selected.
    if (presenter_->selectedOptionId() == rizirara::DeviceDeliveryType::PIS) {
        buildStorePickUpSection();
    } else {
        buildShippingSection();
    }
    auto screen = presenter_->viewController();
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    if (!bottom) return;
    // The screen prepares the bottom stack before the button row is added to it. With no screen or
    // no bottom stack the method has already returned, and setContinueButton is not called.
    screen->buildBottomStackView(*bottom);
    setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
}

// --- Options card ----------------------------------------------------------------------

void SalesShippingViewBuilder::buildDeliveryOptions() {
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    const bool shipping = presenter_->selectedOptionId() == rizirara::DeviceDeliveryType::STH;
    // The check mark follows the presenter's updated shipping record, not the builder's
    // shippingEntity_, so it shows a choice made on this page.
    const auto& working = presenter_->updatedShippingEntity();
    // The conditional yields a temporary vector, a copy of the entity's options or an empty one,
    // and the range loop keeps it alive until it ends. A missing entity thus means no speed rows
    // rather than a null access.
    for (const auto& option : shippingOptionsEntity_ ? shippingOptionsEntity_->shippingOptions
                                                     : std::vector<std::optional<rizirara::ShippingOption>>{}) {
        if (!option) continue;
        const auto content = optionsContent_ ? optionsContent_->getDeviceShippingOptions(option->code) : std::nullopt;
        // An option the cart offers but the content has no texts for is left out, as there would
        // be no title to show.
        if (!content) continue;
        // All three must hold: shipping is selected, a working record exists, and its code is this
        // option's. With pickup selected no speed is checked, even if the working record still has
        // a code.
        const bool marked = shipping && working && working->code == option->code;
        // Tested on the untouched name, because withoutPrice removes the key. With the key in the
        // name and a charge of 5, the row gets the formatted 5; without the key the price is an
        // empty string, whatever the charge.
        const bool priced = content->optionname.find(kPriceKey) != std::string::npos;
        addOptionRow(*card, withoutPrice(content->optionname),
                     priced ? veltroui::Formatters::formatForCurrencyDisplay(option->chargeAmount) : std::string(),
                     marked, option->code, true);
    }
    const bool pickup = presenter_->selectedOptionId() == rizirara::DeviceDeliveryType::PIS;
    for (const auto& option : deliveryOptions_) {
        // Only pickup entries are used from this list; the shipping rows above come from
        // shippingOptionsEntity_. A pickup entry with no description still gets a row, with an
        // empty title.
        if (!option || option->deliveryType != rizirara::DeviceDeliveryType::PIS) continue;
        addOptionRow(*card, option->deliveryDescription.value_or(""), {}, pickup,
                     SalesShippingPresenter::kPickupBinding, false);
    }
    if (mainStackView_) StackViews::addOptionalArrangedSubview(*mainStackView_, StackViews::getCardView(card, false));
}

// An empty price hides nothing for a speed (its label stays) and hides the
// label of the pickup row, which has no price.
void SalesShippingViewBuilder::addOptionRow(platform::StackView& card, const std::string& title,
                                            const std::string& price, bool marked, const std::string& binding,
                                            bool withDivider) {
    // withDivider also tells the two kinds of row apart: true for a speed, false for pickup.
    auto cell = cellFromNib<ListRowTableViewCell13>(ListRowTableViewCell13::kNibName);
    if (!cell) return;
    cell->titleLabel()->setAttributedText(StyledText::getAttributedText(title, FontStyle::CellTitle));
    if (withDivider) {
        cell->subTitleLabel()->setText(price);
    } else {
        cell->subTitleLabel()->setHidden(true);
    }
    // style4 is the checked look and style6 the unchecked one.
    cell->accessoryStyle(marked ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6);
    auto row = cell->contentView();
    // The gesture recognizer lives with the row, so a strong reference here would let a row
    // prolong the presenter's life. Once the presenter is gone, a tap does nothing.
    std::weak_ptr<SalesShippingPresenter> weak = presenter_;
    row->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer& tap) {
        if (auto presenter = weak.lock()) presenter->optionSelected(tap.view());
    }));
    // The tap passes its view to optionSelected, and this binding, a speed's code or
    // kPickupBinding, is what tells the rows apart.
    row->setBindingData(binding);
    StackViews::addOptionalArrangedSubview(card, row);
    // Pickup rows are added last, so the divider after the final speed also separates the speeds
    // from pickup.
    if (withDivider) StackViews::addDividerView(card, veltroui::DividerStyle::fullWidth);
}

// --- Shipping section ------------------------------------------------------------------

void SalesShippingViewBuilder::buildShippingSection() {
    if (mainStackView_) {
        StackViews::addSpacerView(*mainStackView_);
        StackViewRowBuilders::addSectionTitle(*mainStackView_, aemContent_.shippingInformationFormHeader);
    }
    // A missing options record counts as not alterable, so a known address is then shown without
    // an edit button.
    const bool alterable = shippingOptionsEntity_ && shippingOptionsEntity_->isShippingAddressAlterable;
    // Three cases follow. A known, alterable address is shown with an edit button; a known, fixed
    // one is shown without it; with no address the row is marked incomplete and always gets the
    // button, so that one can be entered.
    const auto address = shippingEntity_ ? shippingEntity_->alternateShippingAddress : nullptr;
    std::shared_ptr<ListRowBillingAddressItem> item;
    std::shared_ptr<rizirara::AddressEntity> binding;
    if (address) {
        item = ListRowBillingAddressItem::make(
            {.id = kAddressId,
             .title = aemContent_.addressLabel,
             .cardViewData = viewModelOf(*address),
             .style = alterable ? std::nullopt : std::optional<veltroui::ListRowStyle>(veltroui::ListRowStyle::style5),
             .isComplete = true,
             .incompleteText = aemContent_.incompleteLabelText});
        // A separate copy of the address for the edit button to carry, so editing can start from
        // these values. An absent second line is stored as an empty string.
        binding = std::make_shared<rizirara::AddressEntity>(address->address1, address->address2.value_or(""),
                                                            std::nullopt, address->zip, address->city, address->state);
    } else {
        item = ListRowBillingAddressItem::make({.id = kAddressId,
                                                .title = aemContent_.addressLabel,
                                                .isComplete = false,
                                                .incompleteText = aemContent_.incompleteLabelText});
    }
    if (auto cell = cellFromNib<ListRowTableViewCell08>(ListRowTableViewCell08::kNibName)) {
        // The cell shows its edit button when its item has a callback; the
        // button itself reaches the presenter, as the cell is not kept.
        if (!address || alterable) item->editButtonClickedBlock = [] {};
        // The item's callback has to be set before this call, because configure reads the item to
        // decide on the edit button.
        cell->configure(item);
        if (auto edit = cell->editBtnClicked()) {
            std::weak_ptr<SalesShippingPresenter> weak = presenter_;
            // The button owns this action, so capturing the button strongly would form a cycle and
            // it would never be freed.
            std::weak_ptr<platform::Button> weakButton = edit;
            edit->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton] {
                if (auto presenter = weak.lock()) presenter->editShippingAddress(weakButton.lock());
            });
            // With no address nothing is bound, and the presenter receives a button without
            // address data.
            if (binding) edit->setBindingData(binding);
        }
        if (mainStackView_) {
            StackViews::addOptionalArrangedSubview(*mainStackView_, StackViews::getCardView(cell->contentView(), false));
        }
    }
    using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
    // Shown only when the address is fixed and the cart both has the billing address section and
    // allows it to be updated. The section's presence is tested before its permission, and nothing
    // is made when there is no main stack to hold it.
    if (!alterable && cartStatusEntity_ && cartStatusEntity_->contains(Section::BILLING_ADDRESS_INFO) &&
        cartStatusEntity_->isUpdationAllowedFor(Section::BILLING_ADDRESS_INFO) && mainStackView_) {
        StackViews::addOptionalArrangedSubview(*mainStackView_, shippingAddressDisclaimer());
    }
}

// A tap anywhere on the text opens the personal information.
std::shared_ptr<platform::View> SalesShippingViewBuilder::shippingAddressDisclaimer() {
    auto cell = cellFromNib<ListRowDisclaimerCell>(ListRowDisclaimerCell::kNibName);
    if (!cell) return nullptr;
    std::weak_ptr<SalesShippingPresenter> weak = presenter_;
    cell->setup(aemContent_.underNinetyDaysAddressDisclaimerText, aemContent_.addressClickableText, [weak] {
        if (auto presenter = weak.lock()) presenter->shippingAddressDisclaimerTap();
    });
    // The presenter receives the cell while the cell's callback refers to the presenter. The
    // callback's weak reference keeps the two from owning each other.
    presenter_->setAddressDisclaimer(cell);
    return cell->contentView();
}

// --- Pickup section --------------------------------------------------------------------

// Only a store with stock in the latest answer is offered; without one the
// card says so and offers the store search. The order's saved store is not
// shown from the delivery record when the search did not choose it: the
// presenter chooses the saved store whenever the search lists it with stock,
// so a saved store left unchosen has none now, and offering it with its slots
// would invite a pickup the store cannot keep.
void SalesShippingViewBuilder::buildStorePickUpSection() {
    if (mainStackView_) {
        StackViews::addSpacerView(*mainStackView_);
        StackViewRowBuilders::addSectionTitle(*mainStackView_, aemContent_.pickupLocationHeader);
    }
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    if (const auto& store = presenter_->selectedStore()) {
        // The address rows come first, then the day and time rows, all in the same card. Without a
        // selected store no appointment rows are built.
        buildStoreAddress(*card, store->name, viewModelOf(store->address));
        buildPickUpAppointment(*card);
    } else if (auto cell = cellFromNib<ListRowTableViewCell08>(ListRowTableViewCell08::kNibName)) {
        const auto& stores = presenter_->storeEntity();
        // The distance last chosen in the store search, if there is one: a choice of 25 puts "25"
        // in the message, and no answer or no choice puts "50".
        const int distance =
            stores && stores->currentSelectedDistance ? *stores->currentSelectedDistance : kDefaultSearchDistance;
        // This address cell is borrowed for a plain message and is never configured with an item,
        // so its labels and button are set by hand.
        cell->titleLabel()->setHidden(true);
        cell->subTitleLabel()->setText(
            StringConversions::aemFormat(aemContent_.bopuisNoPickupStoreText, {std::to_string(distance)}));
        cell->subTitleLabel()->setTextColor(veltroui::Colors::appRedColor());
        if (auto find = cell->editBtnClicked()) {
            find->setTitle(aemContent_.bopuisFindStoreLabel);
            // Shown explicitly, since no item with a callback has been given to the cell to bring
            // the button up.
            find->setHidden(false);
            std::weak_ptr<SalesShippingPresenter> weak = presenter_;
            find->addAction(platform::ControlEvent::touchUpInside, [weak] {
                if (auto presenter = weak.lock()) presenter->presentChangeStoreVC();
            });
        }
        StackViews::addOptionalArrangedSubview(*card, cell->contentView());
    }
    if (mainStackView_) StackViews::addOptionalArrangedSubview(*mainStackView_, StackViews::getCardView(card, false));
}

// Takes over the address view model, which moves into the item. A failed cell load leaves out the
// store's rows, but the caller still goes on to the appointment rows.
void SalesShippingViewBuilder::buildStoreAddress(platform::StackView& stackView, const std::string& storeName,
                                                 std::shared_ptr<AccountPreferencesBillingViewModel> address) {
    std::weak_ptr<SalesShippingPresenter> weak = presenter_;
    // The empty callback does no work; it is there so that the cell shows its button. The tap is
    // handled by the action added to the button below.
    auto item = ListRowBillingAddressItem::make({.id = kAddressId,
                                                 .title = storeName,
                                                 .cardViewData = std::move(address),
                                                 .style = veltroui::ListRowStyle::style6,
                                                 .buttonTitle = aemContent_.bopuisChangeStoreLabel,
                                                 .editButtonClickedBlock = [] {},
                                                 .isComplete = true});
    auto cell = cellFromNib<ListRowTableViewCell08>(ListRowTableViewCell08::kNibName);
    if (!cell) return;
    cell->configure(item);
    cell->placeButtonUnderTexts();
    if (auto change = cell->editBtnClicked()) {
        change->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto presenter = weak.lock()) presenter->presentChangeStoreVC();
        });
        // A screen reader names the store it changes, the one picked.
        change->setAccessibilityLabel(aemContent_.bopuisChangeStoreLabel + " " + storeName);
    }
    StackViews::addOptionalArrangedSubview(stackView, cell->contentView());
}

// The day row is built whether or not slots are known; the time row needs a chosen day that the
// slots still list. Day and time cells are kept by the presenter between builds, while the items
// that fill them are made anew each time.
void SalesShippingViewBuilder::buildPickUpAppointment(platform::StackView& stackView) {
    StackViews::addDividerView(stackView, veltroui::DividerStyle::inset);
    StackViews::addSpacerView(stackView);
    StackViews::addOptionalArrangedSubview(stackView, storeAppointmentHeader());
    StackViews::addSpacerView(stackView, platform::Color::clear(), kAppointmentSpacing);

    std::vector<std::string> days;
    // Days are handed to the cell as text. The default selection below goes through the same
    // formatter, so it can match an entry in this list; changing one without the other would break
    // that match.
    for (const auto& day : presenter_->appointmentDays()) days.push_back(getWeekMonthDayFormat(day));
    const auto& chosenDay = presenter_->selectedAppointmentDay();
    // No slots record gives no list at all, whereas a record without days gives an empty list, so
    // the cell can tell the two apart.
    auto dayItem = ListrowAppointmentdetailItem::make(
        {.id = SalesShippingPresenter::kAppointDate,
         .title = aemContent_.bopuisPickupDateHeader,
         .datesArray = presenter_->appointments() ? std::optional(days) : std::nullopt,
         .defaultSelectedDate = chosenDay ? std::optional(getWeekMonthDayFormat(*chosenDay)) : std::nullopt,
         .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_14.identifier,
         .action = rizirara::Action::SELF,
         .style = veltroui::ListRowStyle::style6});
    // Reuses the cell from an earlier build when the presenter has one, and loads a new one only
    // otherwise. It is then configured again, so it shows the current days and not the old ones.
    auto dayCell = presenter_->apppointmentDateCell();
    if (!dayCell) dayCell = cellFromNib<ListRowTableViewCell14>(ListRowTableViewCell14::kNibName);
    if (dayCell) {
        dayCell->configure(dayItem);
        presenter_->setApppointmentDateCell(dayCell);
        dayCell->setDelegate(presenter_);
        StackViews::addOptionalArrangedSubview(stackView, dayCell->contentView());
    }
    const auto& slots = presenter_->appointments();
    // Ends the section after the day row when there is no day to show times for. The contains test
    // also guards the at call below, which would throw if the chosen day were missing from the
    // slots.
    if (!chosenDay || !slots || !slots->contains(*chosenDay)) return;
    std::vector<std::string> times;
    // Times are shown through hourOfDay, and the chosen time uses the same function so that it
    // reads like its entry in the list.
    for (const auto& time : slots->at(*chosenDay)) times.push_back(hourOfDay(time));
    const auto& chosenTime = presenter_->selectedAppointmentDateTime();
    auto timeItem = ListrowAppointmentdetailItem::make(
        {.id = SalesShippingPresenter::kAppointTime,
         .title = aemContent_.bopuisPickupTimeHeader,
         .datesArray = times,
         .defaultSelectedDate = chosenTime ? std::optional(hourOfDay(*chosenTime)) : std::nullopt,
         .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_14.identifier,
         .action = rizirara::Action::SELF,
         .style = veltroui::ListRowStyle::style6});
    // Reused like the day cell. The spacer is added only along with the cell, so a failed load
    // leaves no extra gap between the rows.
    auto timeCell = presenter_->apppointmentTimeCell();
    if (!timeCell) timeCell = cellFromNib<ListRowTableViewCell14>(ListRowTableViewCell14::kNibName);
    if (timeCell) {
        timeCell->configure(timeItem);
        timeCell->setDelegate(presenter_);
        presenter_->setApppointmentTimeCell(timeCell);
        StackViews::addSpacerView(stackView, platform::Color::clear(), kAppointmentSpacing);
        StackViews::addOptionalArrangedSubview(stackView, timeCell->contentView());
    }
    StackViews::addSpacerView(stackView, platform::Color::clear(), kAppointmentSpacing);
}

// Returns null when the cell cannot be loaded; a cell without a title label is still returned,
// only without text.
std::shared_ptr<platform::View> SalesShippingViewBuilder::storeAppointmentHeader() {
    auto cell = cellFromNib<veltroui::ListRowTableViewCell10>("ListRowTableViewCell10");
    if (!cell) return nullptr;
    auto label = cell->titleLabel();
    if (label) {
        label->setAttributedText(StyledText::getAttributedText(aemContent_.pickAppointmentHeader, FontStyle::H3));
        label->setTextColor(veltroui::Colors::appBlackColor());
        label->setTextAlignment(platform::TextAlignment::left);
    }
    return cell->contentView();
}

// --- Continue --------------------------------------------------------------------------

void SalesShippingViewBuilder::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    // The builder keeps the row, while the presenter is given only the button inside it.
    continueButton_ = std::move(row);
    auto screen = presenter_->viewController();
    // A screen that closes on completion was opened to change a choice, so its button says save;
    // otherwise, or with no screen, it says continue.
    const bool save = screen && screen->popOnCompletion();
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    // Called before the null test, so the presenter is also told when this build has no button.
    presenter_->setContinueButton(button);
    if (!button) return;
    button->setTitle(save ? aemContent_.saveButtonText : aemContent_.continueButtonText);
    // Set after the presenter has received the button, so it starts disabled whatever was done on
    // receipt, and the presenter has to enable it later.
    button->setEnabled(false);
    button->setLook(true, false);
    std::weak_ptr<SalesShippingPresenter> weak = presenter_;
    // The button holds the action, so it is captured weakly to avoid owning itself.
    std::weak_ptr<platform::Button> weakButton = button;
    button->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton] {
        if (auto presenter = weak.lock()) presenter->handleContinueButtonAction(weakButton.lock());
    });
}

} // namespace veltro
