#pragma once

#include <csignal>
#include <sys/resource.h>

namespace quarvel::test
{

/** While it lives, no file of this process can grow past a size, and writes fail as they do on a full disk. */
class FullDisk
{
public:
    explicit FullDisk (rlim_t maxFileBytes)
    {
        getrlimit (RLIMIT_FSIZE, &previousLimit);
        const rlimit limit { maxFileBytes, previousLimit.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previousLimit);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    void (*previousHandler) (int) = std::signal (SIGXFSZ, SIG_IGN);
    rlimit previousLimit {};
};

} // namespace quarvel::test
