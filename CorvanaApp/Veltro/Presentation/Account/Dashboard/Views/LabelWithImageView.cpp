#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

using Kind = LabelWithImageView::LayoutConstraint::Kind;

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
    leadingSpaceConstraint_ = addConstraint(Kind::leadingSpace, kNibLeadingSpace, kNibLeadingPriority);
    topSpaceConstraint_ = addConstraint(Kind::topSpace, kNibVerticalSpace);
    bottomSpaceConstraint_ = addConstraint(Kind::bottomSpace, kNibVerticalSpace);
    imageViewAlignment_ = addConstraint(Kind::imageTop, 0);
    applyConstraints();
}

void LabelWithImageView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<LabelWithImageView>()};
    });
}

std::shared_ptr<LabelWithImageView::LayoutConstraint> LabelWithImageView::addConstraint(Kind kind, double constant,
                                                                                        double priority) {
    auto constraint = std::make_shared<LayoutConstraint>(LayoutConstraint{kind, constant, priority});
    activate(*constraint);
    constraints_.push_back(constraint);
    return constraint;
}

void LabelWithImageView::activate(LayoutConstraint& constraint) {
    constraint.isActive = true;
    constraint.activatedAt = ++activations_;
}

void LabelWithImageView::setImageAlignment(ImageAlignment alignment) {
    imageAlignment_ = alignment;
    auto nibTie = imageViewAlignment_.lock();
    switch (alignment) {
    case ImageAlignment::top:
        if (nibTie) activate(*nibTie);
        break;
    case ImageAlignment::center:
        if (nibTie) nibTie->isActive = false;
        addConstraint(Kind::imageCenterY, 0);
        titleLabel_->setNumberOfLines(1);
        break;
    case ImageAlignment::bottom:
        if (nibTie) nibTie->isActive = false;
        addConstraint(Kind::imageBottom, 0);
        break;
    }
    applyConstraints();
}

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
    const auto& styled = titleLabel_->attributedText();
    setAccessibilityLabel(styled ? styled->string() : titleLabel_->text());
    setAccessibilityTraits(platform::AccessibilityTraits::button);
}

void LabelWithImageView::layoutSubviews() { applyConstraints(); }

void LabelWithImageView::applyConstraints() {
    platform::EdgeInsets margins;
    const LayoutConstraint* tie = nullptr;
    for (const auto& constraint : constraints_) {
        if (!constraint->isActive) continue;
        switch (constraint->kind) {
        case Kind::leadingSpace:
            // A leading space that is not required gives way: the row starts at the edge.
            if (constraint->priority >= LayoutConstraint::required) margins.left = constraint->constant;
            break;
        case Kind::topSpace:
            margins.top = constraint->constant;
            break;
        case Kind::bottomSpace:
            margins.bottom = constraint->constant;
            break;
        default:
            if (!tie || constraint->activatedAt > tie->activatedAt) tie = constraint.get();
            break;
        }
    }
    row_->setLayoutMargins(margins);
    using Alignment = platform::StackView::Alignment;
    if (!tie || tie->kind == Kind::imageTop) {
        row_->setAlignment(Alignment::leading);
    } else {
        row_->setAlignment(tie->kind == Kind::imageCenterY ? Alignment::center : Alignment::trailing);
    }
}

} // namespace veltro
