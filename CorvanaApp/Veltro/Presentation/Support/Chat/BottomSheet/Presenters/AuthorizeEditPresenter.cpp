#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/AuthorizeEditPresenter.hpp"

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// The rows read in the desktop's language; the agent receives the ids. Fixed
// English titles would sit in a Spanish chat, and so would the reply they give.
AuthorizeEditPresenter::AuthorizeEditPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId)
    : TwoChoicePresenter(vc, staticFormId, "Authorize_Edit",
                         {{rizirara::ChatConstants::ids::AUTHORIZE, getLocalizedString("ChatVirtualAgent.DynamicForms.Authorize"),
                           getLocalizedString("ChatVirtualAgent.DynamicForms.Authorize")},
                          {rizirara::ChatConstants::ids::EDIT, getLocalizedString("Edit"), getLocalizedString("Edit")}}) {}

} // namespace veltro
