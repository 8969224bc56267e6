/*
 * Builds a choice button from its parameters and settles the defaults, so that action, selected
 * flag and both colours hold a value.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/CollectionButtonItem.hpp"

#include "Rizirara/Domain/ActionList/Action.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// Only an absent action becomes NONE; an empty text is kept as given.
CollectionButtonItem::CollectionButtonItem(Params params)
    : id(std::move(params.id)),
      title(std::move(params.title)),
      subTitle(std::move(params.subTitle)),
      action(std::move(params.action).value_or(std::string(veltro::rawValue(rizirara::Action::NONE)))),
      selected(params.selected.value_or(false)),
      activeColor(params.activeColor.value_or(veltroui::Colors::tabBarNormal())),
      selectedColor(params.selectedColor.value_or(veltroui::Colors::tabBarSelected())) {}

} // namespace veltro
