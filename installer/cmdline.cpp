/*
 * Splits a command line into words by hand, with quoting but no escapes, then drops the program
 * name and runtime switches.
 */
#include "installer/cmdline.h"

namespace installer {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> commandLineArguments(std::string_view commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      // A quote alone starts a word, so "" yields an empty argument.
      inWord = true;
    } else if (!quoted && isSeparator(c)) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));

  std::vector<std::string> arguments;
  for (std::size_t i = 1; i < words.size(); ++i)
    if (!words[i].starts_with("//")) arguments.push_back(std::move(words[i]));
  return arguments;
}

}  // namespace installer
