#pragma once

#include <string>

namespace veltro {

// The application's text for a localisation key, from a string table of the
// device's content language: the resource "<table>_es.json" when the language
// is Spanish, else "<table>_en.json" (a flat JSON object of key to text); the
// main table is "Localizable". The key itself comes back when the table lacks
// it, when the table is missing or unreadable, or when the entry is not text.
// The second argument names a table, not a translator's comment: the tables
// hold no comments beside the texts (a comment only guides a translator and
// never reaches the program, and a flat JSON object has no room for one), and
// the accessibility and search texts keep tables of their own.
std::string getLocalizedString(const std::string& key, const std::string& table = "Localizable");

} // namespace veltro
