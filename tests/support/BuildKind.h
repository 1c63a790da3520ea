// What kind of build the test program is: true in a program whose game code runs under
// AddressSanitizer and UndefinedBehaviorSanitizer, several times slower, where the longest
// property hunts try fewer cases. Defined by the test program's main.
#pragma once

bool checkedBuild();
