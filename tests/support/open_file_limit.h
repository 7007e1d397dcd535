// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace peldo::testing {

// While alive, this process can open no more files: an open that fails for every user, root too.
class OpenFileLimit {
public:
    OpenFileLimit()
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        // The lowest free descriptor: with the limit there, the next open has no number to take.
        const int lowestFree = dup(0);
        if (lowestFree >= 0) close(lowestFree);
        rlimit tight = m_saved;
        tight.rlim_cur = rlim_t(lowestFree >= 0 ? lowestFree : 0);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
    rlimit m_saved{};
};

} // namespace peldo::testing
