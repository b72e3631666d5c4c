#include "help/content/book.h"

#include "platform/text.h"

#include <QDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace zmr {
namespace {

bool IsAt(const QXmlStreamReader& reader, QStringView element)
{
    return SameText(reader.name(), element);
}

QString Attribute(const QXmlStreamReader& reader, const char* name)
{
    return reader.attributes().value(QLatin1StringView(name)).toString();
}

Topic TopicAt(const QXmlStreamReader& reader)
{
    return {.name = Attribute(reader, "name"), .source = Attribute(reader, "source")};
}

bool IsWellFormedToTheEnd(QXmlStreamReader& reader)
{
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

Contents::Id Append(Contents& contents, Contents::Id parent)
{
    const Contents::Id id = contents.entries.size();
    contents.entries.emplace_back().parent = parent;
    contents.entries[parent].children.push_back(id);
    return id;
}

} // namespace

std::optional<Contents::Id> Contents::FindPage(const QString& helpFolder, const QString& file) const
{
    const QString wanted = QDir::cleanPath(file);
    if (wanted.isEmpty())
        return std::nullopt;
    for (Id id = 0; id < entries.size(); ++id) {
        const Entry& entry = entries[id];
        if (entry.isPage && PathOfSource(helpFolder, entry.topic.source) == wanted)
            return id;
    }
    return std::nullopt;
}

std::vector<Contents::Id> Contents::WayTo(Id id) const
{
    std::vector<Id> way;
    for (; id != kRoot; id = entries[id].parent)
        way.push_back(id);
    std::ranges::reverse(way);
    return way;
}

std::optional<Contents> ParseContents(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return std::nullopt;
    Contents contents;
    contents.rootIsHelpbook = IsAt(reader, u"helpbook");

    for (Contents::Id chapter = Contents::kRoot;;) {
        if (!reader.readNextStartElement()) {
            if (chapter == Contents::kRoot || reader.hasError())
                break;
            chapter = contents.entries[chapter].parent;
        } else if (IsAt(reader, u"chapter")) {
            chapter = Append(contents, chapter);
            contents.entries[chapter].topic.name = Attribute(reader, "name");
            if (contents.WayTo(chapter).size() > kMaxChapterDepth)
                return std::nullopt;
        } else {
            if (IsAt(reader, u"page")) {
                const Contents::Id id = Append(contents, chapter);
                Contents::Entry& page = contents.entries[id];
                page.isPage = true;
                page.topic = TopicAt(reader);
                page.key = Attribute(reader, "key");
                page.desc = Attribute(reader, "desc");
            }
            reader.skipCurrentElement();
        }
    }
    if (!IsWellFormedToTheEnd(reader))
        return std::nullopt;
    return contents;
}

std::optional<std::vector<Topic>> ParseIndex(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return std::nullopt;
    std::vector<Topic> topics;
    while (reader.readNextStartElement()) {
        if (IsAt(reader, u"topic"))
            topics.push_back(TopicAt(reader));
        reader.skipCurrentElement();
    }
    if (!IsWellFormedToTheEnd(reader))
        return std::nullopt;
    return topics;
}

} // namespace zmr
