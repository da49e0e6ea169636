#pragma once

#include <atomic>

namespace orvantor {

// A switch of the program's that a test turns on or off for as long as one
// of these lives; the switch's earlier state comes back when it goes.
class ScopedSwitch
{
public:
    ScopedSwitch(std::atomic<bool> &flag, bool on)
        : flag_(flag)
        , previous_(flag.exchange(on))
    {
    }
    ~ScopedSwitch() { flag_ = previous_; }
    ScopedSwitch(const ScopedSwitch &) = delete;
    ScopedSwitch &operator=(const ScopedSwitch &) = delete;

private:
    std::atomic<bool> &flag_;
    bool previous_;
};

} // namespace orvantor
