/*
 * Builds a banner in code, fills it from plain texts or from a component, and keeps what a screen
 * reader hears in step with its labels. The factory first creates the banner and then runs its
 * set-up, which makes the content row, applies the defaults and names the accessibility element.
 * The two updates differ in their starting point: the plain one goes back to the default text
 * colours, arrow and hidden image, while the component one changes what is already there. Both
 * need the labels and image views that the set-up creates.
 */
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

std::shared_ptr<TargetCarrierAlertView> TargetCarrierAlertView::make() {
    // The height comes from viewHt() here and again as a layout hint in nibSetup(), so the frame
    // and the stacked layout agree on 80 points. The width is read once, when the banner is made.
    auto banner = std::make_shared<TargetCarrierAlertView>(
        platform::Rect{0, 0, platform::Screen::main()->bounds().width, viewHt()});
    banner->nibSetup();
    return banner;
}

std::shared_ptr<TargetCarrierAlertView> TargetCarrierAlertView::make(const std::optional<std::string>& message,
                                                                     const std::optional<std::string>& subTitle,
                                                                     const std::optional<std::string>& icon,
                                                                     const std::optional<std::string>& color) {
    auto banner = make();
    banner->updateCTA(message, subTitle, icon, color);
    return banner;
}

TargetCarrierAlertView::TargetCarrierAlertView(platform::Rect frame) : platform::View(frame) {}

// The order matters: loadViewFromNib() creates the content view, labels and image views,
// setInitial() colours them, and setCustomAccessibility() reads the labels' texts. Run earlier,
// either of the last two would dereference null pointers.
void TargetCarrierAlertView::nibSetup() {
    setBackgroundColor(platform::Color::clear());
    setLayoutHints({.height = viewHt()});
    loadViewFromNib();
    // The content view is placed in the banner's own coordinates, hence the zero origin: a banner
    // 390 points wide gives it the frame 0, 0, 390, 80.
    view_->setFrame({0, 0, frame().width, frame().height});
    view_->setBackgroundColor(veltroui::Colors::appWhiteColor());
    addSubview(view_);
    setInitial();
    setCustomAccessibility();
}

// The banner's layout: the call-to-action image, the title over the
// subtitle, and the accessory image at the trailing side.
void TargetCarrierAlertView::loadViewFromNib() {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setAlignment(platform::StackView::Alignment::center);
    row->setSpacing(12);
    row->setLayoutMargins({12, 16, 12, 16});
    ctaImageView_ = std::make_shared<platform::ImageView>(platform::Rect{0, 0, 56, 56});
    ctaImageView_->setLayoutHints({.height = 56, .width = 56});
    ctaImageView_->setAccessibilityIdentifier("targetCarrierAlert.ctaImage");
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(2);
    alertTextLbl_ = std::make_shared<platform::Label>();
    // Zero lines means no limit, so a long title wraps instead of being cut off; the subtitle does
    // the same.
    alertTextLbl_->setNumberOfLines(0);
    alertTextLbl_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    subTitleLbl_ = std::make_shared<platform::Label>();
    subTitleLbl_->setNumberOfLines(0);
    subTitleLbl_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::H4, false,
                                                        platform::FontWeight::thin));
    column->addArrangedSubview(alertTextLbl_);
    column->addArrangedSubview(subTitleLbl_);
    alertImgView_ = std::make_shared<platform::ImageView>(platform::Rect{0, 0, 16, 16});
    alertImgView_->setLayoutHints({.height = 16, .width = 16});
    alertImgView_->setAccessibilityIdentifier("targetCarrierAlert.accessory");
    row->addArrangedSubview(ctaImageView_);
    row->addArrangedSubview(column);
    row->addArrangedSubview(alertImgView_);
    // Only the outer row is kept as the content view. Background colours from the updates go to
    // it, while the banner around it stays clear.
    view_ = row;
}

// Covers the text colours, the arrow with its tint and the hidden image, but neither the texts nor
// the content view's background. A background set by an earlier update therefore survives this
// call.
void TargetCarrierAlertView::setInitial() {
    alertTextLbl_->setTextColor(veltroui::Colors::appWhiteColor());
    subTitleLbl_->setTextColor(veltroui::Colors::appWhiteColor());
    hideCTAImage();
    // A name the resources hold no image for leaves the accessory empty.
    alertImgView_->setImage(platform::Image::namedIfPresent(kAccessoryImage));
    alertImgView_->setTintColor(veltroui::Colors::appWhiteColor());
}

// The flag on the image view and the stored trailing distance change together: 10 while the image
// is hidden, no value while it shows. Hiding the image view directly would leave
// titleSecondaryTrailing() out of step.
void TargetCarrierAlertView::hideCTAImage() {
    ctaImageView_->setHidden(true);
    titleSecondaryTrailing_ = kTrailingWithoutImage;
}

void TargetCarrierAlertView::showCTAImage() {
    ctaImageView_->setHidden(false);
    titleSecondaryTrailing_.reset();
}

// Copies the texts rather than following the labels, so it has to run again after each text
// change. The title becomes the spoken name and the subtitle the value, on an element announced as
// a button.
void TargetCarrierAlertView::setCustomAccessibility() {
    setIsAccessibilityElement(true);
    setAccessibilityTraits(platform::AccessibilityTraits::button);
    setAccessibilityLabel(alertTextLbl_->text());
    setAccessibilityValue(subTitleLbl_->text());
}

void TargetCarrierAlertView::updateCTA(const std::optional<std::string>& title,
                                       const std::optional<std::string>& subTitle,
                                       const std::optional<std::string>& icon,
                                       const std::optional<std::string>& color) {
    // Goes first because it puts the default arrow and white tint back: an icon or text colour
    // left by an earlier update would otherwise stay when this call brings none. Run after the
    // lines below, it would overwrite the new icon.
    setInitial();
    // A missing title becomes an empty text, which clears the words of the update before; the
    // subtitle is treated alike.
    alertTextLbl_->setText(title.value_or(""));
    subTitleLbl_->setText(subTitle.value_or(""));
    if (color) view_->setBackgroundColor(veltroui::Colors::hexString(*color, 1.0));
    if (icon && !icon->empty()) {
        alertImgView_->setImage(platform::Image::namedIfPresent(trim(*icon)));
    }
    // The banner is one element for a screen reader, its labels hidden in it:
    // named only at set-up, before any text is in, it read as a button
    // without a name, and kept an earlier call to action's words after an update.
    setCustomAccessibility();
}

void TargetCarrierAlertView::updateCTA(const CTAComponent& component) {
    alertTextLbl_->setText(component.title().value_or(""));
    subTitleLbl_->setText(component.subTitle().value_or(""));
    if (const auto& style = component.style()) {
        // Dereferences without a check, so each use below tests first that the colour is present.
        // A colour the style lacks leaves the current one in place.
        auto colour = [](const std::optional<std::string>& hex) { return veltroui::Colors::hexString(*hex, 1.0); };
        if (style->backgroundColor()) view_->setBackgroundColor(colour(style->backgroundColor()));
        if (style->titleColor()) alertTextLbl_->setTextColor(colour(style->titleColor()));
        if (style->subTitleColor()) subTitleLbl_->setTextColor(colour(style->subTitleColor()));
        if (style->accessoryImageColor()) alertImgView_->setTintColor(colour(style->accessoryImageColor()));
    }
    // Placed before the early returns, so a component without an image link or template still gets
    // its new words read out.
    setCustomAccessibility();
    if (!component.imageURL()) return;
    ImageViewExtensions::downloadImage(*ctaImageView_, *component.imageURL(),
                                       std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    if (!component.templateID()) return;
    // The comparison is exact: "A" hides the image and sets the trailing distance to 10, while "B"
    // or even "a" shows it and clears the distance.
    if (*component.templateID() == kHidingTemplate) {
        hideCTAImage();
    } else {
        showCTAImage();
    }
}

} // namespace veltro
