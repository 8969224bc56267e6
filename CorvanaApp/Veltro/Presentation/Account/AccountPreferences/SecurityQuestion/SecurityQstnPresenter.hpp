#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class QuestionListEntity;
}

namespace veltro {

class SecurityQstnDelegate;
class SecurityQstnViewController;

// The security-question picker: loads the questions the carrier offers for
// the account and lists them with the one of `questionCode` marked; the last
// tapped question is handed to the delegate on Save, and the picker closes.
// Cancel closes it without a word; a failed load shows the error and closes it.
class SecurityQstnPresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* kHeaderRow = "0";
    static constexpr const char* kButtonsRow = "7";

    std::shared_ptr<SecurityQstnViewController> securityQstnViewController() const;

    std::shared_ptr<SecurityQstnDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<SecurityQstnDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::optional<std::string>& questionCode() const { return questionCode_; }
    void setQuestionCode(std::optional<std::string> code) { questionCode_ = std::move(code); }
    // A getter alone: the text is the tapped row's, and one set from outside
    // could hand back on Save a question text that is not the chosen code's.
    const std::optional<std::string>& questionContent() const { return questionContent_; }

    // Makes its interactor for each load, rather than keeping one: the
    // interactor holds no state between calls (the cache is the domain's), so
    // a kept one would change nothing.
    virtual void getSecurityQstn();
    // The rows of a loaded list: header, the offered questions (the chosen one
    // marked), Cancel and Save.
    std::vector<veltroui::ListRowSection> sections(const std::shared_ptr<rizirara::QuestionListEntity>& list);
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void cancelClicked();
    void saveClicked();
    void reportPageAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    void close();

    // The opener's form hears the choice; held strongly as the opener sets it.
    std::shared_ptr<SecurityQstnDelegate> delegate_;
    std::optional<std::string> questionCode_;
    std::optional<std::string> questionContent_;
};

} // namespace veltro
