/*
 * Hands out one shared registry and turns a style into a definer. The registry sits in a slot that
 * is filled on first use and can be swapped; getDefiner asks the registered function first and
 * falls back to FontStyles, so its callers need no null check.
 */
#include "Ornamentable/FontDefinerProvider.hpp"

#include "Ornamentable/FontStyles.hpp"
#include "Platform/System/SystemLog.hpp"

#include <mutex>
#include <string>

namespace ornamentable {

namespace {
std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<FontDefinerProvider>& sharedSlot() {
    static std::shared_ptr<FontDefinerProvider> registry;
    return registry;
}
} // namespace

std::shared_ptr<FontDefinerProvider> FontDefinerProvider::sharedInstance() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_shared<FontDefinerProvider>();
    }
    // The copy is made under the lock, so a caller keeps its registry alive even if
    // setSharedInstance swaps the slot right after.
    return slot;
}

// A null pointer empties the slot: the next sharedInstance() call then makes a fresh registry with
// no function registered.
void FontDefinerProvider::setSharedInstance(std::shared_ptr<FontDefinerProvider> registry) {
    std::lock_guard lock(sharedMutex());
    sharedSlot() = std::move(registry);
}

void FontDefinerProvider::registerProvider(ProviderFunction provider) {
    providerFunction_ = std::move(provider);
}

std::shared_ptr<FontDefiner> FontDefinerProvider::getDefiner(FontStyle style) {
    std::shared_ptr<FontDefiner> definer;
    if (providerFunction_) {
        definer = providerFunction_(style);
    }
    if (definer) {
        return definer;
    }
    // The flag stays set for the registry's life, so one line is logged however many styles fall
    // back.
    if (!faultLogged_) {
        faultLogged_ = true;
        platform::SystemLog::write(std::string(providerFunction_
                                                   ? "FontDefinerProvider: the provider function made no definer"
                                                   : "FontDefinerProvider: no provider function registered") +
                                   "; using the built-in font styles");
    }
    return std::make_shared<FontStyles>(style);
}

} // namespace ornamentable
