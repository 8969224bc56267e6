#pragma once

#include <memory>

namespace veltro {

class SingleMultiSelectionPresenter;

// The selection panel's rows: the options with dividers in a table of their own height, Cancel and Continue.
class SingleMultiSelectionViewModelBuilder {
public:
    explicit SingleMultiSelectionViewModelBuilder(std::shared_ptr<SingleMultiSelectionPresenter> presenter);
    void build();

    // Held strongly: the builder lives only for one build, so this makes no cycle.
    std::shared_ptr<SingleMultiSelectionPresenter> presenter;
};

} // namespace veltro
