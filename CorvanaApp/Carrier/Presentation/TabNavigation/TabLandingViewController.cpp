/*
 * Puts the brand image on a tab's first screen and builds call-to-action cards for it. createCTA
 * gets a filled cell from populateCTAView, clears the cell's background, wraps it in a card and
 * gives the card its colour and tap action. Both methods return null when a view they need can't
 * be made, so a caller has to check the result before placing it.
 */
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CTACell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

void TabLandingViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    Utils::createBrandIcon(std::static_pointer_cast<platform::ViewController>(shared_from_this()));
}

void TabLandingViewController::tabSelected() {}

std::shared_ptr<veltroui::CTACell> TabLandingViewController::populateCTAView(const rizirara::ActionListItem& ctaItem,
                                                                            const std::optional<std::string>& image) {
    auto cell = std::dynamic_pointer_cast<veltroui::CTACell>(Utils::getViewFromNib(veltroui::CTACell::kNibName));
    // The cast gives null for a missing view and for one of another class, so one check covers
    // both.
    if (!cell) return nullptr;
    // The texts keep the fonts the kit's cell gives them (its call-to-action
    // title style and its body style): the kit has no numbered font selectors.
    if (auto title = cell->titleLabel()) {
        title->setText(ctaItem.itemTitle);
        title->setTextColor(veltroui::Colors::appWhiteColor());
    }
    if (auto text = cell->textLabel()) {
        text->setText(ctaItem.itemText);
        text->setTextColor(veltroui::Colors::appWhiteColor());
    }
    if (image && !image->empty()) {
        // The picture is always the item's own; the argument only says whether to show one.
        if (auto imageView = cell->imageView()) {
            ImageViewExtensions::downloadImage(*imageView, AemEndPoint::image(ctaItem.itemImage).endpointString(),
                                               std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
        }
        return cell;
    }
    // Reached only when the image is missing or empty: the texts are already set, and the cell
    // goes back without a picture.
    if (auto holder = cell->imageHolder()) holder->setHidden(true);
    cell->setImageSpacing(15);
    return cell;
}

std::shared_ptr<veltroui::CardView> TabLandingViewController::createCTA(const rizirara::ActionListItem& ctaItem,
                                                                       std::function<void()> tapAction) {
    // The item's own image path doubles as the flag for showing a picture, so an item whose path
    // is empty gets the text-only layout.
    auto cell = populateCTAView(ctaItem, ctaItem.itemImage);
    if (!cell) return nullptr;
    // The card's colour shows through the view: its white texts stand on that colour.
    cell->setBackgroundColor(std::nullopt);
    auto card = veltroui::StackViews::getCardView(cell, true);
    if (!card) return nullptr;
    if (auto background = card->backgroundView()) {
        // Black is used only when the item has no colour; one that is present goes to hexString
        // whatever its text, at full opacity.
        background->setBackgroundColor(ctaItem.color ? veltroui::Colors::hexString(*ctaItem.color, 1.0)
                                                     : veltroui::Colors::appBlackColor());
    }
    // An empty function is not passed on, so a card without an action stays as getCardView made
    // it.
    if (tapAction) card->setTapAction(std::move(tapAction));
    return card;
}

} // namespace veltro
