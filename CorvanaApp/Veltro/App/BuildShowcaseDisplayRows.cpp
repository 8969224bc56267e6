/*
 * Supplies two screens that show the application's rows and views with fixed sample data. The
 * first feeds two sections of row items to a list-row manager, which turns them into table cells;
 * the second loads or builds views directly and stacks them in a scroll view, ending with a small
 * collection that has its own data source. Both factories register the application's cells before
 * making their screen, because the rows name their cells by identifier and the collection loads
 * its cell from a nib.
 */
#include "CorvanaApp/Veltro/App/BuildShowcaseDisplayRows.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSubTitleItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/SwitcherView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <string>
#include <vector>

namespace veltro {

namespace {

using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowSection;
using veltroui::ListRowStyle;

// Shortens the rows that need no special item type. The cell is chosen by copying its identifier
// into the template, so the title text, such as "Cell 03", is only a caption and has to be kept in
// step with the cell argument by hand. Sub-title, style and image may each be nullopt, which
// leaves that part of the item unset.
std::shared_ptr<ListRowItem> showcaseRow(std::string id, const veltroui::ListRowCell& cell, std::string title,
                                         std::optional<std::string> subTitle, std::optional<ListRowStyle> style,
                                         std::optional<std::string> imageName = std::nullopt) {
    return ListRowItem::make({.id = std::move(id),
                              .title = std::move(title),
                              .subTitle = std::move(subTitle),
                              .imageName = std::move(imageName),
                              .template_ = cell.identifier,
                              .style = style});
}

// Builds fresh items on each call, and each row has its own id across both sections. Rows with
// extra parts, such as a right-hand title, an address or two buttons, use their own item types;
// the rest go through showcaseRow.
std::vector<ListRowSection> displayRowSections() {
    using I = ListRowCellIdentifier;
    std::vector<ListRowSection> sections;
    // The vector type is spelled out because emplace_back can't deduce a type from a bare braced
    // list. It also lets the different item types convert to the shared base pointer.
    sections.emplace_back(
        "Label cells",
        std::vector<std::shared_ptr<ListRowItem>>{
            ListRowSubTitleItem::make({.id = "amount",
                                       .rightTitle = "$42.50",
                                       .template_ = I::LIST_ROW_CELL_02.identifier,
                                       .style = ListRowStyle::style1,
                                       .attributedTitle = platform::AttributedString("Cell 02: amount due"),
                                       .attributedSubTitle = platform::AttributedString("Due on the 12th")}),
            showcaseRow("success", I::LIST_ROW_CELL_03, "Cell 03, style 2: payment received", std::nullopt,
                        ListRowStyle::style2, "icon-confirm"),
            showcaseRow("action", I::LIST_ROW_CELL_03, "Cell 03, style 3: view your bill", std::nullopt,
                        ListRowStyle::style3, "ic_bill"),
            showcaseRow("card", I::LIST_ROW_CELL_04, "Cell 04, style 3: lease your next phone",
                        "Pick a plan that fits", ListRowStyle::style3, "ic_phone"),
            showcaseRow("release", I::LIST_ROW_CELL_04, "Cell 04, style 5: what's new", "Faster sign-in",
                        ListRowStyle::style5, "images/release.png"),
            showcaseRow("plain05", I::LIST_ROW_CELL_05, "Cell 05, style 3", "A sub-title ends in a full stop",
                        ListRowStyle::style3),
            showcaseRow("plain06", I::LIST_ROW_CELL_06, "Cell 06, style 6: location", "Grey sub-title",
                        ListRowStyle::style6),
        });
    // All seven arguments are string literals, so two swapped ones would still compile. The postal
    // code, 97201, comes last, after the longer digit string.
    auto address = std::make_shared<AccountPreferencesBillingViewModel>("Pat Lee", "12 Harbor Way", "Apt 4", "Portland",
                                                                         "OR", "5035550134", "97201");
    // The two address rows show both states of one item type: "billing" is complete and carries
    // the address, while "shipping" is incomplete and carries a prompt in its place. Their edit
    // blocks are empty, so a tap on edit has a block to call but changes nothing.
    sections.emplace_back(
        "Detail and choice cells",
        std::vector<std::shared_ptr<ListRowItem>>{
            ListRowBillingAddressItem::make({.id = "billing",
                                             .title = "Cell 08: billing address",
                                             .cardViewData = address,
                                             .editButtonClickedBlock = [] {},
                                             .isComplete = true}),
            ListRowBillingAddressItem::make({.id = "shipping",
                                             .title = "Cell 08: shipping address",
                                             .editButtonClickedBlock = [] {},
                                             .isComplete = false,
                                             .incompleteText = "Add a shipping address"}),
            showcaseRow("check", I::LIST_ROW_CELL_13, "Cell 13: standard shipping", "Arrives in 3 to 5 days",
                        ListRowStyle::style4),
            veltroui::ListRowThreeTextItem::make({.id = "three",
                                                  .title = "Three labels: Billing",
                                                  .subTitle = "Questions about a charge",
                                                  .subText = "Usually answered within a day",
                                                  .template_ = I::THREE_LABEL_CELL.identifier}),
            showcaseRow("logo", I::LIST_ROW_VERTICAL_LABEL_IMAGE, "Vertical label and image", "Pay in one tap",
                        std::nullopt, "ic_express_pay"),
            TwoButtonsDetailItem::make({.id = "buttons",
                                        .action = rizirara::Action::SELF,
                                        .style = ListRowStyle::style1,
                                        .leftButtonTitle = "Cancel",
                                        .rightButtonTitle = "Save"}),
        });
    return sections;
}

// Checks the chosen choice row, as the pages that offer choices do.
class ShowcaseRowsManager : public ListRowTableViewManager {
public:
    // Passes the item's style to the accessory of a choice cell. The cast gives null for other
    // kinds of cell, and those are left as they are, as is a choice cell without an item. The
    // "check" row has style4, so its cell gets style4; a row without a style would get style6. The
    // base method is not called.
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<ListRowItem>& item) override {
        auto* choice = dynamic_cast<ListRowTableViewCell13*>(&cell);
        if (choice && item) choice->accessoryStyle(item->style.value_or(ListRowStyle::style6));
    }
};

// Every display row of the application in a list-row table.
class DisplayRowsScreen : public ListRowViewController {
public:
    // The manager is made with the screen, so it exists before viewDidLoad connects it to a table.
    // It is held by its base type; the override of styleCell still applies because the object is a
    // ShowcaseRowsManager.
    DisplayRowsScreen() : manager_(std::make_shared<ShowcaseRowsManager>()) {}

    std::optional<std::string> navigationTitle() override { return std::string("Display rows"); }
    // The order matters here: the manager receives its table and is handed to the base class
    // before the base's viewDidLoad runs, so the base finds it ready. Rows are displayed last,
    // when table, manager and base are all set up.
    void viewDidLoad() override {
        setTitle("Display rows");
        auto table = std::make_shared<platform::TableView>();
        view()->addSubview(table);
        manager_->setTableView(table);
        manager_->setRightButtonEnabled(true);
        setTableViewManagerObject(manager_);
        ListRowViewController::viewDidLoad();
        displayActionListRow(displayRowSections());
    }

private:
    std::shared_ptr<ListRowTableViewManager> manager_;
};

// The choice buttons of a pickup day in a self-sizing collection.
class ShowcaseChoiceButtons : public platform::CollectionViewDataSource {
public:
    // The section is ignored, so every section would report the same three days.
    int numberOfItemsInSection(platform::CollectionView&, int) override { return static_cast<int>(days.size()); }
    // Relies on the nib having been registered under the same reuse identifier, which
    // RowViewsScreen does before it sets this data source. The row is used directly as an index
    // into days, so it must stay below the count reported above.
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& view,
                                                                const platform::IndexPath& ip) override {
        auto cell = std::dynamic_pointer_cast<ButtonCollectionViewCell>(
            view.dequeueReusableCell(ButtonCollectionViewCell::kReuseIdentifier, ip));
        // Reached when the dequeued cell is missing or is of another class.
        if (!cell) return nullptr;
        cell->titleLabel()->setText(days[static_cast<std::size_t>(ip.row)]);
        // Row 1, "Tue, Jun 4", is the chosen one. The flag is written for the other rows too, so a
        // reused cell does not carry over an earlier selection.
        cell->setSelected(ip.row == 1);
        return cell;
    }
    std::vector<std::string> days{"Mon, Jun 3", "Tue, Jun 4", "Wed, Jun 5"};
};

// The views that pages stack rather than show in tables.
class RowViewsScreen : public veltroui::BaseViewController {
public:
    // Puts one vertical stack in a scroll view and adds each group under its own header. Order in
    // the code is order on screen.
    void viewDidLoad() override {
        setTitle("Row views");
        auto scroll = std::make_shared<platform::ScrollView>();
        auto stack = std::make_shared<platform::StackView>();
        stack->setAxis(platform::StackView::Axis::vertical);
        stack->setSpacing(12);
        stack->setLayoutMargins({16, 16, 16, 16});
        scroll->addSubview(stack);
        view()->addSubview(scroll);

        veltroui::StackViews::addHeader(*stack, "Address summary");
        // The nib's first view is used only if it loads and really is a ListRowView08. Otherwise
        // the summary is left out, the header above stays and the rest of the screen is still
        // built.
        if (auto summary = std::dynamic_pointer_cast<ListRowView08>(platform::Nib::firstView(ListRowView08::kNibName))) {
            summary->titleLabel()->setText("Billing address");
            summary->subTitleLabel()->setText("12 Harbor Way\nPortland, OR 97201");
            summary->editButton()->setTitle("Edit");
            summary->complete();
            stack->addArrangedSubview(summary);
        }
        // Loads the nib a second time, because a view can have only one place in the stack. This
        // one shows the other state: it fills the incomplete label, leaves the sub-title alone and
        // ends with incomplete() where the first ends with complete().
        if (auto missing = std::dynamic_pointer_cast<ListRowView08>(platform::Nib::firstView(ListRowView08::kNibName))) {
            missing->titleLabel()->setText("Card address");
            missing->incompleteLabel()->setText("Add the card's billing address");
            missing->editButton()->setTitle("Add");
            missing->incomplete();
            stack->addArrangedSubview(missing);
        }

        veltroui::StackViews::addHeader(*stack, "Switcher");
        // Guarded like the address views: if the nib does not give a SwitcherView, only the header
        // remains.
        if (auto switcher = std::dynamic_pointer_cast<SwitcherView>(platform::Nib::firstView(SwitcherView::kNibName))) {
            switcher->setTitles("Monthly", "Full price");
            stack->addArrangedSubview(switcher);
        }

        veltroui::StackViews::addHeader(*stack, "Single choice");
        auto choices = std::make_shared<SingleSelectStackView>();
        choices->setSpacing(8);
        // Each text becomes a styled label wrapped in a card, and the card is what the choice
        // stack receives as its selectable child.
        for (const auto* text : {"Pay monthly for 24 months", "Pay in full today"}) {
            auto label = ornamentable::StyledLabel::make();
            label->setStyle(ornamentable::FontStyle::Body1);
            label->setText(text);
            auto card = veltroui::StackViews::getCardView(label, true);
            // The loop variable is a plain character pointer, so it is turned into a std::string
            // before it is attached. Code that reads the binding data back therefore meets a
            // string holding the choice's text.
            card->setBindingData(std::string(text));
            choices->addArrangedSubview(card);
        }
        // Starts with "Pay monthly for 24 months" selected. Calling front() needs at least one
        // child, which the two texts above provide; if that list could ever be empty, this would
        // need a check first.
        if (auto first = std::dynamic_pointer_cast<veltroui::CardView>(choices->arrangedSubviews().front())) {
            first->setSelected(true);
        }
        stack->addArrangedSubview(choices);

        veltroui::StackViews::addHeader(*stack, "Choice buttons");
        platform::CollectionViewFlowLayout layout;
        // Each button is 120 wide and takes its height from the cell class, so the three days need
        // 360 across before any spacing. With horizontal scrolling they run along one line.
        layout.itemSize = {120, ButtonCollectionViewCell::kPillHeight};
        layout.scrollDirection = platform::CollectionViewFlowLayout::ScrollDirection::horizontal;
        auto buttons = std::make_shared<ExpandedCollectionView>(platform::Rect{}, layout);
        // The identifier must be the one the data source dequeues with. Registration comes before
        // the data source is set, so the collection can make a cell as soon as it asks for one.
        buttons->registerNib(ButtonCollectionViewCell::kNibName, ButtonCollectionViewCell::kReuseIdentifier);
        buttons->setDataSource(choiceButtons_);
        stack->addArrangedSubview(buttons);
    }

private:
    // Kept as a member so that the data source lives as long as the screen, whatever hold the
    // collection itself has on it. A local variable in viewDidLoad could be gone by the time cells
    // are requested.
    std::shared_ptr<ShowcaseChoiceButtons> choiceButtons_ = std::make_shared<ShowcaseChoiceButtons>();
};

} // namespace

std::shared_ptr<platform::ViewController> BuildShowcaseDisplayRows::makeRowsScreen() {
    // Registers before the screen exists, so the identifiers in its rows are known by the time the
    // table asks for cells.
    AppListRowCells::registerAll();
    return std::make_shared<DisplayRowsScreen>();
}

std::shared_ptr<platform::ViewController> BuildShowcaseDisplayRows::makeViewsScreen() {
    // Repeated here so that either screen can be made alone or first. BuildShowcase::makeWindow
    // calls both factories, so registration runs twice in one launch and has to tolerate that.
    AppListRowCells::registerAll();
    return std::make_shared<RowViewsScreen>();
}

} // namespace veltro
