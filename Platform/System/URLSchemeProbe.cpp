/*
 * Both functions use the same SharedService slot, so a probe installed before the first shared()
 * call is returned without a default being built.
 */
#include "Platform/System/URLSchemeProbe.hpp"

#include "Platform/System/SharedService.hpp"

namespace platform {

std::shared_ptr<URLSchemeProbe> URLSchemeProbe::shared() {
    return SharedService<URLSchemeProbe>::get([] { return std::make_shared<URLSchemeProbe>(); });
}

void URLSchemeProbe::setShared(std::shared_ptr<URLSchemeProbe> probe) {
    SharedService<URLSchemeProbe>::set(std::move(probe));
}

} // namespace platform
