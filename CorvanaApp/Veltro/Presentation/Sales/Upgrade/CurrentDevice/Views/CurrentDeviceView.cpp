/*
 * Lays out the device cell in code and fills it from a device item. The constructor builds two
 * blocks in the base's stack, the picture beside the texts and the banner under them, and closes
 * with a spacer. `awakeFromNib` then hides the price, the banner and the spacer, and `configure`
 * shows them again according to the item's optional values. Since cells are reused, `configure`
 * sets the visibility of each optional part both ways and does not rely on what the previous row
 * left.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

constexpr double kBannerBottomSpace = 8.0;
constexpr double kBannerIconSize = 20.0;

} // namespace

// The views are made here, so the getters have something to return before any item arrives. The
// banner's text is a plain label because it takes attributed text, while the other texts take
// their look from a font style.
CurrentDeviceView::CurrentDeviceView()
    : deviceNameLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      deviceContractTypeLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      phoneNumberLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      deviceImageView_(std::make_shared<platform::ImageView>()),
      priceLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      bannerLabel_(std::make_shared<platform::Label>()),
      bannerIcon_(std::make_shared<platform::ImageView>()),
      deviceInfoStack_(std::make_shared<platform::StackView>()),
      bannerStackView_(std::make_shared<platform::StackView>()),
      bannerStackBottomSpace_(std::make_shared<platform::View>()) {
    stack_->setAxis(platform::StackView::Axis::vertical);
    stack_->setSpacing(8);
    auto device = std::make_shared<platform::StackView>();
    device->setAxis(platform::StackView::Axis::horizontal);
    device->setSpacing(12);
    deviceImageView_->setFixedWidth(48);
    deviceImageView_->setFixedHeight(64);
    device->addArrangedSubview(deviceImageView_);
    deviceInfoStack_->setAxis(platform::StackView::Axis::vertical);
    deviceInfoStack_->setSpacing(2);
    deviceInfoStack_->addArrangedSubview(deviceNameLabel_);
    deviceInfoStack_->addArrangedSubview(deviceContractTypeLabel_);
    deviceInfoStack_->addArrangedSubview(phoneNumberLabel_);
    deviceInfoStack_->addArrangedSubview(priceLabel_);
    device->addArrangedSubview(deviceInfoStack_);
    stack_->addArrangedSubview(device);

    bannerStackView_->setAxis(platform::StackView::Axis::horizontal);
    bannerStackView_->setSpacing(8);
    bannerIcon_->setFixedWidth(kBannerIconSize);
    bannerIcon_->setFixedHeight(kBannerIconSize);
    bannerLabel_->setNumberOfLines(0);
    bannerLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
    bannerStackView_->addArrangedSubview(bannerIcon_);
    bannerStackView_->addArrangedSubview(bannerLabel_);
    stack_->addArrangedSubview(bannerStackView_);
    // A view of fixed height stands in for a constraint under the banner: hiding it switches the
    // spacing off.
    bannerStackBottomSpace_->setFixedHeight(kBannerBottomSpace);
    stack_->addArrangedSubview(bannerStackBottomSpace_);
}

// Read from the spacer's own hidden flag, so there is no second copy of the state to keep in step.
bool CurrentDeviceView::isBannerStackBottomConstraintActive() const { return !bannerStackBottomSpace_->isHidden(); }

void CurrentDeviceView::setBannerStackBottomConstraintActive(bool active) { bannerStackBottomSpace_->setHidden(!active); }

// The cell's own state first, as the kit's cells do: the base's wake-up
// keeps the look that a reused cell is given back.
void CurrentDeviceView::awakeFromNib() {
    priceLabel_->setHidden(true);
    bannerStackView_->setHidden(true);
    setBannerStackBottomConstraintActive(false);
    veltroui::ListRowTableViewCell::awakeFromNib();
}

void CurrentDeviceView::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto device = std::dynamic_pointer_cast<CurrentDeviceItem>(item)) {
        // The text is cleared as well as hidden, so a reused cell keeps no earlier price.
        // Visibility follows the presence of the value, not its length: no value hides the label,
        // while an empty string leaves it showing with no text.
        priceLabel_->setText(device->devicePriceString.value_or(""));
        priceLabel_->setHidden(!device->devicePriceString);
        deviceNameLabel_->setText(device->deviceName);
        deviceContractTypeLabel_->setText(device->deviceContractType);
        phoneNumberLabel_->setText(device->devicePhoneNumber);
        // With no address there is nothing to download, so the placeholder is set directly;
        // otherwise it goes along with the download request.
        if (device->deviceImageUrl.empty()) {
            deviceImageView_->setImageNamed(device->placeholderImage);
        } else {
            ImageViewExtensions::downloadImage(*deviceImageView_, device->deviceImageUrl, device->placeholderImage);
        }
        // A missing icon name and an empty one count alike. The image of an earlier row may stay
        // set, but the view is hidden then.
        const bool hasIcon = device->bannerIcon && !device->bannerIcon->empty();
        if (hasIcon) bannerIcon_->setImageNamed(*device->bannerIcon);
        bannerIcon_->setHidden(!hasIcon);
        bannerLabel_->setAttributedText(device->bannerLabel);
        // The text alone decides whether the banner shows: an item with an icon and no label shows
        // neither, because the icon sits inside this stack. The spacer follows the same test, so
        // no gap remains under a hidden banner.
        bannerStackView_->setHidden(!device->bannerLabel);
        setBannerStackBottomConstraintActive(device->bannerLabel.has_value());
    }
    veltroui::ListRowTableViewCell::configure(item);
}

} // namespace veltro
