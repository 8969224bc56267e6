/*
 * Assembles the banner as a horizontal row of two parts: a holder with the image, and a column
 * with the title above the text. The labels and the image start without content, and callers fill
 * them through the accessors, which are null on a cell that did not come from make().
 */
#include "VeltroUICommon/Views/CTACell.hpp"

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"


namespace veltroui {

std::shared_ptr<CTACell> CTACell::make() {
    auto cell = std::make_shared<CTACell>();
    cell->setAxis(Axis::horizontal);
    // The row has just these two parts, so setImageSpacing can change this one value to move image
    // and texts apart.
    cell->setSpacing(12);
    cell->setLayoutMargins({12, 16, 12, 16});
    cell->imageHolder_ = std::make_shared<platform::View>();
    cell->image_ = std::make_shared<platform::ImageView>();
    cell->imageHolder_->addSubview(cell->image_);
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(Axis::vertical);
    cell->title_ = std::make_shared<platform::Label>();
    cell->title_->setFont(FontStyles::GetFont(ornamentable::FontStyle::CTATitle));
    cell->title_->setNumberOfLines(0);
    cell->text_ = std::make_shared<platform::Label>();
    cell->text_->setFont(FontStyles::GetFont(ornamentable::FontStyle::Body1));
    cell->text_->setNumberOfLines(0);
    texts->addArrangedSubview(cell->title_);
    texts->addArrangedSubview(cell->text_);
    cell->addArrangedSubview(cell->imageHolder_);
    cell->addArrangedSubview(texts);
    cell->setBackgroundColor(Colors::appWhiteColor());
    return cell;
}

} // namespace veltroui
