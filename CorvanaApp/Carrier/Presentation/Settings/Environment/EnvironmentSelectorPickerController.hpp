#pragma once

#include "Platform/UI/PickerView.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace veltro {

class EnvironmentSelectorPresenter;
class EnvironmentView;

// The environment picker's rows: one wheel of every environment by name; a
// row settled on switches to it.
class EnvironmentSelectorPickerController : public platform::PickerViewDataSource, public platform::PickerViewDelegate {
public:
    std::shared_ptr<EnvironmentSelectorPresenter> presenter() const { return presenter_.lock(); }
    void setPresenter(const std::shared_ptr<EnvironmentSelectorPresenter>& presenter) { presenter_ = presenter; }
    const std::optional<std::vector<std::shared_ptr<EnvironmentView>>>& data() const { return data_; }
    void setData(std::vector<std::shared_ptr<EnvironmentView>> data) { data_ = std::move(data); }

    int numberOfComponents(platform::PickerView& picker) override { return 1; }
    int numberOfRowsInComponent(platform::PickerView& picker, int component) override;
    std::string titleForRow(platform::PickerView& picker, int row, int component) override;
    void didSelectRow(platform::PickerView& picker, int row, int component) override;

private:
    std::weak_ptr<EnvironmentSelectorPresenter> presenter_;
    std::optional<std::vector<std::shared_ptr<EnvironmentView>>> data_;
};

} // namespace veltro
