#pragma once

class TfrmMain;

// At start-up of the primary instance: the texts an earlier Quillet left unsaved (it crashed,
// was killed, or the desktop went away) are offered in one dialog. Restore opens a window per
// text, modified and titled as recovered, without writing anything to the user's files;
// Discard deletes the copies after a question (No goes back to the list); Later keeps them
// for the tray's "Recover Unsaved Text..." and the next start.
namespace RecoveryAtStart {

struct Outcome {
    int offered = 0, restored = 0, discarded = 0;
};

Outcome offer(TfrmMain &shell);

} // namespace RecoveryAtStart
