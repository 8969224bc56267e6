#pragma once

#include <memory>

namespace veltro {

class ChatTermsAndConditionsPresenter;

// The terms panel's rows: one check box with its statement per item, then Cancel and Continue.
class ChatTermsAndConditionsViewModelBuilder {
public:
    explicit ChatTermsAndConditionsViewModelBuilder(std::shared_ptr<ChatTermsAndConditionsPresenter> presenter);
    void build();

private:
    std::shared_ptr<ChatTermsAndConditionsPresenter> presenter_;
};

} // namespace veltro
