#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <optional>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// A line of text beside a small coloured dot: the cell of the dot rows, and a
// plain view that payment screens draw a dot in (the make-payment bill card's
// automatic payment and payments to come). Registered for the dot rows, which
// no screen makes yet.
class ListRow30TableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRow30TableViewCell";
    static constexpr double kDotRadius = 5;

    ListRow30TableViewCell();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::View> circleView() const { return circleView_; }

    // A dot row: its text, and its dot when it has a colour (at 5, 4).
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A dot row's style: the first gives white text in the regular font on
    // black, the second black text on white; any other style, or none,
    // changes nothing.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A reused cell shows no dot of its earlier row.
    void prepareForReuse() override;
    // A dot of radius 5 centred on (x, y) of the circle view.
    virtual void drawCircle(std::optional<platform::Color> color = std::nullopt, double x = 5, double y = 5);

    // The square view the dot cells draw their dot in.
    static std::shared_ptr<platform::View> makeDotView();
    // Takes the dots drawn in the view away.
    static void clearDots(platform::View& view);

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::View> circleView_;
};

} // namespace veltro
