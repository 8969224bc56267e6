/*
 * Builds a plan card in code and fills it from one of two kinds of offer. The constructor lays the
 * views out, awakeFromNib styles and wires them, and then one of the two set-up methods writes the
 * texts, hands the features to the grid's data source and hides the rows that have nothing to
 * show. The hide methods work one way: nothing here shows a hidden row again, so a set-up counts
 * on a card whose rows are still visible. The selection state is separate from the set-up and
 * touches only the border and the accessibility traits.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanFeatureGrid.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanPriceText.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace {

// The month after a plan card's price, in the desktop's language ("/mo.", "/mes"):
// a fixed "/mo." left an English word on every Spanish card, among prices and
// plan texts that are all Spanish.
constexpr const char* kPlanCardPerMonth = "SelectPlans.PerMonth";
// Side of the square bundle image and also the height of the line beside it, so the two match.
constexpr double kPlanCardBundleSide = 40.0;

// Makes a new line on each call, because a view can sit in only one place. The line has no colour
// until decorateView gives it one.
std::shared_ptr<platform::View> planCardDivider() {
    auto line = std::make_shared<platform::View>();
    line->setFixedHeight(1);
    return line;
}

} // namespace

// Builds the view tree only: the card holds planView_, which holds the column of rows. The grid
// gets no data source and the button no action here, since the weak pointer the action needs comes
// from shared_from_this(), which cannot be used before a shared_ptr owns the card.
PlanView::PlanView()
    : featuresCollectionView_(FeatureCollectionCell::makeGrid()),
      planView_(std::make_shared<platform::View>()),
      column_(std::make_shared<platform::StackView>()),
      topDividerView_(planCardDivider()),
      centerDividerView_(std::make_shared<platform::View>()),
      bottomDividerView_(planCardDivider()),
      planname_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      planPrice_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      bundledExtrasTitle_(CellOutlets::styledLabel(ornamentable::FontStyle::SectionTitle)),
      bundledExtrasImage_(std::make_shared<platform::ImageView>()),
      detailsButton_(std::make_shared<veltroui::CorvanaButton>()),
      features_(std::make_shared<PlanFeatureGrid>()) {
    column_->setAxis(platform::StackView::Axis::vertical);
    column_->setSpacing(8);
    column_->setLayoutMargins({12, 12, 12, 12});
    // The bundle row is a local, not a member, so later code cannot hide it as a whole and hides
    // its three views one by one.
    auto bundle = std::make_shared<platform::StackView>();
    bundle->setAxis(platform::StackView::Axis::horizontal);
    bundle->setSpacing(8);
    bundle->setAlignment(platform::StackView::Alignment::center);
    bundledExtrasImage_->setFixedWidth(kPlanCardBundleSide);
    bundledExtrasImage_->setFixedHeight(kPlanCardBundleSide);
    // Unlike the top and bottom dividers, this one stands upright between image and title: 1 point
    // wide and 40 high.
    centerDividerView_->setFixedWidth(1);
    centerDividerView_->setFixedHeight(kPlanCardBundleSide);
    bundle->addArrangedSubview(bundledExtrasImage_);
    bundle->addArrangedSubview(centerDividerView_);
    bundle->addArrangedSubview(bundledExtrasTitle_);
    detailsButton_->setTitle(getLocalizedString("SelectPlans.Details"));
    // The order of these calls is the order of the rows from top to bottom. hideBundledExtrasView
    // depends on it: the rows it hides all lie between the price and the bottom divider.
    column_->addArrangedSubview(planname_);
    column_->addArrangedSubview(planPrice_);
    column_->addArrangedSubview(topDividerView_);
    column_->addArrangedSubview(bundle);
    column_->addArrangedSubview(featuresCollectionView_);
    column_->addArrangedSubview(bottomDividerView_);
    column_->addArrangedSubview(detailsButton_);
    planView_->addSubview(column_);
    addSubview(planView_);
}

// Registers a factory that builds the card in code under the nib's name. Each call of it returns a
// list with one fresh card as its only root view.
void PlanView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<PlanView>()};
    });
}

// Finishes what the constructor could not do. A card made directly has no colours, grid data or
// button action until this has run.
void PlanView::awakeFromNib() {
    platform::View::awakeFromNib();
    decorateView();
    if (featuresCollectionView_) {
        // The cell class is registered before the data source is set, so the reuse identifier is
        // known by the time the grid asks for cells.
        featuresCollectionView_->registerNib(FeatureCollectionCell::kNibName, FeatureCollectionCell::kReuseIdentifier);
        featuresCollectionView_->setDataSource(features_);
    }
    // The card owns the button and the button keeps the closure, so a strong pointer here would
    // form a cycle and the card would never be freed.
    std::weak_ptr<PlanView> weak = std::static_pointer_cast<PlanView>(shared_from_this());
    detailsButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto card = weak.lock()) card->detailsClciked();
    });
}

void PlanView::decorateView() {
    setBackgroundColor(veltroui::Colors::appBackgroundColor());
    planView_->setBackgroundColor(veltroui::Colors::appWhiteColor());
    planView_->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
    // Nothing is picked on a new card, so this first call draws the grey border of 1 point.
    updateBorderColor();
    for (const auto& line : {topDividerView_, centerDividerView_, bottomDividerView_}) {
        line->setBackgroundColor(veltroui::Colors::grey2());
    }
    detailsButton_->setTitleFont(
        veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle, false, platform::FontWeight::medium));
    // The member is declared as a plain Button, while setLook belongs to CorvanaButton, hence the
    // cast. It succeeds for the button the constructor makes.
    if (auto button = std::dynamic_pointer_cast<veltroui::CorvanaButton>(detailsButton_)) button->setLook(false, false);
}

// The picked card shows it by its border and says it to a screen reader.
void PlanView::setIsCurrentSelectedPlan(bool selected) {
    isCurrentSelectedPlan_ = selected;
    // Clears the selected bit first and adds it back only for a picked card, so the card's other
    // traits survive and deselecting really removes the bit.
    const auto traits = accessibilityTraits() & ~platform::AccessibilityTraits::selected;
    setAccessibilityTraits(selected ? traits | platform::AccessibilityTraits::selected : traits);
    updateBorderColor();
}

// Reads the stored state, so isCurrentSelectedPlan_ has to be set before the call. Picked gives a
// blue border 1.5 wide, otherwise a grey one 1.0 wide.
void PlanView::updateBorderColor() {
    planView_->setBorderColor(isCurrentSelectedPlan_ ? veltroui::Colors::appBlueColor() : veltroui::Colors::greyColor());
    planView_->setBorderWidth(isCurrentSelectedPlan_ ? kPickedBorderWidth : kBorderWidth);
}

void PlanView::detailsClciked() {
    // Calling an empty std::function throws, so a card whose block was not set ignores the tap.
    if (detailsClickedBlock) detailsClickedBlock();
}

void PlanView::setNameAndPrice(const std::string& name, double base, double final) {
    // Every plan has its details button: a screen reader names the plan too.
    detailsButton_->setAccessibilityLabel(name.empty() ? std::string() : getLocalizedString("SelectPlans.Details") + ", " + name);
    // Both set-up methods come through here, so name and price look the same with and without an
    // add-on. A base of 50 and a final price of 40 show both amounts with 50 struck out; a final
    // price above the base shows alone.
    planname_->setAttributedText(StyledText::getAttributedText(name, ornamentable::FontStyle::CellTitle));
    planPrice_->setAttributedText(PlanPriceText::make(base, final, getLocalizedString(kPlanCardPerMonth), PlanPriceText::Strike::whenLower));
}

void PlanView::setDataWithAddons(const rizirara::SalesPlansEntity::PlanWithAddon& planEntity,
                                 const std::optional<rizirara::ServiceContentEntity::ServiceContentDetails>& serviceEntity,
                                 bool hasServices) {
    hasServices_ = hasServices;
    setNameAndPrice(planEntity.planWithSocName, planEntity.planWithSocBasePrice, planEntity.planWithSocFinalPrice);
    // Points into the caller's content and is null without it, so it must not be kept beyond this
    // call.
    const auto* values = serviceEntity ? &serviceEntity->productLevelData.values : nullptr;
    const auto imagePath = values ? values->serviceBundleExtraImage : std::nullopt;
    // A missing path and a path that isValidString refuses both hide the image, the title and the
    // line between them.
    if (imagePath && isValidString(*imagePath)) {
        bundledExtrasTitle_->setAttributedText(StyledText::getAttributedText(
            values->serviceBundleExtraTitle.value_or(""), ornamentable::FontStyle::SectionTitle));
        ImageViewExtensions::downloadImage(*bundledExtrasImage_, AemEndPoint::image(*imagePath).endpointString(),
                                           std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    } else {
        hideBundleView();
    }
    // The grid shows the features this set-up hands it, not a list chosen by
    // `hasServices`, which is only kept as given (the wall passes true for
    // every add-on card and false for every plan card): so a card can never
    // show the other set-up's empty list in place of its own features.
    if (values && !values->serviceBasicBullets.empty()) {
        // The features go in before reloadData, because the reload makes the grid ask its data
        // source for counts and cells again.
        features_->setFeatures(PlanFeatureGrid::features(values->serviceBasicBullets));
        if (featuresCollectionView_) featuresCollectionView_->reloadData();
        return;
    }
    // Reached only without bullets. With no image path either, nothing is left between price and
    // button, so the top divider and the grid go too. With a path only the line between image and
    // title is hidden.
    if (!imagePath) {
        hideBundledExtrasView();
    } else {
        centerDividerView_->setHidden(true);
    }
}

void PlanView::setDatWithoutAddons(const rizirara::SalesPlansEntity::Plan& planEntity,
                                   const rizirara::SalesPlansContentEntity::PlansContentDetails& plansContentEntity,
                                   bool hasPlanIcons, bool hasServices) {
    // The flag is only stored; hasPlanIcons alone decides the layout below.
    hasServices_ = hasServices;
    if (hasPlanIcons) {
        // A plan without an add-on has no bundle extra, so its icons fill the grid directly under
        // the top divider.
        hideBundleView();
        features_->setFeatures(PlanFeatureGrid::features(plansContentEntity.productLevelData.values.planIconBullets));
        if (featuresCollectionView_) featuresCollectionView_->reloadData();
    } else {
        // The grid's features are left as they were, which does not show because the grid itself
        // is hidden.
        hideBundledExtrasView();
    }
    setNameAndPrice(planEntity.planDetails.planName, planEntity.planDetails.totalBasePrice,
                    planEntity.planDetails.totalFinalPrice);
}

// Hides the views themselves and keeps their contents. Calling it twice does no harm, as happens
// when setDataWithAddons finds no image path and no bullets.
void PlanView::hideBundleView() {
    centerDividerView_->setHidden(true);
    bundledExtrasImage_->setHidden(true);
    bundledExtrasTitle_->setHidden(true);
}

// No constraint pins the bottom divider under the price: the card's column
// spaces its rows 8 points apart, so with the rows between them hidden the
// divider sits 8 points under the price.
void PlanView::hideBundledExtrasView() {
    // The bottom divider stays visible and becomes the one line between the price and the details
    // button.
    topDividerView_->setHidden(true);
    hideBundleView();
    if (featuresCollectionView_) featuresCollectionView_->setHidden(true);
}

} // namespace veltro
