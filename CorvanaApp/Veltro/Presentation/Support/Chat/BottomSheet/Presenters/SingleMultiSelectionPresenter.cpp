#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/SingleMultiSelectionPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/MultiSelectTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/SingleMultiSelectionViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Forms/FormType.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <algorithm>

namespace veltro {

SingleMultiSelectionPresenter::SingleMultiSelectionPresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : ChatBottomSheetBasePresenter(vc) {}

void SingleMultiSelectionPresenter::presentScene() {
    if (auto sheet = viewController()) {
        auto self = std::dynamic_pointer_cast<veltroui::ListRowTableViewManangerDelegate>(shared_from_this());
        sheet->tableViewmanager()->setDelegate(self);
        sheet->singleSelectTableViewmanager()->setDelegate(self);
    }
    SingleMultiSelectionViewModelBuilder(std::static_pointer_cast<SingleMultiSelectionPresenter>(shared_from_this()))
        .build();
}

void SingleMultiSelectionPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto sheet = viewController();
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!form || !item) return;
    const auto mode = form->data.automatonID;
    if (mode == static_cast<int>(FormType::SingleSelect)) {
        if (rightButton_) rightButton_->setEnabled(true);
        selectedValue_ = item->id;
    } else if (mode == static_cast<int>(FormType::MultiSelect)) {
        auto found = std::find(selectedValuesList_.begin(), selectedValuesList_.end(), item->id);
        if (found != selectedValuesList_.end()) selectedValuesList_.erase(found);
        else selectedValuesList_.push_back(item->id);
        if (rightButton_) rightButton_->setEnabled(!selectedValuesList_.empty());
    }
}

void SingleMultiSelectionPresenter::submitClicked() {
    auto sheet = viewController();
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!form) return;
    const auto& datapass = form->data.datapass;
    std::string value;
    std::string label;
    if (form->data.automatonID == static_cast<int>(FormType::MultiSelect)) {
        bool first = true;
        for (const auto& option : datapass.items) {
            if (std::find(selectedValuesList_.begin(), selectedValuesList_.end(), option.value) ==
                selectedValuesList_.end()) {
                continue;
            }
            value += (first ? "" : ",") + option.value;
            label += (first ? "" : " <br> ") + option.label1.value_or("");
            first = false;
        }
    } else if (form->data.automatonID == static_cast<int>(FormType::SingleSelect)) {
        auto chosen = std::find_if(datapass.items.begin(), datapass.items.end(),
                                   [&](const auto& option) { return option.value == selectedValue_; });
        if (chosen != datapass.items.end()) {
            value = chosen->value;
            // The customer's line reads as the row did: its title, then its
            // subtitle under it; the item's button caption is no part of a list.
            label = chosen->label1.value_or("");
            if (chosen->label2) label += "\n " + *chosen->label2;
        }
    }
    submitAnswer(static_cast<int>(datapass.formID), {{StringFormatting::getHyphenatedText(datapass.title), value}},
                 label, rightButton_);
}

} // namespace veltro
