#pragma once

#include <string>

// A coordinate as the replay's caption and the handout write it: printf's "%g", six
// significant digits and no trailing zeros ("7", "2.5", "-0.125", "1.23457e+06", "nan").
std::string coordinateText(float value);
