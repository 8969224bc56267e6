#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/AuthorizeEditPresenter.hpp"

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"

namespace veltro {

// The titles are the same fixed texts in every language.
AuthorizeEditPresenter::AuthorizeEditPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId)
    : TwoChoicePresenter(vc, staticFormId, "Authorize_Edit",
                         {{rizirara::ChatConstants::ids::AUTHORIZE, "Authorize"},
                          {rizirara::ChatConstants::ids::EDIT, "Edit"}}) {}

} // namespace veltro
