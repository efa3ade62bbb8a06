#pragma once

// The choices a text template can carry in its option lines. One set lives on the tray
// shell for the whole application: every expansion resets and rewrites it, and it stays as
// the last expansion left it, so the add-to-file dialog can apply the choices of whichever
// template was expanded last.
struct TemplateOptionState {
    bool TemplateOptionsFound = false; // at least one option line was met
    bool TemplateUseSep = true;
    bool TemplateUseTimeStamp = true;
    bool TemplateUseTitle = true;

    bool operator==(const TemplateOptionState &) const = default;
};
