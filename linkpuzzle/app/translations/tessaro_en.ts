<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tessaro::frmBestScores</name>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>最大連鎖</source>
        <translation>Best chain</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ番号</source>
        <translation>Game no.</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tessaro の ﾊｲｽｺｱ</source>
        <translation>Tessaro Best Scores</translation>
    </message>
    <message>
        <source>Tessaro  ﾊｲｽｺｱ</source>
        <translation>Tessaro  Best Scores</translation>
    </message>
    <message>
        <source>勝った対局のうち得点の高い十局</source>
        <translation>The ten best scores of games won</translation>
    </message>
    <message>
        <source>まだ記録がありません</source>
        <translation>No games recorded yet</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>tessaro::frmLanguage</name>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>デスクトップの言語に合わせる</source>
        <translation>Follow the desktop&apos;s language</translation>
    </message>
    <message>
        <source>次回の起動から有効になります。</source>
        <translation>The choice takes effect at the next start.</translation>
    </message>
</context>
<context>
    <name>tessaro::frmMain</name>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄ(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>選択(&amp;S)...</source>
        <translation>&amp;Select Game...</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>&amp;Replay</translation>
    </message>
    <message>
        <source>成績表(&amp;T)</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ</source>
        <translation>&amp;Best Scores</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ﾄﾋﾟｯｸの検索(&amp;H)</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <source>遊び方(&amp;R)</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About Tessaro</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Window Si&amp;ze</translation>
    </message>
    <message>
        <source>（この画面に収まりません）</source>
        <translation>(too large for this screen)</translation>
    </message>
    <message>
        <source>次回の起動から有効</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>掻混</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱをすべて消去します。よろしいですか？</source>
        <translation>All best scores will be cleared. Are you sure?</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ</source>
        <comment>dialog title</comment>
        <translation>Best Scores</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱを保存できませんでした。</source>
        <translation>The best scores could not be saved.</translation>
    </message>
</context>
<context>
    <name>tessaro::frmRules</name>
    <message>
        <source>Tessaro の遊び方</source>
        <translation>Tessaro Rules</translation>
    </message>
    <message>
        <source>同じ絵の牌を二つ選ぶと、二つを結ぶ線が三本以内の直線で引ければ、その二枚を取れます。線は空いた升目だけを通り、牌の並びの外側も通れます。

取った二枚の離れ具合(列の差と行の差の和)が得点です。前の組から約四秒以内に取ると連鎖になり、得点に連鎖の数と一を掛けます。

持ち時間は十分です。144枚すべてを取れば勝ちで、時間切れは GAME OVER です。「投了」はヒントで、取れる組を一つ示します。取れる組がなければ手詰まりです。「掻混」は一局に一度、残りの牌を混ぜます。

F2 で新しいｹﾞｰﾑ、F3 でｹﾞｰﾑ番号を選べます(同じ番号はいつも同じ並びになります)。</source>
        <translation>Pick two tiles with the same picture. If a line of at most three straight segments joins them, the two are taken. The line runs through empty cells only, around the outside of the block too.

A taken pair scores its distance (columns plus rows apart). A pair taken within about four seconds of the previous one continues the chain and scores its distance times the chain length plus one.

You have ten minutes. Take all 144 tiles to win; when the time runs out it is GAME OVER. Hint shows a pair that can be taken; when there is none, the game ends with no more moves. Shuffle mixes the remaining tiles, once a game.

F2 deals a new game, F3 lets you choose a game number (the same number always deals the same board).</translation>
    </message>
</context>
<context>
    <name>tessaro::frmVer</name>
    <message>
        <source>Tessaro の ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Tessaro</translation>
    </message>
    <message>
        <source>制作: Tessaro 開発チーム</source>
        <translation>Made by the Tessaro team</translation>
    </message>
    <message>
        <source>連絡先: 同梱の README をご覧下さい</source>
        <translation>Contact: see the included README</translation>
    </message>
</context>
<context>
    <name>tessaro::text</name>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>投了</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>投了 %1</source>
        <translation>Hint %1</translation>
    </message>
    <message>
        <source>どれを取る？</source>
        <translation>Pick its pair</translation>
    </message>
    <message>
        <source>取れません!</source>
        <translation>Cannot take!</translation>
    </message>
    <message>
        <source>祝！和了</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>手詰まり</source>
        <translation>No more moves</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>残り牌：%1</source>
        <translation>Tiles: %1</translation>
    </message>
    <message>
        <source>得点:%1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source> 最大%1連鎖</source>
        <translation>, best chain %1</translation>
    </message>
    <message>
        <source>%1連鎖</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ番号の指定</source>
        <translation>Choose a Game Number</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ番号を選んでください。<byte value="xd"/>   (1から 32000まで)</source>
        <translation>Choose a game number.<byte value="xd"/>   (1 to 32000)</translation>
    </message>
    <message>
        <source>多&#x3000;岐&#x3000;亡&#x3000;羊</source>
        <translation>Lost among forking paths</translation>
    </message>
    <message>
        <source>堪&#x3000;忍&#x3000;五&#x3000;両</source>
        <translation>Patience is worth gold</translation>
    </message>
    <message>
        <source>餅&#x3000;腹&#x3000;七&#x3000;日</source>
        <translation>Rice cakes fill you for days</translation>
    </message>
    <message>
        <source>鏡&#x3000;花&#x3000;水&#x3000;月</source>
        <translation>Flowers in a mirror, moon on water</translation>
    </message>
    <message>
        <source>韻&#x3000;鏡&#x3000;十&#x3000;年</source>
        <translation>Ten years to master the rhymes</translation>
    </message>
    <message>
        <source>羽&#x3000;化&#x3000;登&#x3000;仙</source>
        <translation>Growing wings, rising to heaven</translation>
    </message>
    <message>
        <source>雲&#x3000;泥&#x3000;万&#x3000;里</source>
        <translation>As far apart as cloud and mud</translation>
    </message>
    <message>
        <source>王&#x3000;道&#x3000;楽&#x3000;土</source>
        <translation>A paradise of just rule</translation>
    </message>
    <message>
        <source>傍&#x3000;目&#x3000;八&#x3000;目</source>
        <translation>Onlookers see eight moves ahead</translation>
    </message>
    <message>
        <source>海&#x3000;千&#x3000;山&#x3000;千</source>
        <translation>An old fox of sea and hills</translation>
    </message>
</context>
</TS>
