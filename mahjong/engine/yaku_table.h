// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yaku numbers shared by scoring, the record file and the statistics window: 1..28 the
// ordinary yaku, 50..62 the yakuman. The record name is what the statistics window shows, the
// window name what the score window's yaku grid shows. Han: closed hand, open hand (0 where the
// yaku cannot occur in an open hand, or is never awarded).

#include <array>
#include <string_view>

namespace zenvale {

struct YakuDef {
    int no;
    std::string_view recordName;
    std::string_view windowName;
    int closedHan;
    int openHan;
};

namespace yaku {
enum : int {
    MenzenTumo = 1,
    FanPai = 2,
    Dora = 3,
    Pinfu = 4,
    IipeiKou = 5,
    RyanpeiKou = 6,
    IkkiTuukan = 7,
    Tanyao = 8,
    JyunTyanta = 9,
    Tyanta = 10,
    HonRoutou = 11,
    Tinitu = 12,
    HonItu = 13,
    TiiToitu = 14,
    SyouSangen = 15,
    SanJyun = 16,
    SanPon = 17,
    SanrenKou = 18,
    ToiToi = 19,
    SanAnkou = 20,
    SanKantu = 21,
    Reach = 26,
    Ippatu = 27,
    DoubleReach = 28,
    TyuuRenPouTou = 50,
    DaiSuuSii = 51,
    SyouSuuSii = 52,
    SuuAnkou = 53,
    SuuKantu = 54,
    DaiSangen = 55,
    TenHou = 56,
    TiiHou = 57,
    RenHou = 58,
    RyuuIiSou = 59,
    TinRoutou = 60,
    Tuiso = 61,
    Kokusi = 62,
};
}  // namespace yaku

inline constexpr std::array<YakuDef, 41> kYakuTable = {{
    {1, "門前清", "門前清", 1, 0},
    {2, "翻牌", "翻牌", 1, 1},
    {3, "ﾄﾞﾗ", "ドラ", 1, 1},
    {4, "平和", "平和", 1, 1},
    {5, "一盃口", "一盃口", 1, 0},
    {6, "二盃口", "二盃口", 3, 0},
    {7, "一気通貫", "一気通貫", 2, 1},
    {8, "断ﾔｵ九", "断ﾔｵ九", 1, 1},
    {9, "純全帯ﾔｵ", "純全帯ヤオ", 3, 2},
    {10, "全帯ﾔｵ", "全帯ヤオ", 2, 1},
    {11, "混老頭", "混老頭", 2, 2},
    {12, "清一色", "清一色", 6, 5},
    {13, "混一色", "混一色", 3, 2},
    {14, "七対子", "七対子", 2, 0},
    {15, "小三元", "小三元", 2, 2},
    {16, "三色同順", "三色同順", 2, 2},
    {17, "三色同刻", "三色同刻", 2, 2},
    {18, "三連刻", "三連刻", 2, 2},
    {19, "対々和", "対々和", 2, 2},
    {20, "三暗刻", "三暗刻", 2, 2},
    {21, "三槓子", "三槓子", 2, 2},
    {22, "海底ﾂﾓ", "", 0, 0},
    {23, "河底ﾛﾝ", "", 0, 0},
    {24, "嶺上開花", "", 0, 0},
    {25, "槍槓", "", 0, 0},
    {26, "立直", "立直", 1, 1},
    {27, "一発", "一発", 1, 1},
    {28, "ﾀﾞﾌﾞﾙﾘｰﾁ", "ダブルリーチ", 2, 2},
    {50, "九連宝燈", "九連宝燈", 0, 0},
    {51, "大四喜", "大四喜", 0, 0},
    {52, "小四喜", "小四喜", 0, 0},
    {53, "四暗刻", "四暗刻", 0, 0},
    {54, "四槓子", "四槓子", 0, 0},
    {55, "大三元", "大三元", 0, 0},
    {56, "天和", "天和", 0, 0},
    {57, "地和", "地和", 0, 0},
    {58, "人和", "人和", 0, 0},
    {59, "緑一色", "緑一色", 0, 0},
    {60, "清老頭", "清老頭", 0, 0},
    {61, "字一色", "字一色", 0, 0},
    {62, "国士無双", "国士無双", 0, 0},
}};

inline constexpr YakuDef kNoYaku{0, "", "", 0, 0};

// The entry of a yaku number; a number outside the table gives an entry with number 0.
constexpr const YakuDef& yakuDef(int no) {
    for (const YakuDef& d : kYakuTable)
        if (d.no == no) return d;
    return kNoYaku;
}

// Han of an ordinary yaku for a closed (bMenzen) or open hand.
constexpr int yakuHan(int no, bool bMenzen) { return bMenzen ? yakuDef(no).closedHan : yakuDef(no).openHan; }

}  // namespace zenvale
