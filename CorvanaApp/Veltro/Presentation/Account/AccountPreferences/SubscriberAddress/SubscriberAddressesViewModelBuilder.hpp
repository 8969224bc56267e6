#pragma once

#include <memory>
#include <vector>

namespace veltroui {
class ListRowHeader01TableViewCell;
}

namespace rizirara {
class SubscriberEntity;
}

namespace veltro {

class SubscriberAddressesPresenter;
class TwoButtonsTableViewCell;

// Lays the choice of lines into the screen's stack, from an empty stack: the
// header with what to do and the limit, the count bar, one row per line, and
// Cancel beside a disabled Continue, all wired to the presenter.
class SubscriberAddressesViewModelBuilder {
public:
    explicit SubscriberAddressesViewModelBuilder(const std::shared_ptr<SubscriberAddressesPresenter>& presenter);

    // Held weakly: the presenter owns this builder, and a strong hold back
    // would keep both alive after the page is left.
    std::shared_ptr<SubscriberAddressesPresenter> presenter() const { return presenter_.lock(); }

    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> titleCell() const { return titleCell_; }
    void setTitleCell(std::shared_ptr<veltroui::ListRowHeader01TableViewCell> cell);
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

    void build();
    // The count bar, handed to the presenter and appended to its screen's stack.
    void addButtonBar();
    // One row per line, each handed to the presenter, with its divider.
    void addSubscriberView(const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscriberList);

private:
    std::weak_ptr<SubscriberAddressesPresenter> presenter_;
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> titleCell_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
