// Code and caption conversions of the shared routines: the product's small
// whole-number codes to the captions it shows and back, the check value
// between its three forms, and the test for a value that says "nothing".
//
// The captions are memory variables that the calling product provides; each
// routine reads them at the call, only as far as it needs them. A caption it
// reads that is not visible raises "Variable does not exist". The arguments
// are values as the language passes them (absent when left out).
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace helpers {

// The caption variables, by set of codes, in code order.
inline constexpr std::string_view kCaptionIncoming = "COPTVLEZEN";     // document kind 1
inline constexpr std::string_view kCaptionOutgoing = "COPTIZLEZEN";    // document kind 2
inline constexpr std::string_view kCaptionInternal = "COPTINTEREN";    // document kind 3
inline constexpr std::string_view kCaptionFromCreation = "COPTODKREIRANJE";    // deadline basis 1
inline constexpr std::string_view kCaptionFromClosing = "COPTODZAKLUCUVANJE";  // deadline basis 2
inline constexpr std::string_view kCaptionStorageFirst = "COPTIZDVOJUVA";   // storage method 1
inline constexpr std::string_view kCaptionStorageSecond = "COPTDELIMICNO";  // storage method 2
inline constexpr std::string_view kCaptionStorageThird = "COPTTRAEN";       // storage method 3
inline constexpr std::string_view kCaptionMale = "COPTMASKI";     // gender 1
inline constexpr std::string_view kCaptionFemale = "COPTZENSKI";  // gender 2

// Code to caption: the value of the caption variable of the code (1, 2, 3;
// 2.0 counts as 2), unchanged; "" for any other number or an absent code,
// without reading a variable. A present code that is not a number raises the
// argument error of the comparison.
rt::Value INTTOCHVII(const rt::Value& code);
rt::Value INTTOROKOTSEPRESMETUVAOD(const rt::Value& code);  // codes 1, 2
rt::Value INTTONACINNACUVANJE(const rt::Value& code);
rt::Value INTTOPOL(const rt::Value& code);  // codes 1, 2

// Caption to code: the code of the first caption variable, in code order,
// that equals the trimmed caption exactly; 0 when none does. The variables
// are read in turn up to the first equal one and compared untrimmed. A caption
// that is not text (absent included) raises the argument error of the
// trimming; a caption variable holding a present value other than text, the
// argument error of that comparison.
int CHTOINTVII(const rt::Value& caption);
int ROKOTSEPRESMETUVAODTOINT(const rt::Value& caption);
int NACINNACUVANJETOINT(const rt::Value& caption);
// The same for gender, without trimming: an absent caption gives 0, and a
// present one that is not text raises the argument error of the comparison.
int POLTOINT(const rt::Value& caption);

// The check value: 0 to " ", 1 to "v", else ""; " " to false, "v" to true,
// else false; false to 0, true to 1, absent to 0. A present value of another
// kind raises the argument error of the comparison.
std::string CHKINTTOCH(const rt::Value& value);
bool CHKCHTOBOOL(const rt::Value& sign);
int CHKBOOLTOINT(const rt::Value& flag);

// True when the value is empty or is exactly the text "0". A value that is
// neither empty nor text raises the argument error of the comparison.
bool VISOKONIVO(const rt::Value& value);

}  // namespace helpers
