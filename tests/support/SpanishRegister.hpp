#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The words of `text` that speak to the reader as "usted" (its pronoun, or a
// command in its form, such as "Ingrese" or "elimínelo"), where the
// application and the Sandbox speak to a person as "tú". Only forms no "tú"
// sentence uses are listed: "su" and "sus" may rightly speak of a third party
// (the device, the line, the account's owner), and subjunctives such as "que
// un agente espere" are not commands.
std::vector<std::string> ustedWords(const std::string& text);

} // namespace testsupport
