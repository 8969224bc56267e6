#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class AppDelegate;

// The application object: starts the application as the system does and
// takes every entry from outside. Every control action passes the session
// logger before its handlers run.
class CarrierUIApplication {
public:
    // The application's own link scheme.
    static constexpr const char* kURLScheme = "veltro";

    // A home-screen quick action: the short name a person types and its type,
    // a link the deep-link router understands.
    struct QuickAction {
        std::string name;
        std::string type;
    };
    static const std::vector<QuickAction>& quickActions();

    // What an entry text stands for (see deliver()).
    enum class EntryKind { pushPayload, quickAction, searchItem, universalLink, schemeLink, invalid };
    static EntryKind kindOf(const std::string& entry);

    // Makes `delegate` the application's delegate (the shell's shared one, the
    // platform application's, the notification centre's, the handler of the
    // own scheme's links) and runs the launch. A push payload as `entry` is
    // the launch's notice; any other entry is handed on after the launch.
    static void start(const std::shared_ptr<AppDelegate>& delegate, const std::optional<std::string>& entry = {});

    // Hands one entry from outside to the running application:
    //   a JSON object               a tap on a push notice with that payload;
    //   "quickaction:<name|type>"   a home-screen quick action;
    //   "search:<identifier>"       an entry of the on-device search;
    //   an http or https link       a universal link;
    //   a "veltro:" link            a link of the application's scheme.
    // False (and nothing happens) for anything else or before start().
    static bool deliver(const std::string& entry);

    // The session logger's hook, run before a control's handlers.
    static void sendAction(const void* sender);
};

} // namespace veltro
