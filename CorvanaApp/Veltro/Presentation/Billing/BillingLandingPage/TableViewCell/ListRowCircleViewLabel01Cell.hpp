#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// A line of white text on black beside a small coloured dot: the cell of the
// circle detail rows (registered, though no screen makes such a row yet).
class ListRowCircleViewLabel01Cell : public veltroui::ListRowTableViewCell {
public:
    static constexpr double kDotX = 5;
    static constexpr double kDotY = 4;
    static constexpr double kDotRadius = 5;

    ListRowCircleViewLabel01Cell();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::View> circleView() const { return circleView_; }

    // A circle detail row: its text in white on black, and its dot when it has a colour.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The kit's look for the row's style, on black for a circle detail row.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A reused cell shows no dot of its earlier row.
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::View> circleView_;
};

} // namespace veltro
