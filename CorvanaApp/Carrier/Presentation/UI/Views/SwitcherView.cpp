#include "CorvanaApp/Carrier/Presentation/UI/Views/SwitcherView.hpp"

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

double switcherScreenWidth() { return platform::Screen::main()->bounds().width; }

// A label's text colour, over its styled text too.
void recolourSwitcherLabel(platform::Label& label, platform::Color color) {
    label.setTextColor(color);
    if (auto text = label.attributedText()) {
        text->addAttributes({0, text->string().size()}, {.foregroundColor = color});
        label.setAttributedText(std::move(text));
    }
}

} // namespace

SwitcherView::SwitcherView()
    : screenWidth(switcherScreenWidth()),
      VIEW_HEIGHT(0.08 * screenWidth),
      CONTAINER_VIEW_WIDTH(0.5 * screenWidth),
      LABEL_VIEW_WIDTH(0.5 * 0.5 * screenWidth) {
    auto track = std::make_shared<platform::StackView>();
    track->setDistribution(platform::StackView::Distribution::fillEqually);
    containerView_ = track;
    leftLabel_ = std::make_shared<platform::Label>();
    rightLabel_ = std::make_shared<platform::Label>();
    for (const auto& label : {leftLabel_, rightLabel_}) {
        label->setTextAlignment(platform::TextAlignment::center);
        track->addArrangedSubview(label);
    }
    // The track's outline takes the place of the drawn track a layout file
    // would give: the track is clear, so without it the side not chosen has
    // no edge on a white page and reads as loose text, not as a choice.
    containerView_->setBorderWidth(1);
    containerView_->setBorderColor(veltroui::Colors::appBlueColor());
    addSubview(containerView_);
}

void SwitcherView::awakeFromNib() {
    platform::View::awakeFromNib();
    std::weak_ptr<platform::View> weak = weak_from_this();
    for (const auto& label : {leftLabel_, rightLabel_}) {
        label->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto& recognizer) {
            if (auto self = std::dynamic_pointer_cast<SwitcherView>(weak.lock())) self->labelClicked(recognizer);
        }));
    }
    createAnimationView();
    setNeedsLayout();
}

void SwitcherView::createAnimationView() {
    auto highlight = std::make_shared<platform::View>(platform::Rect{0, 0, LABEL_VIEW_WIDTH, VIEW_HEIGHT});
    highlight->setBackgroundColor(veltroui::Colors::appBlueColor());
    highlight->setCornerRadius(0.5 * VIEW_HEIGHT);
    containerView_->insertSubview(highlight, 0);
    hightlightView_ = highlight;
}

void SwitcherView::layoutSubviews() {
    platform::View::layoutSubviews();
    setup();
}

void SwitcherView::setup() {
    // The track's fixed width and height stand for width and height
    // constraint outlets: layout is code here, and the view sets its own sizes.
    containerView_->setFixedWidth(CONTAINER_VIEW_WIDTH);
    containerView_->setFixedHeight(VIEW_HEIGHT);
    containerView_->setFrame({0, 0, CONTAINER_VIEW_WIDTH, VIEW_HEIGHT});
    containerView_->setCornerRadius(0.5 * VIEW_HEIGHT);
    setBackgroundColor(platform::Color::clear());
    containerView_->setClipsToBounds(true);
    // The labels share the track.
    leftLabel_->setFrame({0, 0, 0.5 * CONTAINER_VIEW_WIDTH, VIEW_HEIGHT});
    rightLabel_->setFrame({0.5 * CONTAINER_VIEW_WIDTH, 0, 0.5 * CONTAINER_VIEW_WIDTH, VIEW_HEIGHT});
}

void SwitcherView::setTitles(const std::string& left, const std::string& right) {
    const auto font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, true, platform::FontWeight::semibold);
    leftLabel_->setAttributedText(
        platform::AttributedString(left, {.font = font, .foregroundColor = veltroui::Colors::appWhiteColor()}));
    rightLabel_->setAttributedText(
        platform::AttributedString(right, {.font = font, .foregroundColor = veltroui::Colors::appBlackColor()}));
}

void SwitcherView::labelClicked(platform::GestureRecognizer& sender) {
    auto tapped = sender.view();
    if (!tapped) return;
    const bool right = tapped == rightLabel_;
    const platform::Rect target = right ? rightLabel_->frame() : leftLabel_->frame();
    const int index = right ? 1 : 0;
    auto self = std::static_pointer_cast<SwitcherView>(shared_from_this());
    platform::View::animate(0.5, [self, tapped, target] {
        if (self->hightlightView_) self->hightlightView_->setFrame(target);
        recolourSwitcherLabel(*self->leftLabel_, tapped == self->leftLabel_ ? veltroui::Colors::appWhiteColor()
                                                                             : veltroui::Colors::appBlackColor());
        recolourSwitcherLabel(*self->rightLabel_, tapped == self->rightLabel_ ? veltroui::Colors::appWhiteColor()
                                                                               : veltroui::Colors::appBlackColor());
    });
    if (auto listener = delegate()) listener->switcherSelected(index);
}

} // namespace veltro
