#pragma once

#include <optional>

#include "Platform/UI/View.hpp"

namespace veltro {

// A container shown at its content's height (expanded) or pressed to zero
// height (collapsed) by a rule of its own. Loaded from a nib it clips its
// content and starts collapsed; made in code it starts at its natural height
// until `expanded` is first set.
class ExpandingView : public platform::View {
public:
    explicit ExpandingView(platform::Rect frame = {}) : View(frame) {}

    bool expanded() const { return expanded_; }
    // Every assignment applies the rule again; collapsing twice leaves one rule.
    void setExpanded(bool expanded);
    // Whether the zero-height rule ("V:[self(0)]") is installed; layout is
    // code here, so the rule is this flag and the height it pressed.
    bool isCollapsedByRule() const { return collapsed_; }

    void awakeFromNib() override;

private:
    void updateHeight();

    bool expanded_ = false;
    // Whether the zero-height rule is installed: with the height below, it
    // stands for the rule's constraints (or none), since the rule is a fixed
    // height here.
    bool collapsed_ = false;
    // The fixed height the view had before the rule, restored when it goes.
    std::optional<double> heightBeforeRule_;
};

} // namespace veltro
