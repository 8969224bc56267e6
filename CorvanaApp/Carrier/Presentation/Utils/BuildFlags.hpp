#pragma once

#include <string_view>

namespace veltro {

// The kind of build: QA (test environments, QA groups, debug log) or production.
enum class BuildKind { qa, production };

// Notifications about changes to the stored payment methods. Nothing posts
// or observes them yet.
inline constexpr std::string_view kManagePaymentChangesAlertNotification = "kManagePaymentChangesAlertNotification";
inline constexpr std::string_view kClearCacheManagePaymentNotification = "kClearCacheManagePaymentNotification";

// What launch reads about the build. The answers follow the kind this program
// was built as (CMake's VELTRO_BUILD_KIND) and whether it is an optimised build.
// They are not fixed at true: a production build would then sign in against
// the test environments, keep its keychain and defaults in the QA groups, and
// write every request and answer (tokens, card and account details) to the
// debug log and its file.
// isQA() and isDebug() are statics of this class, not free functions: each
// source file holds one class, and the forms for a given kind beside them
// share their names.
class BuildFlags {
public:
    static BuildKind currentKind();
    static bool isOptimisedBuild();

    // Gives the framework the keychain service and the keychain and defaults
    // groups of this build kind, then answers whether it is a QA build.
    static bool isQA();
    // Whether the debug log goes to the console: QA builds that are not optimised.
    static bool isDebug();

    // The same for a given kind (the groups of that kind's settings file).
    static bool isQA(BuildKind kind);
    static bool isDebug(BuildKind kind, bool optimised);
    // The framework's QA and debug modes for the kind: a production build
    // writes no debug log at all.
    static void configureFramework(BuildKind kind, bool optimised);
    // Whether launch appends standard output and error to a dated log file:
    // only a QA build whose output goes to no terminal.
    static bool redirectsOutputToLogFile(BuildKind kind, bool outputIsTerminal);
};

} // namespace veltro
