#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class ListRowDividerItem;
class ListRowSpacerItem;
} // namespace veltroui

namespace veltro {

class ZuvaLeasePresenter;

// The rows of the lease preference: the description, the options "UPGRADE"
// and "BUY" (the stored choice of the line's leases marked, the purchase
// price under "BUY"), Save and the link to the lease questions.
class ZuvaLeaseViewBuilder {
public:
    explicit ZuvaLeaseViewBuilder(std::shared_ptr<ZuvaLeasePresenter> presenter);

    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<ZuvaLeasePresenter>& presenter);

private:
    // No accessors: a builder lays out one page for the presenter it was made
    // with, and Save's tap reaches that presenter, so one set later would
    // change nothing shown.
    std::shared_ptr<ZuvaLeasePresenter> presenter_;
    // The spacer (20 points, clear, no separator) and the divider: made with
    // the builder, each placed several times.
    std::shared_ptr<veltroui::ListRowSpacerItem> spacerItem_;
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem_;
};

} // namespace veltro
