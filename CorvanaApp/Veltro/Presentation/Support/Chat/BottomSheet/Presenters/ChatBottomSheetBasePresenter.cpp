#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BootomSheetDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"

namespace veltro {

ChatBottomSheetBasePresenter::ChatBottomSheetBasePresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : viewController_(vc) {}

void ChatBottomSheetBasePresenter::cancelClicked() {
    auto sheet = viewController();
    if (!sheet) return;
    if (auto delegate = sheet->delegate()) delegate->userClickedCancel();
    sheet->dismiss(true);
}

} // namespace veltro
