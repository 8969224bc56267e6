#pragma once

#include <memory>
#include <string>

#include "VeltroCommon/Domain/Session/MDNRepository.hpp"

namespace veltro {

// What the number screen of the developer settings uses to read and change the MDN.
class MDNInteracter {
public:
    MDNInteracter();
    virtual ~MDNInteracter();

    virtual MDN getCurrentMDN() const;
    // Makes `number` current; both sessions end.
    virtual void changeMDN(const std::string& number);

    const std::shared_ptr<MDNRepository> mdnRepository;
};

} // namespace veltro
