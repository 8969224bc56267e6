#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class EditBillingAddressConfirmationTableViewManagerDelegate;

// The suggestion list: rows whose id reads as a whole number are suggestions.
// The first one laid out is chosen without a tap; a tap on another moves the
// check mark to it; the delegate hears each choice. One suggestion always
// stays chosen.
class EditBillingAddressConfirmationTableViewManager : public ListRowTableViewManager {
public:
    std::shared_ptr<EditBillingAddressConfirmationTableViewManagerDelegate> editBillingDelegate() const {
        return editBillingDelegate_.lock();
    }
    // Held weakly: the screen owns its presenter.
    void setEditBillingDelegate(const std::shared_ptr<EditBillingAddressConfirmationTableViewManagerDelegate>& delegate) {
        editBillingDelegate_ = delegate;
    }
    std::optional<platform::IndexPath> selectedIndexPath() const { return selectedIndexPath_; }
    // The suggestion index of the row; nothing for other rows.
    std::optional<int> getCellId(const platform::IndexPath& indexPath) const;

    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    // The suggestions are answered here, with or without a delegate; the
    // heading and the row of buttons take no tap (their buttons act).
    bool answersTapOn(const veltroui::ListRowItem& item, const veltroui::ListRowTableViewCell&) const override {
        return suggestionIndex(item.id).has_value();
    }

private:
    // The suggestion index a row's id holds, for a suggestion's row.
    static std::optional<int> suggestionIndex(const std::string& id);
    void selectCell(int id, platform::TableViewCell& cell, const platform::IndexPath& indexPath);

    std::weak_ptr<EditBillingAddressConfirmationTableViewManagerDelegate> editBillingDelegate_;
    std::optional<platform::IndexPath> selectedIndexPath_;
};

} // namespace veltro
