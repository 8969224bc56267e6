#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <string>

namespace platform {
class GestureRecognizer;
class Label;
}

namespace veltro {

class SwitcherViewDelegate {
public:
    virtual ~SwitcherViewDelegate() = default;
    // 0: the left side, 1: the right side.
    virtual void switcherSelected(int index) = 0;
};

// A two-way switch: a rounded track with a left and a right label and a blue
// highlight behind the chosen one. A tap on either label slides the highlight
// under it, turns its text white and the other's black, and tells the
// delegate. Its sizes follow the width of the device's screen.
class SwitcherView : public platform::View {
public:
    static constexpr const char* kNibName = "SwitcherView";

    SwitcherView();

    // The labels, the track and the highlight are read-only, where a nib's
    // outlets and the highlight are settable: the view builds them itself
    // (layout is code, and the track's two size constraints are its own
    // layout), and a view replaced from outside would not carry the tap
    // recognisers or sit in the track the highlight slides in.
    std::shared_ptr<platform::Label> rightLabel() const { return rightLabel_; }
    std::shared_ptr<platform::Label> leftLabel() const { return leftLabel_; }
    std::shared_ptr<platform::View> containerView() const { return containerView_; }
    std::shared_ptr<platform::View> hightlightView() const { return hightlightView_; }

    // Held weakly: the delegate usually owns the page that holds the switch.
    std::shared_ptr<SwitcherViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SwitcherViewDelegate>& delegate) { delegate_ = delegate; }

    // The left title in white, the right one in black, both in the semibold body font.
    virtual void setTitles(const std::string& left, const std::string& right);
    // The tap on either label.
    virtual void labelClicked(platform::GestureRecognizer& sender);

    const double screenWidth;
    const double VIEW_HEIGHT;
    const double CONTAINER_VIEW_WIDTH;
    const double LABEL_VIEW_WIDTH;

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;

private:
    void createAnimationView();
    void setup();

    std::shared_ptr<platform::Label> rightLabel_;
    std::shared_ptr<platform::Label> leftLabel_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::View> hightlightView_;
    std::weak_ptr<SwitcherViewDelegate> delegate_;
};

} // namespace veltro
