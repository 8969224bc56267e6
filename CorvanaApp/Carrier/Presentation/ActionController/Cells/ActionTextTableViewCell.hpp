#pragma once

#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/RoundingPosition.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/RoundedCornersView.hpp"
#include "Platform/UI/TableViewCell.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Label;
}

namespace veltro {

// The text row of the action sheet: a title on a background whose corners are
// rounded by the row's place in its group, greyed out and deaf to touches while
// disabled. Made through its interface file "ActionTextTableViewCell".
class ActionTextTableViewCell : public platform::TableViewCell {
public:
    static constexpr const char* kNibName = "ActionTextTableViewCell";
    // The tag of the content view's line under the row, which the last row of a group hides.
    static constexpr int kSeparatorTag = 10;
    // The inset of the row's background from either side of the cell.
    static constexpr double kSideInset = 9.0;

    // Corners of a rounded mask, as bits.
    using Corners = platform::RoundedCornersView::Corners;
    // The outline the content is cut to: a rectangle with some corners rounded.
    struct RoundedMask {
        platform::Rect rect;
        std::uint32_t corners = 0;
        double radius = 0.0;
        friend bool operator==(const RoundedMask&, const RoundedMask&) = default;
    };

    explicit ActionTextTableViewCell(CellStyle style = CellStyle::standard, std::string reuseIdentifier = {});

    // The height of a text row.
    static double cellHeight() { return 57.0; }

    // The interface file's views, made with the cell. Getters alone where its
    // outlets are settable: the cell lays out, rounds and colours these views,
    // and one set from outside would not be in the row.
    std::shared_ptr<platform::RoundedCornersView> bgView() const { return bgView_; }
    std::shared_ptr<platform::Label> titleLbl() const { return titleLbl_; }
    RoundingPosition roundingPosition() const { return roundingPosition_; }
    void setRoundingPosition(RoundingPosition position);
    std::optional<platform::Color> cellTintColor() const { return cellTintColor_; }
    void setCellTintColor(std::optional<platform::Color> color);
    std::optional<platform::Color> bgColor() const { return bgColor_; }
    void setBgColor(std::optional<platform::Color> color);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool enabled() const { return enabled_; }
    // Updates the title's colour and whether the row takes touches at once.
    void setEnabled(bool enabled);

    // The mask the last layout pass cut the content to (top and bottom rows only).
    const std::optional<RoundedMask>& contentMask() const { return contentMask_; }
    // Keeps the background 9 points inside the cell's sides.
    void pinBackgroundInsideSides();

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated = false) override;

protected:
    // Works the whole look out from the current values, so a cell handed out
    // again for another place in the group keeps nothing of the earlier one.
    void layoutSubviews() override;

private:
    void updateCellState();

    std::shared_ptr<platform::RoundedCornersView> bgView_;
    std::shared_ptr<platform::Label> titleLbl_;
    RoundingPosition roundingPosition_ = RoundingPosition::none;
    std::optional<platform::Color> cellTintColor_;
    std::optional<platform::Color> bgColor_;
    double radius_ = 20.0;
    bool enabled_ = true;
    std::optional<RoundedMask> contentMask_;
};

} // namespace veltro
