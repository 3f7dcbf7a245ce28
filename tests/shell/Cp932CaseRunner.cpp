// The code page 932 cases through the converter alone, with no test framework: built with em++
// and run under node, it holds the browser's build to the same cases as the desktop's. With
// --json it prints the cases instead, for the page's own tests to feed through the page.
#include "Cp932.h"
#include "Cp932CaseCheck.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--json") {
        std::puts(cp932::cases::asJson().c_str());
        return 0;
    }
    const auto failed = cp932::cases::failures(cp932::fromUtf16, cp932::cases::decodeToUtf16);
    for (const auto& failure : failed) {
        std::printf("FAILED %s\n", failure.c_str());
    }
    std::printf("%s\n", failed.empty() ? "every case as on the desktop" : "cases differ");
    return failed.empty() ? 0 : 1;
}
