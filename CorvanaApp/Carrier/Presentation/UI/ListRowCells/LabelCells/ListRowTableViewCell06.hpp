/*
 * Declares a two-label cell that overrides the base class's filling, decorating and reuse steps.
 * The labels are shared pointers set in the constructor and have no setters here, so users can
 * change what a label shows but not swap the label laid out in the row.
 */
#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// A title and a sub-title; some styles grey the sub-title.
class ListRowTableViewCell06 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell06";

    ListRowTableViewCell06();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLable() const { return subTitleLable_; }

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLable_;
};

} // namespace veltro
