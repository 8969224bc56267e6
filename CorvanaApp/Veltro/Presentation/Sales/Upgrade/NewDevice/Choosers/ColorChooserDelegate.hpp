#pragma once

#include <memory>
#include <string>

namespace veltro {

class ColorChooser;

// Told when the user picks a colour; the default ignores it.
class ColorChooserDelegate {
public:
    virtual ~ColorChooserDelegate() = default;

    virtual void colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser, const std::string& id,
                              const std::string& name) {
        (void)currentColorChooser;
        (void)id;
        (void)name;
    }
};

} // namespace veltro
