#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>

namespace speech {

// When each piece of sound handed to the device will play and how loud it
// is, so the mouth follows what is heard rather than what was written. The
// worker appends, the UI thread asks for the level now. Pieces carry the
// ticket of their text, so a piece of a text cut off that arrives late is
// not kept.
class LevelTimeline {
public:
    using Clock = std::chrono::steady_clock;

    // The piece plays after what is already queued, or now if that is over.
    void append(std::uint64_t ticket, Clock::duration length, float level);
    float levelAt(Clock::time_point when) const;
    // When the last piece handed over ends; in the past when all is played.
    Clock::time_point end() const;
    // Nothing is queued any more; from now on only pieces of `ticket` are taken.
    void clear(std::uint64_t ticket);

private:
    struct Piece {
        Clock::time_point start;
        Clock::time_point end;
        float level;
    };
    mutable std::mutex mutex_;
    std::deque<Piece> pieces_;
    Clock::time_point end_{};
    std::uint64_t ticket_ = 0;
};

}  // namespace speech
