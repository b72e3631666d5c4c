// Compares the cost of a status line in a short activity log with that in a long one.

#include "bench.h"
#include "platform/log_area.h"
#include "shell/globals.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace zmr;
    const QApplication application(argc, argv);
    LogArea log(nullptr);
    log.resize(528, 174);
    log.show();
    const StatusSink sink(StatusSink::kActivityLog, [&](const QString& line) { log.AppendLine(line); });

    const auto report = [] { Globals::SetStatusText("ZMR Version 02.15. ttyUSB0 RS-232 speed 38400 bit/s"); };
    const auto costAt = [&](int lines) {
        while (log.blockCount() < lines)
            report();
        return bench::MedianSeconds(101, report) * 1000;
    };
    const double early = costAt(100);
    const double late = costAt(20000);
    std::printf("A status line at 20000 lines: %.2f ms, at 100 lines %.2f ms, ratio %.2f (aim: 1)\n", late,
                early, late / early);
    return 0;
}
