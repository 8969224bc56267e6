#pragma once

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionControllerView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"
#include "Platform/UI/ViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class TableView;
struct Notification;
} // namespace platform

namespace veltro {

class ActionItem;
class ActionTextTableViewCell;

// The application's bottom action sheet: an optional title, a table of rows
// (custom rows on top: a caller's view or an embedded screen; text rows below
// them, each with an action) and an optional cancel button, in front of a
// background. The table and the cancel button slide up from below the edge
// when the sheet comes up and back down before it goes; the chosen text row's
// action runs once the sheet is gone. Rows are added before the sheet is shown.
class ActionController : public platform::ViewController,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate,
                         public platform::ScrollViewDelegate {
public:
    static constexpr double ACTION_CONTROLLER_CORNER_RADIUS = 20.0;
    // The background of the cancel button and of the rows.
    static platform::Color ACTION_CONTROLLER_BG_COLOR();

    // No cancel title: no cancel button.
    ActionController(std::optional<std::string> title, std::optional<std::string> cancelTitle,
                     std::optional<std::string> cancelID = std::nullopt);
    static std::shared_ptr<ActionController> make(std::optional<std::string> title,
                                                  std::optional<std::string> cancelTitle,
                                                  std::optional<std::string> cancelID = std::nullopt);

    // Appends a text row; choosing it closes the sheet, then runs the block.
    void addActionWithTitle(const std::string& title, bool enabled = true, std::function<void()> completionBlock = {});
    // Puts the view on top of the rows. No screen calls it yet: the sheets of
    // the application embed a screen (addCustomViewControllerAction).
    void addCustomViewAction(const std::shared_ptr<platform::View>& view);
    // Puts the screen on top of the rows; it becomes a child of the sheet when its row is shown.
    // Some callers (the line card's upgrade pop-up) know it as adding a custom
    // view controller; it is named as here, beside `addCustomViewAction`, and
    // there is one operation for both names.
    void addCustomViewControllerAction(const std::shared_ptr<platform::ViewController>& controller);
    // Presents the sheet, animated, from the top of what `controller` presents.
    void showInViewController(const std::shared_ptr<platform::ViewController>& controller);
    // Enables or disables the shown text row at the index; false (nothing
    // changed) when the index is out of range, the row is custom or not shown.
    // No screen calls them yet: every sheet of the application keeps its rows
    // as they were added.
    bool enableActionAtIndex(int index);
    bool disableActionAtIndex(int index);
    // Closes the sheet (without sliding it out, without running a row's
    // action), then runs the closure.
    void popActionController(std::function<void()> completion = {});

    // A tap on the background closes the sheet (true until set). Every sheet
    // of the application keeps it true; no screen sets it yet.
    bool hidesOnTap() const { return hidesOnTap_; }
    void setHidesOnTap(bool hides);
    // The cancel button's title colour, and the text rows'.
    platform::Color tintColor() const { return tintColor_; }
    void setTintColor(platform::Color color) { tintColor_ = color; }
    // The height of the title area.
    ActionControllerView::Constraint* titleViewHtConstraint();

    bool hasCustomContent() const { return hasCustomView_; }
    const std::optional<std::string>& sheetTitle() const { return titleStr_; }
    const std::optional<std::string>& cancelTitle() const { return cancelTitle_; }
    const std::optional<std::string>& cancelID() const { return cancelID_; }
    std::shared_ptr<platform::Button> cancelButton();
    std::shared_ptr<platform::TableView> actionsTableView();
    std::shared_ptr<ActionControllerView> sheetView();
    // The rows, top to bottom.
    const std::vector<std::shared_ptr<ActionItem>>& items() const { return itemsArr_; }
    // The sum of the rows' heights, added up when the view loaded.
    double contentHeight() const { return contentHt_; }
    // Where the table and the cancel button rest when shown, and wait below the edge.
    double restingTableBottomOffset() const { return originalActionsTableViewBottomConstraint_; }
    double restingCancelButtonBottomOffset() const { return originalCancelButtonBottomConstraint_; }
    double hiddenTableBottomOffset() const { return initialActionsTableViewBottomConstraint_; }
    double hiddenCancelButtonBottomOffset() const { return initialCancelButtonBottomConstraint_; }

    // Registers the interface files of the sheet and its two row cells (again: replaces them).
    static void registerNibs();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The table's data source and delegate. Public, not private to the
    // sheet: they override the table's public data-source and
    // delegate interfaces, through which alone the table reaches them.
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAt(platform::TableView&, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForFooterInSection(platform::TableView&, int) override { return 0.0; }
    // A custom row (a card that shows the choice under review) is read, not
    // chosen: a click on it is no selection. Letting the click set the chosen
    // item would keep the sheet open, and a custom item's completion does
    // nothing, so refusing the click ends the same way, without the row
    // flashing as if it were a choice.
    bool shouldHighlightRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    void willDisplay(platform::TableView&, platform::TableViewCell& cell, const platform::IndexPath&) override;
    // Scrolling the table puts the keyboard away.
    void scrollViewDidScroll(platform::ScrollView&) override;

protected:
    void loadView() override;

private:
    std::shared_ptr<ActionController> self();
    void layOut();
    std::shared_ptr<ActionTextTableViewCell> getTextCellAt(int index);
    void configureTextCell(ActionTextTableViewCell& cell, const ActionItem& item, int row);
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);
    void animateUIElements();
    void tapGestureRecognized();
    void nameBackground();
    void cancelButtonTapped();
    double availableHeight();
    void stopObservingKeyboard();

    // The sheet's state, with the trailing underscore of every member here.
    // The read-only getters above that name them otherwise (items(),
    // contentHeight(), the resting and hidden offsets, hasCustomContent())
    // serve the sheet's tests and its row table; nothing sets them from outside.
    std::vector<std::shared_ptr<ActionItem>> itemsArr_;
    std::optional<std::string> titleStr_;
    std::optional<std::string> cancelTitle_;
    std::optional<std::string> cancelID_;
    double originalActionsTableViewBottomConstraint_ = 0.0;
    double originalCancelButtonBottomConstraint_ = 0.0;
    double initialActionsTableViewBottomConstraint_ = 0.0;
    double initialCancelButtonBottomConstraint_ = 0.0;
    double contentHt_ = 0.0;
    bool hasCustomView_ = false;
    std::shared_ptr<ActionItem> selectedActionItem_;
    bool hidesOnTap_ = true;
    platform::Color tintColor_{0.0, 126.0 / 255.0, 1.0, 1.0};
    // Set when the sheet starts going away: later taps and closes do nothing.
    bool dismissing_ = false;
    bool textRowChosen_ = false;
    std::vector<std::uint64_t> keyboardObservations_;
};

} // namespace veltro
