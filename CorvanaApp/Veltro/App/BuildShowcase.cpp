/*
 * Builds a window with a tab bar whose five tabs each hold a navigation controller around one
 * demonstration screen. Two of the screens are defined here, one of list rows and one of loose
 * controls; the other three come from the form and display-row factories. Both local screens fill
 * their views in viewDidLoad and answer taps through the same alert helper, which needs only a
 * controller to present over. Fonts are registered before the first screen is made, and the window
 * is shown once its tabs are in place.
 */
#include "CorvanaApp/Veltro/App/BuildShowcase.hpp"

#include "CorvanaApp/Veltro/App/BuildShowcaseForms.hpp"
#include "CorvanaApp/Veltro/App/BuildShowcaseDisplayRows.hpp"

#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <string>

namespace veltro {

namespace {

using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

// The kit's rows, one per style, in a list-row table.
class KitScreen : public veltroui::BaseViewController, public veltroui::ListRowTableViewManangerDelegate {
public:
    // Builds the table, its manager and the rows in one pass. It calls shared_from_this, so the
    // screen must already be owned by a shared_ptr; that is why this work can't move into the
    // constructor.
    void viewDidLoad() override {
        setTitle("List rows");
        table_ = std::make_shared<platform::TableView>();
        view()->addSubview(table_);
        manager_ = std::make_shared<veltroui::BaseListRowTableViewManager>();
        manager_->setTableView(table_);
        manager_->registerTableViewCell();
        manager_->removeExtraDividers();
        // shared_from_this gives a pointer to a base type, so it is cast back to KitScreen, which
        // is also the delegate type the manager expects. Through this link a chosen row reaches
        // selectedItem.
        manager_->setDelegate(std::dynamic_pointer_cast<KitScreen>(shared_from_this()));
        std::vector<std::shared_ptr<ListRowItem>> rows;
        rows.push_back(ListRowItem::make({.id = "header",
                                          .title = "What is built",
                                          .subTitle = "The launch steps print in the terminal.",
                                          .template_ = ListRowCellIdentifier::LIST_ROW_HEADER_01.identifier}));
        // Makes seven rows, positions 0 to 6, and uses the position for the id, the title, the
        // style and the amount. Position 3 gives id "style3", title "Row style 3" and the extra
        // text "$30.00"; position 0 gives "$0.00". The upper bound has to stay within the
        // positions that listRowStyleAtPosition accepts.
        for (int position = 0; position <= 6; ++position) {
            rows.push_back(ListRowItem::make({.id = "style" + std::to_string(position),
                                              .title = "Row style " + std::to_string(position),
                                              .subTitle = "Tap to select",
                                              .action = rizirara::Action::NAV,
                                              .template_ = ListRowCellIdentifier::LIST_ROW_CELL_10.identifier,
                                              .style = veltroui::listRowStyleAtPosition(position),
                                              .extra = "$" + std::to_string(10 * position) + ".00"}));
        }
        rows.push_back(veltroui::ListRowDividerItem::create());
        rows.push_back(ListRowItem::make({.id = "note",
                                          .title = "Screens of the application come with their own issues.",
                                          .template_ = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                                          .style = ListRowStyle::style3}));
        rows.push_back(veltroui::ListRowSpacerItem::create(16, platform::Color::clear(), false));
        // The button block gets a weak pointer so that a row does not keep its own screen alive.
        std::weak_ptr<platform::ViewController> weak = weak_from_this();
        rows.push_back(veltroui::ListRowButtonItem::make({.id = "alert",
                                                          .title = "Show an alert",
                                                          .buttonTapEventBlock = [weak] {
                                                              // Once the screen is gone, lock returns null and the
                                                              // tap does nothing.
                                                              if (auto self = weak.lock()) showAlert(self, "Hello");
                                                          }}));
        // Hands over all the rows as a single section. This comes last, when the manager already
        // has its table, its registered cells and its delegate.
        manager_->displayActionListRow({veltroui::ListRowSection("", rows)}, shared_from_this());
    }

    // Shows the title of the chosen row in an alert, which makes it visible which item the manager
    // reported. The item is dereferenced at once, so it must not be null.
    void selectedItem(const std::shared_ptr<ListRowItem>& item) override {
        showAlert(shared_from_this(), item->displayTitle());
    }

    // Static, with the presenting controller passed in, so that blocks holding only a base
    // controller pointer can call it, including the one in ControlsScreen. The controller must not
    // be null; both blocks check theirs first.
    static void showAlert(const std::shared_ptr<platform::ViewController>& over, const std::string& text) {
        auto alert = platform::AlertController::make(text, "This alert comes from the list-row kit's showcase.");
        // The only action on the alert. It has no handler of its own, as nothing follows the
        // alert.
        alert->addAction(platform::AlertAction::make("OK", platform::AlertAction::Style::cancel));
        over->present(alert, true);
    }

private:
    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<veltroui::BaseListRowTableViewManager> manager_;
};

// The basic controls on a stack.
class ControlsScreen : public veltroui::BaseViewController {
public:
    // Lays the controls out from top to bottom in the order they are added to the stack. They are
    // local variables: after this method the view tree is what holds them, and only the nickname
    // field is read again later.
    void viewDidLoad() override {
        setTitle("Controls");
        auto stack = std::make_shared<platform::StackView>();
        stack->setAxis(platform::StackView::Axis::vertical);
        stack->setSpacing(12);
        stack->setLayoutMargins({16, 16, 16, 16});
        view()->addSubview(stack);
        // The stack's inset is the header's too: its title lines up with the fields.
        auto header = veltroui::StackViews::addHeader(*stack, "Forms");
        header->setLayoutMargins({16, 0, 8, 0});
        auto name = std::make_shared<platform::TextField>();
        name->setPlaceholder("Nickname");
        stack->addArrangedSubview(name);
        auto pin = std::make_shared<platform::TextField>();
        pin->setPlaceholder("PIN");
        pin->setSecureTextEntry(true);
        stack->addArrangedSubview(pin);
        auto paperless = std::make_shared<platform::Switch>();
        paperless->setAccessibilityLabel("Paperless billing");
        stack->addArrangedSubview(paperless);
        auto segments = std::make_shared<platform::SegmentedControl>(std::vector<std::string>{"Data", "Talk", "Text"});
        // Starts with the first segment, "Data", chosen.
        segments->setSelectedSegmentIndex(0);
        stack->addArrangedSubview(segments);
        auto progress = std::make_shared<platform::ProgressView>();
        progress->setProgress(0.62);
        stack->addArrangedSubview(progress);
        veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
        auto button = std::make_shared<veltroui::CorvanaButton>();
        button->setTitle("Save");
        std::weak_ptr<platform::ViewController> weak = weak_from_this();
        // The button sits under this screen's view, so strong captures would let the button keep
        // its own screen and a neighbouring field alive.
        std::weak_ptr<platform::TextField> weakName = name;
        button->addAction(platform::ControlEvent::touchUpInside, [weak, weakName] {
            auto self = weak.lock();
            auto field = weakName.lock();
            // Reads the field at the moment of the tap, not when the button was set up. An empty
            // field gives "Nothing typed", while "Sam" gives "Saved Sam". If either the screen or
            // the field is gone, no alert appears.
            if (self && field) KitScreen::showAlert(self, field->text().empty() ? "Nothing typed" : "Saved " + field->text());
        });
        stack->addArrangedSubview(button);
    }
};

} // namespace

std::shared_ptr<platform::Window> BuildShowcase::makeWindow() {
    // The provider is a shared instance, so this registration reaches beyond this window. It comes
    // before any screen is made, since labels built later ask for their font by style; each
    // request makes a new FontStyles.
    ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
        [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
    auto tabs = std::make_shared<platform::TabBarController>();
    auto rows = platform::NavigationController::make(std::make_shared<KitScreen>());
    // The tab title goes on the navigation controller because that is the tab bar's direct child.
    // The screen's own title is set separately in its viewDidLoad, so this tab reads "Rows" while
    // the screen is titled "List rows".
    rows->tabBarItem().title = "Rows";
    auto controls = platform::NavigationController::make(std::make_shared<ControlsScreen>());
    controls->tabBarItem().title = "Controls";
    auto forms = platform::NavigationController::make(BuildShowcaseForms::makeFormScreen());
    forms->tabBarItem().title = "Fields";
    // This factory also registers the application's row cells before it returns its screen.
    auto displayRows = platform::NavigationController::make(BuildShowcaseDisplayRows::makeRowsScreen());
    displayRows->tabBarItem().title = "Display rows";
    auto rowViews = platform::NavigationController::make(BuildShowcaseDisplayRows::makeViewsScreen());
    rowViews->tabBarItem().title = "Row views";
    // The order of this list is the order of the tabs.
    tabs->setViewControllers({rows, controls, forms, displayRows, rowViews});
    auto window = std::make_shared<platform::Window>();
    // The root is set before the window is made visible, so that it has content when it first
    // appears.
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    return window;
}

} // namespace veltro
