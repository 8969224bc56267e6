#include "QtRenderTestSupport.hpp"

#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"

#include <QPixmap>

namespace qttest {

std::shared_ptr<platform::Window> windowShowing(const std::shared_ptr<platform::View>& content,
                                                const std::string& title) {
    auto screen = std::make_shared<platform::ViewController>();
    screen->setTitle(title);
    screen->view()->addSubview(content);
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 700});
    window->setRootViewController(platform::NavigationController::make(screen));
    window->makeKeyAndVisible();
    return window;
}

std::filesystem::path renderOutputDirectory() { return VELTRO_RENDER_OUTPUT_DIR; }

std::uintmax_t saveGrab(QWidget* window, const std::string& name) {
    settle();
    const auto dir = renderOutputDirectory();
    std::filesystem::create_directories(dir);
    const auto png = dir / (name + ".png");
    std::filesystem::remove(png);
    if (!window->grab().save(QString::fromStdString(png.string()), "PNG")) return 0;
    return std::filesystem::file_size(png);
}

} // namespace qttest
