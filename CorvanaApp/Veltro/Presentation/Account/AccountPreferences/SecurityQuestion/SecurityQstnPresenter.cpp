/*
 * Loads the offered security questions, turns them into list rows, and keeps the user's choice
 * until Save or Cancel. A load's answer is tied to the pass it was started in, so an answer from
 * an earlier load does not replace the rows of a newer one. Tapping a row stores its code and
 * wording together; Save passes that pair to the delegate and closes the screen, while Cancel
 * closes it with nothing passed on.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/SecurityQuestions/QuestionListEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {
std::string pickerSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
} // namespace

std::shared_ptr<SecurityQstnViewController> SecurityQstnPresenter::securityQstnViewController() const {
    return std::dynamic_pointer_cast<SecurityQstnViewController>(viewControllerObject());
}

void SecurityQstnPresenter::getSecurityQstn() {
    // The callbacks hold the presenter weakly, so a slow request does not keep a closed picker
    // alive.
    std::weak_ptr<SecurityQstnPresenter> weak = std::static_pointer_cast<SecurityQstnPresenter>(appBaseWeak().lock());
    // Taken before the request goes out, because both answers are matched against this pass.
    const auto pass = beginLoadPass();
    rizirara::SecurityQstnInteractor().getSecurityQstn(
        answerFor<std::shared_ptr<rizirara::QuestionListEntity>>(
            pass,
            [weak, pass](std::shared_ptr<rizirara::QuestionListEntity> list) {
                auto self = weak.lock();
                self->reportPageAnalytics();
                // The rows are built here, before the loading indicator goes, so the marked
                // question is the one chosen at this moment.
                auto rows = self->sections(list);
                self->indicateNotLoading([weak, pass, rows] {
                    auto shown = weak.lock();
                    // Hiding the indicator finishes later through this callback, and by then the
                    // screen may have closed or another load begun. The pass is therefore checked
                    // a second time before the rows are shown.
                    if (!shown || !shown->isCurrentLoadPass(pass)) return;
                    shown->loadSucceeded(pass);
                    if (auto screen = shown->securityQstnViewController()) screen->displaySecurityQstns(rows);
                });
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak, pass](std::shared_ptr<ErrorEntity> error) {
                auto self = weak.lock();
                self->indicateNotLoading([weak, pass, error] {
                    // The failure is handled after the indicator has gone, and the pass goes along
                    // so that it is settled against the load that failed.
                    if (auto shown = weak.lock()) shown->failLoad(pass, error, true);
                });
                self->reportErrorAnalytics(
                    std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_SELECT_SECURITY_QUESTION),
                    error);
            }),
        RecoveryRequests::status(weak, false));
}

std::vector<veltroui::ListRowSection> SecurityQstnPresenter::sections(const std::shared_ptr<rizirara::QuestionListEntity>& list) {
    using veltroui::ListRowItem;
    std::vector<std::shared_ptr<ListRowItem>> rows;
    ListRowItem::Params header;
    header.id = kHeaderRow;
    header.title = getLocalizedString("Edit.SecurityQstn");
    header.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_HEADER_01.identifier;
    rows.push_back(ListRowItem::make(std::move(header)));
    rows.push_back(veltroui::ListRowDividerItem::create());
    // A missing list or a list without questions becomes an empty vector, and the screen then
    // shows the header, Cancel and Save with no questions between them.
    const auto questions =
        list ? list->questions.value_or(std::vector<rizirara::QuestionListEntity::Question>{})
             : std::vector<rizirara::QuestionListEntity::Question>{};
    for (const auto& question : questions) {
        // A question needs both its code and its wording, since Save hands over the two together.
        // With three questions, one of them lacking a code, the section has seven rows: header and
        // divider, two questions with a divider each, and the buttons.
        if (!question.questionCode || !question.questionContent) continue;
        ListRowItem::Params row;
        row.id = *question.questionCode;
        row.title = *question.questionContent;
        row.action = rizirara::Action::SELF;
        row.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
        // The mark goes to the row whose code equals the chosen one. With "B" chosen among "A",
        // "B" and "C", row "B" gets style4 and the others style6; with no code or an empty one,
        // all get style6.
        row.style = questionCode_ && !questionCode_->empty() && *questionCode_ == *question.questionCode
                        ? veltroui::ListRowStyle::style4
                        : veltroui::ListRowStyle::style6;
        rows.push_back(ListRowItem::make(std::move(row)));
        rows.push_back(veltroui::ListRowDividerItem::create());
    }
    // The button blocks live inside the rows, which the screen holds, so they too reach the
    // presenter weakly.
    std::weak_ptr<SecurityQstnPresenter> weak = std::static_pointer_cast<SecurityQstnPresenter>(appBaseWeak().lock());
    TwoButtonsDetailItem::Params buttons;
    buttons.id = kButtonsRow;
    buttons.action = rizirara::Action::SELF;
    buttons.style = veltroui::ListRowStyle::style1;
    buttons.leftButtonTitle = getLocalizedString("Cancel");
    buttons.rightButtonTitle = getLocalizedString("Save");
    buttons.leftBtnTapEventBlock = [weak] {
        if (auto owner = weak.lock()) owner->cancelClicked();
    };
    buttons.rightBtnTapEventBlock = [weak] {
        if (auto owner = weak.lock()) owner->saveClicked();
    };
    rows.push_back(TwoButtonsDetailItem::make(std::move(buttons)));
    return {veltroui::ListRowSection("", rows, true)};
}

void SecurityQstnPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    // Both values come from the same row, which keeps code and wording a matching pair. Another
    // tap replaces them, and nothing leaves the picker before Save.
    questionCode_ = item->id;
    questionContent_ = item->title;
}

void SecurityQstnPresenter::cancelClicked() { close(); }

void SecurityQstnPresenter::saveClicked() {
    if (!questionCode_ || questionCode_->empty()) return;
    // The wording is set by a tap alone. A code preset through setQuestionCode marks its row but
    // is not enough here: Save then returns and the picker stays open.
    if (!questionContent_ || questionContent_->empty()) return;
    // The delegate hears the choice before the pop begins, so the form underneath can be up to
    // date when it comes back into view.
    if (delegate_) delegate_->getSecurityQstnDetail(*questionCode_, *questionContent_);
    close();
}

void SecurityQstnPresenter::close() {
    auto screen = securityQstnViewController();
    // Does nothing when the screen is gone or is not in a navigation stack.
    if (auto stack = screen ? screen->navigationController() : nullptr) stack->popViewController(true);
}

void SecurityQstnPresenter::reportPageAnalytics() {
    trackPage(pickerSubsection(),
              std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_SECURITY_QUESTION),
              {});
}

void SecurityQstnPresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(pickerSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
