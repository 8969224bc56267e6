#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "Platform/UI/Button.hpp"

#include <memory>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class CarrierTextFieldDelegate;
class ListRowTextField01TableViewCell;
class RecoveryFormViewController;
class ValidatingField;

// What the recovery forms' view managers share.
class RecoveryFormRows {
public:
    // The screen's stack with every row removed; nothing without the screen or its stack.
    static std::shared_ptr<platform::StackView> emptiedStack(const std::shared_ptr<RecoveryFormViewController>& screen);
    // A labelled field row's set-up: the label, the field's kind (`decorate`)
    // and the screen's text delegate. The row's field; nothing without a row or field.
    static std::shared_ptr<ValidatingField> labelField(const std::shared_ptr<ListRowTextField01TableViewCell>& row,
                                                       const std::string& labelKey,
                                                       void (ValidatingField::*decorate)(),
                                                       const std::shared_ptr<CarrierTextFieldDelegate>& textDelegate);
    static void titleButtons(TwoButtonsTableViewCell& row, const std::string& leftTitleKey,
                             const std::string& rightTitleKey);

    // The button row's set-up: the dismissing (left) and confirming (right)
    // titles on the application's background; the presenter keeps the
    // confirming button (`keep`), which starts disabled; the taps go to the
    // presenter, reached weakly.
    template <typename Presenter>
    static void wireButtons(const std::shared_ptr<TwoButtonsTableViewCell>& row,
                            const std::shared_ptr<Presenter>& presenter, const std::string& leftTitleKey,
                            const std::string& rightTitleKey, void (Presenter::*left)(), void (Presenter::*right)(),
                            void (Presenter::*keep)(std::shared_ptr<platform::Button>)) {
        if (row) titleButtons(*row, leftTitleKey, rightTitleKey);
        if (presenter) ((*presenter).*keep)(row ? row->rightButton() : nullptr);
        if (!row) return;
        row->rightButton()->setEnabled(false);
        std::weak_ptr<Presenter> weak = presenter;
        row->leftBtnTapEventBlock = [weak, left] {
            if (auto target = weak.lock()) ((*target).*left)();
        };
        row->rightBtnTapEventBlock = [weak, right] {
            if (auto target = weak.lock()) ((*target).*right)();
        };
    }
};

} // namespace veltro
