#pragma once

#include <memory>

namespace veltroui {
class ListRowHeader01TableViewCell;
class ListRowTableViewCell01;
}

namespace veltro {

class EditPasswordPresenter;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the change-password form into the screen's stack: the header, the new
// password and its confirmation (secure), Cancel beside Save (disabled) and
// the bulleted requirements. Every build starts from an empty stack; the
// requirements row is made once and appended again.
class EditPasswordViewManager {
public:
    explicit EditPasswordViewManager(const std::shared_ptr<EditPasswordPresenter>& presenter);

    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header() const { return header_; }
    std::shared_ptr<ListRowTextField01TableViewCell> newPassword() const { return newPassword_; }
    std::shared_ptr<ListRowTextField01TableViewCell> confirmPassword() const { return confirmPassword_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    // Made on first use and kept.
    std::shared_ptr<veltroui::ListRowTableViewCell01> passwordRequirements();

    void buildUI();

private:
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header_;
    std::shared_ptr<ListRowTextField01TableViewCell> newPassword_;
    std::shared_ptr<ListRowTextField01TableViewCell> confirmPassword_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> passwordRequirements_;
    bool passwordRequirementsMade_ = false;
    // The presenter owns this manager.
    std::weak_ptr<EditPasswordPresenter> presenter_;
};

} // namespace veltro
