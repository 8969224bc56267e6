#pragma once

#include <memory>

namespace veltroui {
class ListRowTableViewCell01;
}

namespace veltro {

class ListRowText01TableViewCell;
class ResetPasswordPresenter;
class TwoButtonsTableViewCell;

// Builds the reset-password form into the screen's stack: a header, the new
// password and its confirmation (secure entry), dividers, a spacer, the
// password rules, and "Cancel" beside "Save" ("Save" disabled), and wires the
// fields and buttons to the presenter.
class ResetPasswordViewManager {
public:
    explicit ResetPasswordViewManager(const std::shared_ptr<ResetPasswordPresenter>& presenter);

    // Set once by the constructor and held weakly (the presenter owns the
    // manager), so there is no setter: the form stays wired to one presenter.
    std::shared_ptr<ResetPasswordPresenter> presenter() const { return presenter_.lock(); }
    // Empties the stack and builds the form; nothing without the presenter or its screen.
    void setUpBuilderView();

    std::shared_ptr<ListRowText01TableViewCell> newPassword() const { return newPassword_; }
    void setNewPassword(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<ListRowText01TableViewCell> confirmPassword() const { return confirmPassword_; }
    void setConfirmPassword(std::shared_ptr<ListRowText01TableViewCell> row);
    // The rules row, made on first use with the presenter's rules and kept.
    std::shared_ptr<veltroui::ListRowTableViewCell01> passwordReq();
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

private:
    std::weak_ptr<ResetPasswordPresenter> presenter_;
    std::shared_ptr<ListRowText01TableViewCell> newPassword_;
    std::shared_ptr<ListRowText01TableViewCell> confirmPassword_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> passwordReq_;
    bool passwordReqMade_ = false;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
