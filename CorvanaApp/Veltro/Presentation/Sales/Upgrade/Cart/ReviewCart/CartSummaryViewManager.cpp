/*
 * Fills the two stacks of the review cart's screen from the shared cart, the cart page's texts and
 * the presenter's content. build clears both stacks, picks the empty or the full page and appends
 * the views it gets from the section getters, each of which keeps its result in an optional slot.
 * What a kept section shows is mostly read when it is first made; the package rows are made anew
 * on each build, and the reservation notice gets its text again. Taps lead back to the presenter
 * through weak pointers, while this object holds the presenter and the screen strongly.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;
using Package = rizirara::CartDetailsEntity::Package;

// The cast gives null for a view of another class as well as for a null view, so callers have one
// test to make before they use the result.
template <typename View>
std::shared_ptr<View> fromNib(const std::string& name) {
    return std::dynamic_pointer_cast<View>(Utils::getViewFromNib(name));
}

// The built section, building it on the first read.
template <typename View, typename Build>
std::shared_ptr<View> lazily(std::optional<std::shared_ptr<View>>& slot, Build build) {
    // The outer optional tells whether the build has run, the pointer inside whether it gave a
    // view. A null result therefore fills the slot too and the build is not tried again: if the
    // cart has no errors on the first read, cartErrorView stays null in this manager until its
    // setter replaces it.
    if (!slot) slot = build();
    return *slot;
}

// Null stands for a missing cart, missing details, a missing status and an empty list alike, so a
// caller that gets a pointer may call front() without a further test. The pointer leads into data
// the shared cart owns: use it at once and do not keep it.
const std::vector<rizirara::CartDetailsEntity::Status::Errors>* cartErrors() {
    auto cart = rizirara::ShoppingCartEntity::shared();
    auto details = cart ? cart->cartDetailsEntity : nullptr;
    if (!details || !details->status || !details->status->errors || details->status->errors->empty()) return nullptr;
    return &*details->status->errors;
}

// The view keeps the recognizer and so the closure. With a strong pointer in it, a view on the
// screen would keep the presenter alive; with the weak one, a tap after the presenter is gone does
// nothing.
void onTap(platform::View& view, std::weak_ptr<CartSummaryPresenter> target, void (CartSummaryPresenter::*action)()) {
    view.addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([target, action](platform::GestureRecognizer&) {
        // The locked pointer holds the presenter until the handler returns, even if the handler
        // makes its other owners let go.
        if (auto presenter = target.lock()) ((*presenter).*action)();
    }));
}

// The counterpart of onTap for real buttons, with the same weak hold on the presenter. It fits
// handlers without parameters; the remove button of a package row needs its sender and wires
// itself in createDeviceView.
void onTouch(platform::Button& button, std::weak_ptr<CartSummaryPresenter> target, void (CartSummaryPresenter::*action)()) {
    button.addAction(platform::ControlEvent::touchUpInside, [target, action] {
        if (auto presenter = target.lock()) ((*presenter).*action)();
    });
}

// A blue link-like notice: icon tinted, blue text on white, its text where
// the cards' texts start. Without an icon the icon's place is left out, so
// the text does not stand pushed against the card's right edge. The kit's
// notice has no presentation step to run after its colours: it is complete
// once made, and these colours are its whole look here.
void styleAsLink(veltroui::MessageView& view) {
    view.iconImageView()->setTintColor(veltroui::Colors::appBlueColor());
    // The image is looked at once, at this call. An icon has to be in place before the styling,
    // since one set later would sit in a container that stays hidden.
    if (!view.iconImageView()->image()) view.iconView()->setHidden(true);
    view.setLayoutMargins({12, 16, 12, 16});
    view.messageLabel()->setTextColor(veltroui::Colors::appBlueColor());
    view.setBackgroundColor(veltroui::Colors::appWhiteColor());
}

// Gives the last text line of a package row. A grossAdd package is described by its plan's name,
// and any other type by the names of its services; a missing plan, a plan without a name or an
// empty list of services gives an empty text, for which showUnlessEmpty hides the label.
std::string servicesText(const Package& package) {
    if (package.packageType == Package::PackageType::grossAdd) {
        const auto& plan = package.subpackage.plan;
        return plan ? plan->name.value_or("") : "";
    }
    std::string text;
    for (const auto& service : package.subpackage.services) {
        if (!text.empty()) text += " ,";
        text += service.name;
    }
    return text;
}

// This only ever hides and does not show a label again. That suits createDeviceView, which calls
// it on a cell just loaded from its nib; on a reused cell, a label hidden once would stay hidden
// even with a new text.
void showUnlessEmpty(ornamentable::StyledLabel& label, const std::string& text) {
    if (text.empty()) {
        label.setHidden(true);
        return;
    }
    label.setAttributedText(StyledText::getAttributedText(text, FontStyle::Body1, std::nullopt, std::nullopt, true));
}

} // namespace

// Only stores what it is given; no view is made before build or a getter runs. The four members
// are const, so new page texts or another screen need a new manager.
CartSummaryViewManager::CartSummaryViewManager(std::shared_ptr<CartSummaryPresenter> presenter,
                                               std::shared_ptr<CartSummaryViewController> viewController,
                                               rizirara::CartContentEntity::ComponentProperties aemContent,
                                               std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> upgradeEligibilityInfo)
    : presenter_(std::move(presenter)),
      viewController_(std::move(viewController)),
      cartContent_(std::move(aemContent)),
      upgradeEligibilityInfo_(std::move(upgradeEligibilityInfo)) {}

// --- Layout ----------------------------------------------------------------------------

void CartSummaryViewManager::build(bool isEmptyCart, bool isCustomerSubprime) {
    // Both stacks are needed before anything is cleared, so a call without a screen or before its
    // stacks exist changes nothing. The add methods below lean on this test: they dereference the
    // screen and its stacks without repeating it.
    auto stack = viewController_ ? viewController_->stackView() : nullptr;
    auto bottom = viewController_ ? viewController_->bottomStackView() : nullptr;
    if (!stack || !bottom) return;
    // Clearing first lets build run again on the same screen without doubling its content.
    // Sections kept from the earlier run are then simply added again.
    StackViews::clearStack(*stack);
    StackViews::clearStack(*bottom);
    if (isEmptyCart) {
        if (auto view = header()) StackViews::addOptionalArrangedSubview(*stack, view->contentView());
        // The check has a side effect this page needs: it writes the text of the notice. It must
        // run before the notice is added, or the notice would appear without its wording.
        if (showLumoraReservationView()) {
            StackViews::addSpacerView(*stack, platform::Color::clear(), 5);
            if (auto notice = lumoraReservationView()) StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(notice));
        }
        addEmptyCartButtons();
        // The empty page ends here. isCustomerSubprime and the cart's errors play no part in it.
        return;
    }
    // Each call from here on appends to the end of a stack, so the order of the calls is the order
    // on the screen.
    StackViewRowBuilders::addSalesHeader(*stack, cartContent_.reviewCartHeaderText);
    if (isCustomerSubprime) addFinanceDisclaimerView();
    addCartErrorView();
    addCartReviewView();
    addDevicesOnCart();
    // As on the empty page, this call both decides and writes the notice's text, so it comes
    // before the getter.
    if (showLumoraReservationView()) {
        StackViews::addSpacerView(*stack, platform::Color::clear(), 5);
        if (auto notice = lumoraReservationView()) StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(notice));
    }
    StackViews::addSpacerView(*stack, platform::Color::clear(), 5);
    addContinueButton();
    StackViews::addSpacerView(*stack, platform::Color::clear(), 5);
    addCheckOutButtons();
}

// The view is null when the presenter has no upgrade summary content, and a subprime customer's
// page is then built without the disclaimer.
void CartSummaryViewManager::addFinanceDisclaimerView() {
    if (auto view = financeDisclaimerView()) StackViews::addOptionalArrangedSubview(*viewController_->stackView(), view->contentView());
}

// For a cart without errors the pointer is null and is passed on as it is. The neighbouring
// methods test theirs first because they read its content view or wrap it in a card; this notice
// stands in the stack without a card.
void CartSummaryViewManager::addCartErrorView() {
    StackViews::addOptionalArrangedSubview(*viewController_->stackView(), cartErrorView());
}

void CartSummaryViewManager::addCartReviewView() {
    if (auto box = cartSummaryView()) StackViews::addOptionalArrangedSubview(*viewController_->stackView(), StackViews::getCardView(box));
}

void CartSummaryViewManager::addContinueButton() {
    if (auto link = continueShoppingButton()) {
        StackViews::addOptionalArrangedSubview(*viewController_->stackView(), StackViews::getCardView(link));
    }
}

// The divider goes in before the buttons are asked for, so the bar keeps its line even if their
// nib does not load.
void CartSummaryViewManager::addCheckOutButtons() {
    auto bottom = viewController_->bottomStackView();
    StackViews::addDividerView(*bottom, veltroui::DividerStyle::sectionBreak);
    auto buttons = checkoutButtons();
    if (!buttons) return;
    StackViews::addOptionalArrangedSubview(*bottom, buttons->contentView());
    // The errors are read from the cart here and not taken from cartErrorView. Checkout is thus
    // disabled even when the notice itself could not be loaded.
    if (cartErrors()) buttons->rightButton()->setEnabled(false);
}

void CartSummaryViewManager::addEmptyCartButtons() {
    auto bottom = viewController_->bottomStackView();
    StackViews::addDividerView(*bottom, veltroui::DividerStyle::sectionBreak);
    if (auto buttons = emptyCartButtons()) StackViews::addOptionalArrangedSubview(*bottom, buttons->contentView());
}

// Decides whether the reservation notice belongs on the page and, on the way, writes its text.
// With Quorvel live, a customer with a reservation gets the manage text and one without gets the
// get-in-line text. With only pre-order live, the manage text appears for a reservation, and
// without one the text stays empty and the result is false.
bool CartSummaryViewManager::showLumoraReservationView() {
    // An unset answer counts as not live.
    if (!presenter_->isLumoraLive().value_or(false)) return false;
    const auto hasReservation = presenter_->hasReservation();
    const auto& content = presenter_->lumoraContent();
    // This asks whether the answer about a reservation is there, not what it is. A known "no"
    // passes on, because it can still lead to the get-in-line text; only an unknown answer stops
    // here.
    if (!hasReservation || !content) return false;
    const auto& texts = content->components.componentProperties;
    std::string text;
    // Quorvel is asked first, so its wording wins when both are live.
    if (LumoraUtils::shared().isQuorvelLive()) {
        text = *hasReservation ? texts.manageReservationsButton : texts.getInLineButton;
    } else if (LumoraUtils::shared().isPreOrderLive() && *hasReservation) {
        text = texts.manageReservationsButton;
    }
    // The view is kept between builds but its text is written on each call, so the notice follows
    // a change of the reservation, for example from get in line to manage.
    if (auto notice = lumoraReservationView()) {
        notice->messageLabel()->setAttributedText(
            StyledText::paragraphStyle(text, FontStyle::Body1, false, platform::FontWeight::medium));
    }
    return !text.empty();
}

// --- Package rows ----------------------------------------------------------------------

void CartSummaryViewManager::addDevicesOnCart() {
    // Without a cart or its details no row is added, and the rest of the page is still built.
    auto cart = rizirara::ShoppingCartEntity::shared();
    auto details = cart ? cart->cartDetailsEntity : nullptr;
    if (!details) return;
    auto stack = viewController_->stackView();
    const auto& options = presenter_->devicePaymentOptionsContent();
    int index = 0;
    for (const auto& package : details->packages) {
        const auto content = cart->deviceDetailsContent;
        // An unset list of options is searched as an empty one. When no option is found for the
        // contract, the row receives an empty contract name and hides label3.
        const auto option = rizirara::DevicePaymentOptionContent::getDevicePaymentOptionContent(
            options.value_or(std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>{}),
            package.subpackage.device.contractInfo.contractID, false);
        // The same number is the key here and the tag of the row's remove button, so the two must
        // stay equal: the third package is stored under 2 and its button carries tag 2.
        // insert_or_assign replaces the entry of an earlier build, where a plain insert would keep
        // the old package.
        presenter_->packageInfo().insert_or_assign(index, package);
        StackViews::addSpacerView(*stack, platform::Color::clear(), 10);
        const auto& line = package.subpackage.currentSubscriberInfo;
        StackViews::addOptionalArrangedSubview(
            *stack, createDeviceView(package.packageType, package.subpackage.device.itemID, content, index,
                                     servicesText(package), option ? option->optionName : "",
                                     line ? line->ptn : std::nullopt));
        // The count goes up even when the row's nib did not load, so each number stays the
        // package's position in the cart.
        ++index;
    }
}

// Makes one package row. Unlike the sections it has no slot, so each build loads a new cell and
// wires a new remove button with the index of that run.
std::shared_ptr<platform::View> CartSummaryViewManager::createDeviceView(
    Package::PackageType packageType, const std::string& deviceId,
    const std::shared_ptr<rizirara::DevicesContentEntity>& content, int index, const std::string& servicesText,
    const std::string& contractType, const std::optional<std::string>& ptn) {
    auto cell = fromNib<DeviceCell>(DeviceCell::kNibName);
    if (!cell) return nullptr;
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // Three lookups with the same item id serve different parts of the row: the product gives the
    // storage, the item the colour and picture path, the device the group name. Each may be
    // missing by itself, and its text then falls back to empty while the row is still shown.
    const auto product = content ? content->getProductForItem(deviceId) : std::nullopt;
    const auto item = content ? content->getItem(deviceId) : std::nullopt;
    const auto device = content ? content->getDevice(deviceId) : std::nullopt;

    const auto kind = [](const std::string& text) {
        return StyledText::getAttributedText(text, FontStyle::CellTitle, std::nullopt, platform::FontWeight::medium, true);
    };
    // Only these two types set a label and picture. For another type the cell keeps what its nib
    // gave it.
    if (packageType == Package::PackageType::grossAdd) {
        cell->packageTypeLabel()->setAttributedText(kind(cartContent_.packageNewLineLabel));
        cell->packageTypeImage()->setImage(platform::Image::named("new_line"));
    } else if (packageType == Package::PackageType::upgrade) {
        // Only the upgrade title carries the line's number, formatted as a phone number; without a
        // number no digits follow the title.
        const auto number = ptn ? formatAsPhone(*ptn) : std::string();
        cell->packageTypeLabel()->setAttributedText(kind(cartContent_.upgradePackageLabelTitle + " " + number));
        cell->packageTypeImage()->setImage(platform::Image::named("upgrade_icon"));
    }
    const std::string path = item && item->skuImagePath ? *item->skuImagePath : "";
    ImageViewExtensions::downloadImage(*cell->deviceImageView(), AemEndPoint::image(path).endpointString(),
                                       presenter_->getPlaceHolderImage());
    cell->label1()->setAttributedText(StyledText::getAttributedText(device ? device->groupName : "", FontStyle::CellTitle,
                                                                    std::nullopt, std::nullopt, true));
    std::string storage;
    // The value and its unit are joined without a space: value "128" with unit "GB" and colour
    // "Black" make the line "Black | 128GB".
    if (product) storage = product->getStorageValue() + product->storageUnit.value_or("");
    const std::string color = item && item->color ? *item->color : "";
    cell->label2()->setAttributedText(
        StyledText::getAttributedText(color + " | " + storage, FontStyle::Body1, std::nullopt, std::nullopt, true));
    showUnlessEmpty(*cell->label3(), contractType);
    showUnlessEmpty(*cell->label4(), servicesText);
    // The row offers one action, so the left button goes, and with it the separator that would
    // divide the two.
    cell->leftButton()->setHidden(true);
    cell->buttonSeparator()->setHidden(true);

    auto remove = cell->rightButton();
    remove->setTitle(cartContent_.removeButtonText, platform::ControlState::normal);
    // The tag is how the handler, which is given only the button, can tell which package is meant.
    remove->setTag(index);
    std::weak_ptr<CartSummaryPresenter> target = presenter_;
    // The button owns this closure. A strong pointer to the button inside it would form a cycle,
    // and the row's button would never be freed.
    std::weak_ptr<platform::Button> sender = remove;
    remove->addAction(platform::ControlEvent::touchUpInside, [target, sender] {
        auto presenter = target.lock();
        auto button = sender.lock();
        if (presenter && button) presenter->deleteButtonClicked(*button);
    });
    return StackViews::getCardView(cell->contentView());
}

// --- Sections --------------------------------------------------------------------------

std::shared_ptr<ListRowThreeLabelTableViewCell> CartSummaryViewManager::header() {
    // The return type is written out because the lambda returns both nullptr and a cell, from
    // which no single type could be deduced. The same holds for the other builders of this form.
    return lazily(header_, [this]() -> std::shared_ptr<ListRowThreeLabelTableViewCell> {
        auto cell = fromNib<ListRowThreeLabelTableViewCell>(ListRowThreeLabelTableViewCell::kNibName);
        if (!cell) return nullptr;
        cell->label1()->setAttributedText(
            StyledText::getAttributedText(cartContent_.emptyCartMessage, FontStyle::H3, std::nullopt, platform::FontWeight::medium));
        // The label is hidden, not left blank, when the page's content has no valid description.
        if (isValidString(cartContent_.emptyCartMessageDescription)) {
            cell->label2()->setAttributedText(StyledText::getAttributedText(cartContent_.emptyCartMessageDescription, FontStyle::Body1));
        } else {
            cell->label2()->setHidden(true);
        }
        cell->label3()->setHidden(true);
        return cell;
    });
}

std::shared_ptr<CartSummaryView> CartSummaryViewManager::cartSummaryView() {
    return lazily(cartSummaryView_, [this]() -> std::shared_ptr<CartSummaryView> {
        auto box = fromNib<CartSummaryView>(CartSummaryView::kNibName);
        if (!box) return nullptr;
        auto cart = rizirara::ShoppingCartEntity::shared();
        // Without cart details the box is still returned and still takes taps, but no totals are
        // written into it. As the box is kept, the totals are those of the cart at the first read.
        if (cart && cart->cartDetailsEntity) {
            CartSummaryView::Titles titles{.dueMonthly = cartContent_.dueMonthlyLabelText,
                                           .dueToday = cartContent_.dueTodayLabelText,
                                           .firstMonth = cartContent_.firstMonthLabelText};
            // The amounts are the cart's: without the checkout page's texts the
            // box still shows them, with only the two titles of months 2 to 6
            // and 7 to 18 empty. A box left as loaded would show no amount.
            if (const auto& summary = presenter_->upgradeSummaryContent()) {
                const auto& texts = summary->components.componentProperties;
                titles.monthsTwoToSix = texts.estimatedMonthlyBillForMonths2_6;
                titles.monthsSevenToEighteen = texts.estimatedMonthlyBillForMonths7_18;
            }
            box->showTotals(*cart->cartDetailsEntity, titles);
        }
        std::weak_ptr<CartSummaryPresenter> target = presenter_;
        // One action is enough for the whole box: it serves both a tap on the card and a click on
        // its caret.
        box->setTapAction([target] {
            if (auto presenter = target.lock()) presenter->displayCartDetails();
        });
        return box;
    });
}

// Both pages use this pair. The left button cancels in either case; the flag chooses only the
// right button's handler, so the caller must pass the title that goes with it.
std::shared_ptr<TwoButtonsTableViewCell> CartSummaryViewManager::makeTwoButtons(const std::string& rightTitle,
                                                                                 bool checkout) {
    auto cell = fromNib<TwoButtonsTableViewCell>(TwoButtonsTableViewCell::kNibName);
    if (!cell) return nullptr;
    cell->leftButton()->setTitle(cartContent_.cancelButtonText);
    cell->rightButton()->setTitle(rightTitle);
    cell->contentView()->setBackgroundColor(platform::Color::clear());
    onTouch(*cell->leftButton(), presenter_, &CartSummaryPresenter::cancelButtonClicked);
    // On the empty cart the right button runs the same handler as the Continue shopping link of
    // the full page.
    onTouch(*cell->rightButton(), presenter_,
            checkout ? &CartSummaryPresenter::checkoutButtonClicked : &CartSummaryPresenter::continueShoppingClicked);
    return cell;
}

std::shared_ptr<TwoButtonsTableViewCell> CartSummaryViewManager::checkoutButtons() {
    // This pair and the empty cart's pair have slots of their own, so a manager that builds first
    // one page and then the other does not need to retitle or rewire buttons.
    return lazily(checkoutButtons_, [this] { return makeTwoButtons(cartContent_.checkoutButtonText, true); });
}

std::shared_ptr<TwoButtonsTableViewCell> CartSummaryViewManager::emptyCartButtons() {
    return lazily(emptyCartButtons_, [this] { return makeTwoButtons(cartContent_.upgradeButtonText, false); });
}

std::shared_ptr<veltroui::ListRowTableViewCell01> CartSummaryViewManager::financeDisclaimerView() {
    return lazily(financeDisclaimerView_, [this]() -> std::shared_ptr<veltroui::ListRowTableViewCell01> {
        const auto& summary = presenter_->upgradeSummaryContent();
        // A null result is kept like a built one. The presenter should have this content before
        // the first read, since content that comes later does not bring the disclaimer back in
        // this manager.
        if (!summary) return nullptr;
        auto cell = fromNib<veltroui::ListRowTableViewCell01>(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.nibName);
        if (!cell) return nullptr;
        cell->titleLabel()->setAttributedText(
            StyledText::getAttributedText(summary->components.componentProperties.subprimePricingDisclaimer, FontStyle::Body1));
        return cell;
    });
}

std::shared_ptr<veltroui::MessageView> CartSummaryViewManager::cartErrorView() {
    return lazily(cartErrorView_, []() -> std::shared_ptr<veltroui::MessageView> {
        const auto* errors = cartErrors();
        if (!errors) return nullptr;
        // Only the first error is shown, however many the cart reports. An error without a message
        // of its own gets the general localized text.
        const auto& first = errors->front();
        const std::string message = first.errorMessage ? *first.errorMessage : getLocalizedString("Sales.Cart.Error.Message");
        auto view = fromNib<veltroui::MessageView>(CartSummaryPresenter::kMessageViewNib);
        if (!view) return nullptr;
        view->messageLabel()->setAttributedText(
            StyledText::paragraphStyle(message, FontStyle::Legal, true, platform::FontWeight::regular));
        view->messageLabel()->setTextColor(veltroui::Colors::appRedColor());
        // The notice offers nothing to press, so the customer cannot dismiss it while the cart
        // reports the error.
        view->actionButton()->setHidden(true);
        view->closeButton()->setHidden(true);
        view->iconImageView()->setImageNamed("pastdue_icon");
        // No spacing is zeroed here: the kit's notice is a stack laid out by
        // its own spacing, without the spacing constraints a nib gives it,
        // and its gap keeps the red text off the icon beside it.
        view->setBackgroundColor(platform::Color::clear());
        return view;
    });
}

std::shared_ptr<veltroui::MessageView> CartSummaryViewManager::lumoraReservationView() {
    return lazily(lumoraReservationView_, [this]() -> std::shared_ptr<veltroui::MessageView> {
        // The conditions are tested here again because the getter is public.
        // showLumoraReservationView reaches it only after the same tests have passed; a direct
        // read before the reservation is known would fill the slot with null.
        if (!presenter_->isLumoraLive().value_or(false) || !presenter_->hasReservation()) return nullptr;
        auto view = fromNib<veltroui::MessageView>(CartSummaryPresenter::kMessageViewNib);
        if (!view) return nullptr;
        // No text is set here. showLumoraReservationView writes it, because the wording depends on
        // the reservation at the time of each build.
        styleAsLink(*view);
        view->setUserInteractionEnabled(true);
        onTap(*view, presenter_, &CartSummaryPresenter::handleQuorvel);
        return view;
    });
}

std::shared_ptr<veltroui::MessageView> CartSummaryViewManager::continueShoppingButton() {
    return lazily(continueShoppingButton_, [this]() -> std::shared_ptr<veltroui::MessageView> {
        auto view = fromNib<veltroui::MessageView>(CartSummaryPresenter::kMessageViewNib);
        if (!view) return nullptr;
        // This text comes from the fixed page content, so unlike the reservation notice it can be
        // set once when the view is made.
        view->messageLabel()->setAttributedText(StyledText::getAttributedText(
            cartContent_.continueShopButtonText, FontStyle::Body1, std::nullopt, platform::FontWeight::medium, true));
        styleAsLink(*view);
        onTap(*view, presenter_, &CartSummaryPresenter::continueShoppingClicked);
        return view;
    });
}

} // namespace veltro
