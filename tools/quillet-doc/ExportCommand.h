#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// `quillet-doc export DOC OUT [--format F]`: writes the document (or a plain text, as a book
// of one section) as EPUB, HTML, Markdown, ODT or plain text. Returns the exit status;
// `usage` reports bad usage and returns its status. Throws IoError for a failed export.
int ExportDocument(const QStringList &args, const std::function<int(const QString &)> &usage);
