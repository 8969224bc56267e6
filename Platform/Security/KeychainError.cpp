/*
 * Turns an operation's status into log text: a fixed sentence picked by the code, then the number
 * itself.
 */
#include "Platform/Security/KeychainError.hpp"

namespace platform {

std::string KeychainError::localizedDescription() const {
    const char* text = nullptr;
    switch (status) {
        case itemNotFound: text = "The specified item could not be found in the keychain."; break;
        case userCanceled: text = "User canceled the operation."; break;
        case authFailed: text = "The user name or passphrase you entered is not correct."; break;
        case notAvailable: text = "No keychain is available."; break;
        case ioError: text = "I/O error."; break;
        case decodeFailed: text = "Unable to decode the provided data."; break;
        // A code without its own sentence, 0 included, is still told apart by its number: -50
        // reads "Keychain error. (OSStatus -50)".
        default: text = "Keychain error."; break;
    }
    return std::string(text) + " (OSStatus " + std::to_string(status) + ")";
}

} // namespace platform
