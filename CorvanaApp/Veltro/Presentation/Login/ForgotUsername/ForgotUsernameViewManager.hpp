#pragma once

#include <memory>

namespace veltro {

class ForgotUsernamePresenter;
class ListRowText01TableViewCell;
class TwoButtonsTableViewCell;

// Builds the forgot-user-name rows into the screen's stack: the current
// device's card (its number, and the user name or the device user's text),
// the section header, the phone-or-e-mail row, and "Cancel" beside "Send"
// ("Send" disabled), and wires the field and buttons to the presenter.
class ForgotUsernameViewManager {
public:
    explicit ForgotUsernameViewManager(const std::shared_ptr<ForgotUsernamePresenter>& presenter);

    std::shared_ptr<ForgotUsernamePresenter> presenter() const { return presenter_.lock(); }
    std::shared_ptr<ListRowText01TableViewCell> phoneOrEmail() const { return phoneOrEmail_; }
    void setPhoneOrEmail(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

    // Empties the stack and builds the rows; nothing without the presenter or its screen.
    void displayCells();

private:
    std::weak_ptr<ForgotUsernamePresenter> presenter_;
    std::shared_ptr<ListRowText01TableViewCell> phoneOrEmail_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
