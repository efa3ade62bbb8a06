#pragma once

#include <QList>

class QWidget;
class TfrmNotepad;

// The open editor windows, found among the application's top-level widgets by their tag 2,
// in the order they were opened. The application's own list has no stable order (it is a
// set), so every window gets a sequence number when the shell creates it, or when it is
// first seen otherwise; the tray's window list and a saved desktop follow that order.
namespace OpenWindowRegistry {

// Gives the window the next sequence number unless it has one.
void Enrol(QWidget *window);

// The open editor windows, oldest first. A window whose close was accepted is no longer
// open, though it is released only after the command that closed it has finished.
QList<TfrmNotepad *> Windows();

} // namespace OpenWindowRegistry
