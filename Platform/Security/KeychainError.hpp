#pragma once

#include <string>

namespace platform {

// A failed keychain operation: the platform status code.
struct KeychainError {
    static constexpr int itemNotFound = -25300;
    static constexpr int userCanceled = -128;
    static constexpr int authFailed = -25293;
    static constexpr int notAvailable = -25291;
    static constexpr int ioError = -36;
    static constexpr int decodeFailed = -26275;

    int status = 0;

    // A text for logs; never carries an item value.
    std::string localizedDescription() const;
};

} // namespace platform
