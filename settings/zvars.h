// The settings variables: memory variables named "zVar" and a number from 1
// to 16, and the key-number table ZKEY whose N-th entry is the key number of
// settings variable N.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// The memory variable that holds the key-number table.
inline constexpr std::string_view kKeyTable = "ZKEY";

inline constexpr int kFirstSetting = 1;
inline constexpr int kLastSetting = 16;

// The mask that selects the settings variables when they are saved.
inline constexpr std::string_view kSettingsMask = "zVar*";

// "zVar" followed by the number in decimal: 6 gives "zVar6", 16 gives "zVar16".
std::string settingName(int number);

// Appends 1 to 16 to the list held by the visible ZKEY, whatever it holds
// already. No visible ZKEY raises "Variable does not exist"; one that holds no
// list, the argument error. Returns true.
bool DODELIZKEY();

// The key number of settings variable `number`: entry `number` of ZKEY. A
// missing ZKEY or entry raises a runtime error.
int keyNumber(int number);

}  // namespace settings
