#pragma once

// The windowed part of Quillet lives in a module of its own (quillet-gui.so), loaded by the
// small `quillet` launcher only when it has to start the program: a start that merely hands
// its files to the running instance never loads the GUI libraries.
#define QUILLET_GUI_MODULE "quillet-gui"
#define QUILLET_GUI_ENTRY "quillet_gui_main"

extern "C" {
typedef int (*QuilletGuiMain)(int argc, char **argv);
}
