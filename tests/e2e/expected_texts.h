// What the installer window must show, country by country: the texts written
// out here on their own, so that the tests never read them from the code under test.
#pragma once

#include <string_view>
#include <vector>

namespace e2e {

struct CountryTexts {
  std::wstring_view code;
  std::wstring_view title;
  std::wstring_view labelFolder;
  std::wstring_view labelFolderBaza;
  std::wstring_view labelJazik;
  std::wstring_view tipFolder;
  std::wstring_view tipFolderBaza;
  std::wstring_view tipJazik;
  std::wstring_view tipShortcut;
  std::wstring_view captionShortcut;
  std::wstring_view captionConfirm;  // with the "&" before the access key
  std::wstring_view captionCancel;
  std::vector<std::wstring_view> languages;  // items of the language list, in order
  wchar_t confirmKey;
  wchar_t cancelKey;
};

// The six countries, in the order MK, KS, RS, BA, CG, HR.
[[nodiscard]] const std::vector<CountryTexts>& allCountries();
// The texts of one country; throws std::out_of_range for any other code.
[[nodiscard]] const CountryTexts& countryTexts(std::wstring_view code);

}  // namespace e2e
