#pragma once

#include <memory>

namespace veltro {

class AddDeviceViewModel;

// Hears which kind of device the user picked in the add-a-device sheet.
// Every holder keeps its delegate weakly.
class AddNewDeviceDelegate {
public:
    virtual ~AddNewDeviceDelegate() = default;
    virtual void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) = 0;
};

} // namespace veltro
