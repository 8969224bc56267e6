#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPickerController.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPresenter.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentView.hpp"

namespace veltro {

namespace {

bool environmentRowExists(const std::optional<std::vector<std::shared_ptr<EnvironmentView>>>& data, int row) {
    return data && row >= 0 && row < static_cast<int>(data->size()) && (*data)[row];
}

} // namespace

int EnvironmentSelectorPickerController::numberOfRowsInComponent(platform::PickerView&, int) {
    return data_ ? static_cast<int>(data_->size()) : 0;
}

std::string EnvironmentSelectorPickerController::titleForRow(platform::PickerView&, int row, int) {
    return environmentRowExists(data_, row) ? (*data_)[row]->name() : std::string("Error");
}

void EnvironmentSelectorPickerController::didSelectRow(platform::PickerView&, int row, int) {
    if (!environmentRowExists(data_, row)) return;
    // Held here: the switch may rebuild the page that holds this controller.
    auto environment = (*data_)[row];
    if (auto owner = presenter()) owner->selectNewEnvironment(*environment);
}

} // namespace veltro
