#pragma once

#include <memory>

namespace veltroui {
class ListRowTableViewCell01;
}

namespace veltro {

class ChangePINPresenter;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the PIN form into the screen's stack: the recover-PIN header on a
// phone (with the text-me-my-PIN row when the account has a PIN), the
// current PIN when there is one, the new PIN and its confirmation (all secure
// number fields), Cancel beside Save (disabled) and the bulleted
// requirements. Without the account's security section it shows the internal
// error and the screen leaves. Every build starts from an empty stack.
class ChangePINViewManager {
public:
    explicit ChangePINViewManager(const std::shared_ptr<ChangePINPresenter>& presenter);

    // The rows are read-only: build() makes a row, puts it in the column and
    // prepares it (title, placeholder, tag, PIN rules, return key, the
    // presenter's field or Save) in one step. A row set from outside would be
    // prepared and heard by Save's rule without being the one the column shows.
    // The presenter, likewise, is the one the manager was made for, with no
    // accessor: it makes its own manager and alone calls build(), and one put
    // in its place later would lay these rows into another screen's column.
    // Made on first use and kept.
    std::shared_ptr<veltroui::ListRowTableViewCell01> textPin();
    std::shared_ptr<veltroui::ListRowTableViewCell01> requirements();
    std::shared_ptr<ListRowTextField01TableViewCell> oldPin() const { return oldPin_; }
    std::shared_ptr<ListRowTextField01TableViewCell> newPin() const { return newPin_; }
    std::shared_ptr<ListRowTextField01TableViewCell> confirmPin() const { return confirmPin_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }

    void build();

private:
    std::shared_ptr<veltroui::ListRowTableViewCell01> textPin_;
    bool textPinMade_ = false;
    std::shared_ptr<ListRowTextField01TableViewCell> oldPin_;
    std::shared_ptr<ListRowTextField01TableViewCell> newPin_;
    std::shared_ptr<ListRowTextField01TableViewCell> confirmPin_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> requirements_;
    bool requirementsMade_ = false;
    // The presenter owns this manager.
    std::weak_ptr<ChangePINPresenter> presenter_;
};

} // namespace veltro
