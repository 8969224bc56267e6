/*
 * Keeps one process-wide table of screen factories, by storyboard name and then by scene
 * identifier. A Storyboard object holds just its name and looks the table up at each call, so
 * scenes registered later are found, and after unregisterAll an existing object gives null.
 */
#include "Platform/UI/Storyboard.hpp"

#include "Platform/UI/ViewController.hpp"

namespace platform {

namespace {
struct Entry {
    std::string initial;
    std::map<std::string, Storyboard::Factory> scenes;
};
std::map<std::string, Entry>& registry() {
    // Never freed, so code that runs while the process exits can still use the table.
    static auto* r = new std::map<std::string, Entry>;
    return *r;
}
} // namespace

void Storyboard::registerScene(const std::string& storyboard, const std::string& identifier, Factory factory,
                               bool initial) {
    auto& entry = registry()[storyboard];
    entry.scenes[identifier] = std::move(factory);
    // The first scene registered is the initial one until another is registered with `initial`
    // set.
    if (initial || entry.initial.empty()) entry.initial = identifier;
}

std::shared_ptr<Storyboard> Storyboard::named(const std::string& name) {
    return registry().contains(name) ? std::make_shared<Storyboard>(name) : nullptr;
}

void Storyboard::unregisterAll() { registry().clear(); }

std::vector<std::string> Storyboard::names() {
    std::vector<std::string> all;
    for (const auto& [name, entry] : registry()) all.push_back(name);
    return all;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() const {
    auto it = registry().find(name_);
    return it == registry().end() ? nullptr : instantiateViewController(it->second.initial);
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) const {
    auto it = registry().find(name_);
    if (it == registry().end()) return nullptr;
    auto scene = it->second.scenes.find(identifier);
    // An empty factory counts as a missing scene, since calling it would throw.
    if (scene == it->second.scenes.end() || !scene->second) return nullptr;
    return scene->second();
}

} // namespace platform
