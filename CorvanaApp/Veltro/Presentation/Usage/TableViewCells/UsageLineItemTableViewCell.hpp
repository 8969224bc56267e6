#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageCellStyle.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class Label;
class StackView;
} // namespace platform

namespace veltro {

// One line inside an opened usage card: a name on the left, a value on the
// right, a yellow (warning) or red (critical) dot before the name, and one of
// the line looks. Fonts and colours of an earlier row stay on a reused cell
// until a later row sets them; the title's spacing goes back to the cell's own
// on every row, and the dot is drawn afresh (see configure).
class UsageLineItemTableViewCell : public veltroui::ListRowTableViewCell {
public:
    using usageCellStyle = UsageCellStyle;

    // The title's spacing as the cell is built.
    static constexpr double kTitleTop = 4;
    static constexpr double kTitleBottom = 4;
    static constexpr double kTitleLeading = 16;

    UsageLineItemTableViewCell();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::View> dotImage() const { return dotImage_; }
    std::shared_ptr<platform::Label> valueLabel() const { return valueLabel_; }
    double titleTopConstraint() const { return titleTop_; }
    double titleBottomConstraint() const { return titleBottom_; }
    double titleLeadingConstraint() const { return titleLeading_; }
    // The cell's own spacing, taken once when it is built; every row starts from it.
    double originalTitleTopConstraint() const { return originalTitleTopConstraint_; }
    double originalTitleBottomConstraint() const { return originalTitleBottomConstraint_; }
    double originalTitleLeadingConstraint() const { return originalTitleLeadingConstraint_; }

    void awakeFromNib() override;
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Both texts semibold.
    virtual void setBold();

private:
    // Applies the title's spacing to the row.
    void updateConstraints();

    std::shared_ptr<platform::StackView> row_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::View> dotImage_;
    std::shared_ptr<platform::Label> valueLabel_;
    double titleTop_ = kTitleTop;
    double titleBottom_ = kTitleBottom;
    double titleLeading_ = kTitleLeading;
    double originalTitleTopConstraint_ = 0;
    double originalTitleBottomConstraint_ = 0;
    double originalTitleLeadingConstraint_ = 0;
};

} // namespace veltro
