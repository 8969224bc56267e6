#pragma once

#include <memory>

namespace veltro {

class MultipleDatePickerPresenter;

// The date panel's rows: the two labelled date fields, Cancel and Continue.
class MultipleDatePickerViewModelBuilder {
public:
    void build(const std::shared_ptr<MultipleDatePickerPresenter>& presenter);
};

} // namespace veltro
