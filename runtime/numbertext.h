// Numbers as decimal text, exactly: the runtime shows numbers without the C
// library's formatted output, which would also be linked into the program.
#pragma once

#include <string>

namespace rt {

// The value with `decimals` digits after the point (none for 0 or fewer),
// rounded half to even from its exact binary value, the integer part whole
// (up to 309 digits); "-" before a negative value or -0, "nan", "inf" and
// "-inf" for what is not a finite number.
std::string fixedText(double value, int decimals);

}  // namespace rt
