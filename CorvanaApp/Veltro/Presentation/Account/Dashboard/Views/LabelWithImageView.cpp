/*
 * Lays out a styled label and a 20-point image in an inner row, driven by a list of layout rules
 * that the view keeps itself. The constructor adds the nib's rules, and the alignment and padding
 * setters change, add or switch off rules in that list. Each of them ends in applyConstraints,
 * which turns the rules in force into the row's margins and vertical alignment. The list owns the
 * rules and nothing is taken out of it, so the weak references to the nib's rules stay valid as
 * long as the view lives.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

using LabelWithImageViewTie = LabelWithImageView::LayoutConstraint::Kind;

LabelWithImageView::LabelWithImageView()
    : row_(std::make_shared<platform::StackView>()),
      titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      imageView_(std::make_shared<platform::ImageView>()) {
    row_->setAxis(platform::StackView::Axis::horizontal);
    row_->setSpacing(8);
    imageView_->setFixedWidth(20);
    imageView_->setFixedHeight(20);
    row_->addArrangedSubview(titleLabel_);
    row_->addArrangedSubview(imageView_);
    addSubview(row_);
    // Starts at a priority below required, so the 15 points have no effect until setPadding raises
    // it to required; until then the row begins at the left edge.
    leadingSpaceConstraint_ = addConstraint(LabelWithImageViewTie::leadingSpace, kNibLeadingSpace, kNibLeadingPriority);
    topSpaceConstraint_ = addConstraint(LabelWithImageViewTie::topSpace, kNibVerticalSpace);
    bottomSpaceConstraint_ = addConstraint(LabelWithImageViewTie::bottomSpace, kNibVerticalSpace);
    imageViewAlignment_ = addConstraint(LabelWithImageViewTie::imageTop, 0);
    applyConstraints();
}

void LabelWithImageView::registerNib() {
    platform::Nib::registerNib(
        kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<LabelWithImageView>()}; });
}

std::shared_ptr<LabelWithImageView::LayoutConstraint> LabelWithImageView::addConstraint(LabelWithImageViewTie kind,
                                                                                        double constant,
                                                                                        double priority) {
    auto constraint = std::make_shared<LayoutConstraint>(LayoutConstraint{kind, constant, priority});
    activate(*constraint);
    constraints_.push_back(constraint);
    return constraint;
}

// Stamps the rule with the next number of a counter that only grows, so putting an old rule in
// force again makes it newer than those added since.
void LabelWithImageView::activate(LayoutConstraint& constraint) {
    constraint.isActive = true;
    constraint.activatedAt = ++activations_;
}

// Center and bottom add a new tie on each call, and earlier added ties stay active; the newest
// stamp decides. For example, the nib's top tie gets stamp 4 in the constructor, center adds a tie
// with 5, and going back to top restamps the nib's tie with 6, so top wins over the center tie
// still in the list.
void LabelWithImageView::setImageAlignment(ImageAlignment alignment) {
    imageAlignment_ = alignment;
    auto nibTie = imageViewAlignment_.lock();
    switch (alignment) {
    case ImageAlignment::top:
        if (nibTie) activate(*nibTie);
        break;
    case ImageAlignment::center:
        if (nibTie) nibTie->isActive = false;
        addConstraint(LabelWithImageViewTie::imageCenterY, 0);
        titleLabel_->setNumberOfLines(1);
        break;
    case ImageAlignment::bottom:
        if (nibTie) nibTie->isActive = false;
        addConstraint(LabelWithImageViewTie::imageBottom, 0);
        break;
    }
    applyConstraints();
}

// Each case touches only the spaces it names, so paddings add up: topbottom followed by left gives
// 15 above, below and at the left. A new view reports none but still has the nib's 5 points above
// and below; they become 0 only when none is assigned.
void LabelWithImageView::setPadding(Padding padding) {
    padding_ = padding;
    auto leading = leadingSpaceConstraint_.lock();
    auto top = topSpaceConstraint_.lock();
    auto bottom = bottomSpaceConstraint_.lock();
    switch (padding) {
    case Padding::topbottom:
        if (top) top->constant = 15;
        if (bottom) bottom->constant = 15;
        break;
    case Padding::left:
        if (leading) leading->priority = LayoutConstraint::required;
        break;
    // The zero constant stays in the rule, so a later change to left keeps the row at the edge
    // instead of bringing back the 15 points.
    case Padding::leftAlign:
        if (leading) {
            leading->priority = LayoutConstraint::required;
            leading->constant = 0;
        }
        break;
    case Padding::none:
        if (top) top->constant = 0;
        if (bottom) bottom->constant = 0;
        break;
    }
    applyConstraints();
}

void LabelWithImageView::setCustomAccessibility() {
    setIsAccessibilityElement(true);
    // The text is read at the time of the call, styled text before plain, so call this after the
    // label is filled and again when its text changes.
    const auto& styled = titleLabel_->attributedText();
    setAccessibilityLabel(styled ? styled->string() : titleLabel_->text());
    setAccessibilityTraits(platform::AccessibilityTraits::button);
}

// The getters hand out the rules themselves, and a caller that changes a constant or priority
// there triggers no update; the layout pass picks such changes up.
void LabelWithImageView::layoutSubviews() {
    applyConstraints();
}

void LabelWithImageView::applyConstraints() {
    platform::EdgeInsets margins;
    const LayoutConstraint* tie = nullptr;
    for (const auto& constraint : constraints_) {
        if (!constraint->isActive) continue;
        switch (constraint->kind) {
        case LabelWithImageViewTie::leadingSpace:
            // A leading space that is not required gives way: the row starts at the edge.
            if (constraint->priority >= LayoutConstraint::required) margins.left = constraint->constant;
            break;
        case LabelWithImageViewTie::topSpace:
            margins.top = constraint->constant;
            break;
        case LabelWithImageViewTie::bottomSpace:
            margins.bottom = constraint->constant;
            break;
        default:
            // The remaining kinds are all vertical ties, of which several can be active; the one
            // with the highest stamp is kept.
            if (!tie || constraint->activatedAt > tie->activatedAt) tie = constraint.get();
            break;
        }
    }
    row_->setLayoutMargins(margins);
    using Alignment = platform::StackView::Alignment;
    // In a horizontal row, leading means the top edge and trailing the bottom edge. With no active
    // tie the image sits at the top.
    if (!tie || tie->kind == LabelWithImageViewTie::imageTop) {
        row_->setAlignment(Alignment::leading);
    } else {
        row_->setAlignment(tie->kind == LabelWithImageViewTie::imageCenterY ? Alignment::center : Alignment::trailing);
    }
}

} // namespace veltro
