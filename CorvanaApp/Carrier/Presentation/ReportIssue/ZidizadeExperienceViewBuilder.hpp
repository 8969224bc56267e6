#pragma once

#include <memory>

namespace platform {
class StackView;
class View;
} // namespace platform

namespace veltro {

class ExpandedTableView;
class ListRowDisclaimerCell;
class SingleSelectLRTVM;
class TextViewCell;
class TwoButtonsTableViewCell;
class ZidizadeExperiencePresenter;

// Lays the issue report form into the screen's stack from the presenter's
// state: the place table, how the network performs, the comment field, the
// disclaimer and Cancel / Continue. It keeps no choice of its own; the comment
// cell and the disclaimer are made once and put back by every build, so a
// typed comment outlives a rebuild.
class ZidizadeExperienceViewBuilder {
public:
    // `presenter` owns the builder.
    explicit ZidizadeExperienceViewBuilder(ZidizadeExperiencePresenter& presenter);

    void build();
    // The kinds of poor experience as an action sheet; the one picked becomes the chosen code.
    void displayIssues();
    void populatePerformanceTableView();
    void populateLocationTableView();

    // The tables and rows of the last build are read-only: each build makes
    // them and puts them in the stack (the button row wiring Continue as the
    // presenter's Submit), so one set from outside would not be in the form.
    std::shared_ptr<ExpandedTableView> locationTableView() const { return locationTableView_; }
    std::shared_ptr<ExpandedTableView> performanceTableView() const { return performanceTableView_; }
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell() const { return twoButtonCell_; }
    const std::shared_ptr<TextViewCell>& comments();
    const std::shared_ptr<platform::View>& disclaimer();

private:
    void addLocationTableView(platform::StackView& stackView);
    void addPerformanceTableView(platform::StackView& stackView);
    std::shared_ptr<ExpandedTableView> createTableView(const std::shared_ptr<SingleSelectLRTVM>& tableViewManager);
    void setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell);

    ZidizadeExperiencePresenter& presenter_;
    std::shared_ptr<ExpandedTableView> locationTableView_;
    std::shared_ptr<ExpandedTableView> performanceTableView_;
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell_;
    bool madeDisclaimer_ = false;
    std::shared_ptr<platform::View> disclaimer_;
    // The disclaimer's cell answers the taps on its text: it lives as long as its view is shown.
    std::shared_ptr<ListRowDisclaimerCell> disclaimerCell_;
    bool madeComments_ = false;
    std::shared_ptr<TextViewCell> comments_;
};

} // namespace veltro
