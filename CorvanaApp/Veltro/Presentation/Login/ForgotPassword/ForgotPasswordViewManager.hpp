#pragma once

#include <memory>

namespace veltro {

class ForgotPasswordPresenter;
class ListRowText01TableViewCell;
class TwoButtonsTableViewCell;

// Builds the forgot-password form into the screen's stack: a header, the
// user-name row, a divider, a spacer, and "Cancel" beside "Next" ("Next"
// disabled), and wires the field and the buttons to the presenter.
class ForgotPasswordViewManager {
public:
    explicit ForgotPasswordViewManager(const std::shared_ptr<ForgotPasswordPresenter>& presenter);

    // Held weakly: the presenter owns this manager, and a strong hold back
    // would keep both alive in a ring after the screen has gone.
    std::shared_ptr<ForgotPasswordPresenter> presenter() const { return presenter_.lock(); }
    void setPresenter(const std::shared_ptr<ForgotPasswordPresenter>& presenter) { presenter_ = presenter; }
    // Empties the stack and builds the form; nothing without the presenter or its screen.
    void setUpBuilderView();

    std::shared_ptr<ListRowText01TableViewCell> usernameField() const { return usernameField_; }
    void setUsernameField(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

private:
    std::weak_ptr<ForgotPasswordPresenter> presenter_;
    std::shared_ptr<ListRowText01TableViewCell> usernameField_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
