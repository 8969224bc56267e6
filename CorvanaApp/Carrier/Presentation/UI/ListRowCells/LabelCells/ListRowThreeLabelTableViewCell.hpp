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

    std::shared_ptr<platform::Label> label1() const { return label1_; }
    std::shared_ptr<platform::Label> label3() const { return label3_; }
    std::shared_ptr<platform::Label> label2() const { return label2_; }

    // Items of any other kind leave the cell as it is.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::Label> label1_;
    std::shared_ptr<platform::Label> label3_;
    std::shared_ptr<platform::Label> label2_;
};

} // namespace veltro
