#pragma once

#include <memory>

namespace veltroui {
class ListRowHeader01TableViewCell;
}

namespace veltro {

class EditEmailIDPresenter;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the e-mail form into the screen's stack: the title with the current
// address under it, the new-address field (empty, e-mail kind) and Cancel
// beside Save (disabled). Every build starts from an empty stack.
class EditEmailIDViewManager {
public:
    explicit EditEmailIDViewManager(const std::shared_ptr<EditEmailIDPresenter>& presenter);

    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> emailIDCell() const { return emailIDCell_; }
    std::shared_ptr<ListRowTextField01TableViewCell> newEmailCell() const { return newEmailCell_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }

    void buildUI();

private:
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> emailIDCell_;
    std::shared_ptr<ListRowTextField01TableViewCell> newEmailCell_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    // The presenter owns this manager.
    std::weak_ptr<EditEmailIDPresenter> presenter_;
};

} // namespace veltro
