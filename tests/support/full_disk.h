#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zmr::test {

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_former);
        const rlimit tight{.rlim_cur = 4, .rlim_max = m_former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_former); }

private:
    rlimit m_former{};
};

} // namespace zmr::test
