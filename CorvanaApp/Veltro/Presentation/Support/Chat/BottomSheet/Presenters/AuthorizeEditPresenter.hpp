#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoicePresenter.hpp"

namespace veltro {

// Authorise or edit, answered under "Authorize_Edit". Its rows are laid out
// by TwoChoiceViewModelBuilder: the two-choice panels differ only in the
// rows this constructor passes, so they share one builder.
class AuthorizeEditPresenter : public TwoChoicePresenter {
public:
    AuthorizeEditPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);
};

} // namespace veltro
