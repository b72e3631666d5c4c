// zmr-sim: the simulated amplifier on a pseudo-terminal.

#include "simulator/amplifier.h"
#include "simulator/cues.h"
#include "simulator/firmware_file.h"

#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace zmr::sim;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kUsage = R"(usage: zmr-sim
           prints the path of its serial port, and then takes cues from the standard input (try "help")
       zmr-sim firmware VERSION SIZE
           prints an Intel HEX file with SIZE bytes of firmware that calls itself VERSION, such as 02.16
)";

std::string ReadSome(int descriptor)
{
    char buffer[1024];
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    return {buffer, count > 0 ? static_cast<size_t>(count) : 0};
}

/// The amplifier's end of a serial line.
class Line {
public:
    /// The path of the other end, or an empty text.
    std::string Open()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return {};
        std::string path = ::ptsname(m_master);
        // Holding the other end open too keeps the line up while the program closes and reopens it.
        const int slave = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        termios settings{};
        if (slave < 0 || ::tcgetattr(slave, &settings) != 0)
            return {};
        ::cfmakeraw(&settings);
        ::tcsetattr(slave, TCSANOW, &settings);
        return path;
    }

    int Descriptor() const { return m_master; }

    /// Answers what has arrived, no sooner than a real line would have carried both.
    void Serve(Amplifier& amplifier) const
    {
        auto time = SteadyClock::now();
        const int baud = ChosenBaud();
        const auto byteTime = std::chrono::nanoseconds(std::chrono::seconds(10)) / baud;
        for (const char byte : ReadSome(m_master)) {
            time += byteTime;
            const std::string reply = amplifier.Receive({&byte, 1}, baud);
            const size_t step = amplifier.cues.splitReplies ? 1 : reply.size();
            for (size_t sent = 0; sent < reply.size(); sent += step) {
                time += byteTime * step;
                std::this_thread::sleep_until(time);
                // What nobody reads is lost, as on a wire.
                [[maybe_unused]] const ssize_t written = ::write(m_master, reply.data() + sent, step);
            }
        }
    }

private:
    int ChosenBaud() const
    {
        termios settings{};
        ::tcgetattr(m_master, &settings);
        const std::pair<speed_t, int> speeds[] = {
            {B38400, 38400}, {B19200, 19200}, {B9600, 9600}, {B4800, 4800}};
        for (const auto& [code, baud] : speeds) {
            if (::cfgetospeed(&settings) == code)
                return baud;
        }
        return 115200; // stands for every speed that the amplifier does not have
    }

    int m_master = -1;
};

int Simulate()
{
    Line line;
    const std::string path = line.Open();
    if (path.empty()) {
        std::perror("zmr-sim: no pseudo-terminal");
        return 1;
    }
    std::cout << path << std::endl;

    Amplifier amplifier;
    std::string typed;
    pollfd sources[] = {{.fd = line.Descriptor(), .events = POLLIN}, {.fd = STDIN_FILENO, .events = POLLIN}};
    while (::poll(sources, std::size(sources), -1) >= 0 || errno == EINTR) {
        if (sources[0].revents)
            line.Serve(amplifier);
        if (!sources[1].revents)
            continue;
        const std::string input = ReadSome(STDIN_FILENO);
        if (input.empty())
            sources[1].fd = -1;
        typed += input;
        for (size_t end = 0; (end = typed.find('\n')) != std::string::npos; typed.erase(0, end + 1))
            std::cout << TakeCue(amplifier, typed.substr(0, end)) << std::endl;
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Simulate();
    if (arguments.size() == 3 && arguments[0] == "firmware") {
        std::cout << ToIntelHex(MakeFirmware(arguments[1], std::strtoul(arguments[2].c_str(), nullptr, 0)));
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}
