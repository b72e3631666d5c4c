/*
 * Checks the lenient readers, which take the number at the start of a text or 0, the strict ones,
 * which refuse the whole text, and the formatting of numbers.
 */
#include "platform/text.h"
#include "support/support.h"

namespace zmr::test {
namespace {

TEST(Text, ReadsTheNumberAtTheStart)
{
    // Reading stops at the first character that does not fit: "1e9" gives 1, since exponents are
    // not read.
    const std::pair<QString, double> cases[] = {{"02.15", 2.15}, {" -3.9x", -3.9}, {"12.", 12}, {"1e9", 1},
                                                {"Missing", 0},  {"---", 0},       {"", 0},     {"nan", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingNumber(text), value) << text.toStdString();

    EXPECT_EQ(LeadingInteger(u"-3.9"), -3);
    // Too large a number is held at the limit of its type; 400 digits are too many even for a
    // double.
    EXPECT_EQ(LeadingInteger(QString(30, u'9')), std::numeric_limits<qint64>::max());
    EXPECT_EQ(LeadingInteger("-" + QString(400, u'9')), std::numeric_limits<qint64>::min());
}

TEST(Text, StrictReadersRefuseAnythingButDigits)
{
    EXPECT_EQ(ParseDigits(u"045"), 45);
    EXPECT_EQ(ParseHexPairs(u"0aFf"), QByteArray("\x0A\xFF"));
    // The last entry holds digits of another script, which do not count either.
    for (const QString bad : {"+4", " 4", "4 ", "-1", "0x", "٤٥"}) {
        EXPECT_FALSE(ParseDigits(bad)) << bad.toStdString();
        EXPECT_FALSE(ParseHexPairs(bad)) << bad.toStdString();
    }
    EXPECT_FALSE(ParseHexPairs(u"ABC"));
}

TEST(Text, FormatsNumbers)
{
    EXPECT_EQ(FormatNumber(6.04, 2, 1), "06.0");
    EXPECT_EQ(FormatNumber(123.45, 1), "123");
    EXPECT_EQ(FormatVersion(7), "00.07");
    // The last two digits are the hundredths: 12345 becomes 123.45.
    EXPECT_EQ(FormatVersion(12345), "123.45");
    EXPECT_EQ(Globals::Hex2(10), "0A");
    EXPECT_EQ(Globals::Hex2(4096), "1000");
}

} // namespace
} // namespace zmr::test
