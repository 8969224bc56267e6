#pragma once

#include <memory>

namespace veltro {

class ValidateAccountInfoPresenter;

// The account validation panel's rows: the identity pair, the secret pair,
// the forgot-PIN link, Cancel and Submit.
class ValidateAccountInfoViewModelBuilder {
public:
    explicit ValidateAccountInfoViewModelBuilder(std::shared_ptr<ValidateAccountInfoPresenter> presenter);
    void build();

    // Held strongly: the builder lives only for one build, so this makes no cycle.
    std::shared_ptr<ValidateAccountInfoPresenter> presenter;
};

} // namespace veltro
