/*
 * Builds the card of one line and switches it between transferring a number and taking a new one.
 * The constructor lays out the fixed parts; awakeFromNib then adds the number row, the fonts and
 * the switch's action. The two setup methods change the mode, the selected segment and the visible
 * parts together, and can be called from outside without the delegate hearing of it. Only
 * segmentChanged, the route of a user's tap, reports the change.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/PortInView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/OnChangeDelegate.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

constexpr double kDevicePictureSide = 64;

// Zero lines means no limit, so long device names and legal texts wrap instead of being cut.
std::shared_ptr<platform::Label> lineLabel() {
    auto made = std::make_shared<platform::Label>();
    made->setTextColor(veltroui::Colors::appBlackColor());
    made->setNumberOfLines(0);
    return made;
}

std::shared_ptr<platform::StackView> verticalStack(double spacing) {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(spacing);
    return stack;
}

} // namespace

PortInView::PortInView()
    : image_(std::make_shared<platform::ImageView>()),
      deviceNameLabel_(lineLabel()),
      deviceInfoLabel_(lineLabel()),
      segmentControlStackView_(verticalStack(0)),
      segment_(std::make_shared<platform::SegmentedControl>(std::vector<std::string>{"", ""})),
      transferOnlyLabel_(lineLabel()),
      newLineLabel_(lineLabel()),
      textFieldStackView_(verticalStack(0)),
      transferNumberLegalLabel_(lineLabel()) {
    setAxis(Axis::vertical);
    setSpacing(10);
    setLayoutMargins({12, 16, 12, 16});
    image_->setFixedWidth(kDevicePictureSide);
    image_->setFixedHeight(kDevicePictureSide);

    auto names = verticalStack(2);
    names->addArrangedSubview(deviceNameLabel_);
    names->addArrangedSubview(deviceInfoLabel_);
    auto device = std::make_shared<platform::StackView>();
    device->setAxis(Axis::horizontal);
    device->setSpacing(12);
    device->setAlignment(Alignment::center);
    device->addArrangedSubview(image_);
    device->addArrangedSubview(names);

    segmentControlStackView_->addArrangedSubview(segment_);

    // The order of these calls is the order from top to bottom. Switching modes only hides and
    // shows parts, so nothing has to be inserted again at the right place.
    addArrangedSubview(device);
    addArrangedSubview(segmentControlStackView_);
    addArrangedSubview(transferOnlyLabel_);
    addArrangedSubview(newLineLabel_);
    addArrangedSubview(textFieldStackView_);
    addArrangedSubview(transferNumberLegalLabel_);
}

void PortInView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<PortInView>()};
    });
}

void PortInView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    setupTextField();
    configure();
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor, so
    // the action is wired here. The weak pointer keeps the card's own segment from owning the
    // card.
    std::weak_ptr<PortInView> weak = std::static_pointer_cast<PortInView>(shared_from_this());
    segment_->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto line = weak.lock()) line->segmentChanged();
    });
}

void PortInView::setupTextField() {
    auto row = StackViewRowBuilders::addTextFieldView(*textFieldStackView_);
    // Without a row, textFieldCell_ and phoneNumberTextField_ stay null, so code that uses the
    // field has to check it first.
    if (!row) {
        showDebugMessage("Failed creating TextField Cell");
        return;
    }
    // The number's field sits at the row's top, under the segment above it.
    row->setTextboxTop(0);
    textFieldCell_ = row;
    phoneNumberTextField_ = row->getTextField();
    veltroui::StackViews::addDividerView(*textFieldStackView_, veltroui::DividerStyle::inset);
}

void PortInView::configure() {
    using ornamentable::FontStyle;
    using veltroui::FontStyles;
    deviceNameLabel_->setFont(FontStyles::GetFont(FontStyle::CellTitle, false));
    deviceInfoLabel_->setFont(FontStyles::GetFont(FontStyle::Body1, false));
    for (const auto& label : {newLineLabel_, transferOnlyLabel_, transferNumberLegalLabel_}) {
        label->setFont(FontStyles::GetFont(FontStyle::SectionTitle, false));
    }
}

// The number row is hidden, not emptied. A user who typed a number, switched to a new one and
// switched back finds the typed number again.
void PortInView::setupNewNumber() {
    portInType_ = PortInType::newNumber;
    segment_->setSelectedSegmentIndex(1);
    textFieldStackView_->setHidden(true);
    transferNumberLegalLabel_->setHidden(true);
    newLineLabel_->setHidden(false);
}

void PortInView::setupTransferNumber() {
    portInType_ = PortInType::transfer;
    segment_->setSelectedSegmentIndex(0);
    textFieldStackView_->setHidden(false);
    transferNumberLegalLabel_->setHidden(false);
    newLineLabel_->setHidden(true);
}

void PortInView::segmentChanged() {
    if (segment_->selectedSegmentIndex() == 0) {
        setupTransferNumber();
    } else {
        setupNewNumber();
    }
    // Told only after portInType_ and the visible parts have changed, so a delegate that reads the
    // card sees the new mode.
    if (auto delegate = onChangeDelegate()) delegate->onChange();
}

} // namespace veltro
