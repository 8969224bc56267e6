#pragma once

#include <memory>

namespace veltro {

class TwoChoicePresenter;

// A two-choice panel's rows: the choices in a table of their own height, Cancel and Continue.
// It serves both two-choice panels (authorise or edit, payment method or
// amount), whose layouts are the same but for the rows their presenters
// hand in.
class TwoChoiceViewModelBuilder {
public:
    explicit TwoChoiceViewModelBuilder(std::shared_ptr<TwoChoicePresenter> presenter);
    void build();

private:
    std::shared_ptr<TwoChoicePresenter> presenter_;
};

} // namespace veltro
