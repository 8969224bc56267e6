#pragma once

namespace veltro {

// Kind of connection the device is on.
enum class DataConnectionType { wifi, carrier, notConnected, unknown };

} // namespace veltro
