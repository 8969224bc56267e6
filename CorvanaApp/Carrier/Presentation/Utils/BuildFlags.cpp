#include "CorvanaApp/Carrier/Presentation/Utils/BuildFlags.hpp"

#include <optional>

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

namespace {

std::optional<BuildSettings> settingsOf(BuildKind kind) {
    if (kind == BuildFlags::currentKind()) {
        return BuildSettings::current();
    }
    const char* file = kind == BuildKind::qa ? "Settings_qa.plist" : "Settings_prod.plist";
    return BuildSettings::load(platform::AppContainer::resourcesDirectory() / file);
}

} // namespace

BuildKind BuildFlags::currentKind() {
#if defined(VELTRO_BUILD_KIND_PRODUCTION)
    return BuildKind::production;
#else
    return BuildKind::qa;
#endif
}

bool BuildFlags::isOptimisedBuild() {
#if defined(NDEBUG)
    return true;
#else
    return false;
#endif
}

bool BuildFlags::isQA() { return isQA(currentKind()); }

bool BuildFlags::isDebug() { return isDebug(currentKind(), isOptimisedBuild()); }

bool BuildFlags::isQA(BuildKind kind) {
    // A production build is handed its own groups too, not only a QA build:
    // the settings of every build kind name a keychain group and an
    // application group, and a production build left without them would keep
    // its tokens in the default keychain service and its shared defaults and
    // files outside its own group.
    if (auto settings = settingsOf(kind)) {
        VeltroCommon::shared()->setGroups(settings->keychainService(), settings->keychainGroup(),
                                          settings->appGroup());
    }
    return kind == BuildKind::qa;
}

bool BuildFlags::isDebug(BuildKind kind, bool optimised) { return kind == BuildKind::qa && !optimised; }

void BuildFlags::configureFramework(BuildKind kind, bool optimised) {
    const auto& framework = VeltroCommon::shared();
    framework->setIsQAMode(isQA(kind));
    framework->setIsDebugMode(isDebug(kind, optimised));
}

bool BuildFlags::redirectsOutputToLogFile(BuildKind kind, bool outputIsTerminal) {
    return kind == BuildKind::qa && !outputIsTerminal;
}

} // namespace veltro
