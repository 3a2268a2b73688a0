/*
 * Maps the small whole-number codes to captions held in memory variables and back, and converts
 * the check value between its forms. Each set of codes is an array of variable names whose place,
 * from 1, is the code. captionOf and codeOf walk one array in order, and the public routines only
 * pick the array. All the caption-to-code routines except the gender one trim the caption first.
 */
#include "helpers/conversions.h"

#include <span>

#include "runtime/memvars.h"

namespace helpers {

namespace {

// The caption variables of one set of codes; the code of each is its place, from 1.
using Captions = std::span<const std::string_view>;

constexpr std::string_view kDocumentKinds[] = {kCaptionIncoming, kCaptionOutgoing, kCaptionInternal};
constexpr std::string_view kDeadlineBases[] = {kCaptionFromCreation, kCaptionFromClosing};
constexpr std::string_view kStorageMethods[] = {kCaptionStorageFirst, kCaptionStorageSecond, kCaptionStorageThird};
constexpr std::string_view kGenders[] = {kCaptionMale, kCaptionFemale};

// Compares the code with 1, 2, 3 in turn; for code 2 only the second variable is read, and for 4
// or an absent code none is read, giving "".
rt::Value captionOf(const rt::Value& code, Captions captions) {
  std::int64_t number = 1;
  for (const std::string_view name : captions) {
    if (rt::exactlyEqual(code, rt::Value::integer(number))) return rt::get(name);
    ++number;
  }
  return rt::Value::text("");
}

// Each variable is read only when its turn comes.
int codeOf(const rt::Value& caption, Captions captions) {
  // Stops at the first equal variable, so if two captions hold the same text, the lower code wins.
  int number = 1;
  for (const std::string_view name : captions) {
    if (rt::exactlyEqual(caption, rt::get(name))) return number;
    ++number;
  }
  return 0;
}

// Only the caption passed in is trimmed; each variable's value is compared as it is stored.
int codeOfTrimmed(const rt::Value& caption, Captions captions) {
  return codeOf(rt::Value::text(rt::trim(caption)), captions);
}

}  // namespace

rt::Value INTTOCHVII(const rt::Value& code) { return captionOf(code, kDocumentKinds); }
rt::Value INTTOROKOTSEPRESMETUVAOD(const rt::Value& code) { return captionOf(code, kDeadlineBases); }
rt::Value INTTONACINNACUVANJE(const rt::Value& code) { return captionOf(code, kStorageMethods); }
rt::Value INTTOPOL(const rt::Value& code) { return captionOf(code, kGenders); }

int CHTOINTVII(const rt::Value& caption) { return codeOfTrimmed(caption, kDocumentKinds); }
int ROKOTSEPRESMETUVAODTOINT(const rt::Value& caption) { return codeOfTrimmed(caption, kDeadlineBases); }
int NACINNACUVANJETOINT(const rt::Value& caption) { return codeOfTrimmed(caption, kStorageMethods); }
int POLTOINT(const rt::Value& caption) { return codeOf(caption, kGenders); }

std::string CHKINTTOCH(const rt::Value& value) {
  // exactlyEqual decides, so 1.0 also gives "v", while 2 and an absent value give "".
  if (rt::exactlyEqual(value, rt::Value::integer(0))) return " ";
  if (rt::exactlyEqual(value, rt::Value::integer(1))) return "v";
  return "";
}

bool CHKCHTOBOOL(const rt::Value& sign) {
  // A check text of " " is false, just like any other text that is not "v".
  if (rt::exactlyEqual(sign, rt::Value::text(" "))) return false;
  return rt::exactlyEqual(sign, rt::Value::text("v"));
}

int CHKBOOLTOINT(const rt::Value& flag) {
  if (rt::exactlyEqual(flag, rt::Value::logical(false))) return 0;
  return rt::exactlyEqual(flag, rt::Value::logical(true)) ? 1 : 0;
}

bool VISOKONIVO(const rt::Value& value) { return rt::isEmpty(value) || rt::exactlyEqual(value, rt::Value::text("0")); }

}  // namespace helpers
