#include "amplifier/status_decoder.h"
#include "support/support.h"

namespace zmr::test {
namespace {

/// Decodes input that arrives in pieces, and lists all that it told.
QStringList Told(const QByteArrayList& pieces)
{
    QStringList told;
    QByteArray buffer;
    for (const QByteArray& piece : pieces) {
        const StatusReadings readings = DecodeStatus(buffer += piece);
        if (readings.band)
            told << QString("band %1").arg(*readings.band);
        if (readings.fault)
            told << QString("fault %1").arg(*readings.fault);
        if (readings.state)
            told << QString("state %1").arg(static_cast<int>(*readings.state));
        for (const auto& text :
             {readings.power, readings.swr, readings.temperature, readings.voltage, readings.current}) {
            if (text)
                told << *text;
        }
        if (readings.bootLoaderAnswers)
            told << "boot loader";
    }
    return told;
}

TEST(StatusDecoder, ReadsAPollWhereverItIsSplit)
{
    const QByteArray replies = "^BN10;^FL15;^OS1;^WS500 014;^TM045;^VI060 003;";
    const QStringList all = {"band 10", "fault 15", "state 1", "500 W", "1.4", "45 °C", "06.0 V", "0.3 A"};
    for (qsizetype cut = 0; cut <= replies.size(); ++cut)
        EXPECT_EQ(Told({replies.left(cut), replies.mid(cut)}), all) << cut;
    EXPECT_EQ(Told({"^BN;"}), QStringList{"boot loader"});
}

TEST(StatusDecoder, AMalformedReplyTellsNothingAndSparesItsNeighbour)
{
    for (const QByteArray& bad : QByteArrayList{
             "^BN11;", "^BN0;", "^BN-1;", "^FL16;", "^FL;", "^OS;", "^OSx;", "^VI600;", "^VI600 12;",
             "^VI6001234;", "^TM04x;", "^TM045\n;", "^WS500 01", "ZMR700;", ";;", QByteArray("\0\xFF^", 3)})
        EXPECT_EQ(Told({bad + "^TM020;"}), QStringList{"20 °C"}) << bad.toStdString();
}

TEST(StatusDecoder, InputWithoutAnEndDoesNotPileUp)
{
    QByteArray buffer = "^VI";
    for (int i = 0; i < 1000; ++i)
        DecodeStatus(buffer += "1234567");
    EXPECT_LT(buffer.size(), 100);
}

} // namespace
} // namespace zmr::test
