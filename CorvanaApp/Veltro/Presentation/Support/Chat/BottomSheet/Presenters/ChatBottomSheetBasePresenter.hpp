#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "Platform/UI/TextInputTraits.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BootomSheetDelegate.hpp"

#include <memory>
#include <string>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {
class Button;
class TextField;
class View;
class StackView;
class TableView;
}

namespace veltroui {
class BaseListRowTableViewManager;
class ListRowItem;
}

namespace veltro {

class BottomSheetViewController;
class TwoButtonsTableViewCell;
class ValidatingField;

// The base of every panel of the chat's bottom sheet. It knows its sheet
// (weakly: the sheet owns its panel) and closes it on Cancel, telling the
// sheet's delegate first. A panel answers once: the first submit reaches the
// delegate and closes the sheet, a second tap meanwhile is refused.
class ChatBottomSheetBasePresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    explicit ChatBottomSheetBasePresenter(const std::shared_ptr<BottomSheetViewController>& vc);

    std::shared_ptr<BottomSheetViewController> viewController() const { return viewController_.lock(); }
    // The stack the panel's rows go into; none without the sheet or its stack.
    std::shared_ptr<platform::StackView> sheetStack() const;

    // The delegate hears userClickedCancel() (when there is one); the sheet closes in every case.
    virtual void cancelClicked();

    // --- For the panels and their builders ---
    // Hands the answer to the sheet's delegate (when there is one) and closes
    // the sheet; `control` stays disabled until the sheet has gone.
    void submitAnswer(int formId, const FormDetails& details, const std::string& displayLabel,
                      const std::shared_ptr<platform::Control>& control = nullptr);
    // The sheet's shared text delegate with this panel as its listener; made on
    // first use. It stands for each panel's own delegate field (its
    // carrierTextFieldDelegate or textFieldDegelate): every panel with fields
    // makes it the same way, so it is kept once here, read-only, since the
    // built fields hold this one and would not hear one set in its place.
    std::shared_ptr<CarrierTextFieldDelegate> fieldDelegate();
    // Cancel on the left, `rightTitleKey` on the right running `submit`; the
    // right button starts disabled. Nothing when the row cannot be made.
    std::shared_ptr<TwoButtonsTableViewCell> addButtons(platform::StackView& stack, const std::string& leftTitleKey,
                                                        const std::string& rightTitleKey,
                                                        void (ChatBottomSheetBasePresenter::*submit)());
    // A text-field row of `kind` with the localised placeholder, edited
    // through fieldDelegate(); nothing when the row cannot be made.
    std::shared_ptr<ValidatingField> addField(platform::StackView& stack, const std::string& placeholderKey,
                                              TextFieldValidationType::Kind kind,
                                              platform::KeyboardType keyboard = platform::KeyboardType::standard);
    // A centred blue link of the localised `textKey` whose tap runs `action`;
    // nothing when the row cannot be made.
    std::shared_ptr<platform::View> addLinkRow(platform::StackView& stack, const std::string& textKey,
                                               void (ChatBottomSheetBasePresenter::*action)());
    // A table of the rows' own height in the stack, shown by `manager` (which
    // also takes its taps); the rows are one section.
    std::shared_ptr<platform::TableView> addChoiceTable(platform::StackView& stack,
                                                        const std::shared_ptr<veltroui::BaseListRowTableViewManager>& manager,
                                                        std::vector<std::shared_ptr<veltroui::ListRowItem>> rows);
    // A choice row of the three-text kind: `id` is what a choice answers.
    static std::shared_ptr<veltroui::ListRowItem> choiceRow(const std::string& id, const std::optional<std::string>& title,
                                                            const std::optional<std::string>& subTitle = std::nullopt,
                                                            const std::optional<std::string>& subText = std::nullopt);
    static std::shared_ptr<veltroui::ListRowItem> choiceDivider();
    // The customer forgot both PIN and security answer: the fixed notice for `formId`.
    void sendForgotPin(int formId);
    // One field of a pair at a time: the partner loses its error mark and is
    // usable only while `changed` is empty.
    static void holdPartner(const platform::TextField& changed, ValidatingField* partner);
    // The text between the chat service's mask markers.
    static std::string masked(const std::string& text);

    // The same with the titles as given (not localisation keys).
    std::shared_ptr<TwoButtonsTableViewCell> addButtonsTitled(platform::StackView& stack, const std::string& leftTitle,
                                                              const std::string& rightTitle,
                                                              void (ChatBottomSheetBasePresenter::*submit)());
    template <typename Panel>
        requires std::is_base_of_v<ChatBottomSheetBasePresenter, Panel>
    std::shared_ptr<TwoButtonsTableViewCell> addButtonsTitled(platform::StackView& stack, const std::string& leftTitle,
                                                              const std::string& rightTitle, void (Panel::*submit)()) {
        return addButtonsTitled(stack, leftTitle, rightTitle,
                                static_cast<void (ChatBottomSheetBasePresenter::*)()>(submit));
    }
    template <typename Panel>
        requires std::is_base_of_v<ChatBottomSheetBasePresenter, Panel>
    std::shared_ptr<TwoButtonsTableViewCell> addButtons(platform::StackView& stack, const std::string& leftTitleKey,
                                                        const std::string& rightTitleKey, void (Panel::*submit)()) {
        return addButtons(stack, leftTitleKey, rightTitleKey,
                          static_cast<void (ChatBottomSheetBasePresenter::*)()>(submit));
    }

    template <typename Panel>
        requires std::is_base_of_v<ChatBottomSheetBasePresenter, Panel>
    std::shared_ptr<platform::View> addLinkRow(platform::StackView& stack, const std::string& textKey,
                                               void (Panel::*action)()) {
        return addLinkRow(stack, textKey, static_cast<void (ChatBottomSheetBasePresenter::*)()>(action));
    }

private:
    std::weak_ptr<BottomSheetViewController> viewController_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
};

} // namespace veltro
