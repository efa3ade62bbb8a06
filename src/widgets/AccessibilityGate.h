#pragma once

// Whether an accessibility client (a screen reader) is listening, as the platform reports it.
//
// The editor component keeps its accessibility interface up to date on every caret move and
// every change, and places each event by counting characters from the start of the text: a
// cost that grows with the text on every key. While no client listens, editors get a plain
// stand-in interface instead, and their edits are relayed without the component's
// accessibility events (QuietEdits). When a client starts listening, the stand-ins go and
// the component's own interface and events take over at once; when it stops, the reverse.
class QWidget;

namespace AccessibilityGate {

// Puts an editor under the gate, which follows the platform's accessibility state from the
// first call on (made once the editor exists: the component registers its own interface
// factory with its first editor).
void watch(QWidget *editor);

// Whether a client listens now.
bool clientActive();

} // namespace AccessibilityGate
