#pragma once
// Decimal text to integer, as the toolkit converts it: an optional sign, digits, nothing else.

#include <string>
#include <string_view>

// Whether text is a whole number of the 32-bit signed range; if so, value holds it.
bool TryStrToInt(std::string_view text, int& value);

// The toolkit's message for a text that does not convert: "'TEXT' is not a valid integer value".
std::string NotAValidIntegerText(std::string_view text);
