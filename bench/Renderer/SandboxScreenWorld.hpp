#pragma once

// What a screen benchmark stands on: the application's framework in a fresh
// application folder, over a Sandbox started on the given fixtures, the
// storyboards registered, and the screen under test in a drawn window.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

namespace benchsupport {

class SandboxScreenWorld {
public:
    // `makeFixtures` writes the Sandbox's fixtures once the application folder
    // is emptied and names their folder; `resourcesName`: the folder of the
    // application's resources (the environment list naming the Sandbox) in the
    // application folder.
    SandboxScreenWorld(const std::function<std::filesystem::path()>& makeFixtures, const std::string& resourcesName) {
        loop_ = platform::TestRunLoop::install();
        // Nothing cached by a run of another size: a fresh application folder.
        std::filesystem::remove_all(platform::AppContainer::root());
        std::filesystem::create_directories(platform::AppContainer::root());
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        veltro::MemoryCache::clearLoginCache();
        veltro::MemoryCache::clearMagCache();
        const auto& settings = veltro::BuildSettings::current();
        veltro::VeltroCommon::shared()->setGroups(settings.keychainService(), settings.keychainGroup(),
                                                 settings.appGroup());
        sandbox::SandboxOptions options;
        options.fixturesDir = makeFixtures();
        sandbox_ = std::make_unique<sandbox::SandboxServer>(options);
        sandbox_->start(0);
        const auto resources = platform::AppContainer::root() / resourcesName;
        std::filesystem::create_directories(resources);
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        veltro::testing::writeSandboxEnvironmentList(resources, sandbox_->baseUrl());
        auto environments = veltro::EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_e2e.plist");
        environments->setCurrentEnvironment("Sandbox");
    }
    ~SandboxScreenWorld() {
        renderer_.reset();
        sandbox_->stop();
        platform::Storyboard::unregisterAll();
        unsetenv("VELTRO_RESOURCES");
    }
    SandboxScreenWorld(const SandboxScreenWorld&) = delete;
    SandboxScreenWorld& operator=(const SandboxScreenWorld&) = delete;

    // The device's session, then, when a user is given, that user's (whatever
    // the device's answer: a later world's device may already be known).
    bool signIn(double waitSeconds, const std::string& user = "", const std::string& password = "") {
        bool deviceIn = false;
        bool deviceAnswered = false;
        rizirara::AuthenticationInteractorImpl().magLogin([&] { deviceIn = deviceAnswered = true; },
                                                          [&](auto) { deviceAnswered = true; }, nullptr);
        loop_->runUntil([&] { return deviceAnswered; }, waitSeconds);
        if (user.empty()) return deviceIn;
        bool userIn = false;
        bool userAnswered = false;
        rizirara::AuthenticationInteractorImpl().login(
            user, password, [&](auto) { userIn = userAnswered = true; }, [&](auto) { userAnswered = true; }, nullptr);
        loop_->runUntil([&] { return userAnswered; }, waitSeconds);
        return userIn;
    }

    // The application's storyboards, registered afresh: call after signing in.
    static void registerStoryboards() {
        platform::Storyboard::unregisterAll();
        veltro::AppStoryboards::registerAll();
    }

    // The screen at the root of a navigation stack in a shown window of 390 × 760.
    void show(const std::shared_ptr<platform::ViewController>& screen) {
        window_ = std::make_shared<platform::Window>();
        window_->setRootViewController(platform::NavigationController::make(screen));
        window_->makeKeyAndVisible();
        renderer_ = std::make_unique<platform::QtRenderer>(window_);
        renderer_->widget()->resize(390, 760);
        renderer_->widget()->show();
    }

    platform::TestRunLoop& loop() const { return *loop_; }
    // The loop installed by the constructor, to install again after another.
    const std::shared_ptr<platform::TestRunLoop>& loopShared() const { return loop_; }
    platform::QtRenderer& renderer() const { return *renderer_; }
    // The Sandbox itself, for its control requests.
    sandbox::SandboxServer& server() const { return *sandbox_; }
    // One frame, ended as a turn of Qt's event loop ends it: Qt's posted
    // events are delivered and the widgets the renderer let go are deleted.
    // The run loop here is not Qt's: without this nothing would deliver them,
    // and they would pile up in the queue of posted events that every post
    // and every deletion searches.
    void draw() {
        renderer_->update();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every request the Sandbox has answered.
    std::size_t requests() const {
        std::size_t total = 0;
        for (const auto& [name, count] : sandbox_->counters()) total += count;
        return total;
    }

private:
    std::shared_ptr<platform::TestRunLoop> loop_;
    std::unique_ptr<sandbox::SandboxServer> sandbox_;
    std::shared_ptr<platform::Window> window_;
    std::unique_ptr<platform::QtRenderer> renderer_;
};

} // namespace benchsupport
