#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class StackView;
}

namespace veltro {

// The amounts of one pricing option (nib "DueViewTableViewCell"): what is due
// today and what is due monthly, each a caption over its amount, and under
// each amount its struck-through base amount. Two alternative layout rules
// decide whether the row of struck amounts takes room; exactly one of them is
// in force once showStrikedLabels() has run. Showing, hiding and filling the
// labels is the caller's work.
class DueViewTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "DueViewTableViewCell";

    // One of the two alternative rules; the cell lays itself out by the one in force.
    struct LayoutConstraint {
        bool isActive = false;
    };

    DueViewTableViewCell();
    // Makes the nib loadable by name (Utils::getViewFromNib): every outlet connected.
    static void registerNib();

    std::shared_ptr<ornamentable::StyledLabel> dueTodayLabel() const { return dueTodayLabel_.lock(); }
    std::shared_ptr<ornamentable::StyledLabel> dueTodayValueLabel() const { return dueTodayValueLabel_.lock(); }
    std::shared_ptr<ornamentable::StyledLabel> dueMonthlyLabel() const { return dueMonthlyLabel_.lock(); }
    std::shared_ptr<ornamentable::StyledLabel> dueMonthlyValueLabel() const { return dueMonthlyValueLabel_.lock(); }
    std::shared_ptr<ornamentable::StyledLabel> strikedDueTodayValue() const { return strikedDueTodayValue_; }
    std::shared_ptr<ornamentable::StyledLabel> strikedDueMonthlyValue() const { return strikedDueMonthlyValue_; }
    // The rule of the layout without struck-through amounts.
    std::shared_ptr<LayoutConstraint> monthlyValueToSuperViewConstraint() const {
        return monthlyValueToSuperViewConstraint_;
    }
    // The rule of the layout with room for the struck-through amounts.
    std::shared_ptr<LayoutConstraint> strikedValueToSuperViewConstraint() const {
        return strikedValueToSuperViewConstraint_;
    }

    // Puts the rule with room for the struck amounts in force (true) or the
    // one without (false), the other out of force; texts and the struck
    // labels' hidden state stay as they are.
    virtual void showStrikedLabels(bool show);

private:
    // Connects the outlets to the nib's layout.
    void connectOutlets();
    void applyConstraints();

    std::weak_ptr<ornamentable::StyledLabel> dueTodayLabel_;
    std::weak_ptr<ornamentable::StyledLabel> dueTodayValueLabel_;
    std::weak_ptr<ornamentable::StyledLabel> dueMonthlyLabel_;
    std::weak_ptr<ornamentable::StyledLabel> dueMonthlyValueLabel_;
    std::shared_ptr<ornamentable::StyledLabel> strikedDueTodayValue_;
    std::shared_ptr<ornamentable::StyledLabel> strikedDueMonthlyValue_;
    std::shared_ptr<LayoutConstraint> monthlyValueToSuperViewConstraint_;
    std::shared_ptr<LayoutConstraint> strikedValueToSuperViewConstraint_;
    // The nib's layout: the two columns and the rows of struck amounts under them.
    std::shared_ptr<platform::StackView> columns_;
    std::shared_ptr<platform::StackView> strikedTodayRow_;
    std::shared_ptr<platform::StackView> strikedMonthlyRow_;
};

} // namespace veltro
