// SPDX-License-Identifier: GPL-3.0-or-later
#include "tenpai.h"

#include <bit>
#include <cstdint>

#include "agari.h"
#include "hand_groups.h"
#include "table.h"

namespace zenvale {

using namespace detail;

void fnChkNeedWork(std::array<bool, kKinds + 1>& bNeedPai, TileCode sPai) {
    if (sPai.isEmpty()) return;
    const int p = sPai.pos();
    if (!sPai.isSuited()) {
        bNeedPai[p] = true;
        return;
    }
    const int n = sPai.number();
    if (n > 1) bNeedPai[p - 1] = true;
    bNeedPai[p] = true;
    if (n < 9) bNeedPai[p + 1] = true;
}

namespace {

// The four-sets candidates in table order. Each candidate t is put into slot 14 and the
// four-sets test asked; on counts only the candidate's group changes, so the other groups are
// judged once. `onTry` runs before each test (the window events processed by the test).
// Sets of table positions as bits: the suited positions that have a neighbour above (numbers
// 1..8) and below (numbers 2..9) within their suit.
constexpr std::uint64_t suitedMask(bool (*keep)(int number)) {
    std::uint64_t m = 0;
    for (int p = 1; p <= 27; ++p)
        if (keep(TileCode::fromPos(p).number())) m |= std::uint64_t{1} << p;
    return m;
}
constexpr std::uint64_t kHasUpper = suitedMask([](int n) { return n <= 8; });
constexpr std::uint64_t kHasLower = suitedMask([](int n) { return n >= 2; });

template <typename OnTry>
void fourSetsWaits(const HandSlots& sTehai, WaitList& out, OnTry onTry) {
    // The marks fnChkNeedWork makes for slots 1..13, kept as a set of bits by table position:
    // every held kind, and for a suited kind its neighbours in the suit. The candidates are then
    // its bits from the lowest, which is table order.
    KindCounts k{};
    std::uint64_t held = 0;
    for (int i = 1; i <= 13; ++i) {
        ++k[sTehai[i].pos()];
        held |= std::uint64_t{1} << sTehai[i].pos();
    }
    held &= ~std::uint64_t{1};  // empty slots mark nothing
    const std::uint64_t need = held | ((held & kHasUpper) << 1) | ((held & kHasLower) >> 1);

    // A group whose tiles do not come to a multiple of three is never used up by sets alone,
    // whatever its shape; when three groups are such, no shape needs to be looked at.
    int unevenGroups = 0;
    for (int g = 0; g < kGroups; ++g) unevenGroups += groupSum(k, g) % 3 != 0 ? 1 : 0;
    out.clear();
    if (unevenGroups > 2) {
        // No single tile can mend three groups; the tests still run for the window's sake.
        for (int n = std::popcount(need); n > 0; --n) onTry();
        return;
    }

    // Groups that are not used up by sets alone, without the candidate.
    std::array<std::int8_t, kGroups> state{};
    int bad = 0, badGroup = -1, bad2 = -1;
    for (int g = 0; g < kGroups; ++g) {
        state[g] = static_cast<std::int8_t>(groupState(k, g));
        if (state[g] != 0) {
            ++bad;
            if (badGroup < 0) badGroup = g;
            else bad2 = g;
        }
    }
    if (bad > 2) {
        // As above, three groups not used up.
        for (int n = std::popcount(need); n > 0; --n) onTry();
        return;
    }
    for (std::uint64_t rest = need; rest != 0; rest &= rest - 1) {
        const int p = std::countr_zero(rest);
        onTry();
        const int g = groupOf(p);
        // The other groups: all used up by sets, or exactly one of them holding the pair.
        int otherBad = 0, other = -1;
        if (badGroup >= 0 && badGroup != g) ++otherBad, other = badGroup;
        if (bad2 >= 0 && bad2 != g) ++otherBad, other = bad2;
        if (otherBad > 1) continue;
        if (otherBad == 1 && state[other] != 2) continue;
        ++k[p];
        const int s = groupState(k, g);
        --k[p];
        if ((otherBad == 0 && s == 2) || (otherBad == 1 && s == 0)) out.push_back(TileCode::fromPos(p));
    }
}

// Seven pairs; returns true when it got to the end (where window events are processed).
bool tiiToitu(const HandSlots& sTehai, TileCode haiPai12, WaitList& out) {
    if (haiPai12.isEmpty()) return false;
    HandSlots w = sTehai;
    w[14] = TileCode();
    int s = 13;
    bool single = false;
    for (int i = 1; i <= 12;) {
        if (w[i] != w[i + 1]) {
            if (single) return false;
            s = i;
            single = true;
            i += 1;
        } else {
            if (w[i + 2] == w[i]) return false;
            i += 2;
        }
    }
    out.push_back(w[s]);
    return true;
}

// Thirteen orphans; returns true when it got to the end.
bool kokusi(const HandSlots& sTehai, TileCode haiPai12, WaitList& out) {
    if (haiPai12.isEmpty()) return false;
    TileCode missing;
    int nMissing = 0;
    for (TileCode y : tiles::kYaochu) {
        bool found = false;
        for (int i = 1; i <= 13; ++i)
            if (sTehai[i] == y) {
                found = true;
                break;
            }
        if (!found) {
            if (++nMissing == 2) return false;
            missing = y;
        }
    }
    if (nMissing == 1) {
        bool allOrphans = true;
        for (int i = 1; i <= 13; ++i) {
            bool isOrphan = false;
            for (TileCode y : tiles::kYaochu) isOrphan |= sTehai[i] == y;
            allOrphans &= isOrphan;
        }
        if (allOrphans) out.push_back(missing);
    } else {
        for (TileCode y : tiles::kYaochu) out.push_back(y);
    }
    return true;
}

}  // namespace

void tenpaiChkWork(const HandSlots& sTehai, WaitList& out) {
    fourSetsWaits(sTehai, out, [] {});
}
void tenpaiChkTiiToitu(const HandSlots& sTehai, TileCode haiPai12, WaitList& out) { tiiToitu(sTehai, haiPai12, out); }
void tenpaiChkKokusi(const HandSlots& sTehai, TileCode haiPai12, WaitList& out) { kokusi(sTehai, haiPai12, out); }

void tenpaiWaits(const HandSlots& sTehai, TileCode haiPai12, WaitList& out) {
    fourSetsWaits(sTehai, out, [] {});
    tiiToitu(sTehai, haiPai12, out);
    kokusi(sTehai, haiPai12, out);
}

void fnTenpaiChkWork(Table& t, int iPlace) {
    GameState& st = t.st;
    fourSetsWaits(st.sTehai[iPlace], st.lstTenpaiChk[iPlace], [&t] { t.view.pumpEvents(); });
}

void fnTenpaiChkTiiToitu(Table& t, int iPlace) {
    GameState& st = t.st;
    if (tiiToitu(st.sTehai[iPlace], st.lstHaiPai[iPlace][12], st.lstTenpaiChk[iPlace])) t.view.pumpEvents();
}

void fnTenpaiChkKokusi(Table& t, int iPlace) {
    GameState& st = t.st;
    if (kokusi(st.sTehai[iPlace], st.lstHaiPai[iPlace][12], st.lstTenpaiChk[iPlace])) t.view.pumpEvents();
}

void fnTenpaiChk(Table& t, int iPlace) {
    fnTenpaiChkWork(t, iPlace);
    fnTenpaiChkTiiToitu(t, iPlace);
    fnTenpaiChkKokusi(t, iPlace);
    GameState& st = t.st;
    st.bTenpai[iPlace] = !st.lstTenpaiChk[iPlace].empty();
}

}  // namespace zenvale
