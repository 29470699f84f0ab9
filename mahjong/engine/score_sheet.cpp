// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_sheet.h"

namespace zenvale {

namespace {

// Only negative values show as empty; 0 shows "0".
std::string numberOrEmpty(int v) { return v < 0 ? std::string() : std::to_string(v); }

}  // namespace

std::string YakuTrace::text() const {
    std::string s(name);
    // For NG and yakuman entries, the suffix replaces the number, so the style is ignored.
    if (value == kTraceNg) return s + " NG";
    if (value == kTraceYakuman) return s + " 役満";
    if (style == Spaced) s += ' ';
    return s + std::to_string(value);
}

std::string ScoreTrace::text() const {
    std::string s(caption);
    // A caption-only entry, such as a limit name, shows no number, even a zero.
    if (hasValue) s += std::to_string(value);
    return s;
}

std::string ScoreSheet::lblYaku(int n) const {
    // iYakuDispCount can pass the cell capacity, because fnYakuDisp keeps counting, so both bounds
    // are tested.
    return n >= 0 && n < iYakuDispCount && n < kCellCapacity ? std::string(yakuCells[n].name) : std::string();
}

std::string ScoreSheet::lblYakuHan(int n) const {
    if (n < 0 || n >= iYakuDispCount || n >= kCellCapacity) return {};
    // A han of 0 marks a yakuman cell.
    return yakuCells[n].han == 0 ? std::string(sheet::kYakuman) : std::to_string(yakuCells[n].han);
}

std::string ScoreSheet::lblYakuMan() const { return std::string(sheet::kYakuman) + std::to_string(iYakumanCount); }

std::string ScoreSheet::lblKihonKiriage() const {
    // Empty while no rounded fu was written. A fixed base (seven pairs) drops the rounding note
    // from the caption.
    if (iTotalKiriage < 0) return {};
    if (bKihonFixed) return "基本点 = " + std::to_string(iTotalKiriage) + "点";
    return "基本点(切り上げ) = " + std::to_string(iTotalKiriage) + "点";
}

std::string ScoreSheet::lblLastAgariScore() const {
    return iLastAgariScore < 0 ? std::string() : "総あがり点 " + std::to_string(iLastAgariScore);
}

// Only sets 1..4 have text; any other k gives an empty string.
std::string ScoreSheet::lblKumiText(int k) const { return k >= 1 && k <= 4 ? numberOrEmpty(lblKumi[k]) : std::string(); }
std::string ScoreSheet::lblAtamaText() const { return numberOrEmpty(lblAtama); }
std::string ScoreSheet::lblAgariTypeText() const { return numberOrEmpty(lblAgariType); }
std::string ScoreSheet::lblOtherText() const { return numberOrEmpty(lblOther); }
std::string ScoreSheet::lblLastText() const { return numberOrEmpty(lblLast); }
std::string ScoreSheet::lblKumiTotalText() const { return numberOrEmpty(lblKumiTotal); }

std::string ScoreSheet::lstYakuText(int i) const {
    // Entries past the trace count may hold an earlier run's data and are never shown.
    return i >= 0 && i < iYakuTraceCount ? lstYaku[i].text() : std::string();
}

std::string ScoreSheet::lstScoreText(int i) const {
    return i >= 0 && i < iScoreTraceCount ? lstScore[i].text() : std::string();
}

void ScoreSheet::fnYakuDisp(std::string_view sYakuName, int iHansuu) {
    // Once the cells are full, names are dropped but still counted. iYakuDispCount then reports
    // every yaku recorded, while only the first 24 can be shown.
    if (iYakuDispCount < kCellCapacity) yakuCells[iYakuDispCount] = {sYakuName, iHansuu};
    ++iYakuDispCount;
}

void ScoreSheet::trace(std::string_view name, int value, YakuTrace::Style style) {
    // A full trace drops further entries silently, and its count stays at capacity.
    if (iYakuTraceCount >= kTraceCapacity) return;
    YakuTrace& e = lstYaku[iYakuTraceCount++];
    e.name = name;
    e.value = value;
    e.style = style;
}

void ScoreSheet::scoreTrace(std::string_view caption, std::int32_t value) {
    if (iScoreTraceCount >= kScoreTraceCapacity) return;
    ScoreTrace& e = lstScore[iScoreTraceCount++];
    e.caption = caption;
    e.value = value;
    e.hasValue = true;
}

void ScoreSheet::scoreTraceCaption(std::string_view caption) {
    // A caption-only entry stores 0 with hasValue false, so text() shows the caption alone.
    if (iScoreTraceCount < kScoreTraceCapacity) lstScore[iScoreTraceCount++] = {caption, 0, false};
}

void fnScoreLabelIni(ScoreSheet& s, bool b1) {
    s.bFuRowShown = b1;
    s.bKihonShown = b1;
}

// Clears only the grid counter, the two extra fu lines, the limit name and the pictures, and shows
// the fu display. Yaku and score traces and the other numbers are cleared by resetRun.
void fnScoreDispIni(ScoreSheet& s) {
    s.paiDisplay = ScoreSheet::PaiDisplay::Blank;
    s.iYakuDispCount = 0;
    s.lblOtherName = {};
    s.lblLastName = {};
    s.lblOther = -1;
    s.lblLast = -1;
    s.lblManganName = {};
    s.bDekaYakuman = false;
    fnScoreLabelIni(s, true);
}

void fnDispScorePai(ScoreSheet& s) { s.paiDisplay = ScoreSheet::PaiDisplay::Sets; }

void fnDispScorePaiTiiToi(ScoreSheet& s) {
    // Only the fu row is hidden; bKihonShown keeps the base-point and han labels visible.
    s.paiDisplay = ScoreSheet::PaiDisplay::Row;
    s.bFuRowShown = false;
}

}  // namespace zenvale
