#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"

#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

std::shared_ptr<platform::StackView> RecoveryFormRows::emptiedStack(
    const std::shared_ptr<RecoveryFormViewController>& screen) {
    auto stack = screen ? screen->stackView() : nullptr;
    if (stack) veltroui::StackViews::clearStack(*stack);
    return stack;
}

void RecoveryFormRows::titleButtons(TwoButtonsTableViewCell& row, const std::string& leftTitleKey,
                                    const std::string& rightTitleKey) {
    row.leftButton()->setTitle(getLocalizedString(leftTitleKey));
    row.rightButton()->setTitle(getLocalizedString(rightTitleKey));
    row.contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

} // namespace veltro
