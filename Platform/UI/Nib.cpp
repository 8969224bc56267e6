/*
 * Keeps a process-wide map from nib names to factories and builds views from it on request.
 * Registering a name again replaces its factory.
 */
#include "Platform/UI/Nib.hpp"

#include "Platform/UI/View.hpp"

#include <map>

namespace platform {

namespace {
std::map<std::string, Nib::Factory>& nibRegistry() {
    // Created on first use and never destroyed, so it can be reached during static initialization
    // and at exit.
    static auto* r = new std::map<std::string, Nib::Factory>;
    return *r;
}
} // namespace

void Nib::registerNib(const std::string& name, Factory factory) { nibRegistry()[name] = std::move(factory); }
bool Nib::exists(const std::string& name) { return nibRegistry().contains(name); }
void Nib::unregisterAll() { nibRegistry().clear(); }

std::vector<std::string> Nib::names() {
    std::vector<std::string> all;
    for (const auto& [name, factory] : nibRegistry()) all.push_back(name);
    return all;
}

std::vector<std::shared_ptr<View>> Nib::instantiate(const std::string& name) {
    auto it = nibRegistry().find(name);
    // An empty factory counts as missing, since calling an empty std::function throws.
    if (it == nibRegistry().end() || !it->second) return {};
    auto views = it->second();
    // Nulls go before the loop below dereferences each view.
    std::erase(views, nullptr);
    for (const auto& view : views) view->awakeFromNib();
    return views;
}

// Builds and wakes all the nib's views, then keeps just the first.
std::shared_ptr<View> Nib::firstView(const std::string& name) {
    auto views = instantiate(name);
    return views.empty() ? nullptr : views.front();
}

} // namespace platform
