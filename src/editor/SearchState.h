#pragma once

#include <QtGlobal>

// Where Find and Replace stand: one state for the whole program, shared by the find and
// replace dialogs of every editor window (the shell keeps it).
struct SearchState {
    qsizetype position = 0;    // bytes of the editor's text already passed; 0 is the top
    bool matchPending = false; // the last search selected a match a Replace may replace
};
