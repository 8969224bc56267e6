#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltro {

class ChatSplashPresenter;

// The splash's one section: room, the mascot, room, the message, room, Done.
class ChatSplashViewModelBuilder {
public:
    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<ChatSplashPresenter>& presenter,
                                                SplashScreenType screenType);
};

} // namespace veltro
