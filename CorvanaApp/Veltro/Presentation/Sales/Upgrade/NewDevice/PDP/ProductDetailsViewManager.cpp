/*
 * Turns the presenter's loaded entities into the views of the product page and writes a few
 * results back to the presenter: the image URLs, whether the item is available, and the
 * add-to-cart button. build() is the entry point: it checks that the data is there, has one
 * builder make each block, stacks the blocks into the device card and, when the presenter asks for
 * it, adds the overview card and the bottom bar. A block builder returns null when it has nothing
 * to show. The presenter is held weakly and locked where it is needed, and taps go straight to its
 * methods.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleSizeChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DealsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesAllProductsEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesProductEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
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

std::shared_ptr<platform::StackView> verticalEqualSpacing() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setDistribution(platform::StackView::Distribution::equalSpacing);
    return stack;
}

// Callers name Target explicitly for two reasons: a shared_ptr argument then converts to the
// weak_ptr, which template deduction would not allow, and a method inherited from
// PDPBasePresenter, such as showReviews, converts to a pointer to member of
// ProductDetailsPresenter.
template <typename Target>
void onTap(platform::View& view, std::weak_ptr<Target> target, void (Target::*action)()) {
    view.setUserInteractionEnabled(true);
    // The recogniser keeps only the weak pointer, so a view that outlives the presenter neither
    // keeps it alive nor calls into it; the tap then does nothing.
    view.addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([target, action](auto&) {
        if (auto owner = target.lock()) ((*owner).*action)();
    }));
}

// The same weak binding as onTap, for buttons, which report a tap as a control event instead of
// through a recogniser.
template <typename Target>
void onTouchUp(platform::Button& button, std::weak_ptr<Target> target, void (Target::*action)()) {
    button.addAction(platform::ControlEvent::touchUpInside, [target, action] {
        if (auto owner = target.lock()) ((*owner).*action)();
    });
}

} // namespace

ProductDetailsViewManager::ProductDetailsViewManager(const std::shared_ptr<ProductDetailsPresenter>& presenter)
    : presenter_(presenter) {
    // The stack view is taken once, here, so the presenter needs its screen before it makes this
    // object. Without a screen mainStackView_ stays empty, and build() has no main stack to put
    // its cards into.
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen) mainStackView_ = screen->stackView();
}

// --- Bottom bar ------------------------------------------------------------------------

void ProductDetailsViewManager::setAddToCartButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    // The cell is kept even when the presenter is gone. A cell without a button, or no cell at
    // all, hands the presenter a null button, so it does not go on holding an earlier one.
    addToCartButton_ = std::move(cell);
    auto owner = presenter();
    if (!owner) return;
    auto button = addToCartButton_ ? addToCartButton_->button() : nullptr;
    owner->setAddToCartButton(button);
    if (!button) return;
    const auto& content = owner->newDeviceContentEntity();
    button->setTitle(content ? std::optional<std::string>(content->components().componentProperties.addToCartButton)
                             : std::nullopt);
    button->setLook(true, false);
    // Disabled from the start, so that no tap can order the item before manageAddToCartButton()
    // has run at the end of build().
    button->setEnabled(false);
    onTouchUp<ProductDetailsPresenter>(*button, owner, &ProductDetailsPresenter::addToCartButtonClicked);
}

void ProductDetailsViewManager::setQuorvelButtons(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    quorvelButtons_ = std::move(cell);
    auto owner = presenter();
    // The lumora texts are required because the left button's title comes from them. Returning
    // here leaves the cell stored but without titles or taps, and the presenter's button
    // unchanged.
    if (!owner || !quorvelButtons_ || !owner->lumoraContentEntity()) return;
    auto left = quorvelButtons_->leftButton();
    auto right = quorvelButtons_->rightButton();
    const auto& content = owner->newDeviceContentEntity();
    if (left) left->setTitle(owner->lumoraContentEntity()->components.componentProperties.pdpChangeDevice);
    if (right) {
        right->setTitle(content ? std::optional<std::string>(content->components().componentProperties.addToCartButton)
                                : std::nullopt);
    }
    quorvelButtons_->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (right) onTouchUp<ProductDetailsPresenter>(*right, owner, &ProductDetailsPresenter::addToCartButtonClicked);
    if (left) onTouchUp<ProductDetailsPresenter>(*left, owner, &ProductDetailsPresenter::changeDeviceClicked);
    // The right button plays the part that the single button has in the other bar, so the
    // presenter handles one add-to-cart button whichever bar is shown.
    owner->setAddToCartButton(right);
    if (right) right->setEnabled(false);
}

// --- Build -------------------------------------------------------------------------------

void ProductDetailsViewManager::build() {
    auto owner = presenter();
    if (!owner) return;
    // These names are references, and products and item refer directly to the presenter's own
    // members. The strong `owner` has to stay in scope as long as they are used.
    const auto& products = owner->allProducts();
    const auto& item = owner->salesItemEntity();
    const auto& content = owner->deviceDetailsContentEntity();
    const auto& pageContent = owner->newDeviceContentEntity();
    auto screen = owner->viewController();
    // The builders below take plain references, so this is the one place where missing data is
    // caught before it is dereferenced. Nothing has been changed on the page yet when it returns.
    if (!products || !item || !content || !pageContent || !screen) return;
    const Texts& texts = pageContent->components().componentProperties;
    owner->setItemDetailsEntity(item->deviceDetails);
    // This has to come before the bottom bar and the button update: buildColors() records in it
    // whether the item is available.
    buildDeviceCustomization(*products, *content, texts, *item);
    // The overview card and the bar are appended, not replaced, so building them again would show
    // them twice. This condition keeps them out of a rebuild after a colour or storage pick.
    if (owner->buildAEMSection()) {
        buildDeviceOverviewSection(texts);
        if (auto bottom = screen->bottomStackView()) {
            // The shared shopping session chooses the bar: one add-to-cart button normally, two
            // buttons when its quorvel flag is set.
            if (!rizirara::ShoppingEntity::shared()->quorvel) {
                screen->buildBottomStackView(*bottom);
                setAddToCartButton(StackViewRowBuilders::addButtonView(*bottom, 2));
            } else {
                StackViews::addDividerView(*bottom, veltroui::DividerStyle::sectionBreak);
                setQuorvelButtons(StackViewRowBuilders::addTwoButtonView(*bottom));
            }
        }
    }
    // Runs last, on rebuilds too, because by now the availability is recorded and a new bar has
    // handed over its disabled button. Moved further up, it would work with the previous item's
    // availability or be undone by setEnabled(false).
    owner->manageAddToCartButton();
}

void ProductDetailsViewManager::buildDeviceCustomization(const rizirara::SalesAllProductsEntity& products,
                                                         const rizirara::DevicesContentEntity& content,
                                                         const Texts& texts, const rizirara::SalesItemEntity& item) {
    const auto& pricings = item.deviceDetails.product.item.contractPricings;
    // Deals are looked up for the contract of the first pricing, the same one whose prices the
    // header shows. The empty check is needed because front() on an empty vector is undefined; no
    // pricing means no deals and so no deals block.
    const auto deals = pricings.empty() ? std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>{}
                                        : item.getPromotions(pricings.front().contractInfo.contractID);
    auto header = buildDeviceRatingsPrice(content, texts, item);
    auto storage = buildStorage(products, texts, content);
    auto colors = buildColors(content, texts, item);
    auto dealsView = buildDeals(deals, texts);

    auto stack = verticalEqualSpacing();
    StackViews::addSpacerView(*stack, platform::Color::clear(), 10);
    // The order here is the order on the card, top to bottom. The first element is converted by
    // hand because a braced list in a range-for needs elements of one type, and header is a
    // pointer to ProductDetailsView.
    for (const std::shared_ptr<platform::View>& block :
         {std::shared_ptr<platform::View>(header), storage, colors, dealsView}) {
        StackViews::addOptionalArrangedSubview(*stack, block);
    }
    // Passing a finished stack means the old card is exchanged in one step, after all the blocks
    // have been built.
    replaceDeviceDetailsCard(mainStackView_.lock(), stack);
}

std::shared_ptr<ProductDetailsView> ProductDetailsViewManager::buildDeviceRatingsPrice(
    const rizirara::DevicesContentEntity& content, const Texts& texts, const rizirara::SalesItemEntity& item) {
    auto owner = presenter();
    const auto& selected = item.deviceDetails.product.item;
    const auto device = content.getDevice(selected.itemID);
    // A device missing from the content gives a card without a header. Unlike a missing storage or
    // colour block, this is not reported as an error.
    if (!owner || !device) return nullptr;
    const auto catalogueItem = content.getItem(selected.itemID);
    // Set even when the catalogue has no pictures, so that the presenter receives an empty list
    // for this item and not the pictures of the one picked before.
    owner->setImageURLs(catalogueItem && catalogueItem->image ? *catalogueItem->image : std::vector<std::string>{});
    auto view = std::dynamic_pointer_cast<ProductDetailsView>(Utils::getViewFromNib(ProductDetailsView::kNibName));
    if (!view) return nullptr;

    const std::string placeholder = ProductDetailsPresenter::getPlaceHolderImage();
    const std::string imagePath = catalogueItem ? catalogueItem->skuImagePath.value_or("") : std::string();
    // Without a catalogue item or a picture path there is nothing to download, and the placeholder
    // becomes the picture itself. Otherwise it is only handed to the download.
    if (!imagePath.empty()) {
        ImageViewExtensions::downloadImage(*view->phoneImage(), AemEndPoint::image(imagePath).endpointString(),
                                           placeholder);
    } else {
        view->phoneImage()->setImageNamed(placeholder);
    }
    // A tablet's or a hotspot's picture is wider than a phone's: it is fitted
    // whole. A phone's keeps the header's own way of drawing it.
    if (const auto type = rizirara::ShoppingEntity::shared()->deviceType();
        type == rizirara::ShoppingEntity::DeviceType::hotspots || type == rizirara::ShoppingEntity::DeviceType::tablets) {
        view->phoneImage()->setContentMode(platform::ImageView::ContentMode::scaleAspectFit);
    }
    view->phoneImage()->setAccessibilityLabel(device->groupName);

    view->dueTodayText()->setText(texts.dueLabeltext);
    view->dueMonthlyText()->setText(texts.dueMonthlyLabelText);
    // An item without pricing keeps the price labels as the nib has them. With several pricings
    // only the first is shown.
    if (!selected.contractPricings.empty()) {
        const auto& pricing = selected.contractPricings.front();
        using veltroui::Formatters;
        view->dueTodayPrice()->setText(Formatters::formatForCurrencyDisplay(pricing.todaysTotal));
        // The struck-through price appears only when the base price differs. With a total of 99.99
        // and a base of 199.99 the label shows 99.99 beside a struck 199.99; with both at 199.99
        // it is not unhidden. The monthly price below follows the same rule.
        if (pricing.todaysTotal != pricing.baseTodaysTotal) {
            view->dueTodayStrikethroughText()->setHidden(false);
            view->dueTodayStrikethroughText()->setAttributedText(
                Utils::strikeThroughText(Formatters::formatForCurrencyDisplay(pricing.baseTodaysTotal)));
        }
        view->dueMonthlyPrice()->setText(Formatters::formatForCurrencyDisplay(pricing.finalMonthlyPayment));
        if (pricing.finalMonthlyPayment != pricing.baseMonthlyPayment) {
            view->dueMonthlyStrikethroughPrice()->setHidden(false);
            view->dueMonthlyStrikethroughPrice()->setAttributedText(
                Utils::strikeThroughText(Formatters::formatForCurrencyDisplay(pricing.baseMonthlyPayment)));
        }
    }
    view->phoneTitle()->setText(device->groupName);
    // The handlers get a weak pointer because the button and label belong to the view; a strong
    // one would let them keep the presenter alive.
    std::weak_ptr<ProductDetailsPresenter> weak = owner;
    onTouchUp<ProductDetailsPresenter>(*view->imageGalleryButton(), weak, &ProductDetailsPresenter::showMoreDeviceImages);
    // The label shows the rating text exactly as it was sent, while the stars need a number. Text
    // that cannot be read as one gives zero stars and still appears in the label.
    view->ratingLabel()->setText(device->averageRating);
    // The rating is the content server's number ("4.5"), read in its own
    // notation: read in the device's, a desktop that writes "4,5" would show
    // no stars beside the rating's text.
    view->setStarRating(toDouble(device->averageRating, NumberNotation::posix).value_or(0));
    onTap<ProductDetailsPresenter>(*view->reviewsLabel(), weak, &ProductDetailsPresenter::showReviews);
    // A count of 128 with the text "Reviews" reads "(128 Reviews)".
    view->reviewsLabel()->setText("(" + device->reviewCount + " " + texts.productReviewsText + ")");
    return view;
}

// Only reports the error. The calling builder returns null itself, and build() carries on with the
// remaining blocks.
void ProductDetailsViewManager::reportMissingBlock() {
    auto owner = presenter();
    if (!owner) return;
    owner->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), owner->viewController(), true);
}

std::shared_ptr<platform::View> ProductDetailsViewManager::buildStorage(const rizirara::SalesAllProductsEntity& products,
                                                                        const Texts& texts,
                                                                        const rizirara::DevicesContentEntity& content) {
    auto owner = presenter();
    if (!owner) return nullptr;
    std::vector<std::shared_ptr<const SizeChoice>> choices;
    // An index into choices, not into products. It stays 0 when the selected product is not among
    // the choices, and the first size is then shown as selected.
    std::size_t selected = 0;
    for (const auto& product : products.products) {
        if (!product) continue;
        const auto catalogue = content.getProduct(product->productId);
        // A product without both a storage unit and a value cannot be labelled, so it is left out
        // of the sizes.
        if (!catalogue || !catalogue->storageUnit || !catalogue->storageValue) continue;
        // Taken before push_back, when the size of the list is the position this choice is about
        // to get. With products A, B and C, where A has no storage value and C is selected, B gets
        // 0 and C gets 1, not its product position 2.
        if (product->productId == owner->selectedProductID()) selected = choices.size();
        choices.push_back(std::make_shared<SimpleSizeChoice>(product->productId, std::to_string(*catalogue->storageValue),
                                                             *catalogue->storageUnit));
    }
    auto view = std::dynamic_pointer_cast<DeviceColorsAndStorageView>(
        Utils::getViewFromNib(DeviceColorsAndStorageView::kNibName));
    // The empty check also protects choices[selected] below, since index 0 is valid only when
    // there is at least one choice.
    if (!view || choices.empty()) {
        reportMissingBlock();
        return nullptr;
    }
    const auto& shown = choices[selected];
    // Size and unit are joined without a space: "Storage", "128" and "GB" give "Storage - 128GB".
    view->label()->setText(texts.storageLabelText + " - " + shown->size() + shown->unit());
    addSizeChoosers(*view->stackView(), owner, choices, selected);
    return view;
}

std::shared_ptr<platform::View> ProductDetailsViewManager::buildColors(const rizirara::DevicesContentEntity& content,
                                                                       const Texts& texts,
                                                                       const rizirara::SalesItemEntity& item) {
    auto owner = presenter();
    // The conditional makes a temporary shared_ptr, and the const reference extends its life to
    // the end of the method. The product therefore stays alive here even if the presenter replaces
    // its own pointer.
    const auto& product = owner ? owner->salesProductEntity() : nullptr;
    if (!product) return nullptr;
    const auto colors = colorChoices(content, product->items, owner->selectedItemID());
    auto view = addColorChooser(owner, colors);
    if (!view) {
        reportMissingBlock();
        return nullptr;
    }
    // A copy, because a reserved item replaces the text further down.
    std::string shipDate = colors.shipDate;

    auto label = StyledText::getAttributedText(texts.colorLabelText + " - " + colors.choices[colors.selected]->name(),
                                               FontStyle::Body1);
    // Stock is asked for the presenter's selected item ID, the same one that marks the chosen
    // colour above, so the label's colour name and stock state belong together.
    const bool inStock = item.deviceDetails.itemInStock(owner->selectedItemID().value_or(""));
    if (!inStock) {
        label.append(StyledText::getAttributedText(texts.outOfStockText, FontStyle::Body1,
                                                   veltroui::Colors::appRedColor(), std::nullopt, true));
    }
    const auto& reservation = owner->lumoraContentEntity();
    // The texts are part of the condition because the block below dereferences them; a reserved
    // item without them is shown like an ordinary one.
    const bool reserved = owner->isSelectedItemReserved() && reservation;
    if (reserved) {
        label.append(StyledText::getAttributedText(
            " ( " + reservation->components.componentProperties.reservedLabel + " )", FontStyle::Body1,
            veltroui::Colors::appGreenColor(), platform::FontWeight::medium, true));
        // A reserved item shows this text in place of the catalogue's shipping date.
        shipDate = getLocalizedString("Quorvel.AvailableNow");
    }
    view->label()->setTextColor(inStock ? platform::Color::black() : veltroui::Colors::appRedColor());
    // The presenter needs this before build() calls manageAddToCartButton().
    owner->setIsItemAvailable(inStock);
    view->label()->setAttributedText(std::move(label));

    const std::string outOfStock = inStock ? std::string() : texts.outOfStockText;
    // An item in stock leaves outOfStock empty and gets the row if there is a date. An item out of
    // stock with a text such as "Out of stock" gets no row, even when it is reserved and shipDate
    // was replaced above.
    if (!shipDate.empty() && outOfStock.empty()) addShipDateRow(*view->stackView(), shipDate);
    return view;
}

std::shared_ptr<platform::View> ProductDetailsViewManager::buildDeals(
    const std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>& deals, const Texts& texts) {
    auto view = std::dynamic_pointer_cast<DealsView>(Utils::getViewFromNib(DealsView::kNibName));
    // Having no deals is a normal case, so the block is left out without an error. Only the first
    // deal is shown; the others are reached through the link.
    if (!view || deals.empty() || !deals.front()) return nullptr;
    const auto& first = *deals.front();
    std::string title;
    // An absent isMAC counts as false. The flag alone picks the source: when it is true and
    // MACDiscount is missing, the title stays empty and nonMACDiscount is not tried.
    if (first.isMAC.value_or(false)) {
        if (first.MACDiscount) title = first.MACDiscount->title.value_or("");
    } else if (first.nonMACDiscount) {
        title = first.nonMACDiscount->title.value_or("");
    }
    view->headerLabel()->setText(texts.dealsHeader);
    // "Save $200" with the link text "See all deals" becomes "Save $200  See all deals". The link
    // text is passed a second time on its own, so that setup() has that part separately from the
    // whole line.
    view->setup(title + "  " + texts.seeAllDealsLinkText, texts.seeAllDealsLinkText);
    onTap<ProductDetailsPresenter>(*view->descriptionLabel(), presenter_, &ProductDetailsPresenter::launchViewDeals);
    return view;
}

void ProductDetailsViewManager::buildDeviceOverviewSection(const Texts& texts) {
    auto owner = presenter();
    if (!owner) return;
    auto stack = verticalEqualSpacing();
    // The qualified name picks the base class's version, which fills the stack with the shared
    // rows; the reviews row is then added below them.
    PDPBaseViewManager::buildDeviceOverviewSection(owner, texts, *stack, &PDPBasePresenter::openDeviceOverview);
    StackViews::addOptionalArrangedSubview(
        *stack, createExtraDetailsView(owner, texts.productReviewsText, SectionName::reviews,
                                       &PDPBasePresenter::openDeviceOverview));
    // Appended to the main stack, so it lands under the device card that build() has already
    // placed. If the stack view is gone, the card is dropped.
    if (auto main = mainStackView_.lock()) main->addArrangedSubview(StackViews::getCardView(stack, true));
}

} // namespace veltro
