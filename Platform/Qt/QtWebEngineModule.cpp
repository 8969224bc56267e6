#include "Platform/Qt/QtWebEngineModule.hpp"

#include "Platform/Qt/Adapters/QtWebPages.hpp"
#include "Platform/System/SystemLog.hpp"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

// Qt GUI's global share context: the one Qt::AA_ShareOpenGLContexts makes at
// start-up, and the one the web engine and Qt's GL widgets share with.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

#ifndef VELTRO_WEB_ENGINE_MODULE
#define VELTRO_WEB_ENGINE_MODULE "libPlatformQtWebEngine.so"
#endif

namespace platform {

namespace {

constexpr const char* kModuleName = "libPlatformQtWebEngine.so";

std::vector<std::string> candidates() {
    std::vector<std::string> paths;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) paths.push_back((program.parent_path() / kModuleName).string());
    paths.emplace_back(VELTRO_WEB_ENGINE_MODULE);
    return paths;
}

// The web engine draws its pages in GL contexts shared with Qt's global one,
// which must exist before the engine's libraries load. Qt makes it while the
// application starts when asked to (Qt::AA_ShareOpenGLContexts, which can only
// be set before), and making it loads the GL driver; made here instead, with
// the first web page, a session that shows no web page never maps the driver.
// The context lives until the application goes, as Qt's own would.
void shareOpenGLContexts() {
    if (QCoreApplication::instance() == nullptr || qt_gl_global_share_context() != nullptr) return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        // No GL here: the engine draws its pages in software.
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        delete qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
    });
}

} // namespace

QtWebEngineModule::Loaded QtWebEngineModule::open(const std::string& path) {
    shareOpenGLContexts();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        return {nullptr, why != nullptr ? why : "the web engine's module could not be opened"};
    }
    using Entry = QtWebPages* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, "veltroWebPages"));
    if (entry == nullptr) {
        ::dlclose(handle);
        return {nullptr, path + " is not the web engine's module"};
    }
    return {entry(), {}};
}

const QtWebEngineModule::Loaded& QtWebEngineModule::pages() {
    static const Loaded loaded = [] {
        Loaded found;
        std::string failures;
        for (const auto& path : candidates()) {
            std::error_code error;
            if (!std::filesystem::exists(path, error)) continue;
            found = open(path);
            if (found.pages != nullptr) return found;
            failures += (failures.empty() ? "" : "; ") + found.failure;
        }
        found.failure = failures.empty() ? std::string("no ") + kModuleName + " beside the program" : failures;
        SystemLog::write("The web pages cannot be shown: " + found.failure);
        return found;
    }();
    return loaded;
}

} // namespace platform
