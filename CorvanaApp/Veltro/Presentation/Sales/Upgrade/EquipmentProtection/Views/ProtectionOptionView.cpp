/*
 * Shows one protection plan as a bordered card: a header with image, title and check box, then
 * price, feature grid, addendum and footer. awakeFromNib connects the grid to the card, which
 * serves as its data source, and applies the resting look. setUpView stores the features and sizes
 * the grid to them, while setIsProtectionOptionSelected keeps the picked state apart from that
 * content. The picked flag is shared by both paths: the check box, the accessibility traits and
 * the border follow it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

#include <algorithm>

namespace veltro {

// Builds the views and their order only; colours wait for decorateView and the features for
// setUpView. The card itself is an inner stack, so that its white, rounded box can stand on the
// page colour of the outer one.
ProtectionOptionView::ProtectionOptionView()
    : protectionOptionView_(std::make_shared<platform::StackView>()),
      headerTitleImage_(std::make_shared<platform::ImageView>()),
      headerTitleLbl_(std::make_shared<platform::Label>()),
      headerPriceTitle_(std::make_shared<platform::Label>()),
      footerLbl_(std::make_shared<platform::Label>()),
      protectionFeaturesCollectionView_(FeatureCollectionCell::makeGrid()),
      checkSelectedBtn_(std::make_shared<veltroui::RoundedCheckbox>()),
      addendumLbl_(std::make_shared<platform::Label>()) {
    setAxis(Axis::vertical);
    // Each card is one of the plans a person picks one of.
    setAccessibilityTraits(accessibilityTraits() | platform::AccessibilityTraits::choice);
    headerTitleImage_->setFixedWidth(40);
    headerTitleImage_->setFixedHeight(40);
    // 0 lines means no limit, so long plan texts wrap and the card grows instead of cutting them
    // off.
    headerTitleLbl_->setNumberOfLines(0);
    headerPriceTitle_->setNumberOfLines(0);
    footerLbl_->setNumberOfLines(0);
    addendumLbl_->setNumberOfLines(0);
    // Hidden until someone has an addendum to show; a hidden arranged view takes no room in the
    // stack, so most of the card closes up around it.
    addendumLbl_->setHidden(true);
    // The box only displays the picked state. Left open to touches, it could be switched by itself
    // and disagree with the flag, the border and the traits.
    checkSelectedBtn_->setUserInteractionEnabled(false);
    auto header = std::make_shared<platform::StackView>();
    header->setAxis(Axis::horizontal);
    header->setAlignment(Alignment::center);
    header->setSpacing(10);
    header->addArrangedSubview(headerTitleImage_);
    header->addArrangedSubview(headerTitleLbl_);
    header->addArrangedSubview(checkSelectedBtn_);
    protectionOptionView_->setAxis(Axis::vertical);
    protectionOptionView_->setSpacing(8);
    protectionOptionView_->setLayoutMargins({12, 12, 12, 12});
    protectionOptionView_->addArrangedSubview(header);
    protectionOptionView_->addArrangedSubview(headerPriceTitle_);
    // The grid keeps its own width (its items' share of the screen), centred in the card.
    auto features = std::make_shared<platform::StackView>();
    features->setAxis(Axis::vertical);
    features->setAlignment(Alignment::center);
    features->addArrangedSubview(protectionFeaturesCollectionView_);
    protectionOptionView_->addArrangedSubview(features);
    protectionOptionView_->addArrangedSubview(addendumLbl_);
    protectionOptionView_->addArrangedSubview(footerLbl_);
    addArrangedSubview(protectionOptionView_);
}

const platform::CollectionViewFlowLayout& ProtectionOptionView::protectionFeaturesCollectionViewLayout() const {
    return protectionFeaturesCollectionView_->layout();
}

void ProtectionOptionView::registerNib() {
    platform::Nib::registerNib(
        kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ProtectionOptionView>()}; });
}

void ProtectionOptionView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    // Done here and not in the constructor, because shared_from_this needs the card to be owned by
    // a shared_ptr already.
    protectionFeaturesCollectionView_->setDataSource(std::dynamic_pointer_cast<ProtectionOptionView>(shared_from_this()));
    decorateView();
}

// Sets the resting look, with the thin grey border. The picked look is applied over it by
// updateBorderColor, so calling this on a picked card would clear its border until the next
// selection change.
void ProtectionOptionView::decorateView() {
    setBackgroundColor(veltroui::Colors::appBackgroundColor());
    footerLbl_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal));
    protectionOptionView_->setBackgroundColor(veltroui::Colors::appWhiteColor());
    protectionOptionView_->setBorderColor(veltroui::Colors::greyColor());
    protectionOptionView_->setBorderWidth(kBorderWidth);
    protectionOptionView_->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
}

// Replaces the features and resizes the grid, in an order that matters: the options are stored
// before the reload that reads them, and the width is set before the height is measured.
void ProtectionOptionView::setUpView(std::vector<rizirara::EquipmentProtectionEntity::Options> protectionOptions) {
    // Brings the box in line with the flag, which may have been set before the content arrived.
    checkSelectedBtn_->setChecked(isProtectionOptionSelected_);
    protectionOptions_ = std::move(protectionOptions);
    protectionOptionView_->setBorderColor(veltroui::Colors::greyColor());
    // The grid is as wide as three features and as high as its rows.
    const auto item = FeatureCollectionCell::estimatedItemSize();
    const double width = FeatureCollectionCell::kGridWidthShare * platform::Screen::main()->bounds().width;
    // The width never falls below one item: if the share of a narrow screen came to 90 and an item
    // is 100 wide, the grid is 100. The frame gets the width as well as the constraint, so that
    // the grid has it before the next layout pass; the height of 0 is settled below.
    protectionFeaturesCollectionView_->setFrame({0, 0, std::max(width, item.width), 0});
    protectionFeaturesCollectionView_->setFixedWidth(std::max(width, item.width));
    protectionFeaturesCollectionView_->reloadData();
    // Read only after the reload, when the grid knows its new features. How many fit side by side
    // decides the number of rows, so the height depends on the width set above.
    protectionFeaturesCollectionView_->setFixedHeight(protectionFeaturesCollectionView_->intrinsicContentSize().height);
}

int ProtectionOptionView::numberOfItemsInSection(platform::CollectionView&, int) {
    return static_cast<int>(protectionOptions_.size());
}

std::shared_ptr<platform::CollectionViewCell> ProtectionOptionView::cellForItemAt(platform::CollectionView& collection,
                                                                                  const platform::IndexPath& indexPath) {
    auto dequeued = collection.dequeueReusableCell(FeatureCollectionCell::kReuseIdentifier, indexPath);
    auto cell = std::dynamic_pointer_cast<FeatureCollectionCell>(dequeued);
    const auto index = static_cast<std::size_t>(indexPath.item());
    // A cell of another type or an index past the current features gives a blank cell, so the
    // lookup below stays within the list.
    if (!cell || index >= protectionOptions_.size()) return std::make_shared<platform::CollectionViewCell>();
    const auto& feature = protectionOptions_[index];
    cell->titleLabel()->setAttributedText(
        StyledText::getAttributedText(feature.imageTitle, ornamentable::FontStyle::SectionTitle));
    ImageViewExtensions::downloadImage(*cell->iconImage(), AemEndPoint::image(feature.image).endpointString(),
                                       std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    return cell;
}

// The picked card shows it by its border and its check box, and says it to a
// screen reader; the other cards' boxes are clear. A box checked on every
// card, picked or not, would tell a person every plan is chosen.
void ProtectionOptionView::setIsProtectionOptionSelected(bool selected) {
    // The flag is stored first because updateBorderColor reads it and takes no argument.
    isProtectionOptionSelected_ = selected;
    checkSelectedBtn_->setChecked(selected);
    // The selected bit is cleared and the rest kept, then choice is set again. It is added back
    // below only for a picked card, so picking and unpicking in turn leaves no stale bit and loses
    // no other trait.
    const auto traits = (accessibilityTraits() & ~platform::AccessibilityTraits::selected) | platform::AccessibilityTraits::choice;
    setAccessibilityTraits(selected ? traits | platform::AccessibilityTraits::selected : traits);
    updateBorderColor();
}

// Sets colour and width together in both cases, so a card that is unpicked loses the wider border
// along with the blue. Nothing else about the card is touched.
void ProtectionOptionView::updateBorderColor() {
    if (isProtectionOptionSelected_) {
        protectionOptionView_->setBorderColor(veltroui::Colors::appBlueColor());
        protectionOptionView_->setBorderWidth(kPickedBorderWidth);
    } else {
        protectionOptionView_->setBorderColor(veltroui::Colors::greyColor());
        protectionOptionView_->setBorderWidth(kBorderWidth);
    }
}

} // namespace veltro
