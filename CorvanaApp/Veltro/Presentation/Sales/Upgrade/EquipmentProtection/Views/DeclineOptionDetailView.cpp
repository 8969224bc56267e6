/*
 * Draws a two-column heading, a divider and a list of comparison rows, acting as the list's data
 * source and scroll delegate. awakeFromNib registers the row cell and connects the list, so rows
 * can appear only once it has run. setUpView then stores the options, sizes the list by their
 * count and reloads it, and the list asks back for the count and the cells. Row width is kept
 * apart from content: new rows, a move to a superview, a layout pass or a new visible size can
 * each lead to fitRows, which sets the width on the list's layout and refits the existing cells.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailView.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailCollectionViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;

// The sides of the page the panel lies in.
constexpr double kPageMargins = 32;

// Takes an image view and label made by the caller, so the panel keeps its own pointers to them
// for the page to fill while the column only arranges them.
std::shared_ptr<platform::StackView> headerColumn(const std::shared_ptr<platform::ImageView>& image,
                                                  const std::shared_ptr<ornamentable::StyledLabel>& title) {
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setAlignment(platform::StackView::Alignment::center);
    column->setSpacing(4);
    column->setLayoutMargins({8, 8, 8, 8});
    image->setFixedWidth(32);
    image->setFixedHeight(32);
    title->setTextAlignment(platform::TextAlignment::center);
    column->addArrangedSubview(image);
    column->addArrangedSubview(title);
    return column;
}

// Without a weight the font falls to the style's own choice. The result carries its font with it,
// so it does not depend on the label's setting.
platform::AttributedString bodyText(const std::string& text, std::optional<platform::FontWeight> weight) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(FontStyle::Body1, false, weight);
    return platform::AttributedString(text, attributes);
}

} // namespace

// The heading views are made in the initializer list because headerColumn needs them in the body.
// The data source is not set here: shared_from_this has no owner to find while the object is being
// constructed.
DeclineOptionDetailView::DeclineOptionDetailView()
    : declineDetailsContainer_(std::make_shared<platform::StackView>()),
      leftHeaderImageView_(std::make_shared<platform::ImageView>()),
      leftHeaderTitleLabel_(CellOutlets::styledLabel(FontStyle::Body1)),
      rightHeaderImageView_(std::make_shared<platform::ImageView>()),
      rightHeaderTitleLabel_(CellOutlets::styledLabel(FontStyle::Body1)),
      dividerView_(std::make_shared<platform::View>()) {
    setAxis(Axis::vertical);
    leftHeaderContainer_ = headerColumn(leftHeaderImageView_, leftHeaderTitleLabel_);
    leftHeaderContainer_->setBackgroundColor(veltroui::Colors::appYellowColor2());
    rightHeaderContainer_ = headerColumn(rightHeaderImageView_, rightHeaderTitleLabel_);
    headerContainer_ = std::make_shared<platform::StackView>();
    headerContainer_->setAxis(Axis::horizontal);
    headerContainer_->setDistribution(Distribution::fillEqually);
    headerContainer_->addArrangedSubview(leftHeaderContainer_);
    headerContainer_->addArrangedSubview(rightHeaderContainer_);
    dividerView_->setFixedHeight(1);
    // The border is as thick as the view is high, so it fills the view, and the border colour set
    // in decorateView is the divider's colour.
    dividerView_->setBorderWidth(1);
    platform::CollectionViewFlowLayout rows;
    // The width of 0 is a placeholder that fitRows replaces. The height is final, and setUpView
    // relies on it when it sizes the list.
    rows.itemSize = {0, kRowHeight};
    rows.minimumLineSpacing = 0;
    rows.minimumInteritemSpacing = 0;
    declineOptionDetailCollectionView_ = std::make_shared<ExpandedCollectionView>(platform::Rect{}, rows);
    // Without rows the list takes no height; setUpView gives it the real one.
    declineOptionDetailCollectionView_->setFixedHeight(0);
    // The rows compare the cover with and without protection: they are read, nothing is picked.
    declineOptionDetailCollectionView_->setAllowsSelection(false);
    declineDetailsContainer_->setAxis(Axis::vertical);
    declineDetailsContainer_->addArrangedSubview(headerContainer_);
    declineDetailsContainer_->addArrangedSubview(dividerView_);
    declineDetailsContainer_->addArrangedSubview(declineOptionDetailCollectionView_);
    addArrangedSubview(declineDetailsContainer_);
}

void DeclineOptionDetailView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<DeclineOptionDetailView>()};
    });
    // The list loads its cells by this nib name, so registering the panel alone would not be
    // enough.
    DeclineOptionDetailCollectionViewCell::registerNib();
}

void DeclineOptionDetailView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    rightHeaderImageView_->setHidden(true);
    declineOptionDetailCollectionView_->awakeFromNib();
    // The reuse identifier has to be known to the list before cellForItemAt dequeues with it, so
    // this comes before the data source is connected.
    declineOptionDetailCollectionView_->registerNib(DeclineOptionDetailCollectionViewCell::kNibName,
                                                    DeclineOptionDetailCollectionViewCell::kReuseIdentifier);
    const auto self = std::dynamic_pointer_cast<DeclineOptionDetailView>(shared_from_this());
    declineOptionDetailCollectionView_->setDataSource(self);
    declineOptionDetailCollectionView_->setScrollDelegate(self);
    decorateView();
}

void DeclineOptionDetailView::decorateView() {
    declineDetailsContainer_->setBorderColor(veltroui::Colors::greyColor());
    dividerView_->setBorderColor(veltroui::Colors::dividerGray());
    declineDetailsContainer_->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
    declineDetailsContainer_->setBorderWidth(1);
    // Clipping cuts the heading's and rows' square, coloured corners to the card's rounded ones.
    declineDetailsContainer_->setClipsToBounds(true);
}

// Takes the options by value and moves them in, so the panel owns its rows and later changes to
// the caller's list don't reach it. An empty list leaves a height of 0, with only the heading and
// divider showing.
void DeclineOptionDetailView::setUpView(std::vector<rizirara::EquipmentProtectionEntity::DeclineOptions> declineOptions) {
    // Counted before the move below, after which the parameter's size can no longer be relied on.
    const auto rows = declineOptions.size();
    declineOptions_ = std::move(declineOptions);
    // The height follows the count at 70 points a row: 4 options give 4 x 70 = 280. Since the line
    // spacing is 0, nothing has to be added between rows.
    declineOptionDetailCollectionView_->setFixedHeight(static_cast<double>(rows) * kRowHeight);
    declineOptionDetailCollectionView_->reloadData();
    // Comes after the reload so that the cells fitted are those of the new options.
    fitRows(availableWidth());
}

double DeclineOptionDetailView::availableWidth() const {
    if (declineOptionDetailCollectionView_->hasVisibleSizeSet()) {
        const double shown = declineOptionDetailCollectionView_->visibleSize().width;
        // A visible size may be set and still be 0 wide; the next source is tried then, as rows of
        // no width would show nothing.
        if (shown > 0) return shown;
    }
    if (frame().width > 0) return frame().width;
    // Used before any layout has happened. A screen 390 points wide gives 390 - 32 = 358, and a
    // later layout pass corrects it if the panel turns out otherwise.
    return platform::Screen::main()->bounds().width - kPageMargins;
}

void DeclineOptionDetailView::fitRows(double width) {
    // This is a copy, so the new width takes effect only when it is set back on the list. Spacing
    // and the other settings carry over unchanged.
    auto layout = declineOptionDetailCollectionView_->layout();
    layout.itemSize = {width, kRowHeight};
    declineOptionDetailCollectionView_->setLayout(layout);
    for (const auto& item : declineOptionDetailCollectionView_->items()) {
        // The cast passes over empty entries and the plain cells that cellForItemAt may have
        // returned.
        if (auto row = std::dynamic_pointer_cast<DeclineOptionDetailCollectionViewCell>(item.cell)) row->fitContent();
    }
}

void DeclineOptionDetailView::layoutSubviews() {
    platform::StackView::layoutSubviews();
    const auto& rows = *declineOptionDetailCollectionView_;
    const double width = rows.hasVisibleSizeSet() ? rows.visibleSize().width : rows.frame().width;
    // Fits only a real width that differs from the current one. Without the comparison each pass
    // would set the layout again, and a width of 0 from a list not yet placed would wipe out a
    // usable one. Unlike availableWidth, no screen-based guess is made here.
    if (width > 0 && rows.layout().itemSize.width != width) fitRows(width);
}

void DeclineOptionDetailView::scrollViewDidChangeVisibleSize(platform::ScrollView&) {
    const double width = availableWidth();
    if (declineOptionDetailCollectionView_->layout().itemSize.width != width) fitRows(width);
}

void DeclineOptionDetailView::didMoveToSuperview() {
    platform::StackView::didMoveToSuperview();
    // Fits without comparing widths, since the cells may have been made before the panel had a
    // place and still need their content sized.
    fitRows(availableWidth());
}

int DeclineOptionDetailView::numberOfItemsInSection(platform::CollectionView&, int) {
    // Before the first setUpView there are no options at all, which counts as 0 rows just as an
    // empty list does.
    return declineOptions_ ? static_cast<int>(declineOptions_->size()) : 0;
}

std::shared_ptr<platform::CollectionViewCell> DeclineOptionDetailView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
    return createDeclineOptionLongCollectionViewCell(collection, indexPath);
}

std::shared_ptr<platform::CollectionViewCell> DeclineOptionDetailView::createDeclineOptionLongCollectionViewCell(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
    auto dequeued = collection.dequeueReusableCell(DeclineOptionDetailCollectionViewCell::kReuseIdentifier, indexPath);
    auto cell = std::dynamic_pointer_cast<DeclineOptionDetailCollectionViewCell>(dequeued);
    const auto index = static_cast<std::size_t>(indexPath.item());
    // The index is checked because the list may ask for a row the current options don't have. The
    // dequeued cell is handed back when there is one, so the list gets a cell in any case.
    if (!cell || !declineOptions_ || index >= declineOptions_->size()) {
        return dequeued ? dequeued : std::make_shared<platform::CollectionViewCell>();
    }
    const auto& option = (*declineOptions_)[index];
    // The left column has one text per option, so its upper label is hidden. A reused cell gets
    // this call again, which the cell's flag makes harmless.
    cell->hideTopLeftLabel();
    cell->topTitleLabel()->setAttributedText(bodyText(option.optionTitle, platform::FontWeight::semibold));
    cell->bottomLeftTitleLabel()->setAttributedText(
        bodyText(option.withVeltroCompleteOptionText, platform::FontWeight::semibold));
    // The explanation keeps the style's normal weight, so that the semibold price under it stands
    // out.
    cell->topRightTitleLabel()->setAttributedText(bodyText(option.withoutVeltroCompleteOptionText, std::nullopt));
    cell->bottomRightTitleLabel()->setAttributedText(
        bodyText(option.withoutVeltroCompleteOptionPrice, platform::FontWeight::semibold));
    return cell;
}

} // namespace veltro
