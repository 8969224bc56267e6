#pragma once

#include "Platform/UI/StackView.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageView;
class TapGestureRecognizer;
}

namespace veltroui {

class ExpandableView;

class ExpandableViewDelegate {
public:
    virtual ~ExpandableViewDelegate() = default;
    virtual void selectedExpandableView(const std::string& id, ExpandableView& view) = 0;
};

// A card whose header is always shown and whose body opens and closes on a
// tap of the header.
class ExpandableView : public platform::StackView {
public:
    static constexpr const char* kArrowDownImage = "ic_down_arrow";
    static constexpr const char* kArrowUpImage = "ic_up_arrow";

    ExpandableView();
    static std::shared_ptr<ExpandableView> make(std::string id = {});

    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    // Appends to the header or the body; a null view is ignored.
    void addHeaderView(const std::shared_ptr<platform::View>& view);
    void addBodyView(const std::shared_ptr<platform::View>& view);
    std::shared_ptr<platform::StackView> headerStackView() const { return header_; }
    std::shared_ptr<platform::StackView> bodyStackView() const { return body_; }
    // The image the section shows as its expand control, beside the header, in
    // place of the arrows (empty: the arrows, up while open and down while closed).
    const std::string& iconName() const { return iconName_; }
    void setIconName(std::string name);
    std::shared_ptr<platform::ImageView> expandControl() const { return arrow_; }

    // A section with nothing to open shows its header alone: no control, no
    // tap, and no button for the keyboard or a screen reader. Expandable by default.
    bool isExpandable() const { return expandable_; }
    void setExpandable(bool expandable);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // Toggles, then tells the delegate.
    void toggle();
    // What a tap on the header does: toggle(), or, while the delegate decides,
    // only the delegate is told and the view stays as it is.
    void headerTapped();
    bool delegateDecides() const { return delegateDecides_; }
    void setDelegateDecides(bool decides) { delegateDecides_ = decides; }

    std::shared_ptr<ExpandableViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<ExpandableViewDelegate>& delegate) { delegate_ = delegate; }

private:
    void build();
    void showExpandControl();
    std::uint32_t headerTraits() const;
    std::string id_;
    std::shared_ptr<platform::StackView> headerRow_;
    std::shared_ptr<platform::TapGestureRecognizer> headerTap_;
    std::shared_ptr<platform::StackView> header_;
    std::shared_ptr<platform::StackView> body_;
    std::shared_ptr<platform::ImageView> arrow_;
    std::string iconName_;
    bool expanded_ = false;
    bool expandable_ = true;
    bool delegateDecides_ = false;
    std::weak_ptr<ExpandableViewDelegate> delegate_;
};

} // namespace veltroui
