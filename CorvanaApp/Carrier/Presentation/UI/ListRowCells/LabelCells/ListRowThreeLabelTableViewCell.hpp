#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class Label;
}

namespace veltro {

// Three stacked texts of a ListRowThreeTextItem: the title, the sub-title and
// the third line; an absent sub-title or third line hides its label.
class ListRowThreeLabelTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowThreeLabelTableViewCell";

    ListRowThreeLabelTableViewCell();

    // The outlets are read-only and held by the cell, where a nib's are weak
    // and settable: the cell builds its views itself (layout is code), and a
    // view set from outside would not be the one laid out in the row.
    std::shared_ptr<platform::Label> label1() const { return label1_; }
    std::shared_ptr<platform::Label> label3() const { return label3_; }
    std::shared_ptr<platform::Label> label2() const { return label2_; }

    // Items of any other kind leave the cell as it is.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A reused row shows its three labels again and drops their texts: a row
    // without a sub-title or third line hides that label, and the next item
    // would otherwise lose a line it has, or show the earlier row's text.
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::Label> label1_;
    std::shared_ptr<platform::Label> label3_;
    std::shared_ptr<platform::Label> label2_;
};

} // namespace veltro
