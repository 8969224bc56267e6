/*
 * Builds the device row's views in code, fills them from a DeviceCellItem and passes button taps
 * on to closures. The constructor lays out three blocks from top to bottom: the package kind, the
 * device with its lines, and the buttons. awakeFromNib then sets the starting look and connects
 * the taps, and configure may run again for each item the cell is reused for. A tap reads its
 * closure at the moment it happens, so configure changes what a button does by replacing the
 * public field, without connecting the button again.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;

constexpr double kIconSide = 20.0;
constexpr double kPictureWidth = 56.0;
constexpr double kPictureHeight = 72.0;

platform::Font buttonFont() { return veltroui::FontStyles::GetFont(FontStyle::Body1, true, platform::FontWeight::medium); }

} // namespace

// The views are made here once and stay the same for the cell's life; configure changes only their
// content and visibility. Taps are not connected here, because weak_from_this() gives an empty
// pointer until a shared_ptr owns the cell.
DeviceCell::DeviceCell()
    : packageTypeImage_(std::make_shared<platform::ImageView>()),
      packageTypeLabel_(CellOutlets::styledLabel(FontStyle::Body1)),
      topDivider_(std::make_shared<platform::View>()),
      deviceImageView_(std::make_shared<platform::ImageView>()),
      label1_(CellOutlets::styledLabel(FontStyle::CellTitle)),
      label2_(CellOutlets::styledLabel(FontStyle::Body1)),
      label3_(CellOutlets::styledLabel(FontStyle::Body1)),
      label4_(CellOutlets::styledLabel(FontStyle::Body1)),
      inlineButton_(std::make_shared<veltroui::CorvanaButton>()),
      bottomDivider_(std::make_shared<platform::View>()),
      leftButton_(std::make_shared<veltroui::CorvanaButton>()),
      rightButton_(std::make_shared<veltroui::CorvanaButton>()),
      buttonSeparator_(std::make_shared<platform::View>()) {
    using Axis = platform::StackView::Axis;
    stack_->setAxis(Axis::vertical);
    stack_->setSpacing(8);
    stack_->setLayoutMargins({12, 16, 12, 16});

    // The icon has a fixed square size, so a change of picture from one item to the next does not
    // move the label beside it.
    auto kind = std::make_shared<platform::StackView>();
    kind->setAxis(Axis::horizontal);
    kind->setSpacing(8);
    kind->setAlignment(platform::StackView::Alignment::center);
    packageTypeImage_->setFixedWidth(kIconSide);
    packageTypeImage_->setFixedHeight(kIconSide);
    kind->addArrangedSubview(packageTypeImage_);
    kind->addArrangedSubview(packageTypeLabel_);
    stack_->addArrangedSubview(kind);
    topDivider_->setFixedHeight(1);
    stack_->addArrangedSubview(topDivider_);

    auto device = std::make_shared<platform::StackView>();
    device->setAxis(Axis::horizontal);
    device->setSpacing(12);
    // The size is fixed before any picture arrives, so the row's layout does not depend on the
    // size of the downloaded image.
    deviceImageView_->setFixedWidth(kPictureWidth);
    deviceImageView_->setFixedHeight(kPictureHeight);
    device->addArrangedSubview(deviceImageView_);
    auto lines = std::make_shared<platform::StackView>();
    lines->setAxis(Axis::vertical);
    lines->setSpacing(2);
    // The order of this list is the order of the lines from top to bottom, with the inline button
    // below them. Lines without text are hidden by showOrHideLabel and not taken out, so they
    // return to the same place when a later item has text for them.
    for (const auto& label : {label1_, label2_, label3_, label4_}) lines->addArrangedSubview(label);
    lines->addArrangedSubview(inlineButton_);
    device->addArrangedSubview(lines);
    stack_->addArrangedSubview(device);
    bottomDivider_->setFixedHeight(1);
    stack_->addArrangedSubview(bottomDivider_);

    auto buttons = std::make_shared<platform::StackView>();
    buttons->setAxis(Axis::horizontal);
    buttons->setSpacing(8);
    buttons->setDistribution(platform::StackView::Distribution::fillProportionally);
    buttonSeparator_->setFixedWidth(1);
    buttonSeparator_->setBackgroundColor(veltroui::Colors::dividerGray());
    // The inline and the left button read as links beside the outlined right button.
    std::static_pointer_cast<veltroui::CorvanaButton>(inlineButton_)->apply(veltroui::ButtonStyle::tertiary);
    // The cast is unchecked. It holds because the constructor makes this button as a
    // CorvanaButton, although the field is typed as the plain platform button; the same is true of
    // the inline button, and both must change together with their initializers.
    std::static_pointer_cast<veltroui::CorvanaButton>(leftButton_)->apply(veltroui::ButtonStyle::tertiary);
    rightButton_->apply(veltroui::ButtonStyle::secondary);
    buttons->addArrangedSubview(leftButton_);
    buttons->addArrangedSubview(buttonSeparator_);
    buttons->addArrangedSubview(rightButton_);
    stack_->addArrangedSubview(buttons);
}

// The cell's own look first, as the kit asks of its cells: the base's
// wake-up keeps the look that a reused cell is given back.
void DeviceCell::awakeFromNib() {
    // Hidden until configure meets an item with an inline action. A screen that loads the nib as a
    // plain view and wants this button has to show it itself.
    inlineButton_->setHidden(true);
    setBackgroundColor(platform::Color::clear());
    rightButton_->setTitleFont(buttonFont());
    leftButton_->setTitleFont(buttonFont());
    topDivider_->setBackgroundColor(veltroui::Colors::dividerGray());
    bottomDivider_->setBackgroundColor(veltroui::Colors::dividerGray());
    veltroui::ListRowTableViewCell::awakeFromNib();
    // The buttons live in the cell: their taps reach it weakly.
    std::weak_ptr<platform::View> weak = weak_from_this();
    // The closure is stored in a button that the cell owns, so a strong pointer to the cell would
    // form a cycle and neither would be freed. If the cell is gone when the tap arrives, lock()
    // gives null and nothing runs.
    leftButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<DeviceCell>(weak.lock())) cell->cancelClicked();
    });
    rightButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<DeviceCell>(weak.lock())) cell->rightButtonClicked();
    });
    inlineButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<DeviceCell>(weak.lock())) cell->inlineButtonTapped();
    });
}

void DeviceCell::cancelClicked() {
    // The block is copied before it is called. It may cause the row to be configured again, which
    // replaces the field, and the copy keeps the running closure and its captures alive until it
    // returns. The other two handlers do the same.
    if (auto block = leftButtonBlock) block();
}

void DeviceCell::rightButtonClicked() {
    if (auto block = rightButtonBlock) block();
}

void DeviceCell::inlineButtonTapped() {
    if (auto block = inlineButtonAction) block();
}

// Only an absent text hides the label. A text that is present but empty leaves it visible, so
// callers pass nullopt for a line they do not want. The text is set in both cases, so a hidden
// label keeps nothing from an earlier item.
void DeviceCell::showOrHideLabel(ornamentable::StyledLabel& label, const std::optional<platform::AttributedString>& text) {
    label.setAttributedText(text);
    label.setHidden(!text);
}

// The base handles every item first, and only then is its kind checked. For an item that is not a
// DeviceCellItem the lines, buttons and closures below stay untouched.
void DeviceCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    veltroui::ListRowTableViewCell::configure(item);
    auto device = std::dynamic_pointer_cast<DeviceCellItem>(item);
    if (!device) return;
    packageTypeImage_->setImage(platform::Image::named(device->packageTypeIcon));
    packageTypeLabel_->setText(device->packageType);
    ImageViewExtensions::downloadImage(*deviceImageView_, device->deviceImagePath, "");
    showOrHideLabel(*label1_, device->attributedTitle);
    showOrHideLabel(*label2_, device->attributedSubTitle);
    showOrHideLabel(*label3_, device->label3AttributedText);
    showOrHideLabel(*label4_, device->label4AttributedText);
    leftButton_->setTitle(device->cancelButtonTitle, platform::ControlState::normal);
    rightButton_->setTitle(device->rightButtontitle, platform::ControlState::normal);
    // Both blocks are assigned even when the item has none, so an empty one clears the block of
    // the row shown before. The button then stays visible and its tap does nothing.
    leftButtonBlock = device->leftButtonClickedBlock;
    rightButtonBlock = device->rightButtonClickedBlock;
    // The presence of the action, not of the text, decides whether the inline button shows: an
    // item with a text and no action hides it.
    if (device->inlineButtonAction) {
        inlineButton_->setHidden(false);
        inlineButton_->setTitle(device->inlineButtonText, platform::ControlState::normal);
        inlineButtonAction = device->inlineButtonAction;
        // Beside an inline button the right button's title is set again as a semibold attributed
        // title with the same words. The other branch has to remove it: if a cell shows item A
        // with an inline action and then item B without one, A's attributed title would otherwise
        // remain on B's button.
        rightButton_->setAttributedTitle(
            StyledText::getAttributedText(device->rightButtontitle, FontStyle::CellTitle, std::nullopt,
                                          platform::FontWeight::semibold),
            platform::ControlState::normal);
    } else {
        // A reused row shows no inline button, runs no earlier row's action
        // and gets its plain right-button title back.
        inlineButton_->setHidden(true);
        inlineButton_->setTitle(std::nullopt, platform::ControlState::normal);
        // Hiding the button does not drop the closure, and inlineButtonTapped can be called
        // directly, so the earlier row's action is removed as well.
        inlineButtonAction = nullptr;
        rightButton_->setAttributedTitle(std::nullopt, platform::ControlState::normal);
    }
}

} // namespace veltro
