/*
 * Checks how help contents and index are parsed, how a source becomes a file path, how pages turn
 * into plain text and how terms are marked and searched for. The tests feed in XML and HTML
 * strings or files in a temporary folder, so they do not depend on the book that ships. They build
 * up to the search, which joins the steps: parsed contents give the entries, their sources lead to
 * files, and the visible text of those files is matched.
 */
#include "help/content/page_text.h"
#include "help/content/search.h"
#include "support/support.h"

namespace zmr::test {
namespace {

using testing::ElementsAre;

// Keeps order and duplicates, so a comparison with the result also checks the sequence and that
// nothing is listed twice.
QStringList Names(const std::vector<Topic>& topics)
{
    QStringList names;
    for (const Topic& topic : topics)
        names << topic.name;
    return names;
}

TEST(HelpContents, ReadsChaptersAndPagesInAnyLetterCaseAndSkipsTheRest)
{
    const auto contents = ParseContents(R"(<helpbook>
        <page name="A" source="a.htm" key="k" desc="d"><page name="inside a page"/></page>
        <!-- comment --> text <other><page name="inside another element"/></other>
        <CHAPTER name="B" source="ignored.htm"><chapter name="C"/><Page name="D"/></CHAPTER>
        <page name="E"/></helpbook>)");
    ASSERT_TRUE(contents);

    QStringList outline;
    // Entry 0 is none of the chapters or pages in the XML, so the outline starts at 1. The sign is
    // repeated once for each step of the way to the entry: "++C" is a chapter two levels down. B
    // shows no "ignored.htm", because a chapter's source is dropped.
    for (Contents::Id id = 1; id < contents->entries.size(); ++id) {
        const Contents::Entry& entry = contents->entries[id];
        outline << QString(qsizetype(contents->WayTo(id).size()), entry.isPage ? u'-' : u'+') +
                       entry.topic.name + entry.topic.source + entry.key + entry.desc;
    }
    EXPECT_THAT(outline, ElementsAre("-Aa.htmkd", "+B", "++C", "--D", "-E"));
}

TEST(HelpContents, KeepsTheIndexInFileOrder)
{
    EXPECT_THAT(Names(ParseIndex(R"(<any><topic name="Z"/><x/><TOPIC name="A"/></any>)").value()),
                ElementsAre("Z", "A"));
}

TEST(HelpContents, RefusesMalformedXml)
{
    // In turn: nothing, no element, an unclosed root, a wrong closing tag, a second root and an
    // undefined entity.
    for (const char* xml : {"", "text", "<helpbook>", "<helpbook><chapter></helpbook>", "<helpbook/><more/>",
                            "<helpbook><page name='&x;'/></helpbook>"}) {
        EXPECT_FALSE(ParseContents(xml)) << xml;
        EXPECT_FALSE(ParseIndex(xml)) << xml;
    }
}

TEST(HelpContents, LimitsTheNestingOfChapters)
{
    // The XML is well formed at any depth, so a refusal can come from the nesting alone.
    const auto nested = [](qsizetype depth) {
        return "<helpbook>" + QByteArray("<chapter>").repeated(depth) +
               QByteArray("</chapter>").repeated(depth) + "</helpbook>";
    };
    EXPECT_TRUE(ParseContents(nested(kMaxChapterDepth)));
    EXPECT_FALSE(ParseContents(nested(100'000)));
}

TEST(HelpTopic, SourcesStayInsideTheHelpFolder)
{
    const TempFolder temp;
    const QString help = temp.Path("Help/");
    // "Help2" begins like "Help", so a check that compared paths without the closing slash would
    // let this file through.
    const QString secret = temp.Write("Help2/secret.htm", "");
    temp.Write("Help/a.htm", "");
    // The link lies inside the folder but its target does not, so the path must be judged after
    // links are followed.
    ASSERT_TRUE(QFile::link(secret, help + "link.htm"));

    // Neither "Sub Folder" nor its file exists: a path inside the folder is given back without a
    // check that there is a file.
    EXPECT_EQ(PathOfSource(help, "Sub%20Folder/Q%26A.htm"), help + "Sub Folder/Q&A.htm");
    EXPECT_EQ(PathOfSource(help, "sub/../a.htm"), help + "a.htm");
    for (const char* source : {"../Help2/secret.htm", "sub/../../Help2/secret.htm", "link.htm", "", "#top",
                               "http://a/b.htm", "MAILTO:a@b", "x/helpscript:y"})
        EXPECT_EQ(PathOfSource(help, source), "") << source;
}

TEST(HelpTopic, AddressesAreJudgedByTheirScheme)
{
    for (const char* address : {"http://a.test/", "HTTPS://a.test", "ftp://a.test/f", "mailto:a@b.test"})
        EXPECT_TRUE(IsWebOrMailAddress(address)) << address;
    // Each of the first four holds an accepted scheme somewhere in its text, so a search for it
    // anywhere but at the start would accept them.
    for (const char* address : {"file:///bin/sh?http://a", "smb://a/http://", "sftp://a", "x-mailto:a", ""})
        EXPECT_FALSE(IsWebOrMailAddress(address)) << address;
}

TEST(HelpTopic, TheFirstMatchingTestDecidesTheKindOfFile)
{
    // "notes.txt.htm" fits both the text and the page test, and text wins. In "a.htm/readme" the
    // ending belongs to a folder and does not count.
    const std::pair<const char*, FileKind> cases[] = {
        {"notes.txt.htm", FileKind::Text}, {"photo.png.htm", FileKind::Picture},
        {"a.MOV", FileKind::Movie},        {"sound.aiff", FileKind::Sound},
        {"PAGE.HTML", FileKind::Page},     {"a.htm/readme", FileKind::None},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(KindOfFile(name), kind) << name;
}

TEST(HelpPageText, StripsMarkupAndKnownReferences)
{
    // A removed tag, comment or style element leaves one blank. In the first case all up to the
    // body tag becomes one blank, then come "a", a blank for the tag, "b", another blank and the
    // blank of the source. References are decoded once, so "&amp;copy;" ends as "&copy;", and
    // those not known stay as they are: "&#039;" is decoded, "&#39;" is not.
    const std::pair<QString, QString> cases[] = {
        {"<title>Head</title><BODY class=x>a<b>b</b> ", " a b  "},
        {"<title>Head</title>", " Head "},
        {"a<p\r\n title='*>'>b<!-- c > d -->e<style>p > a {}</style>f", "a b e f"},
        {"1 < 2 > 0 <a href='never closed", "1 < 2 > 0  "},
        {"&COPY;&Agrave;&agrave;&AGRAVE;&SZLIG;&#376;", "©Àà&AGRAVE;ßŸ"},
        {"&amp;copy; &minus;1 &#8722;2 &#039;", "&copy; -1 -2 '"},
        {"&lt;&nbsp;&#39;&#xE9;&#0233;&;&", "&lt;&nbsp;&#39;&#xE9;&#0233;&;&"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(StripHTML(html), text);
}

TEST(HelpPageText, MarksOnlyVisibleText)
{
    // A hit is put in upper case. It can cover a reference, as in "Caf&eacute;s", but may not lie
    // inside one: "lt" is found in "volt" and not in "&lt;". Signs with a meaning in regular
    // expressions are taken literally, so "a{2}" does not match "aa".
    const struct {
        QString term, html, marked; // [ and ] stand for the tags of a mark
    } cases[] = {
        {"amp", "<title>amp</title><body><a href=amp>Amplifier</a> amp",
         "<title>amp</title><body><a href=amp>[AMP]lifier</a> [AMP]"},
        {"amp", "<title>amp</title>amp > 1", "<title>amp</title>[AMP] > 1"},
        {"amp", "<!--<body>amp--><body>&amp;<style>amp{}</style><i title='>amp'>",
         "<!--<body>amp--><body>&amp;<style>amp{}</style><i title='>amp'>"},
        {"lt", "&lt; volt", "&lt; vo[LT]"},
        {"café", "Caf&eacute;s", "[CAFÉ]s"},
        {"q&a", "Q&amp;A", "[Q&amp;A]"},
        {"< 1", "a < 1", "a [&lt; 1]"},
        {"a{2}", "aa a{2}", "aa [A{2}]"},
        {"^\\1(.+)$|*?", "x ^\\1(.+)$|*?", "x [^\\1(.+)$|*?]"},
    };
    // Copies the case, because the brackets in "marked" are replaced below.
    for (auto [term, html, marked] : cases) {
        marked.replace("[", "<span style=\"font-weight: bold;background: #FFFF66;\">")
            .replace("]", "</span>");
        EXPECT_EQ(MarkTerm(term, html), marked);
    }
}

// A scan that looked ahead from every opening would not finish within the tests' time limit.
TEST(HelpPageText, UnclosedMarkupTakesLinearTime)
{
    for (const QString opening : {"<", "<a", "<a b='", "<!--", "<style>", "&a"}) {
        const QString html = opening.repeated(300'000);
        EXPECT_FALSE(StripHTML(html).contains("zz"));
        // Compared inside EXPECT_TRUE so that a failure does not print both strings, which reach
        // 2.1 million characters for "<style>".
        EXPECT_TRUE(MarkTerm("zz", html) == html);
    }
}

TEST(HelpPageText, PagesAreUtf8OrElseLatin1)
{
    const TempFolder temp;
    // The first three bytes are the UTF-8 byte order mark, which must not show up in the text.
    EXPECT_EQ(ReadPage(temp.Write("utf8.htm", "\xEF\xBB\xBF\xC3\xA9")), "é");
    // A lone E9 at the end is not valid UTF-8, so the page is read as Latin-1.
    EXPECT_EQ(ReadPage(temp.Write("latin1.htm", "caf\xE9")), "café");
    EXPECT_EQ(SearchHighlight("a", temp.Path("missing.htm")), "");
}

TEST(HelpSearch, ATextFileHasNoTags)
{
    const TempFolder help;
    // Read as HTML, "<Pmax" would open a tag that is not closed and hide the rest, "Antenna"
    // included.
    help.Write("a.txt", "Keep P<Pmax at all times. Antenna");
    EXPECT_TRUE(SearchPage(help.Path(), "antenna", "a.txt"));
}

TEST(HelpSearch, FindsEachListedPageOnceAndInOrder)
{
    const TempFolder temp;
    temp.Write("Help/the text.htm", "<body>A Relay clicks");
    temp.Write("Help/markup.htm", "<title>relay</title><body><a href='relay.htm'>x</a>");
    temp.Write("outside.htm", "relay");
    const Contents contents = ParseContents(R"(<helpbook><chapter name="Relay chapter">
        <PAGE name="Text" source="the%20text.htm"/> <page name="Markup" source="markup.htm"/></chapter>
        <page name="Key" key="relay" source="the%20text.htm"/> <page name="Desc" desc="RELAYS"/>
        <page name="Outside" source="../outside.htm"/> <page name="Relay" source="#x"/></helpbook>)")
                                  .value();

    // "Text" is found by its page's text and "Key" by its key, and "Key" is listed once though its
    // page matches too. "Markup" has the word just in its title and a link, and the file of
    // "Outside" lies beyond the help folder. The chapter itself is not a result.
    EXPECT_THAT(Names(SearchContents(contents, temp.Path("Help/"), "relay", true)),
                ElementsAre("Text", "Key", "Desc", "Relay"));
    // With false the page texts are not searched, which drops "Text". The others match by key,
    // description or name, for which no readable file is needed.
    EXPECT_THAT(Names(SearchContents(contents, temp.Path("Help/"), "relay", false)),
                ElementsAre("Key", "Desc", "Relay"));
}

} // namespace
} // namespace zmr::test
