#pragma once

#include "ftp/failure.h"

#include <QStringConverter>
#include <QStringList>

#include <vector>

namespace zmr {

/// What is left to do in one server directory. Files and subdirectories are handed out last first.
class FTPDirectoryClass {
public:
    /// Both are full server paths; a top node has no parent.
    explicit FTPDirectoryClass(QString name, QString parent = {});

    QString GetName() const { return Name; }
    QString GetParentDirectoryName() const { return ParentDirectory; }

    void AddFile(const QString& name) { Files << name; }
    /// A link is handed out like a file.
    void AddLink(const QString& name);
    bool IsLink(const QString& name) const { return Links.contains(name); }
    void DeleteFile(const QString& name) { Files.removeOne(name); }
    /// Only looks: the name stays until it is deleted.
    QString GetNextFileName() const { return Files.value(GetFileCount()); }
    /// The highest index: -1 when there is none.
    qint64 GetFileCount() const { return Files.size() - 1; }

    void AddSubDirectory(const QString& path);
    void DeleteSubDirectory(const QString& path) { SubDirectories.removeOne(path); }
    /// Hands each path out once, and then the empty text.
    QString GetNextSubDirectoryName();
    QString GetCurrentSubDirectoryName() const { return SubDirectories.value(CurrentSubDirectory); }
    /// The highest index: -1 when there is none.
    qint64 GetSubDirectoryCount() const { return SubDirectories.size() - 1; }

private:
    QString Name;
    QString ParentDirectory;
    QStringList Files;
    QStringList Links;
    QStringList SubDirectories;
    qint64 CurrentSubDirectory = -1;
};

/// The nodes of a server's tree, in the order in which they were found.
using DirectoryList = std::vector<FTPDirectoryClass>;

/// The index of the node with exactly this path, or -1.
qint64 GetCurrentDirectoryIndex(const DirectoryList& tree, const QString& path);

/// Files a directory's listing, which came in the encoding given, into its node, and appends a node for each
/// subdirectory. Fails at the first line that names an entry that cannot be filed.
Failure ParseDirectoryList(const QString& listing, QStringConverter::Encoding encoding, DirectoryList& tree,
                           qint64 index);

} // namespace zmr
