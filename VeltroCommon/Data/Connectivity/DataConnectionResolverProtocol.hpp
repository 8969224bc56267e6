#pragma once

#include "VeltroCommon/Data/Connectivity/DataConnectionType.hpp"

namespace veltro {

class DataConnectionResolverProtocol {
public:
    virtual ~DataConnectionResolverProtocol() = default;
    virtual bool isConnectedToInternet() const = 0;
    virtual DataConnectionType dataConnectionType() const = 0;
};

} // namespace veltro
