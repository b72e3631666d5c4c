/*
 * Cuts the receive buffer at each ";" and tries every piece against a table of patterns, whose
 * matching rule writes into one StatusReadings. A reading that no reply mentions stays unset, and
 * a later reply of the same kind replaces an earlier one. The unfinished tail goes back into the
 * buffer, so the caller must append new bytes to that same buffer before the next call.
 */
#include "amplifier/status_decoder.h"

#include "amplifier/commands.h"
#include "amplifier/device_profile.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace zmr {
namespace {

// Limits the tail too, so a line that never sends ";" cannot make the buffer grow without end.
constexpr qsizetype kLongestReply = 32;

/// A kind of reply, and what its one or two numbers mean.
struct ReplyRule {
    // The pattern has to cover the whole piece, which keeps "^BN" and "^BN05" apart and rejects
    // replies with extra characters.
    ReplyRule(const char* reply, void (*meaning)(StatusReadings&, int, int))
        : pattern(QRegularExpression::anchoredPattern(QString(reply)),
                  QRegularExpression::CaseInsensitiveOption),
          apply(meaning)
    {
    }

    QRegularExpression pattern;
    void (*apply)(StatusReadings& readings, int first, int second);
};

const ReplyRule kRules[] = {
    // The boot loader echoes the question.
    {R"(\^BN)", [](StatusReadings& readings, int, int) { readings.bootLoaderAnswers = true; }},
    {R"(\^BN(\d\d))",
     [](StatusReadings& readings, int band, int) {
         // Two digits can say up to 99; a number without a caption leaves the reading unset.
         if (band < kBandCount)
             readings.band = band;
     }},
    {DeviceProfile::kFaultReply,
     [](StatusReadings& readings, int code, int) {
         if (code < kFaultCodeCount)
             readings.fault = code;
     }},
    {R"(\^OS(\d))",
     [](StatusReadings& readings, int state, int) {
         using enum OperateState;
         readings.state = state == 0 ? Standby : state == 1 ? Operate : Neither;
     }},
    {R"(\^VI(\d{3})\D(\d{3}))",
     [](StatusReadings& readings, int decivolts, int deciamperes) {
         // Both numbers are in tenths: "^VI485 123" means 48.5 V and 12.3 A.
         readings.voltage = FormatNumber(decivolts / 10.0, 2, 1) + " V";
         readings.current = FormatNumber(deciamperes / 10.0, 1, 1) + " A";
     }},
    {DeviceProfile::kTemperatureReply, [](StatusReadings& readings, int degrees,
                                          int) { readings.temperature = QString("%1 °C").arg(degrees); }},
    {DeviceProfile::kPowerReply,
     [](StatusReadings& readings, int watts, int swrTenths) {
         readings.power = QString("%1 W").arg(watts);
         readings.swr = FormatNumber(swrTenths / 10.0, 1, 1);
     }},
};

/// Every reply begins with "^", so what stands before the last one is noise or a reply that was cut short.
QByteArray WithoutNoise(const QByteArray& piece)
{
    // In "^TM0^BN05" the first reply was cut short, and only "^BN05" is kept.
    const qsizetype start = piece.lastIndexOf('^');
    return start < 0 || piece.size() - start > kLongestReply ? QByteArray() : piece.mid(start);
}

} // namespace

StatusReadings DecodeStatus(QByteArray& buffer)
{
    QByteArrayList pieces = buffer.split(';');
    // The split gives at least one piece even for an empty buffer. After a final ";" the last
    // piece is empty, and so is the buffer.
    buffer = WithoutNoise(pieces.takeLast());

    StatusReadings readings;
    for (const QByteArray& piece : pieces) {
        const QString reply = QString::fromLatin1(QByteArrayView(WithoutNoise(piece)));
        for (const ReplyRule& rule : kRules) {
            // A group that the pattern lacks is captured as empty text and becomes 0, so rules
            // with fewer numbers can ignore the rest.
            if (const auto match = rule.pattern.match(reply); match.hasMatch())
                rule.apply(readings, match.captured(1).toInt(), match.captured(2).toInt());
        }
    }
    return readings;
}

} // namespace zmr
