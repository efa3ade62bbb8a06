#pragma once

#include <QString>

// How an editor window treats a file, decided by its extension (compared in lower case).
enum class DocumentMode {
    PlainText,     // anything else, no extension included: no colouring
    Configuration, // .ini .cfg .config .settings: INI colouring
    Template,      // .template: template colouring
    Sectioned,     // .stxt .ctd: section panel, sectioned colouring
};

DocumentMode ModeForFileName(const QString &fileName);
inline bool IsSectionedFileName(const QString &fileName) {
    return ModeForFileName(fileName) == DocumentMode::Sectioned;
}
