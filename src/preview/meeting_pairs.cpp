/*
 * Finds every two gadgets of one group whose reaches across and down both overlap and whose parts
 * call for a check, and calls meet once for each such pair. The kept entries, sorted by group and
 * left edge, are walked one group at a time. A group of at most kSmallGroup is tried two by two. A
 * larger one is swept from left to right, each gadget kept in a moving or a still list in every
 * band of height its reach down covers, and a list drops a gadget once its reach across ends at or
 * before the left edge swept to. In each pair, meet gets the gadget that comes later in the sweep
 * first.
 */
#include "preview/meeting_pairs.h"

#include <algorithm>
#include <vector>

namespace dw {

namespace {

// Groups this small are tried two by two: the bands would cost more.
constexpr std::size_t kSmallGroup = 16;

bool Meet(const Reach& a, const Reach& b) {
    return a.start < b.end && b.start < a.end;
}

} // namespace

void ForEachMeetingPair(std::span<const std::int64_t> groups, std::span<const Reach> across,
                        std::span<const Reach> down, std::span<const Part> parts, bool movingMeetMoving,
                        const std::stop_token& stop, const std::function<void(std::size_t, std::size_t)>& meet) {
    struct Entry {
        std::int64_t group;
        std::int64_t start;
        std::size_t index;
        auto operator<=>(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Gadgets that take no part, or whose longest is 0 or less along either axis, are left out
        // before sorting.
        if (parts[i] != Part::None && across[i].longest > 0 && down[i].longest > 0)
            entries.push_back({groups[i], across[i].start, i});
    }
    std::sort(entries.begin(), entries.end());
    // Two still gadgets are never wanted; two moving ones are wanted only where movingMeetMoving
    // is set.
    const auto wanted = [&](std::size_t i, std::size_t j) {
        return (parts[i] == Part::Moving && parts[j] == Part::Moving) ? movingMeetMoving
                                                                      : parts[i] == Part::Moving || parts[j] == Part::Moving;
    };
    // The gadgets whose reach across still passes the left edge swept to, by
    // the bands of height their reach down covers.
    std::vector<std::vector<std::size_t>> moving, still;
    std::size_t swept = 0;
    // Each pass takes the run [first, last) of one group; the sort keeps a group's entries next to
    // each other.
    for (std::size_t first = 0, last = 0; first < entries.size(); first = last) {
        while (last < entries.size() && entries[last].group == entries[first].group)
            ++last;
        const std::size_t count = last - first;
        if (count <= kSmallGroup) {
            for (std::size_t a = first; a < last; ++a) {
                for (std::size_t b = a + 1; b < last; ++b) {
                    const std::size_t i = entries[b].index, j = entries[a].index;
                    if (wanted(i, j) && Meet(across[i], across[j]) && Meet(down[i], down[j]))
                        meet(i, j);
                }
            }
            continue;
        }
        // Bands about as high as a reach down is long, on average, and no more
        // of them than four for every gadget: each gadget stands in about two.
        std::int64_t low = down[entries[first].index].start, high = down[entries[first].index].end, total = 0;
        for (std::size_t e = first; e < last; ++e) {
            const Reach& r = down[entries[e].index];
            low = std::min(low, r.start);
            high = std::max(high, r.end);
            total += (r.end - r.start) / std::int64_t(count);
        }
        // Example: 100 gadgets spread from y 0 to 1000, each 300 long down, give a total of 300,
        // and the second bound is 1000 / 400 + 1 = 3, so the bands are 300 high and bandOf(999) +
        // 1 = 4 of them.
        const std::int64_t band =
            std::max({std::int64_t(1), total, (high - low) / std::int64_t(4 * count) + 1});
        const auto bandOf = [&](std::int64_t y) { return std::size_t((y - low) / band); };
        const std::size_t bands = bandOf(high - 1) + 1;
        moving.assign(bands, {});
        still.assign(bands, {});
        for (std::size_t e = first; e < last; ++e) {
            // swept counts over all groups, so a stop request is seen at most 1024 gadgets late.
            if (++swept % 1024 == 0 && stop.stop_requested())
                return;
            const std::size_t i = entries[e].index;
            // The first and last band that i's reach down covers; the end is exclusive, hence end
            // - 1.
            const std::size_t top = bandOf(down[i].start), bottom = bandOf(down[i].end - 1);
            const auto visit = [&](std::vector<std::vector<std::size_t>>& active) {
                for (std::size_t b = top; b <= bottom; ++b) {
                    std::vector<std::size_t>& in = active[b];
                    for (std::size_t k = 0; k < in.size();) {
                        const std::size_t j = in[k];
                        // Entries arrive in order of left edge, so a gadget that ends at or before
                        // i's start can meet no later one either, and it is removed by moving the
                        // last entry into its place.
                        if (across[j].end <= across[i].start) {
                            in[k] = in.back();
                            in.pop_back();
                            continue;
                        }
                        ++k;
                        // Two that share several bands meet in the band where the lower of their tops lies.
                        if (Meet(down[i], down[j]) && bandOf(std::max(down[i].start, down[j].start)) == b)
                            meet(i, j);
                    }
                }
            };
            const bool moves = parts[i] == Part::Moving;
            // A still gadget looks among the moving ones; a moving gadget looks among the still
            // ones and, where movingMeetMoving is set, among the moving ones too.
            if (!moves || movingMeetMoving)
                visit(moving);
            if (moves)
                visit(still);
            // i joins the lists only after its own visits, so it is never paired with itself.
            for (std::size_t b = top; b <= bottom; ++b)
                (moves ? moving : still)[b].push_back(i);
        }
    }
}

} // namespace dw
