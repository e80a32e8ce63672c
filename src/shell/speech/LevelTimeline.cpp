/*
 * Lays pieces of sound end to end on the steady clock. One mutex guards the queue, its end and the
 * current ticket.
 */
#include "shell/speech/LevelTimeline.h"

#include <algorithm>

namespace speech {

void LevelTimeline::append(std::uint64_t ticket, Clock::duration length, float level) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    if (ticket != ticket_) return;
    while (!pieces_.empty() && pieces_.front().end < now) pieces_.pop_front();
    // With 30 ms still queued, a new piece starts 30 ms from now; after a pause end_ is past, so
    // it starts at once.
    const auto start = std::max(now, end_);
    end_ = start + length;
    pieces_.push_back({start, end_, level});
}

float LevelTimeline::levelAt(Clock::time_point when) const {
    std::lock_guard lock(mutex_);
    for (const Piece& piece : pieces_) {
        if (piece.start <= when && when < piece.end) return piece.level;
    }
    return 0;
}

LevelTimeline::Clock::time_point LevelTimeline::end() const {
    std::lock_guard lock(mutex_);
    return end_;
}

void LevelTimeline::clear(std::uint64_t ticket) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    ticket_ = ticket;
    pieces_.clear();
    end_ = now;
}

}  // namespace speech
