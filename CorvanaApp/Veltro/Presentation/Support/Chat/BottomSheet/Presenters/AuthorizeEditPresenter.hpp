#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoicePresenter.hpp"

namespace veltro {

// Authorise or edit, answered under "Authorize_Edit".
class AuthorizeEditPresenter : public TwoChoicePresenter {
public:
    AuthorizeEditPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);
};

} // namespace veltro
