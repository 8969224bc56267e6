/*
 * Draws the report form into the screen's stack view and feeds taps back to the presenter. build()
 * lays out the place list, the rating list, the comment field, the disclaimer and the two buttons,
 * from top to bottom. The rows hold no state of their own: the populate methods make them anew
 * from the presenter's choices whenever these change. Tables and buttons are remade at each build,
 * while the comment cell and the disclaimer are made once and put back. Blocks given to buttons
 * and sheets hold the presenter weakly, because it owns this builder.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using veltroui::ListRowCellIdentifier;
using veltroui::ListRowStyle;

// Makes one selectable row. The id comes back to the presenter's selectedItem, so it has to be a
// rating code or one of the row constants. The tick is the style: with the gps row chosen, that
// row gets style4 and the map row style6.
std::shared_ptr<veltroui::ListRowItem> zidizadeChoiceRow(std::string id, std::optional<std::string> title,
                                                 std::optional<std::string> subTitle,
                                                 std::optional<platform::AttributedString> attributedTitle,
                                                 const std::string& cellTemplate, bool chosen) {
    veltroui::ListRowItem::Params params;
    params.id = std::move(id);
    params.title = std::move(title);
    params.subTitle = std::move(subTitle);
    params.attributedTitle = std::move(attributedTitle);
    params.action = rizirara::Action::SELF;
    params.template_ = cellTemplate;
    params.style = chosen ? ListRowStyle::style4 : ListRowStyle::style6;
    params.choice = true;
    return veltroui::ListRowItem::make(std::move(params));
}

std::shared_ptr<veltroui::ListRowItem> zidizadeRowDivider() {
    return veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, platform::Color::white());
}

platform::AttributedString zidizadeCellTitle(const std::string& text) {
    return StyledText::getAttributedText(text, ornamentable::FontStyle::CellTitle);
}

} // namespace

// Keeps a plain reference, which is sound because the presenter owns the builder through a
// unique_ptr and outlives it.
ZidizadeExperienceViewBuilder::ZidizadeExperienceViewBuilder(ZidizadeExperiencePresenter& presenter)
    : presenter_(presenter) {}

// Runs after every successful load, so also when the form is already on screen. Without a screen
// or a stack it leaves everything as it was.
void ZidizadeExperienceViewBuilder::build() {
    auto screen = presenter_.viewController();
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    ApplicationListRowCells::registerAll();
    // Without this a second load would add another form below the first. The comment cell survives
    // it, since the builder holds it as well.
    veltroui::StackViews::clearStack(*stack);
    addLocationTableView(*stack);
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    addPerformanceTableView(*stack);
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    veltroui::StackViews::addSpacerView(*stack);
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    // The same cell as in the last build, with what was typed in it. It is left out if its nib
    // gave no cell.
    if (const auto& cell = comments()) veltroui::StackViews::addOptionalArrangedSubview(*stack, cell->contentView());
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    veltroui::StackViews::addOptionalArrangedSubview(*stack, disclaimer());
    // Gives the presenter its new Continue button, so it has to come before the last update below.
    setTwoButtonCell(StackViewRowBuilders::addTwoButtonView(*stack));
    stack->layoutIfNeeded();
    // The updates made while the lists were filled reached the button of an earlier build, or
    // none; this is the first that reaches the new one.
    presenter_.updateSubmitButton();
}

void ZidizadeExperienceViewBuilder::addLocationTableView(platform::StackView& stackView) {
    auto screen = presenter_.viewController();
    if (!screen || !screen->locationTableViewManager()) return;
    // The table is tied to its manager here, before the rows are filled, because the rows are sent
    // through the manager and not to the table.
    locationTableView_ = createTableView(screen->locationTableViewManager());
    populateLocationTableView();
    stackView.addArrangedSubview(locationTableView_);
    presenter_.updateSubmitButton();
}

void ZidizadeExperienceViewBuilder::addPerformanceTableView(platform::StackView& stackView) {
    auto screen = presenter_.viewController();
    if (!screen || !screen->performanceTableViewManager()) return;
    performanceTableView_ = createTableView(screen->performanceTableViewManager());
    populatePerformanceTableView();
    stackView.addArrangedSubview(performanceTableView_);
}

// Makes a table as wide as the main screen, with zero height to begin with, and ties it to the
// manager that will fill it.
std::shared_ptr<ExpandedTableView> ZidizadeExperienceViewBuilder::createTableView(
    const std::shared_ptr<SingleSelectLRTVM>& tableViewManager) {
    auto table = std::make_shared<ExpandedTableView>(
        platform::Rect{0, 0, platform::Screen::main()->bounds().width, 0}, platform::TableView::Style::plain);
    table->setBackgroundColor(veltroui::Colors::appWhiteColor());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::none);
    // Comes before the registration, which is given no table and so relies on the one the manager
    // has been told of.
    tableViewManager->setTableView(table);
    tableViewManager->registerTableViewCell();
    // The table is one part of a longer form that the screen's own scroll view moves; scrolling by
    // itself, it would compete with that for the same drag.
    table->setScrollEnabled(false);
    return table;
}

void ZidizadeExperienceViewBuilder::populateLocationTableView() {
    const bool gps = presenter_.isLocationFromGPS();
    // Without a position the row says that location is off, yet it can still be ticked. Continue
    // then stays off, because report() needs a position.
    const std::string gpsTitle = getLocalizedString(presenter_.location() ? "ReportIssueSummary.Location.Placeholder"
                                                                          : "ReportIssueSummary.LocationOff.Text");
    // Both ticks come from the one flag, so exactly one row is chosen. The map row keeps its tick
    // when the current location was picked on the map, with that text as its second line.
    veltroui::ListRowSection section(
        getLocalizedString("Issue.Location.Section"),
        {zidizadeChoiceRow(ZidizadeExperiencePresenter::kGpsRow, gpsTitle, std::nullopt, std::nullopt,
                   ListRowCellIdentifier::LIST_ROW_CELL_01.identifier, gps),
         zidizadeRowDivider(),
         zidizadeChoiceRow(ZidizadeExperiencePresenter::kMapRow, std::nullopt, presenter_.mapAddressSubtitle(),
                   zidizadeCellTitle(getLocalizedString("ReportIssueSummary.Location.Map")),
                   ListRowCellIdentifier::LIST_ROW_CELL_06.identifier, !gps)});
    auto screen = presenter_.viewController();
    // The presenter also calls this after a tap on the gps row, when the screen may be missing;
    // then nothing is shown.
    if (screen && screen->locationTableViewManager()) {
        screen->locationTableViewManager()->displayActionListRow({section}, screen);
    }
}

void ZidizadeExperienceViewBuilder::populatePerformanceTableView() {
    const auto& entries = presenter_.experienceQuality();
    // Before the ratings are loaded there is nothing to list, and the button is left as it is.
    if (!entries) return;
    const auto& chosen = presenter_.reportingIssueCode();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    for (const auto& entry : *entries) {
        // Rows keep the order of the loaded list. Poor is handled apart, since it opens a sheet
        // and shows the picked issue as its second line.
        if (entry.code != ZidizadeExperiencePresenter::kPoorRow) {
            // An unset choice equals no code, so before the first pick no rating is ticked.
            rows.push_back(zidizadeChoiceRow(entry.code, entry.title, std::nullopt, std::nullopt,
                                     ListRowCellIdentifier::LIST_ROW_CELL_01.identifier, chosen == entry.code));
            rows.push_back(zidizadeRowDivider());
            continue;
        }
        // A chosen code that is no rating must be an issue from the sheet. Example: with Fair
        // chosen this is false, and Poor has no tick and an empty second line; with an issue's
        // code it is true, and Poor is ticked with that issue's title.
        const bool issuePicked = chosen && !presenter_.isExperienceQuality(*chosen);
        rows.push_back(zidizadeChoiceRow(ZidizadeExperiencePresenter::kPoorRow, std::nullopt,
                                 issuePicked ? presenter_.getIssueName(*chosen) : std::string(),
                                 zidizadeCellTitle(entry.title), ListRowCellIdentifier::LIST_ROW_CELL_06.identifier,
                                 issuePicked));
    }
    veltroui::ListRowSection section(getLocalizedString("Zidizade.Issue.Section"), std::move(rows));
    auto screen = presenter_.viewController();
    if (screen && screen->performanceTableViewManager()) {
        screen->performanceTableViewManager()->displayActionListRow({section}, screen);
    }
    // The sheet changes the chosen code and then calls only this method, so Continue has to be
    // brought up to date here.
    presenter_.updateSubmitButton();
}

// Offers the poor-experience issues in an action sheet. Nothing is stored until one is picked.
void ZidizadeExperienceViewBuilder::displayIssues() {
    const auto& issues = presenter_.poorExperienceIssues();
    auto screen = presenter_.viewController();
    if (!issues || !screen) return;
    auto sheet = veltroui::BaseAlertController::make(getLocalizedString("ReportIssue.List.Title"), std::nullopt,
                                                     platform::AlertController::Style::actionSheet);
    // shared_from_this requires that a shared_ptr already owns the presenter. The weak copy lets
    // the sheet stay open without keeping the presenter alive.
    std::weak_ptr<ZidizadeExperiencePresenter> weak =
        std::static_pointer_cast<ZidizadeExperiencePresenter>(presenter_.shared_from_this());
    // Cancelled (by its button or Escape), no problem is chosen: the list
    // shows again the experience chosen before, not Poor ticked by its tap.
    sheet->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                 [weak](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) {
                                                         presenter->viewBuilder().populatePerformanceTableView();
                                                     }
                                                 }));
    for (const auto& issue : *issues) {
        // Code and title are copied into the block, because a new appearance resets the
        // presenter's list while the sheet may still be open.
        sheet->addAction(platform::AlertAction::make(
            issue.title, platform::AlertAction::Style::standard,
            [weak, code = issue.code, title = issue.title](platform::AlertAction&) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // Set before the list is refilled, which reads it to tick Poor and show the
                // issue's title.
                presenter->setReportingIssueCode(code);
                presenter->poorIssueSelectedAnalytics(title);
                presenter->viewBuilder().populatePerformanceTableView();
            }));
    }
    screen->present(sheet, true);
}

// Makes the comment cell at first use, be that by build() or by the presenter when it ends an
// edit. Callers have to expect null.
const std::shared_ptr<TextViewCell>& ZidizadeExperienceViewBuilder::comments() {
    if (madeComments_) return comments_;
    // The flag, not the pointer, records the attempt, so a nib that gave no cell is not loaded
    // again at each call.
    madeComments_ = true;
    TextViewCell::registerNib();
    comments_ = std::dynamic_pointer_cast<TextViewCell>(Utils::getViewFromNib(TextViewCell::kNibName));
    if (!comments_) return comments_;
    const std::string placeholder = getLocalizedString("ReportIssue.Comment.Placeholder");
    comments_->setPlaceHolderString(placeholder);
    auto text = comments_->localTextView();
    // The placeholder is the text view's own, drawn grey while the comment is
    // empty: written into the text, it could be sent as the comment. It keeps
    // the view's own font, not the body text's: in that font the Spanish hint
    // takes two lines at the narrowest window, and the field, one line high,
    // would cut the second off.
    // Named by its placeholder, also once something is typed.
    text->setAccessibilityLabel(placeholder);
    text->setUserInteractionEnabled(true);
    comments_->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // Through this the presenter learns when editing starts and ends, and the end is where it
    // stores the comment.
    comments_->setDelegate(std::static_pointer_cast<ZidizadeExperiencePresenter>(presenter_.shared_from_this()));
    text->setScrollEnabled(true);
    return comments_;
}

// Made once, like the comment cell, with a flag that also remembers a failed attempt; the view is
// null in that case.
const std::shared_ptr<platform::View>& ZidizadeExperienceViewBuilder::disclaimer() {
    if (madeDisclaimer_) return disclaimer_;
    madeDisclaimer_ = true;
    auto cell = std::dynamic_pointer_cast<ListRowDisclaimerCell>(Utils::getViewFromNib(ListRowDisclaimerCell::kNibName));
    if (!cell) return disclaimer_;
    std::weak_ptr<ZidizadeExperiencePresenter> weak =
        std::static_pointer_cast<ZidizadeExperiencePresenter>(presenter_.shared_from_this());
    // A tap anywhere on the text opens the full disclaimer.
    cell->setup(getLocalizedString("Zidizade.Disclaimer"), getLocalizedString("Zidizade.Disclaimer.Readmore"), [weak] {
        if (auto presenter = weak.lock()) presenter->readMoreClicked();
    });
    // The text view covers the text to be tapped, so it has to accept touches.
    cell->disclaimerTextView()->setUserInteractionEnabled(true);
    // The cell is kept beside its view, because the tap block was given to the cell and the stack
    // receives only the view.
    disclaimerCell_ = cell;
    disclaimer_ = cell->contentView();
    return disclaimer_;
}

void ZidizadeExperienceViewBuilder::setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    twoButtonCell_ = std::move(cell);
    // A missing cell clears the presenter's button, and updateSubmitButton then returns early. The
    // presenter holds the button weakly, so the cell kept here helps it stay alive.
    presenter_.setSubmitButton(twoButtonCell_ ? twoButtonCell_->rightButton() : nullptr);
    if (!twoButtonCell_) return;
    twoButtonCell_->leftButton()->setTitle(getLocalizedString("Cancel"));
    twoButtonCell_->rightButton()->setTitle(getLocalizedString("Continue"));
    // A new Continue starts off; the build that made it then sets it from the form.
    twoButtonCell_->rightButton()->setEnabled(false);
    // A strong pointer would close a ring: the presenter owns the builder, the builder the cell,
    // the cell its buttons, and the buttons these blocks.
    std::weak_ptr<ZidizadeExperiencePresenter> weak =
        std::static_pointer_cast<ZidizadeExperiencePresenter>(presenter_.shared_from_this());
    twoButtonCell_->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->cancelClicked();
    });
    twoButtonCell_->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->submitClicked();
    });
}

} // namespace veltro
