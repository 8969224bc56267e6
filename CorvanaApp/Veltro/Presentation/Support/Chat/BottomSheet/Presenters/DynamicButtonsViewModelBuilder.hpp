#pragma once

#include <memory>

namespace veltro {

class DynamicButtonsPresenter;

// The dynamic buttons panel's rows, one per item of the form in its order;
// the first row that cannot be made ends the column.
class DynamicButtonsViewModelBuilder {
public:
    explicit DynamicButtonsViewModelBuilder(std::shared_ptr<DynamicButtonsPresenter> presenter);
    void build();

    // Held strongly: the builder lives only for one build, so this makes no cycle.
    std::shared_ptr<DynamicButtonsPresenter> presenter;
};

} // namespace veltro
