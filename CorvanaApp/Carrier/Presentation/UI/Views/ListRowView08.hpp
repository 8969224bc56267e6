#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Button;
class ImageView;
}

namespace veltro {

// A titled summary (a card's billing address) with an edit button and an
// incomplete marker, for pages built on stack views. Its owner fills the
// outlets, registers the edit button's action and moves it between its states.
class ListRowView08 : public platform::StackView {
public:
    static constexpr const char* kNibName = "ListRowView08";

    ListRowView08();

    // The five subviews are read-only and held by the view, where a nib's
    // outlets are weak and settable: the view builds its subviews itself (layout
    // is code), so nothing connects them from outside, and a view set from
    // outside would leave the one laid out in the view unreached by the
    // state changes below.
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::Button> editButton() const { return editButton_; }
    std::shared_ptr<platform::ImageView> incompleteImage() const { return incompleteImage_; }
    std::shared_ptr<ornamentable::StyledLabel> incompleteLabel() const { return incompleteLabel_; }

    // Marker hidden, summary shown.
    virtual void complete();
    // Marker shown, summary hidden.
    virtual void incomplete();
    // Grey texts and no edit button, for good.
    virtual void disableView();

    void awakeFromNib() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::Button> editButton_;
    std::shared_ptr<platform::ImageView> incompleteImage_;
    std::shared_ptr<ornamentable::StyledLabel> incompleteLabel_;
};

} // namespace veltro
