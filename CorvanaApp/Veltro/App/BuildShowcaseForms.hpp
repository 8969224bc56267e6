#pragma once

#include <memory>

namespace platform {
class ViewController;
}

namespace veltro {

// The showcase's form of every field kind, built from the stack-view rows
// with the shared text-field delegate, until a screen of the application uses
// them: a labelled row per kind (some filled in, some showing their error),
// a security code with its info button, a switch row and a picker row.
class BuildShowcaseForms {
public:
    static std::shared_ptr<platform::ViewController> makeFormScreen();
};

} // namespace veltro
