#pragma once

#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// One row of the decline comparison (nib "DeclineOptionDetailCollectionViewCell",
// reuse identifier "declineOptionLong"): a black title bar across the row and,
// below it, a yellow left column and a white right column, each with an upper
// and a lower text. A column in its one-text arrangement hides its upper text
// and shows the lower one alone in its vertical middle.
class DeclineOptionDetailCollectionViewCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kNibName = "DeclineOptionDetailCollectionViewCell";
    static constexpr const char* kReuseIdentifier = "declineOptionLong";

    DeclineOptionDetailCollectionViewCell();
    // Makes the nib loadable by name.
    static void registerNib();

    std::shared_ptr<ornamentable::StyledLabel> topTitleLabel() const { return topTitleLabel_; }
    std::shared_ptr<platform::View> leftContainerView() const { return leftContainerView_; }
    std::shared_ptr<ornamentable::StyledLabel> topLeftTitleLabel() const { return topLeftTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> bottomLeftTitleLabel() const { return bottomLeftTitleLabel_; }
    std::shared_ptr<platform::View> rightContainerView() const { return rightContainerView_; }
    std::shared_ptr<ornamentable::StyledLabel> topRightTitleLabel() const { return topRightTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> bottomRightTitleLabel() const { return bottomRightTitleLabel_; }
    // Whether a column's lower text stands alone in its middle. No pair of
    // constraints is switched per column (one placing the lower text under
    // the upper, one pulling it to the middle): the column is a stack, hiding
    // the upper text and centring what is left is the whole switch, and what
    // remains of the pair is this flag.
    bool isLeftPulledToMiddle() const { return leftPulledToMiddle_; }
    bool isRightPulledToMiddle() const { return rightPulledToMiddle_; }

    // The row's look: title bar black on white text, columns yellow and white, texts black.
    void setUpView();
    void hideTopLeftLabel();
    // The right column's one-text arrangement. No row calls it yet: the panel
    // gives every row two texts on the right.
    void hideTopRightLabel();

    void awakeFromNib() override;
    // The row's content fills the cell's frame.
    void fitContent();
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::StackView> rowStack_;
    std::shared_ptr<ornamentable::StyledLabel> topTitleLabel_;
    std::shared_ptr<platform::StackView> leftContainerView_;
    std::shared_ptr<ornamentable::StyledLabel> topLeftTitleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> bottomLeftTitleLabel_;
    std::shared_ptr<platform::StackView> rightContainerView_;
    std::shared_ptr<ornamentable::StyledLabel> topRightTitleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> bottomRightTitleLabel_;
    bool leftPulledToMiddle_ = false;
    bool rightPulledToMiddle_ = false;
};

} // namespace veltro
