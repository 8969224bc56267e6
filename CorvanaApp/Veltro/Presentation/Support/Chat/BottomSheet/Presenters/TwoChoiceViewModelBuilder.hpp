#pragma once

#include <memory>

namespace veltro {

class TwoChoicePresenter;

// A two-choice panel's rows: the choices in a table of their own height, Cancel and Continue.
class TwoChoiceViewModelBuilder {
public:
    explicit TwoChoiceViewModelBuilder(std::shared_ptr<TwoChoicePresenter> presenter);
    void build();

private:
    std::shared_ptr<TwoChoicePresenter> presenter_;
};

} // namespace veltro
