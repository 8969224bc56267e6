#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ViewController;

// A named set of screens made by registered factories. A missing storyboard or
// scene gives nothing; it never stops the program.
class Storyboard {
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;

    // Adds (or replaces) a scene; `initial` makes it the storyboard's first screen.
    static void registerScene(const std::string& storyboard, const std::string& identifier, Factory factory,
                              bool initial = false);
    static std::shared_ptr<Storyboard> named(const std::string& name);
    static void unregisterAll();
    // Every registered storyboard name, in order.
    static std::vector<std::string> names();

    const std::string& name() const { return name_; }
    std::shared_ptr<ViewController> instantiateInitialViewController() const;
    std::shared_ptr<ViewController> instantiateViewController(const std::string& identifier) const;

    explicit Storyboard(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

} // namespace platform
