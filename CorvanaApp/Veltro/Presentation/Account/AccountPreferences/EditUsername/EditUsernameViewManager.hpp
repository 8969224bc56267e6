#pragma once

#include <memory>

namespace veltroui {
class ListRowHeader01TableViewCell;
class ListRowTableViewCell01;
}

namespace veltro {

class EditUsernamePresenter;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the change-user-name form into the screen's stack: the header with the
// current name, a divider, the empty new-name field, a divider, Cancel beside
// Save (disabled) and the bulleted requirements. Every build starts from an
// empty stack; the requirements row is made once and appended again.
class EditUsernameViewManager {
public:
    explicit EditUsernameViewManager(const std::shared_ptr<EditUsernamePresenter>& presenter);

    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header() const { return header_; }
    // The subtitle shows the loaded user's name (empty without one).
    void setHeader(std::shared_ptr<veltroui::ListRowHeader01TableViewCell> row);
    std::shared_ptr<ListRowTextField01TableViewCell> username() const { return username_; }
    // Labels the row, makes its field a user-name field typed through the
    // presenter's text delegate, and gives the presenter the field.
    void setUsername(std::shared_ptr<ListRowTextField01TableViewCell> row);
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    // Titles Cancel and Save, Save disabled, both wired to the presenter.
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);
    // Made on first use and kept.
    std::shared_ptr<veltroui::ListRowTableViewCell01> footer();

    void buildUI();

private:
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header_;
    std::shared_ptr<ListRowTextField01TableViewCell> username_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> footer_;
    bool footerMade_ = false;
    // The presenter owns this manager.
    std::weak_ptr<EditUsernamePresenter> presenter_;
};

} // namespace veltro
