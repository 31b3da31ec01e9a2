#include "app/app.h"
#include "window/main.h"

int main(int argc, char** argv) {
    chordmap::App app(argc, argv);
    chordmap::main window;
    return app.exec();
}
