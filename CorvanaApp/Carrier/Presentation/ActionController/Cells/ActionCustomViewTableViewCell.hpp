#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

#include <memory>
#include <optional>

namespace veltro {

// The custom row of the action sheet: a caller's view, or an embedded
// screen's view, on a rounded background. Made through its interface file
// "ActionCustomViewTableViewCell".
class ActionCustomViewTableViewCell : public platform::TableViewCell {
public:
    static constexpr const char* kNibName = "ActionCustomViewTableViewCell";

    explicit ActionCustomViewTableViewCell(CellStyle style = CellStyle::standard, std::string reuseIdentifier = {});

    // The interface file's views, made with the cell. Getters alone where its
    // outlets are settable: the cell lays out, rounds and colours these views,
    // and one set from outside would not be in the row.
    std::shared_ptr<platform::View> bgView() const { return bgView_; }
    std::optional<platform::Color> bgColor() const { return bgColor_; }
    void setBgColor(std::optional<platform::Color> color);
    double radius() const { return radius_; }
    void setRadius(double radius);

    // Shows `content` on the background, alone: whatever an earlier row left
    // there goes. Nothing: the background stays empty.
    void showContent(const std::shared_ptr<platform::View>& content);
    // Keeps the background 9 points inside the cell's sides.
    void pinBackgroundInsideSides();

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated = false) override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> bgView_;
    std::optional<platform::Color> bgColor_;
    double radius_ = 10.0;
};

} // namespace veltro
