#include "help/content/character_references.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>

namespace zmr {
namespace {

struct Entity {
    const char* name;
    char16_t code;
};

// clang-format off
constexpr auto kEntities = std::to_array<Entity>({
    {"quot", 34},     {"reg", 174},     {"copy", 169},    {"trade", 8482},  {"pound", 163},
    {"cent", 162},    {"euro", 8364},   {"deg", 176},     {"minus", 8722},  {"plusmn", 177},
    {"ne", 8800},     {"infin", 8734},  {"micro", 181},   {"apos", 39},     {"yen", 165},
    {"mdash", 8212},  {"Agrave", 192},  {"Aacute", 193},  {"Acirc", 194},   {"Atilde", 195},
    {"Auml", 196},    {"Aring", 197},   {"agrave", 224},  {"aacute", 225},  {"acirc", 226},
    {"atilde", 227},  {"auml", 228},    {"aring", 229},   {"Ccedil", 199},  {"ccedil", 231},
    {"Egrave", 200},  {"Eacute", 201},  {"Ecirc", 202},   {"Euml", 203},    {"egrave", 232},
    {"eacute", 233},  {"ecirc", 234},   {"euml", 235},    {"Igrave", 204},  {"Iacute", 205},
    {"Icirc", 206},   {"Iuml", 207},    {"igrave", 236},  {"iacute", 237},  {"icirc", 238},
    {"iuml", 239},    {"Ntilde", 209},  {"ntilde", 241},  {"Ograve", 210},  {"Oacute", 211},
    {"Ocirc", 212},   {"Otilde", 213},  {"Ouml", 214},    {"ograve", 242},  {"oacute", 243},
    {"ocirc", 244},   {"otilde", 245},  {"ouml", 246},    {"Ugrave", 217},  {"Uacute", 218},
    {"Ucirc", 219},   {"Uuml", 220},    {"ugrave", 249},  {"uacute", 250},  {"ucirc", 251},
    {"uuml", 252},    {"Yacute", 221},  {"Yuml", 376},    {"yacute", 253},  {"yuml", 255},
    {"szlig", 223},   {"iexcl", 161},   {"iquest", 191},  {"oelig", 339},   {"OElig", 338},
    {"aelig", 230},   {"AElig", 198},
});
// clang-format on

constexpr char16_t kMinusSign = 8722;

struct Table {
    Table()
    {
        for (const auto& [name, code] : kEntities) {
            // A negative number is typed with the keyboard's hyphen.
            const QChar character(code == kMinusSign ? u'-' : code);
            const QString named = QString("&%1;").arg(name);
            const QString numeric = code == u'\'' ? QString("&#039;") : QString("&#%1;").arg(int{code});
            (HasTwin(name) ? exact : anyCase).insert(named, character);
            exact.insert(numeric, character);
        }
        anyCase.insert("&amp;", u'&');
    }

    // "Agrave" and "agrave" differ in letter case alone, so for them it counts.
    static bool HasTwin(const char* name)
    {
        return std::ranges::count_if(
                   kEntities, [&](const Entity& other) { return qstricmp(name, other.name) == 0; }) > 1;
    }

    QHash<QString, QChar> exact;
    QHash<QString, QChar> anyCase; // Keys in lower case.
};

} // namespace

QStringView LeadingReference(QStringView text)
{
    if (!text.startsWith(u'&'))
        return {};
    qsizetype end = 1;
    while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'#'))
        ++end;
    return end > 1 && text.sliced(end).startsWith(u';') ? text.first(end + 1) : QStringView();
}

std::optional<QChar> CharacterOfReference(QStringView reference)
{
    static const Table table;
    const QString text = reference.toString();
    const QChar character = table.exact.value(text, table.anyCase.value(text.toLower()));
    if (character.isNull())
        return std::nullopt;
    return character;
}

} // namespace zmr
