#include "Cp932.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace cp932 {
namespace {

// One converter per direction and thread, opened on first use: opening costs far more than a
// conversion, and keys are converted one at a time.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false where the input holds a sequence it cannot take,
    // leaving `in` at that sequence.
    bool convert(std::string_view& in, std::string& out) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 256> buffer{};
        auto* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        bool complete = true;
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                complete = false;
                break;
            }
        }
        in.remove_prefix(in.size() - inLeft);
        return complete;
    }

private:
    iconv_t handle_;
};

} // namespace

std::string toUtf8(std::string_view bytes) {
    thread_local Converter decoder("UTF-8", "CP932");
    std::string text;
    text.reserve(bytes.size() * 3 / 2);
    while (!decoder.convert(bytes, text)) {
        text += "\xEF\xBF\xBD"; // U+FFFD
        bytes.remove_prefix(1);
    }
    return text;
}

std::string fromCodePoint(char32_t codePoint) {
    thread_local Converter encoder("CP932", "UTF-32LE");
    const std::array<char, 4> utf32{
        static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
        static_cast<char>((codePoint >> 16) & 0xFF), static_cast<char>((codePoint >> 24) & 0xFF)};
    std::string_view in(utf32.data(), utf32.size());
    std::string bytes;
    if (!encoder.convert(in, bytes) || bytes.empty()) {
        return "?";
    }
    return bytes;
}

} // namespace cp932
