/*
 * Builds a table cell's parts on demand: a vertical stack for the content, with the image and
 * labels inside it. The getters create a part on first call and keep it, so merely asking for one
 * adds it to the cell. An accessory view hangs on the cell itself, outside the stack.
 */
#include "Platform/UI/TableViewCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

#include <algorithm>

namespace platform {

namespace {

// A cell's content view, told apart from any other stack.
class CellContentView final : public StackView {};

} // namespace

TableViewCell::TableViewCell(CellStyle style, std::string reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)), cellStyle_(style) {}

std::shared_ptr<View> TableViewCell::contentView() {
    if (!contentView_) {
        auto stack = std::make_shared<CellContentView>();
        stack->setAxis(StackView::Axis::vertical);
        contentView_ = stack;
        // Index 0 puts the stack beneath subviews the cell already has, such as an accessory view
        // set earlier.
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

bool TableViewCell::isContentView(const View& view) { return dynamic_cast<const CellContentView*>(&view) != nullptr; }

std::shared_ptr<ImageView> TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        // The image goes in front of labels that already exist, so the order does not depend on
        // which getter ran first.
        contentView()->insertSubview(imageView_, 0);
        if (auto stack = std::dynamic_pointer_cast<StackView>(contentView())) {
            stack->insertArrangedSubview(imageView_, 0);
        }
    }
    return imageView_;
}

std::shared_ptr<Label> TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        textLabel_->setNumberOfLines(0);
        if (auto stack = std::dynamic_pointer_cast<StackView>(contentView())) {
            stack->addArrangedSubview(textLabel_);
        }
    }
    return textLabel_;
}

std::shared_ptr<Label> TableViewCell::detailTextLabel() {
    if (cellStyle_ == CellStyle::standard) {
        return nullptr;  // the plain style has no detail label
    }
    if (!detailTextLabel_) {
        // The text label must exist first: labels are appended, so one made later would land below
        // the detail.
        textLabel();
        detailTextLabel_ = std::make_shared<Label>();
        detailTextLabel_->setNumberOfLines(0);
        if (auto stack = std::dynamic_pointer_cast<StackView>(contentView())) {
            stack->addArrangedSubview(detailTextLabel_);
        }
    }
    return detailTextLabel_;
}

void TableViewCell::setAccessoryType(AccessoryType type) { assign(accessoryType_, type); }

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_) addSubview(accessoryView_);
    setNeedsDisplay();
}

void TableViewCell::setSelectionStyle(SelectionStyle style) { assign(selectionStyle_, style); }
void TableViewCell::setSelected(bool selected, bool) { assign(selected_, selected); }
void TableViewCell::setSeparatorInset(EdgeInsets insets) { assign(separatorInset_, insets); }

// Resets only the selection; texts, image and accessory keep the previous row's values until they
// are set again.
void TableViewCell::prepareForReuse() {
    ++reuseCount_;
    setSelected(false);
}

double TableViewCell::contentHeight(double width) const {
    const double content = View::contentHeight(width);
    // A cell whose content measures 0 counts as 44 tall, while a height of 20 stays 20.
    return content > 0 ? content : 44.0;
}

} // namespace platform
