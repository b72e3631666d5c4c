#pragma once

// The two XML files that give a help folder its structure:
//
//   helptoc.xml    <helpbook>
//                    <page name="Title" source="file.htm" key="keywords" desc="description"/>
//                    <chapter name="Title"> pages and chapters </chapter>
//                  </helpbook>
//   helpindex.xml  <helpindex> <topic name="Entry" source="file.htm"/> </helpindex>
//
// Element names match in any letter case; anything else is skipped with all that it holds.

#include "help/content/topic.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zmr {

/// The table of contents: a tree, stored flat and in document order.
struct Contents {
    using Id = size_t; ///< an entry's place in `entries`
    static constexpr Id kRoot = 0;

    struct Entry {
        bool isPage = false;
        Topic topic; ///< a chapter has only a name
        QString key;
        QString desc;
        Id parent = kRoot;
        std::vector<Id> children;
    };

    /// The first page whose source names `file`.
    std::optional<Id> FindPage(const QString& helpFolder, const QString& file) const;

    /// The chapters above an entry, outermost first, and then the entry itself.
    std::vector<Id> WayTo(Id id) const;

    std::vector<Entry> entries = std::vector<Entry>(1); ///< the root comes first
    bool rootIsHelpbook = false;
};

/// The list lays out its levels recursively, so a tree without a limit could exhaust the stack.
constexpr size_t kMaxChapterDepth = 256;

/// Both give nothing for malformed XML. The index keeps the order of its file.
std::optional<Contents> ParseContents(const QByteArray& xml);
std::optional<std::vector<Topic>> ParseIndex(const QByteArray& xml);

} // namespace zmr
