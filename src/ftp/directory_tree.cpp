#include "ftp/directory_tree.h"

#include "ftp/listing_line.h"
#include "ftp/paths.h"
#include "platform/folders.h"
#include "platform/text.h"

#include <QSet>

#include <algorithm>

namespace zmr {

FTPDirectoryClass::FTPDirectoryClass(QString name, QString parent)
    : Name(std::move(name)), ParentDirectory(std::move(parent))
{
}

void FTPDirectoryClass::AddLink(const QString& name)
{
    AddFile(name);
    Links << name;
}

void FTPDirectoryClass::AddSubDirectory(const QString& path)
{
    SubDirectories << path;
    CurrentSubDirectory = GetSubDirectoryCount();
}

QString FTPDirectoryClass::GetNextSubDirectoryName()
{
    QString path = GetCurrentSubDirectoryName();
    if (CurrentSubDirectory >= 0)
        --CurrentSubDirectory;
    return path;
}

qint64 GetCurrentDirectoryIndex(const DirectoryList& tree, const QString& path)
{
    const auto node =
        std::find_if(tree.begin(), tree.end(), [&](const auto& n) { return n.GetName() == path; });
    return node == tree.end() ? -1 : node - tree.begin();
}

Failure ParseDirectoryList(const QString& listing, QStringConverter::Encoding encoding, DirectoryList& tree,
                           qint64 index)
{
    const QString directory = tree[index].GetName();
    QSet<QString> names;
    for (const QString& line : QString(listing).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts)) {
        const FTPParsedDirListLineClass entry = ParseDirListLine(line, encoding);
        if (NamesNothing(line) || (entry.IsDir && (entry.Name == u"." || entry.Name == u"..")))
            continue;
        // Whatever else a line names, a tree without it would be incomplete.
        if (!entry.IsDir && !entry.IsFile)
            return "Error: Cannot read this line of the directory list: " + Quoted(line);
        // Passing over such an entry would end in a success for a tree with something missing.
        if (!IsPlainFileName(entry.Name))
            return "Error: No usable name in the directory list: " + line;
        // Two lines that read alike, perhaps but for their blanks, would be fetched as one.
        if (names.contains(entry.Name))
            return "Error: The directory list names this twice: " + Quoted(JoinPath(directory, entry.Name));
        names << entry.Name;

        if (entry.IsLink()) {
            tree[index].AddLink(entry.Name);
        } else if (entry.IsFile) {
            tree[index].AddFile(entry.Name);
        } else {
            const QString path = JoinPath(directory, entry.Name);
            tree[index].AddSubDirectory(path);
            tree.emplace_back(path, directory);
        }
    }
    return std::nullopt;
}

} // namespace zmr
