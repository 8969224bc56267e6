#pragma once

#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"

namespace veltro {

// The sign-in screen's error presenter: its texts are the sign-in wording, its
// alert never pops the screen, and only maintenance gets a screen of its own;
// an authentication failure or an invalid cart is shown like any error and
// leaves the session alone.
class AuthErrorPresenter : public ErrorPresenter {
public:
    explicit AuthErrorPresenter(std::shared_ptr<ErrorEntity> entity, std::optional<std::string> title = std::nullopt,
                                bool popOnCompletion = true);
    static std::shared_ptr<AuthErrorPresenter> make(std::shared_ptr<ErrorEntity> entity,
                                                    std::optional<std::string> title = std::nullopt,
                                                    bool popOnCompletion = true);

    void show(ErrorDisplayType type, const std::shared_ptr<AppBaseViewController>& viewController = nullptr) override;
    std::string getErrorMessage(const std::shared_ptr<ErrorEntity>& entity) override;
};

} // namespace veltro
