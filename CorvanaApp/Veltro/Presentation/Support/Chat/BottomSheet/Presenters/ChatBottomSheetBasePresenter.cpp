#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {
constexpr const char* kSubmitTap = "chat.bottomSheet.submit";
}

ChatBottomSheetBasePresenter::ChatBottomSheetBasePresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : viewController_(vc) {}

void ChatBottomSheetBasePresenter::cancelClicked() {
    auto sheet = viewController();
    if (!sheet) return;
    if (auto delegate = sheet->delegate()) delegate->userClickedCancel();
    sheet->dismiss(true);
}

void ChatBottomSheetBasePresenter::submitAnswer(int formId, const FormDetails& details,
                                                const std::string& displayLabel,
                                                const std::shared_ptr<platform::Control>& control) {
    std::weak_ptr<BottomSheetViewController> weakSheet = viewController_;
    runGuardedTap(
        kSubmitTap,
        [weakSheet, formId, details, displayLabel](std::function<void()> done) {
            auto sheet = weakSheet.lock();
            if (!sheet) return done();
            if (auto delegate = sheet->delegate()) delegate->formDetailsSubmitted(formId, details, displayLabel);
            sheet->dismiss(true, std::move(done));
        },
        control);
}

std::shared_ptr<CarrierTextFieldDelegate> ChatBottomSheetBasePresenter::fieldDelegate() {
    if (!carrierTextFieldDelegate_) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(viewController());
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(
            std::dynamic_pointer_cast<ChatBottomSheetBasePresenter>(shared_from_this()));
    }
    return carrierTextFieldDelegate_;
}

std::shared_ptr<ValidatingField> ChatBottomSheetBasePresenter::addField(platform::StackView& stack,
                                                                       const std::string& placeholderKey,
                                                                       TextFieldValidationType::Kind kind,
                                                                       platform::KeyboardType keyboard) {
    auto row = StackViewRowBuilders::addTextFieldView(stack, false);
    auto field = row ? row->textboxEntry() : nullptr;
    if (!field) return nullptr;
    field->setPlaceholder(getLocalizedString(placeholderKey));
    field->setTextFieldValidator(TextFieldValidationType::make(kind));
    field->setDelegate(fieldDelegate());
    field->setKeyboardType(keyboard);
    return field;
}

std::shared_ptr<TwoButtonsTableViewCell> ChatBottomSheetBasePresenter::addButtons(
    platform::StackView& stack, const std::string& leftTitleKey, const std::string& rightTitleKey,
    void (ChatBottomSheetBasePresenter::*submit)()) {
    auto row = StackViewRowBuilders::addTwoButtonView(stack);
    if (!row) return nullptr;
    row->leftButton()->setTitle(getLocalizedString(leftTitleKey));
    row->rightButton()->setTitle(getLocalizedString(rightTitleKey));
    std::weak_ptr<ChatBottomSheetBasePresenter> weak =
        std::dynamic_pointer_cast<ChatBottomSheetBasePresenter>(shared_from_this());
    row->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto panel = weak.lock()) panel->cancelClicked();
    });
    row->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak, submit] {
        if (auto panel = weak.lock()) ((*panel).*submit)();
    });
    row->rightButton()->setEnabled(false);
    return row;
}

} // namespace veltro
