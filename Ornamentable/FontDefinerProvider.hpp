#pragma once

#include "Ornamentable/FontDefiner.hpp"
#include "Ornamentable/FontStyle.hpp"

#include <functional>
#include <memory>

namespace ornamentable {

// The registry of the application's font definer. The application registers,
// once at launch, a function that makes the definer of any style.
class FontDefinerProvider {
public:
    using ProviderFunction = std::function<std::shared_ptr<FontDefiner>(FontStyle)>;

    static std::shared_ptr<FontDefinerProvider> sharedInstance();
    static void setSharedInstance(std::shared_ptr<FontDefinerProvider> registry);

    // Replaces any function registered before.
    void registerProvider(ProviderFunction provider);
    // Calls the registered function anew on every call. Without one (or when it
    // makes no definer) this answers the built-in FontStyles and logs the fault:
    // stopping the program would close whatever screen the person is on, a
    // payment or an order half typed included, over a fault that only costs
    // the look of its text.
    std::shared_ptr<FontDefiner> getDefiner(FontStyle style);

private:
    ProviderFunction providerFunction_;
    bool faultLogged_ = false;
};

} // namespace ornamentable
