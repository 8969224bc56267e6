/*
 * Rebuilds a screen's bottom bar and adds a Continue button to it, handing the button back so the
 * caller can enable it later.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanContinueButton.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

std::shared_ptr<veltroui::CorvanaButton> PlanContinueButton::add(AppBaseViewController& screen,
                                                                 const std::optional<std::string>& title, bool enabled,
                                                                 std::function<void()> tapped) {
    auto bottom = screen.bottomStackView();
    if (!bottom) return nullptr;
    screen.buildBottomStackView(*bottom);
    auto row = StackViewRowBuilders::addButtonView(*bottom, 2);
    // By now the bar has already been rebuilt, so a failed row leaves it without this button.
    if (!row) return nullptr;
    auto button = row->button();
    button->setLook(true, false);
    button->setTitle(title);
    button->setEnabled(enabled);
    // The button keeps the closure for as long as it lives, so callers capture their owner weakly,
    // as the plan wall does.
    button->addAction(platform::ControlEvent::touchUpInside, std::move(tapped));
    return button;
}

} // namespace veltro
