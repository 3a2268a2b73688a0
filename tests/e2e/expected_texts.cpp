/*
 * Holds the expected installer texts for six countries in one table built on first call, and finds
 * a country's entry by its code. All strings are literals, so the string views in each entry stay
 * valid for the whole run; the table is not changed after it is built.
 */
#include "expected_texts.h"

#include <stdexcept>

namespace e2e {

// Returns a reference to the one table, so callers never copy it.
const std::vector<CountryTexts>& allCountries() {
  // A function-local static, built once on first call and shared by every later call; its order
  // MK, KS, RS, BA, CG, HR is the order allCountries promises. BA and CG carry the same texts, and
  // each confirmKey and cancelKey is the letter after "&" in its caption, as in "&Konfirmo" with
  // 'K'.
  static const std::vector<CountryTexts> countries = {
      {L"MK",
       L"Инсталација за Korvelo верзија: 2.3",
       L"Фолдер за инсталација:",
       L"Фолдер за базата на податоци:",
       L"Јазик на апликацијата:",
       L"Се внесува фолдерот во кој ќе биде копирана апликацијата",
       L"Се внесува фолдерот каде се наоѓа или ќе се копира базата на податоци",
       L"Јазик на апликацијата",
       L"Дали се креира кратенка (shortcut) на десктопот при инсталација на програмата?",
       L"Се креира кратенка (shortcut)",
       L"&Потврди",
       L"&Откажи",
       {L"македонски", L"Shqip"},
       L'П',
       L'О'},
      {L"KS",
       L"Instalimi për versionin e Korvelo:2.3",
       L"Dosja e instalimit:",
       L"Dosja e bazës së të dhënave:",
       L"Gjuha e aplikimit:",
       L"Shkruani dosjen në të cilën aplikacioni do të kopjohet",
       L"Shkruani dosjen ku ndodhet baza e të dhënave ose do të kopjohet",
       L"Gjuha e aplikimit",
       L"A krijohet një shkurtore desktopi (shortcut) gjatë instalimit të programit?",
       L"Krijo një shkurtore (shortcut)",
       L"&Konfirmo",
       L"&Anulo",
       {L"Shqip"},
       L'K',
       L'A'},
      {L"RS",
       L"Инсталација Korvelo верзија: 2.3",
       L"Фолдер за инсталацију:",
       L"Фолдер за базу података:",
       L"Писмо апликације:",
       L"Унеси фолдер у који ће бити копирана апликација",
       L"Унеси фолдер где се налази или ће се копирати база података",
       L"Писмо апликације",
       L"Дали се креира пречица (shortcut) на десктопу након инсталације програма?",
       L"Креира се пречица (shortcut)",
       L"&Потврди",
       L"&Одустани",
       {L"ћирилица", L"latinica"},
       L'П',
       L'О'},
      {L"BA",
       L"Instalacija Korvelo verzija: 2.3",
       L"Folder za instalaciju:",
       L"Folder za bazu podataka:",
       L"Pismo aplikacije:",
       L"Unosi se folder u koji će biti kopirana aplikacija",
       L"Unosi se folder gdje se nalazi ili će se kopirati baza podataka",
       L"Pismo aplikacije",
       L"Dali se kreira prečica (shortcut) na desktopu nakon instalacije programa?",
       L"Kreira se prečica (shortcut)",
       L"&Potvrdi",
       L"&Odustani",
       {L"latinica", L"ћирилица"},
       L'P',
       L'O'},
      {L"CG",
       L"Instalacija Korvelo verzija: 2.3",
       L"Folder za instalaciju:",
       L"Folder za bazu podataka:",
       L"Pismo aplikacije:",
       L"Unosi se folder u koji će biti kopirana aplikacija",
       L"Unosi se folder gdje se nalazi ili će se kopirati baza podataka",
       L"Pismo aplikacije",
       L"Dali se kreira prečica (shortcut) na desktopu nakon instalacije programa?",
       L"Kreira se prečica (shortcut)",
       L"&Potvrdi",
       L"&Odustani",
       {L"latinica", L"ћирилица"},
       L'P',
       L'O'},
      {L"HR",
       L"Instalacija Korvelo verzija: 2.3",
       L"Folder za instalaciju:",
       L"Folder za bazu podataka:",
       L"Jezik aplikacije:",
       L"Unosi se folder u koji će biti kopirana aplikacija",
       L"Unosi se folder gdje se nalazi ili će se kopirati baza podataka",
       L"Jezik aplikacije",
       L"Dali se kreira prečica (shortcut) na desktopu nakon instalacije programa?",
       L"Kreira se prečica (shortcut)",
       L"&Potvrdi",
       L"&Odustani",
       {L"hrvatski"},
       L'P',
       L'O'},
  };
  return countries;
}

// A linear walk over the six entries; the code must match exactly, case included, so "mk" finds
// nothing.
const CountryTexts& countryTexts(std::wstring_view code) {
  for (const CountryTexts& country : allCountries()) {
    if (country.code == code) {
      return country;
    }
  }
  // Reached when no entry matched; callers get std::out_of_range rather than a reference.
  throw std::out_of_range("no such country");
}

}  // namespace e2e
