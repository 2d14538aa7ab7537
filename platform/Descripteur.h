#pragma once
// A file descriptor that closes itself: no return path of a routine can leave one open. Where the
// result of close matters (a write on a share may fail only there), fermer says it.

#include <unistd.h>
#include <utility>

class Descripteur {
public:
    Descripteur() = default;
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { fermer(); }
    Descripteur(Descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
    Descripteur& operator=(Descripteur&& autre) noexcept
    {
        if (this != &autre) {
            fermer();
            fd_ = std::exchange(autre.fd_, -1);
        }
        return *this;
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;

    int fd() const { return fd_; }
    bool ouvert() const { return fd_ >= 0; }
    // Closes it now; the result of close. After close, EINTR leaves the descriptor closed on
    // Linux: never retried.
    int fermer() { return fd_ < 0 ? 0 : ::close(std::exchange(fd_, -1)); }

private:
    int fd_ = -1;
};
