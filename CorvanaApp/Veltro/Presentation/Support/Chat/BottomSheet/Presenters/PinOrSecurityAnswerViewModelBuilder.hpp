#pragma once

#include <memory>

namespace veltro {

class PinOrSecurityAnswerPresenter;

// The PIN panel's rows: the header, the answer and PIN fields, the forgot-PIN link, Cancel and Submit.
class PinOrSecurityAnswerViewModelBuilder {
public:
    explicit PinOrSecurityAnswerViewModelBuilder(std::shared_ptr<PinOrSecurityAnswerPresenter> presenter);
    void build();

private:
    std::shared_ptr<PinOrSecurityAnswerPresenter> presenter_;
};

} // namespace veltro
