#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The messages of the terminal, in the user's language: in English as the code writes them,
// and translated from the catalogue "morvane" (po/ja.po, installed under share/locale) when the
// locale asks for Japanese. The window's texts are its own and never pass through here.
namespace translation {

// Takes the user's locale (setlocale) and finds the catalogue in `localeFolder`; called once
// at start-up, before anything is printed.
void SetUp(const std::string& localeFolder);

// The message in the user's language; the English text itself without a catalogue.
const char* Tr(const char* english);

// Marks a message for the catalogue where it is kept to be translated later, by Tr.
constexpr const char* Mark(const char* english) {
    return english;
}

// Tr(english) with "%1", "%2", ... replaced by the arguments, so that a translation may put
// them in its own order.
std::string Format(const char* english, std::initializer_list<std::string> arguments);
std::string Format(const char* english, const std::vector<std::string>& arguments);

// `text` with "%1", "%2", ... replaced by the arguments, untranslated.
std::string Filled(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace translation
