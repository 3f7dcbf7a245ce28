#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Runs the shared cases through one front end's conversions and says which went wrong, naming
// each with what it gave, so that every runner reports the same way.
namespace cp932::cases {

using Encode = std::function<std::string(std::u16string_view text)>;
using Decode = std::function<std::u16string(std::string_view bytes)>;

std::vector<std::string> failures(const Encode& encode, const Decode& decode);

// The converter's own decoding, as UTF-16: what the browser shows.
std::u16string decodeToUtf16(std::string_view bytes);

// Every case as JSON, the text as UTF-16 code units and the bytes as numbers, for a runner
// written in another language (the page's tests in the browser):
// {"typed":[{"name":…,"text":[…],"bytes":[…]}…],"shown":[…]}
std::string asJson();

} // namespace cp932::cases
