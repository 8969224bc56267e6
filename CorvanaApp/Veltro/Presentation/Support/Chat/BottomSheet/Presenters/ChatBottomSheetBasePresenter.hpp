#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class BottomSheetViewController;

// The base of every panel of the chat's bottom sheet. It knows its sheet
// (weakly: the sheet owns its panel) and closes it on Cancel, telling the
// sheet's delegate first.
class ChatBottomSheetBasePresenter : public AppBasePresenter {
public:
    explicit ChatBottomSheetBasePresenter(const std::shared_ptr<BottomSheetViewController>& vc);

    std::shared_ptr<BottomSheetViewController> viewController() const { return viewController_.lock(); }

    // The delegate hears userClickedCancel() (when there is one); the sheet closes in every case.
    virtual void cancelClicked();

private:
    std::weak_ptr<BottomSheetViewController> viewController_;
};

} // namespace veltro
