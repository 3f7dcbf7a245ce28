/*
 * Passes the window as a factory, since widgets need the application object first.
 */
#include "DesktopCommands.h"
#include "Entry.h"
#include "TForm1.h"

int main(int argc, char** argv) {
    return app::run(argc, argv, [] { return std::make_unique<TForm1>(app::desktopCommands()); });
}
