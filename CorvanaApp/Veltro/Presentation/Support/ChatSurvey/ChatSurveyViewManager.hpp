#pragma once

#include "Rizirara/Domain/Chat/Entities/ChatReasonsContentEntity.hpp"

#include <memory>
#include <vector>

namespace veltro {

class ChatSurveyPresenter;
class ExpandedTableView;
class ListRowText01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the set-up form into the screen's stack: the name field, the e-mail
// field (optional), the reasons sorted by code with the one chosen in advance
// marked, and Cancel beside Start (Start disabled); it hands the fields and
// Start to the presenter.
class ChatSurveyViewManager {
public:
    explicit ChatSurveyViewManager(const std::shared_ptr<ChatSurveyPresenter>& presenter);

    std::shared_ptr<ListRowText01TableViewCell> name() const { return name_; }
    void setName(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<ListRowText01TableViewCell> email() const { return email_; }
    void setEmail(std::shared_ptr<ListRowText01TableViewCell> row);
    // Made on first use, then re-added on each build.
    std::shared_ptr<ExpandedTableView> surveyReasonsTable();
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

    // Nothing without the presenter's screen.
    void build(std::vector<rizirara::ChatReasonsContentEntity::ChatReason> actionList);

private:
    // No accessors for the presenter or the reasons table: the rows are wired
    // to the presenter the manager was made with, and the table is the one its
    // manager was given on the first build.
    std::weak_ptr<ChatSurveyPresenter> presenter_;
    std::shared_ptr<ListRowText01TableViewCell> name_;
    std::shared_ptr<ListRowText01TableViewCell> email_;
    std::shared_ptr<ExpandedTableView> surveyReasonsTable_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
