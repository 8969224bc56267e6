#pragma once

#include <functional>
#include <string>

namespace platform {

class Application;

// What the desktop does with the links the application hands outside. A phone
// link asks "Call <number>" in an alert over the key window's top screen, and
// OK hands "tel:<number>" to the desktop's program for calls; the link to the application's
// page of the device settings says in an alert that the desktop manages
// notices; mail and web links go to the desktop's handler for their scheme,
// and when no program takes one an alert titled linkNotOpenedTitle() shows the
// link (closed by OK), so that a click on it never goes unanswered. Every
// alert speaks the device's language (the program's string tables).
class QtDesktopLinks {
public:
    // Hands a link to the desktop; true when a program took it (or the person
    // was handed it otherwise).
    using Opener = std::function<bool(const std::string& url)>;
    static std::string desktopNoticesMessage();
    static std::string linkNotOpenedTitle();
    static std::string noBusinessChatMessage();

    // Makes the application's outside links go to the desktop. Without an
    // opener, the desktop's own (its mail program, its browser).
    static void install(Application& application, Opener opener = {});
    // A conversation in the phone's messages app cannot open on a desktop:
    // an alert over the key window's top screen says so (closed by OK).
    static void tellNoBusinessChat();
    // The number a phone link calls ("" when it is not one).
    static std::string phoneNumber(const std::string& url);
};

} // namespace platform
