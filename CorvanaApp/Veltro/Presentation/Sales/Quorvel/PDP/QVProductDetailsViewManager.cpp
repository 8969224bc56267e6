/*
 * Builds the product page from the presenter's loaded entities: a block with picture and price,
 * storage choices and colour choices, then the overview card and the bottom bar. build() runs
 * after a successful load pass and reads the item and product selected there. On the way it leaves
 * results behind: group name, size and colour for the reservation's description, and the stock
 * state and the Reserve button for the presenter. The button is created disabled, and the closing
 * manageAddToCartButton call decides on it once those results are in.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleSizeChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using Texts = rizirara::NewDeviceContent::NewdeviceComponentProperty;
using veltroui::StackViews;

constexpr double kReservationSpacer = 10.0;

std::shared_ptr<platform::StackView> reservationBlockStack() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setDistribution(platform::StackView::Distribution::equalSpacing);
    return stack;
}

// The button keeps this handler, and the presenter in turn keeps the Reserve button. A strong
// pointer to the presenter here would close that circle and keep both alive, so the handler locks
// a weak one at the tap.
void onReserveTouchUp(platform::Button& button, std::weak_ptr<QVProductDetailsPresenter> target,
               void (QVProductDetailsPresenter::*action)()) {
    button.addAction(platform::ControlEvent::touchUpInside, [target, action] {
        if (auto owner = target.lock()) ((*owner).*action)();
    });
}

// "<label> - <value>": the label in medium weight.
platform::AttributedString reservationLabelled(const std::string& label, const std::string& value) {
    // Two runs joined into one text, since the weights differ: with label "Storage" and value
    // "64GB" it reads "Storage - 64GB", with the first word in medium.
    auto composed = StyledText::getAttributedText(label, FontStyle::Body1, std::nullopt, platform::FontWeight::medium, true);
    composed.append(StyledText::getAttributedText(" - " + value, FontStyle::Body1, std::nullopt, std::nullopt, true));
    return composed;
}

const rizirara::LumoraContentEntity::Component::ComponentProperties* programmeTexts(
    const QVProductDetailsPresenter& presenter) {
    const auto& content = presenter.lumoraContentEntity();
    // Points into the content the presenter holds, which the next load pass drops. Use it within
    // the current build and do not store it.
    return content ? &content->components.componentProperties : nullptr;
}

} // namespace

QVProductDetailsViewManager::QVProductDetailsViewManager(const std::shared_ptr<QVProductDetailsPresenter>& presenter)
    : presenter_(presenter) {
    // The stack view is fetched once, here. The presenter must already have its screen, or the
    // blocks built later have no stack to go into.
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen) mainStackView_ = screen->stackView();
}

// --- Bottom bar ------------------------------------------------------------------------

void QVProductDetailsViewManager::setAddToCartButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    addToCartButton_ = std::move(cell);
    auto owner = presenter();
    const auto* texts = owner ? programmeTexts(*owner) : nullptr;
    // Without the programme's texts the button gets neither title nor action and is not registered
    // with the presenter.
    if (!texts) return;
    auto button = addToCartButton_ ? addToCartButton_->button() : nullptr;
    if (button) {
        button->setTitle(texts->pdpReserveButton);
        button->setLook(true, false);
    }
    // Handed over even when null, so the presenter does not go on managing a button from an
    // earlier bar.
    owner->setAddToCartButton(button);
    if (!button) return;
    // Off until build() has worked out the stock state and calls manageAddToCartButton.
    button->setEnabled(false);
    onReserveTouchUp(*button, owner, &QVProductDetailsPresenter::reserveClicked);
}

void QVProductDetailsViewManager::setQuorvelButtons(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    quorvelButtons_ = std::move(cell);
    auto owner = presenter();
    const auto* texts = owner ? programmeTexts(*owner) : nullptr;
    if (!texts) return;
    auto left = quorvelButtons_ ? quorvelButtons_->leftButton() : nullptr;
    auto right = quorvelButtons_ ? quorvelButtons_->rightButton() : nullptr;
    if (quorvelButtons_) {
        if (left) left->setTitle(texts->pdpChangeDevice);
        if (right) right->setTitle(texts->pdpReserveButton);
        quorvelButtons_->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
        // Reserve sits on the right and runs the same reserveClicked as the single button; the
        // presenter tells a change from a new reservation by the session.
        if (right) onReserveTouchUp(*right, owner, &QVProductDetailsPresenter::reserveClicked);
        if (left) onReserveTouchUp(*left, owner, &QVProductDetailsPresenter::changeDeviceClicked);
    }
    // The presenter manages the right button alone, so the left one stays usable while a pick is
    // loading or when the item cannot be reserved.
    owner->setAddToCartButton(right);
    if (right) right->setEnabled(false);
}

// --- Build -------------------------------------------------------------------------------

void QVProductDetailsViewManager::build() {
    auto owner = presenter();
    if (!owner) return;
    const auto& device = owner->lumoraDeviceEntity();
    const auto& content = owner->deviceDetailsContentEntity();
    auto screen = owner->viewController();
    const auto& pageContent = owner->newDeviceContentEntity();
    // loadPassEnded has already checked the three entities; on that path the screen is what can
    // still be missing. Nothing has been built when this returns.
    if (!device || !content || !screen || !pageContent) return;
    const Texts& texts = pageContent->components().componentProperties;
    owner->setItemDetailsEntity(*device);
    // Comes before manageAddToCartButton, because the colour block sets the stock state that the
    // button depends on.
    buildDeviceCustomizationView(*content, *device, texts);
    // The device block above is made anew by each build, whereas the overview and the bottom bar
    // are added when buildAEMSection returns true.
    if (owner->buildAEMSection()) {
        if (auto main = mainStackView_.lock()) StackViews::addSpacerView(*main, platform::Color::clear(), kReservationSpacer);
        buildDeviceOverviewSection(texts);
        if (auto bottom = screen->bottomStackView()) {
            // The same test as in reserveClicked: without a reservation in the session the bar has
            // one Reserve button, with one it also offers to change the device.
            if (!rizirara::ShoppingEntity::shared()->quorvel) {
                screen->buildBottomStackView(*bottom);
                setAddToCartButton(StackViewRowBuilders::addButtonView(*bottom, 2));
            } else {
                StackViews::addDividerView(*bottom, veltroui::DividerStyle::sectionBreak);
                setQuorvelButtons(StackViewRowBuilders::addTwoButtonView(*bottom));
            }
        }
    }
    // Also needed when the bottom bar was not rebuilt: callAPI switched the existing button off,
    // and this is where it comes on again.
    owner->manageAddToCartButton();
}

void QVProductDetailsViewManager::buildDeviceCustomizationView(const rizirara::DevicesContentEntity& content,
                                                               const Device& device, const Texts& texts) {
    // The three builders also store the group name, size and colour that deviceDescription joins.
    // As nothing but a build changes them, they still describe the visible page while a pick loads
    // or after it failed.
    auto header = buildDeviceDetailsView(content, device);
    auto storage = buildStorageView(content, device, texts);
    auto colors = buildColorsView(content, device, texts);

    auto stack = reservationBlockStack();
    StackViews::addSpacerView(*stack, platform::Color::clear(), kReservationSpacer);
    // The header has a more specific type than the other two blocks. It is converted by hand,
    // since a braced list in a loop needs elements of a single type.
    for (const std::shared_ptr<platform::View>& block : {std::shared_ptr<platform::View>(header), storage, colors}) {
        StackViews::addOptionalArrangedSubview(*stack, block);
    }
    replaceDeviceDetailsCard(mainStackView_.lock(), stack);
}

std::shared_ptr<ProductDetailsView> QVProductDetailsViewManager::buildDeviceDetailsView(
    const rizirara::DevicesContentEntity& content, const Device& device) {
    auto owner = presenter();
    if (!owner || !owner->selectedItemID()) return nullptr;
    const std::string& selected = *owner->selectedItemID();
    // The item is looked up in both sources: the catalogue content gives the group name and
    // pictures, the reservable device gives the price. If one does not know the item, the header
    // is left out.
    const auto group = content.getDevice(selected);
    const auto item = device.getItem(selected);
    const auto* texts = programmeTexts(*owner);
    if (!group || !item || !texts) return nullptr;
    const auto catalogueItem = content.getItem(selected);
    // An item missing from the catalogue, or without pictures, gives an empty list. This has to
    // come before the gallery button is set up, which is hidden when the list is empty.
    owner->setImageURLs(catalogueItem && catalogueItem->image ? *catalogueItem->image : std::vector<std::string>{});
    auto view = std::dynamic_pointer_cast<ProductDetailsView>(Utils::getViewFromNib(ProductDetailsView::kNibName));
    if (!view) return nullptr;

    const std::string placeholder = QVProductDetailsPresenter::getPlaceHolderImage();
    const std::string imagePath = catalogueItem ? catalogueItem->skuImagePath.value_or("") : std::string();
    // With no path there is nothing to download, so the placeholder is set directly; otherwise it
    // is handed to the download.
    if (!imagePath.empty()) {
        ImageViewExtensions::downloadImage(*view->phoneImage(), AemEndPoint::image(imagePath).endpointString(),
                                           placeholder);
    } else {
        view->phoneImage()->setImageNamed(placeholder);
    }
    view->phoneImage()->setAccessibilityLabel(group->groupName);
    view->isQuorvel();
    view->imageGalleryButton()->setHidden(owner->imageURLs().empty());
    // An item without contract pricing shows no price.
    view->dueMonthlyPrice()->setText(
        item->contractPricings.empty()
            ? std::string()
            : veltroui::Formatters::formatForCurrencyDisplay(item->contractPricings.front().todaysTotal));
    // The view's monthly fields serve for the retail price here: the amount is todaysTotal of the
    // first contract pricing, and this is its label.
    view->dueMonthlyText()->setText(texts->pdpRetailPriceLabel);
    view->detailsLabel()->setText(texts->pdpDetailsLabel);
    // Kept for deviceDescription, so the reservation carries the name shown in the title.
    groupName_ = group->groupName;
    view->phoneTitle()->setText(group->groupName);
    onReserveTouchUp(*view->imageGalleryButton(), owner, &QVProductDetailsPresenter::showMoreDeviceImages);
    return view;
}

void QVProductDetailsViewManager::reportMissingBlock() {
    auto owner = presenter();
    if (!owner) return;
    // Passes true, unlike the presenter's errors for a failed pick or request, which pass false to
    // keep the page.
    owner->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), owner->viewController(), true);
}

std::shared_ptr<platform::View> QVProductDetailsViewManager::buildStorageView(const rizirara::DevicesContentEntity& content,
                                                                              const Device& device, const Texts& texts) {
    auto owner = presenter();
    if (!owner) return nullptr;
    std::vector<std::shared_ptr<const SizeChoice>> choices;
    std::size_t selected = 0;
    for (const auto& product : device.allProducts) {
        const auto catalogue = content.getProduct(product.productID);
        // A size needs both a number and a unit to be shown, so a product lacking one of them is
        // not offered.
        if (!catalogue || !catalogue->storageUnit || !catalogue->storageValue) continue;
        // The index counts the choices kept so far, not the products. If the first of three
        // products is skipped and the third is selected, choices holds one entry at that moment
        // and selected becomes 1, not 2. If the selected product is itself skipped, it stays 0 and
        // the first choice is shown.
        if (product.productID == owner->selectedProductID()) selected = choices.size();
        choices.push_back(std::make_shared<SimpleSizeChoice>(product.productID, std::to_string(*catalogue->storageValue),
                                                             *catalogue->storageUnit));
    }
    auto view = std::dynamic_pointer_cast<DeviceColorsAndStorageView>(
        Utils::getViewFromNib(DeviceColorsAndStorageView::kNibName));
    // Has to come before choices is indexed below, as selected is 0 even for an empty list.
    if (!view || choices.empty()) {
        reportMissingBlock();
        return nullptr;
    }
    // Number and unit without a space, such as "64GB"; the label and the reservation's description
    // use the same text.
    selectedSize_ = choices[selected]->size() + choices[selected]->unit();
    view->label()->setAttributedText(reservationLabelled(texts.storageLabelText, *selectedSize_));
    addSizeChoosers(*view->stackView(), owner, choices, selected);
    return view;
}

std::shared_ptr<platform::View> QVProductDetailsViewManager::buildColorsView(const rizirara::DevicesContentEntity& content,
                                                                             const Device& device, const Texts& texts) {
    auto owner = presenter();
    if (!owner || !owner->selectedProductID()) return nullptr;
    // The colours on offer are the items of the selected storage product, so they change with a
    // storage pick.
    const auto items = device.getAllItems(*owner->selectedProductID());
    if (!items) return nullptr;
    std::vector<std::string> itemIDs;
    for (const auto& item : *items) itemIDs.push_back(item.itemID);
    const auto colors = colorChoices(content, itemIDs, owner->selectedItemID());
    auto view = addColorChooser(owner, colors);
    // Checked before the selected colour is read from choices, which needs at least one entry.
    if (!view) {
        reportMissingBlock();
        return nullptr;
    }
    const std::string& shipDate = colors.shipDate;
    // The colour's name and not its ID, because deviceDescription passes it on to be read by
    // people.
    selectedColor_ = colors.choices[colors.selected]->name();

    auto label = reservationLabelled(texts.colorLabelText, *selectedColor_);
    const bool inStock = device.itemInStock(owner->selectedItemID().value_or(""));
    // The out-of-stock text follows the colour on the same label, so the user sees which colour it
    // refers to.
    if (!inStock) {
        label.append(StyledText::getAttributedText(texts.outOfStockText, FontStyle::Body1,
                                                   veltroui::Colors::appRedColor(), std::nullopt, true));
    }
    view->label()->setTextColor(inStock ? platform::Color::black() : veltroui::Colors::appRedColor());
    // Read by manageAddToCartButton at the end of build(): an item out of stock can be looked at
    // but not reserved.
    owner->setIsItemAvailable(inStock);
    const auto* programme = programmeTexts(*owner);
    // The item already reserved is marked behind its colour, for example "Color - Green ( Reserved
    // )", which explains why Reserve is off for it. Without the programme's texts there is no word
    // for the mark, so it is left out.
    if (owner->isSelectedItemReserved() && programme) {
        label.append(StyledText::getAttributedText(" ( " + programme->reservedLabel + " )", FontStyle::Body1,
                                                   veltroui::Colors::appGreenColor(), platform::FontWeight::medium,
                                                   true));
    }
    view->label()->setAttributedText(std::move(label));

    // A ship date beside an out-of-stock note would contradict it. In stock, the date is shown if
    // there is one; out of stock with a note, it is dropped; out of stock with no note text, it is
    // still shown, as nothing else would tell the user about delivery.
    const bool outOfStockShown = !inStock && !texts.outOfStockText.empty();
    if (!shipDate.empty() && !outOfStockShown) addShipDateRow(*view->stackView(), shipDate);
    return view;
}

void QVProductDetailsViewManager::buildDeviceOverviewSection(const Texts& texts) {
    auto owner = presenter();
    if (!owner) return;
    auto stack = reservationBlockStack();
    // The base class fills the stack with the section's content and receives the action that opens
    // the overview; this method adds the card around it.
    PDPBaseViewManager::buildDeviceOverviewSection(owner, texts, *stack, &PDPBasePresenter::openDeviceOverview);
    // The screen owns the main stack view and this class holds it weakly, so the card is dropped
    // if the screen has gone.
    if (auto main = mainStackView_.lock()) main->addArrangedSubview(StackViews::getCardView(stack, true));
}

} // namespace veltro
