#pragma once

#include <string>

namespace veltro {

// The validity rules and input limits of every form field. Lengths count
// user-perceived characters; white space is the space separators (Zs) and the
// tab; "white space and line breaks" adds the other separators and U+000A to
// U+000D and U+0085. Patterns match the whole text. None keeps state, logs or
// fails: an unacceptable text gives false. Safe on any thread.

inline constexpr int ROUTING_NUMBER_LENGTH = 9;
inline constexpr int ROUTING_DIGIT_MOD = 3;
inline constexpr int ROUTING_MULTIPLIER_0 = 3;
inline constexpr int ROUTING_MULTIPLIER_1 = 7;
inline constexpr int ROUTING_MULTIPLIER_2 = 1;
inline constexpr int STANDARD_HUMAN_COUNTING_RADIX = 10;

// --- Validity rules ---------------------------------------------------------

// Not blank, and no scalar in the emoji ranges of isEmoji().
bool isValidString(const std::string& text);
// Ignores any receiver: whether `other` is neither empty nor blank.
bool isStringValid(const std::string& other);
// Exactly 5 characters.
bool isZipCodeValid(const std::string& text);
// A card security code: 3 or 4 ASCII digits, nothing else. A code of any 3
// or 4 characters would pass the form and only be refused by the card's issuer.
bool isCvvValid(const std::string& text);
// Not blank, and written as a person's name is (PersonName: letters and
// marks of any script, space separators, ' ’ - . and a letter at least).
// "O'Brien", "Smith-Jones" and "St. John" are names people have; refusing
// them would keep those people out of every form that asks for a name. A tab
// or a line break is no part of a name: a name is one line wherever it is
// shown or sent, and the name field's typing filter lets neither in.
bool isValidName(const std::string& text);
// 10 digits once "-", "(", ")" and "+" are removed.
bool isValidPhoneNumber(const std::string& text);
// One "@"; dot-separated runs of letters, digits, "_", "%", "+", "-" before
// it; two or more host labels after it, the last of 2+ letters.
bool isValidEmail(const std::string& text);
bool isValidPhoneOrEmail(const std::string& text);
// 12 to 20 ASCII letters and digits.
bool isValidESN(const std::string& text);
// 6 to 33 of letters, digits, ".", "_", "-".
bool isValidUsername(const std::string& text);
// 8 to 33 of letters, digits and ".-_$*#@!+", with an upper-case letter, a
// digit and one of "@#$%^&+=!*".
bool isValidPassword(const std::string& text);
// A PIN: 6 to 10 ASCII digits, nothing else (an account PIN is numeric; any
// other character would only be refused by the server after the send).
bool isValidPIN(const std::string& text);
// A bank account number: once trimmed of white space and line breaks, 5 to 17
// ASCII digits. A sign is refused: a signed integer's reading let "-12345"
// through, which is no account number a bank holds.
bool isValidAccountNumber(const std::string& text);
// Without "$" and ",": a finite number in C notation (sign, exponent and
// hexadecimal allowed) that is not made of letters and spaces only.
bool isValidAmount(const std::string& text);
// Trimmed: 15 or 16 digits without a leading zero, whose brand's pattern and
// Luhn check it passes.
bool isValidCardNumber(const std::string& text);
// 9 characters whose digits pass the routing checksum (weights 3, 7, 1).
bool isValidRoutingNumber(const std::string& text);
// "MM/YY" with a month and a year before the current ones (by the device's
// calendar). True means expired; every malformed text gives false.
bool hasExpirationDateExpired(const std::string& text);

// Whether the code point lies in the emoji ranges the forms refuse.
bool isEmoji(char32_t scalar);

// --- Input limits: whether an edit giving this whole field text may apply ----

bool checkZipLimit(const std::string& text);
// At most 4 characters, digits only (as the code's validity rule: a letter
// typed into it could never make it valid).
bool checkCvvLimit(const std::string& text);
bool checkCardNumber(const std::string& text);
// At most 10 characters once every "-" is removed.
bool checkPhoneNumber(const std::string& text);
bool checkRoutingNumber(const std::string& text);
// At most 17 characters, digits only (as the number's validity rule).
bool checkAccountNumber(const std::string& text);
bool checkNickName(const std::string& text);
bool checkEmailLength(const std::string& text);
// At most 10 characters, digits only (as the PIN's validity rule).
bool checkPINLength(const std::string& text);
bool checkDefaultLength(const std::string& text);
// Only "0" to "9" (the empty text passes).
bool checkNumeric(const std::string& text);
// Only letters and marks of any alphabet, spaces and no-break spaces and the
// name punctuation, and within the default length (the empty text passes):
// true means no special character. A name field's typing filter, so it lets
// through what isValidName accepts; with ASCII letters alone "José" or
// "O'Brien" could never be typed into a field that would accept them.
bool checkSpecialCharacter(const std::string& text);

} // namespace veltro
