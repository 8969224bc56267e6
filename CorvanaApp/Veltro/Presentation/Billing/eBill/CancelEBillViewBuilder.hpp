#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class ListRowDividerItem;
class ListRowSpacerItem;
}

namespace veltro {

class CancelEBillPresenter;

// The cancellation page from the presenter's state: the explanation, the two
// paper formats (the chosen one in the chosen look, none before a choice),
// the chosen format's price (the paper statement's until the detailed one is
// chosen) and Cancel / Save.
class CancelEBillViewBuilder {
public:
    CancelEBillViewBuilder();
    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<CancelEBillPresenter>& presenter);

    // The two rows each page repeats, read-only: one object stands at several
    // places of a page, so a row changed from outside would change them all.
    std::shared_ptr<const veltroui::ListRowSpacerItem> spacerItem() const { return spacerItem_; }
    std::shared_ptr<const veltroui::ListRowDividerItem> dividerItem() const { return dividerItem_; }

private:
    std::shared_ptr<veltroui::ListRowSpacerItem> spacerItem_;
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem_;
};

} // namespace veltro
