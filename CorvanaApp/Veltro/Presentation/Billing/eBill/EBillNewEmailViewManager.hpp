#pragma once

#include <memory>

namespace veltro {

class EBillNewEmailPresenter;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the new-address form into the screen's stack: a spacer, a divider, the
// labelled e-mail field, a divider and the Cancel / OK buttons. Every build
// starts from an empty stack: the field empty, OK disabled.
class EBillNewEmailViewManager {
public:
    explicit EBillNewEmailViewManager(const std::shared_ptr<EBillNewEmailPresenter>& presenter);

    std::shared_ptr<ListRowTextField01TableViewCell> email() const { return email_; }
    // Labels the row, makes its field an e-mail field typed through the
    // presenter's text delegate, and gives the presenter the field.
    void setEmail(std::shared_ptr<ListRowTextField01TableViewCell> row);
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    // Titles Cancel and OK, OK disabled, both wired to the presenter.
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

    void buildUI();

private:
    std::shared_ptr<ListRowTextField01TableViewCell> email_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    // The presenter owns this manager.
    std::weak_ptr<EBillNewEmailPresenter> presenter_;
};

} // namespace veltro
