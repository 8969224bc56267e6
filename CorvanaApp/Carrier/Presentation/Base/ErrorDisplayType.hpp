#pragma once

namespace veltro {

// How the error presenter shows an error.
enum class ErrorDisplayType { alert, log, localNotification, warning };

} // namespace veltro
