/*
 * Fills one white card with the rows of the plan-details page and adds the Continue button to the
 * screen. build() calls the add methods in page order, and each appends to the card it is given or
 * leaves its section out when there is no data for it. The record supplies the offer's own values,
 * while the presenter, locked anew for each use, supplies the fixed texts, the grid's data source
 * and the way to the screen and its plan. The screen's view must be loaded before construction,
 * because the constructor looks up the stack that receives the card.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlandetailsViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanOffers.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanContinueButton.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanFeatureGrid.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanPriceText.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using Texts = rizirara::NewDeviceContent::NewdeviceComponentProperty;
using veltroui::Colors;
using veltroui::StackViews;

constexpr double kPlanFeatureInset = 10.0;
// The bundle picture's height as a share of the screen's: a screen 800 high gives it 48.
constexpr double kPlanBundleImageShare = 0.06;

std::string planDetailsText(const std::shared_ptr<PlanDetailsPresenter>& presenter, std::string Texts::*field) {
    // The conditional yields a temporary shared_ptr, which the const reference keeps alive to the
    // end of the function. A missing presenter or missing content gives an empty text, so the rows
    // are still made, only without their words.
    const auto& content = presenter ? presenter->aemContentEntity() : nullptr;
    return content ? content->components().componentProperties.*field : std::string();
}

void planDetailsSpacer(platform::StackView& stack, double height) { StackViews::addSpacerView(stack, Colors::appWhiteColor(), height); }

// A row's text, black on white.
void planDetailsRow(veltroui::ListRowTableViewCell10& row, platform::AttributedString text,
              std::optional<platform::TextAlignment> alignment = std::nullopt) {
    row.titleLabel()->setAttributedText(std::move(text));
    row.titleLabel()->setTextColor(Colors::appBlackColor());
    if (alignment) row.titleLabel()->setTextAlignment(*alignment);
    row.contentView()->setBackgroundColor(Colors::appWhiteColor());
}

// A section's title row: Body1 medium, to the left.
void planDetailsTitleRow(veltroui::ListRowTableViewCell10& row, const std::string& title) {
    planDetailsRow(row,
                   StyledText::getAttributedText(title, ornamentable::FontStyle::Body1, std::nullopt,
                                                 platform::FontWeight::medium),
                   platform::TextAlignment::left);
}

} // namespace

PlandetailsViewModelBuilder::PlandetailsViewModelBuilder(std::weak_ptr<PlanDetailsPresenter> presenter,
                                                         PlanDetailsViewModel planDetailsViewModel)
    : presenter_(std::move(presenter)), planDetailsViewModel_(std::move(planDetailsViewModel)) {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    // Looked up once and held weakly. The screen's stackView() is null until its loadView() has
    // run; a builder made earlier would lay out a card that is never attached to the page.
    if (screen) mainStackView_ = screen->stackView();
}

void PlandetailsViewModelBuilder::setPlanNameLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row) {
    planNameLabel_ = std::move(row);
    if (planNameLabel_) {
        planDetailsRow(*planNameLabel_,
                       StyledText::getAttributedText(planDetailsViewModel_.planName, ornamentable::FontStyle::CellTitle));
    }
}

void PlandetailsViewModelBuilder::setPlanPriceLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row) {
    planPriceLabel_ = std::move(row);
    if (!planPriceLabel_) return;
    planDetailsRow(*planPriceLabel_, getPriceText(planDetailsViewModel_.basePrice, planDetailsViewModel_.finalPrice));
}

platform::AttributedString PlandetailsViewModelBuilder::getPriceText(double base, double final) const {
    // The space keeps the addendum apart from the amount. A base of 50 and a final price of 40
    // show 50 struck out before 40; with 40 and 40 nothing is struck out.
    return PlanPriceText::make(base, final, " " + planDetailsText(presenter_.lock(), &Texts::priceAddendum),
                               PlanPriceText::Strike::whenDifferent);
}

void PlandetailsViewModelBuilder::setBundledExtrasLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row) {
    bundledExtrasLabel_ = std::move(row);
    if (!bundledExtrasLabel_) return;
    planDetailsRow(*bundledExtrasLabel_, StyledText::getAttributedText(
                                             planDetailsViewModel_.bundledExtraTitle.value_or(""), ornamentable::FontStyle::Body1));
}

void PlandetailsViewModelBuilder::setFeaturesTitleLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row) {
    featuresTitleLabel_ = std::move(row);
    if (featuresTitleLabel_) planDetailsTitleRow(*featuresTitleLabel_, planDetailsText(presenter_.lock(), &Texts::plansFeaturesLabel));
}

void PlandetailsViewModelBuilder::setOffersTitleLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row) {
    offersTitleLabel_ = std::move(row);
    if (offersTitleLabel_) planDetailsTitleRow(*offersTitleLabel_, planDetailsText(presenter_.lock(), &Texts::plansOffersLabel));
}

void PlandetailsViewModelBuilder::setOffersTextView(std::shared_ptr<platform::TextView> textView) {
    offersTextView_ = std::move(textView);
    if (!offersTextView_) return;
    offersTextView_->setScrollEnabled(false);
    offersTextView_->setEditable(false);
    // A click on an offer link reaches the presenter's textViewShouldInteractWithURL() this way.
    // Without the delegate the presenter could not show the offer's texts.
    offersTextView_->setDelegate(presenter_.lock());
    offersTextView_->setUserInteractionEnabled(true);
    // Nothing to set for links-only data detection or for selection: this
    // desktop's text view finds no links in plain text and selects nothing;
    // the links of its styled text answer a click always (through the
    // delegate), which is what those two settings give the offers' links.
}

void PlandetailsViewModelBuilder::build() {
    // May be null when the screen or its stack is gone. The card is then still built, but it is
    // not put on any page.
    auto main = mainStackView_.lock();
    if (main) StackViews::addSpacerView(*main, platform::Color::clear(), 5);
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    // White behind every row, also around the feature grid's cells.
    card->setBackgroundColor(Colors::appWhiteColor());
    const auto& record = planDetailsViewModel_;

    planDetailsSpacer(*card, 20);
    // addLabelView() supplies the row in the card and the setter styles it, so the order of these
    // calls is the order of the rows on the page.
    setPlanNameLabel(StackViewRowBuilders::addLabelView(*card));
    setPlanPriceLabel(StackViewRowBuilders::addLabelView(*card));
    planDetailsSpacer(*card, 20);
    StackViews::addDividerView(*card, veltroui::DividerStyle::inset);

    // The section needs both the picture and the title. Its closing divider is inside the block,
    // so an offer without a bundle extra doesn't get two dividers in a row.
    if (record.bundledExtraImage && record.bundledExtraTitle) {
        planDetailsSpacer(*card, 20);
        setBundledExtrasLabel(StackViewRowBuilders::addLabelView(*card));
        planDetailsSpacer(*card, 10);
        card->addArrangedSubview(addImageView(*record.bundledExtraImage));
        planDetailsSpacer(*card, 20);
        StackViews::addDividerView(*card, veltroui::DividerStyle::inset);
    }
    addCollectionView(*card);
    addFeaturesText(*card);
    addOffersText(*card);
    if (main) StackViews::addOptionalArrangedSubview(*main, StackViews::getCardView(card, false));
    // Goes to the screen rather than into the card, so it doesn't depend on the main stack being
    // there.
    addContinueButton();
}

std::shared_ptr<platform::ImageView> PlandetailsViewModelBuilder::addImageView(const std::string& imagePath) {
    const auto screen = platform::Screen::main()->bounds();
    auto image = std::make_shared<platform::ImageView>(platform::Rect{0, 0, screen.width, screen.height * kPlanBundleImageShare});
    // The height comes from the screen and not from the picture, so the row takes the same space
    // whatever the proportions of the picture.
    image->setFixedHeight(screen.height * kPlanBundleImageShare);
    // No content mode to set: an image view here always draws its picture
    // whole, in its own proportions, within its frame (an aspect fit).
    ImageViewExtensions::downloadImage(*image, AemEndPoint::image(imagePath).endpointString(),
                                       std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    image->setBackgroundColor(Colors::appWhiteColor());
    return image;
}

void PlandetailsViewModelBuilder::addCollectionView(platform::StackView& stackView) {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    const auto& record = planDetailsViewModel_;
    const bool withAddon = screen && screen->isPlanWithAddon();
    // Only a list that is present and empty leaves the grid out; an absent one does not. An add-on
    // offer with three bullets has no planIcons at all, passes both checks and gets its grid,
    // whereas a plan whose icon list came back empty gets none.
    if (withAddon && record.serviceBasicBullets && record.serviceBasicBullets->empty()) return;
    if (record.planIcons && record.planIcons->empty()) return;
    auto grid = FeatureCollectionCell::makeGrid();
    // `layout` is a local value, so the insets take effect only through the setLayout() call that
    // follows.
    auto layout = grid->layout();
    layout.sectionInset = {kPlanFeatureInset, kPlanFeatureInset, kPlanFeatureInset, kPlanFeatureInset};
    grid->setLayout(layout);
    grid->setFrame({0, 0, platform::Screen::main()->bounds().width, 0});
    grid->setBackgroundColor(Colors::appWhiteColor());
    // The presenter keeps the data source in a field of its own, so it doesn't go away with this
    // builder, which is dropped after build().
    if (presenter) grid->setDataSource(presenter->featureGrid());
    stackView.addArrangedSubview(grid);
}

void PlandetailsViewModelBuilder::addFeaturesText(platform::StackView& stackView) {
    const auto& record = planDetailsViewModel_;
    std::string text;
    // The short description wins over the bullets by being present, not by having text: an empty
    // description leads to no feature section, even if bullets exist. In practice a plan offered
    // alone brings the description and an add-on offer the bullets.
    if (record.planShortDescription) {
        text = *record.planShortDescription;
    } else if (record.serviceBullets) {
        text = Utils::stringArrayToHTMLList(*record.serviceBullets);
    }
    // Checked before the title row is added, so that no heading stands over an empty section.
    if (text.empty()) return;
    planDetailsSpacer(stackView, 10);
    setFeaturesTitleLabel(StackViewRowBuilders::addLabelView(stackView));
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (!cell) return;
    cell->titleLabel()->setAttributedText(StyledText::getHTMLAttributedString(text, ornamentable::FontStyle::Body1));
    cell->contentView()->setBackgroundColor(Colors::appWhiteColor());
    // The stack receives only the content view; the local handle to the cell itself ends with this
    // method.
    stackView.addArrangedSubview(cell->contentView());
}

void PlandetailsViewModelBuilder::addOffersText(platform::StackView& stackView) {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen || !screen->plan()) return;
    // The links carry positions in this very list. Whoever resolves a click needs a list made by
    // PlanOffers::of() from the same plan, or the position names a different offer.
    const auto offers = PlanOffers::of(*screen->plan());
    if (offers.empty()) return;
    const auto html = PlanOffers::html(offers, planDetailsText(presenter, &Texts::plansOfferDetailsLabel));
    // The setter turns off scrolling and editing and connects the delegate before the text is
    // filled in. It also stores the view in offersTextView_, which the next line relies on.
    setOffersTextView(std::make_shared<platform::TextView>(platform::Rect{0, 0, platform::Screen::main()->bounds().width, 10}));
    offersTextView_->setAttributedText(StyledText::getHTMLAttributedString(html, ornamentable::FontStyle::Body1));
    planDetailsSpacer(stackView, 10);
    // The title row joins the stack before the text view, although it is styled after it, and
    // therefore stands above the list.
    setOffersTitleLabel(StackViewRowBuilders::addLabelView(stackView));
    stackView.addArrangedSubview(offersTextView_);
}

void PlandetailsViewModelBuilder::addContinueButton() {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen) return;
    // The presenter keeps the button and the button keeps this callback. A strong pointer in the
    // callback would close that circle and keep the presenter alive for good.
    std::weak_ptr<PlanDetailsPresenter> weak = presenter;
    presenter->setContinueButton(PlanContinueButton::add(
        *screen, planDetailsText(presenter, &Texts::selectAndContinueButton), true, [weak] {
            if (auto owner = weak.lock()) owner->continueClicked();
        }));
}

} // namespace veltro
