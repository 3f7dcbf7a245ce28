#include <cstdlib>

// A failure no handler catches ends the program. The library's default handler would print the
// exception's name on a console this program does not have, and its demangler would be a third
// of the executable; this one takes its place at link time.
namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::abort();
}

} // namespace __gnu_cxx
