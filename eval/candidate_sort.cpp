#include "eval/candidate_sort.h"
#include "eval/small_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace {

static_assert(std::endian::native == std::endian::little, "the scans read the lowest position from the lowest byte");

constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;

// Keys of positions p..p + 7 from the array base, position p in the lowest byte.
uint64_t eightFrom(const uint8_t* key, int32_t p) {
    uint64_t w;
    std::memcpy(&w, key + p, sizeof w);
    return w;
}

// The high bit of each byte of w (all below 128) that is at least k, at most k, or equal to k.
uint64_t atLeast(uint64_t w, int32_t k) { return ((w | Highs) - static_cast<uint64_t>(k) * Ones) & Highs; }
uint64_t atMost(uint64_t w, int32_t k) { return ~atLeast(w, k + 1) & Highs; }
uint64_t equal(uint64_t w, int32_t k) {
    const uint64_t x = w ^ (static_cast<uint64_t>(k) * Ones);
    return ~(((x & ~Highs) + ~Highs) | x) & Highs;
}

// The first position from p up whose key is at most P, and from p down at least P.
int32_t scanUp(const uint8_t* key, int32_t p, int32_t P) {
    for (;; p += 8)
        if (const uint64_t m = atMost(eightFrom(key, p), P)) return p + std::countr_zero(m) / 8;
}
int32_t scanDown(const uint8_t* key, int32_t p, int32_t P) {
    for (;; p -= 8)
        if (const uint64_t m = atLeast(eightFrom(key, p - 7), P)) return p - 7 + (63 - std::countl_zero(m)) / 8;
}

// How many positions from p up, and from p down, hold key P, counting no
// further than limit.
int32_t runUp(const uint8_t* key, int32_t p, int32_t P, int32_t limit) {
    int32_t n = 0;
    for (; n < limit; n += 8, p += 8) {
        const uint64_t other = ~equal(eightFrom(key, p), P) & Highs;
        if (other) return std::min(limit, n + std::countr_zero(other) / 8);
    }
    return limit;
}
int32_t runDown(const uint8_t* key, int32_t p, int32_t P, int32_t limit) {
    int32_t n = 0;
    for (; n < limit; n += 8, p -= 8) {
        const uint64_t other = ~equal(eightFrom(key, p - 7), P) & Highs;
        if (other) return std::min(limit, n + std::countl_zero(other) / 8);
    }
    return limit;
}

constexpr int32_t CountedKeyMax = CountedScoreMax / 2;

// One bit per position of the eight from p (position p in bit 0): the keys
// at most P, and those at least P.
struct StopBits {
    uint32_t atMost, atLeast;
};
StopBits stopsOfEight(const uint8_t* key, int32_t p, int32_t P) {
    constexpr uint64_t gather = 0x0102040810204080ull;  // bit 7 of byte b to bit 56 + b
    const uint64_t w = eightFrom(key, p);
    return {static_cast<uint32_t>(((atMost(w, P) >> 7) * gather) >> 56),
            static_cast<uint32_t>(((atLeast(w, P) >> 7) * gather) >> 56)};
}

constexpr int32_t ShortSegment = 64;

// The plain partition's scans of a segment of at most ShortSegment positions,
// its pivot already at lo, played on position bits. The upward scan stops,
// in turn, at the positions whose key is at most P and the downward scan at
// those whose key is at least P: neither stops at a position the other has
// swapped before they cross, so the k-th swap exchanges the k-th stop of
// each, for as long as the upward one lies below. Their branches are then
// one loop rather than a mispredicted stop at every swap.
int32_t partitionShort(uint8_t* key, int16_t* place, int32_t lo, int32_t hi, int32_t P) {
    const int32_t n = hi - lo + 1;
    uint64_t up = 0, down = 0;
    for (int32_t t = 0; t < n; t += 8) {
        const StopBits b = stopsOfEight(key, lo + t, P);
        up |= static_cast<uint64_t>(b.atMost) << t;
        down |= static_cast<uint64_t>(b.atLeast) << t;
    }
    if (n < 64) {
        const uint64_t inside = (uint64_t{1} << n) - 1;
        up &= inside, down &= inside;
    }
    // Offsets from lo, in full-width registers: no sign extension per swap.
    uint8_t* const k = key + lo;
    int16_t* const q = place + lo;
    int64_t lastUp = -1;  // the upward scan's last swap
    for (;;) {
        const int64_t i = std::countr_zero(up);        // ShortSegment once none is left
        const int64_t j = 63 - std::countl_zero(down);  // -1 once none is left
        if (i >= j) return lo + static_cast<int32_t>(std::max(j, lastUp));
        std::swap(k[i], k[j]);
        std::swap(q[i], q[j]);
        up &= up - 1;
        down ^= uint64_t{1} << j;
        lastUp = i;
    }
}

// The pivot's place among lo, mid and hi, as the plain partition picks it.
int32_t pivotOf(const uint8_t* key, int32_t lo, int32_t hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t S = key[lo], M = key[mid], E = key[hi];
    return S < E ? mid : M >= S ? lo : M <= E ? hi : mid;
}

// The plain partition of lo..hi: the pivot from the keys at lo, mid and hi,
// moved to lo, then the two scans towards each other. Returns the last
// position of the left part.
int32_t partition(CandidateSort& cs, int32_t lo, int32_t hi) {
    uint8_t* key = sortKeys(cs);
    int16_t* place = cs.place.data();
    auto swapAt = [&](int32_t i, int32_t j) {
        std::swap(key[i], key[j]);
        std::swap(place[i], place[j]);
    };
    swapAt(lo, pivotOf(key, lo, hi));
    const int32_t P = key[lo];
    if (hi - lo < ShortSegment) return partitionShort(key, place, lo, hi, P);
    int32_t i = lo - 1, j = hi + 1;
    for (;;) {
        // A scan that does not stop at once passes eight positions at a time.
        if (key[--j] < P) j = scanDown(key, j - 1, P);
        if (key[++i] > P) i = scanUp(key, i + 1, P);
        if (i >= j) return j;
        if (P <= CountedKeyMax && key[i] == P && key[j] == P) {
            // Both on counted records of the pivot's key: every swap while
            // both runs last changes nothing, and each scan stops at once.
            const int32_t limit = (j - i + 1) / 2;
            const int32_t pairs = std::min(runUp(key, i, P, limit), runDown(key, j, P, limit));
            i += pairs - 1;
            j -= pairs - 1;
            continue;
        }
        swapAt(i, j);
    }
}

// The layout of a segment from position 1 that the partitions of a counted
// pivot keep: position 1, then the named records up to bigEnd (all above the
// counted keys), then up to zoneEnd the records of key zoneKey but for at
// most one named record at stray (0 for none), then records of lower keys.
struct SegmentShape {
    bool loNamed = false;
    int32_t bigEnd = 0, zoneEnd = 0, zoneKey = 0, stray = 0;
};

// The partitions of the segment 1..hi of known shape whose pivot is one of
// the zone's counted records, worked out from the shape alone, one after
// another on the left part for as long as it keeps the shape and is not
// small. The upward scan stops at lo, then at the zone's positions but the
// stray, then below the zone; the downward scan at every position from
// zoneEnd down. The k-th swap exchanges the k-th stop of each while the
// upward one lies below, and every swap but the stray's exchanges two equal
// counted records, which changes nothing. Each right part waits in pending.
// Returns the last position of the segment from 1 still to sort, small, or
// the first left part not of that kind, left unchanged. The shape and the
// stack are locals: every key stored may alias what is read through cs.
int32_t partitionShaped(CandidateSort& cs, int32_t hi, const SegmentShape shape) {
    uint8_t* const key = sortKeys(cs);
    int16_t* const place = cs.place.data();
    auto* const pending = cs.pending.data();
    int32_t pendingCount = cs.pendingCount;
    constexpr int32_t lo = 1;
    const int32_t zb = shape.bigEnd, zoneKey = shape.zoneKey;
    int32_t ze = shape.zoneEnd, stray = shape.stray;
    bool loNamed = shape.loNamed;
    while (hi - lo >= SmallSegment) {
        const int32_t Z = ze - zb;
        if (!loNamed && hi == ze) {
            // As every partition leaves it: lo holds a zone record and the
            // keys from lo to hi are none below the zone's, so the pivot is
            // lo's unless hi holds the stray, and mid's then, a counted
            // record unless it lies among the named ones. Which zone record
            // it is changes nothing.
            if (stray == hi && lo + (hi - lo) / 2 <= zb) break;
        } else if (const int32_t pivot = pivotOf(key, lo, hi); Z < 1 || key[pivot] != zoneKey) {
            break;
        } else if (loNamed) {
            // The pivot comes from the zone and lo's named record takes its place.
            if (stray || pivot <= zb || pivot > ze) break;
            std::swap(key[lo], key[pivot]), std::swap(place[lo], place[pivot]);
            stray = pivot;
            loNamed = false;
        }
        // The i-th zone stop of the upward scan, and the first i at which it no
        // longer lies below the downward scan's (i + 1)-th stop, ze - i.
        const int32_t q = stray ? stray - zb : std::numeric_limits<int32_t>::max();
        auto zoneStop = [&](int32_t i) { return zb + i + (i >= q); };
        const int32_t first = (Z + 1) / 2, second = Z / 2;
        const int32_t crossed = q > first ? first : std::max(q, second);
        const int32_t j = std::max(ze - crossed, crossed == 1 ? lo : zoneStop(crossed - 1));
        if (stray && ze - stray < crossed) {
            // The downward scan's stop at the stray comes before they cross.
            const int32_t i = ze - stray == 0 ? lo : zoneStop(ze - stray);
            std::swap(key[i], key[stray]), std::swap(place[i], place[stray]);
            stray = i;
        }
        pending[pendingCount++] = {j + 1, hi};
        hi = j;
        if (stray == lo || j <= zb) break;
        ze = j;
        if (stray > j) stray = 0;
    }
    cs.pendingCount = pendingCount;
    return hi;
}

}  // namespace

void beginCandidateSort(CandidateSort& cs, int32_t capacity) {
    const auto positions = static_cast<size_t>(capacity) + 1 + 2 * SortGuard;
    if (cs.key.size() < positions) cs.key.resize(positions), cs.place.resize(positions), cs.pending.resize(positions);
    cs.pendingCount = 0;
    cs.count = 0;
    cs.finalBelow = 1;
    cs.namedBefore = cs.countedRuns = 0;
}

void appendCounted(CandidateSort& cs, int32_t score, int32_t n) {
    if (n <= 0) return;
    if (cs.countedRuns == 0) cs.namedBefore = cs.count;
    const uint8_t key = sortKey(score);
    const bool falls = cs.countedRuns == 0 || (cs.countedRuns == 1 && key < cs.runs[0].first &&
                                               cs.count == cs.namedBefore + cs.runs[0].second);
    if (falls) cs.runs[cs.countedRuns++] = {key, n};
    else cs.countedRuns = -1;
    std::memset(sortKeys(cs) + cs.count + 1, key, static_cast<size_t>(n));
    std::fill_n(&cs.place[cs.count + 1], n, Counted);
    cs.count += n;
}

int32_t sortThrough(CandidateSort& cs, int32_t k) {
    auto* pending = cs.pending.data();
    if (cs.finalBelow == 1 && cs.pendingCount == 0) {
        // Named records, then counted runs in falling key, nothing after: the
        // first partitions follow from that layout.
        const int32_t named = cs.namedBefore, zone = cs.runs[0].second;
        const int32_t lower = cs.countedRuns == 2 ? cs.runs[1].second : 0;
        int32_t hi = cs.count;
        if (cs.countedRuns >= 1 && named + zone + lower == cs.count)
            hi = partitionShaped(cs, hi, {named >= 1, std::max(named, 1), named + zone, cs.runs[0].first, 0});
        pending[cs.pendingCount++] = {1, hi};
    }
    uint8_t* key = sortKeys(cs);
    while (k >= cs.finalBelow) {
        auto [lo, hi] = pending[--cs.pendingCount];
        // The left part is sorted first: it is taken at once, the right one waits.
        while (hi - lo >= SmallSegment) {
            const int32_t p = partition(cs, lo, hi);
            pending[cs.pendingCount++] = {p + 1, hi};
            hi = p;
        }
        sortSmall(key, cs.place.data(), lo, hi);
        cs.finalBelow = hi + 1;
    }
    return cs.place[k];
}
