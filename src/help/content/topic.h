#pragma once

#include <QString>

namespace zmr {

/// What a row of the contents, the index or the search results stands for.
struct Topic {
    QString name;
    QString source; ///< as written in the book; see SourceKind
    QString term;   ///< what to mark in the page; only search results have one
};

enum class SourceKind {
    Anchor, ///< "#top"
    Link,   ///< "https://…", "mailto:…"
    Script, ///< "HelpScript:…"
    File,   ///< a path below the help folder, with "%20" for a blank and "%26" for "&"
};

SourceKind KindOfSource(const QString& source);

/// Whether the system's opener may be given the address: it would start anything it knows.
bool IsWebOrMailAddress(const QString& address);

bool IsScriptLink(const QString& address);
QString ScriptOfLink(const QString& address);

/// The path of the file that a source names, whether or not it exists. Empty when the source names
/// no file, or leads out of the help folder.
QString PathOfSource(const QString& helpFolder, const QString& source);

enum class FileKind { Text, Picture, Movie, Sound, Page, None };

/// Judged by the file's name alone.
FileKind KindOfFile(const QString& path);

/// Pictures, movies and sounds are passed through without a trace in the history.
bool BelongsInHistory(const QString& path);

} // namespace zmr
