<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>EngineText</name>
    <message>
        <source>%1の捨て牌をロンしますか？</source>
        <translation>Ron on %1&apos;s discard?</translation>
    </message>
    <message>
        <source>%1の捨て牌をカンしますか？</source>
        <translation>Kan %1&apos;s discard?</translation>
    </message>
    <message>
        <source>%1の捨て牌をポンしますか？</source>
        <translation>Pon %1&apos;s discard?</translation>
    </message>
    <message>
        <source>%1の捨て牌をチーしますか？</source>
        <translation>Chi %1&apos;s discard?</translation>
    </message>
    <message>
        <source>ロン(%1)</source>
        <translation>Ron (%1)</translation>
    </message>
    <message>
        <source>東場  %1局</source>
        <translation>East %1</translation>
    </message>
    <message>
        <source>南場  %1局</source>
        <translation>South %1</translation>
    </message>
    <message>
        <source>%1局</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>%1本場</source>
        <translation>%1 honba</translation>
    </message>
    <message>
        <source>残%1牌</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>%1家</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>基本点 = %1点</source>
        <translation>Base points = %1</translation>
    </message>
    <message>
        <source>基本点(切り上げ) = %1点</source>
        <translation>Base points (rounded up) = %1</translation>
    </message>
    <message>
        <source>総あがり点 %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>打牌して下さい</source>
        <translation>Discard a tile</translation>
    </message>
    <message>
        <source>和了しますか？</source>
        <translation>Win by tsumo?</translation>
    </message>
    <message>
        <source>組み合わせを選択して下さい</source>
        <translation>Choose a combination</translation>
    </message>
    <message>
        <source>ＯＫボタンを押して下さい</source>
        <translation>Press the OK button</translation>
    </message>
    <message>
        <source>ツモ</source>
        <translation>Tsumo</translation>
    </message>
    <message>
        <source>ロン</source>
        <translation>Ron</translation>
    </message>
    <message>
        <source>放銃</source>
        <translation>Deal-in</translation>
    </message>
    <message>
        <source>役なし</source>
        <translation>No yaku</translation>
    </message>
    <message>
        <source>振り聴</source>
        <translation>Furiten</translation>
    </message>
    <message>
        <source>聴牌</source>
        <translation>Tenpai</translation>
    </message>
    <message>
        <source>不聴</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>「リーチ！！」</source>
        <translation>“Riichi!!”</translation>
    </message>
    <message>
        <source>「役牌ね。」</source>
        <translation>“Yakuhai, then.”</translation>
    </message>
    <message>
        <source>親</source>
        <translation>D</translation>
    </message>
    <message>
        <source>東</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>東場</source>
        <translation>East round</translation>
    </message>
    <message>
        <source>南場</source>
        <translation>South round</translation>
    </message>
    <message>
        <source>流局</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>しばらくお待ち下さい。</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>OKを押して下さい。</source>
        <translation>Press OK.</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>半荘終了</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>加符</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>ツモ点</source>
        <translation>Tsumo</translation>
    </message>
    <message>
        <source>計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>満貫</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>跳満貫</source>
        <translation>Haneman</translation>
    </message>
    <message>
        <source>倍満貫</source>
        <translation>Baiman</translation>
    </message>
    <message>
        <source>３倍満貫</source>
        <translation>Sanbaiman</translation>
    </message>
    <message>
        <source>役満</source>
        <translation>Yakuman</translation>
    </message>
    <message>
        <source>手牌</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>門前清</source>
        <translation>Menzen Tsumo</translation>
    </message>
    <message>
        <source>翻牌</source>
        <translation>Yakuhai</translation>
    </message>
    <message>
        <source>ドラ</source>
        <translation>Dora</translation>
    </message>
    <message>
        <source>ﾄﾞﾗ</source>
        <translation>Dora</translation>
    </message>
    <message>
        <source>平和</source>
        <translation>Pinfu</translation>
    </message>
    <message>
        <source>一盃口</source>
        <translation>Iipeikou</translation>
    </message>
    <message>
        <source>二盃口</source>
        <translation>Ryanpeikou</translation>
    </message>
    <message>
        <source>一気通貫</source>
        <translation>Ittsu</translation>
    </message>
    <message>
        <source>断ﾔｵ九</source>
        <translation>Tanyao</translation>
    </message>
    <message>
        <source>純全帯ヤオ</source>
        <translation>Junchan</translation>
    </message>
    <message>
        <source>純全帯ﾔｵ</source>
        <translation>Junchan</translation>
    </message>
    <message>
        <source>全帯ヤオ</source>
        <translation>Chanta</translation>
    </message>
    <message>
        <source>全帯ﾔｵ</source>
        <translation>Chanta</translation>
    </message>
    <message>
        <source>混老頭</source>
        <translation>Honroutou</translation>
    </message>
    <message>
        <source>清一色</source>
        <translation>Chinitsu</translation>
    </message>
    <message>
        <source>混一色</source>
        <translation>Honitsu</translation>
    </message>
    <message>
        <source>七対子</source>
        <translation>Chiitoitsu</translation>
    </message>
    <message>
        <source>小三元</source>
        <translation>Shousangen</translation>
    </message>
    <message>
        <source>三色同順</source>
        <translation>Sanshoku</translation>
    </message>
    <message>
        <source>三色同刻</source>
        <translation>Sanshoku Doukou</translation>
    </message>
    <message>
        <source>三連刻</source>
        <translation>Sanrenkou</translation>
    </message>
    <message>
        <source>対々和</source>
        <translation>Toitoi</translation>
    </message>
    <message>
        <source>三暗刻</source>
        <translation>Sanankou</translation>
    </message>
    <message>
        <source>三槓子</source>
        <translation>Sankantsu</translation>
    </message>
    <message>
        <source>海底ﾂﾓ</source>
        <translation>Haitei</translation>
    </message>
    <message>
        <source>河底ﾛﾝ</source>
        <translation>Houtei</translation>
    </message>
    <message>
        <source>嶺上開花</source>
        <translation>Rinshan Kaihou</translation>
    </message>
    <message>
        <source>槍槓</source>
        <translation>Chankan</translation>
    </message>
    <message>
        <source>立直</source>
        <translation>Riichi</translation>
    </message>
    <message>
        <source>一発</source>
        <translation>Ippatsu</translation>
    </message>
    <message>
        <source>ダブルリーチ</source>
        <translation>Double Riichi</translation>
    </message>
    <message>
        <source>ﾀﾞﾌﾞﾙﾘｰﾁ</source>
        <translation>Double Riichi</translation>
    </message>
    <message>
        <source>九連宝燈</source>
        <translation>Chuuren Poutou</translation>
    </message>
    <message>
        <source>大四喜</source>
        <translation>Daisuushii</translation>
    </message>
    <message>
        <source>小四喜</source>
        <translation>Shousuushii</translation>
    </message>
    <message>
        <source>四暗刻</source>
        <translation>Suuankou</translation>
    </message>
    <message>
        <source>四槓子</source>
        <translation>Suukantsu</translation>
    </message>
    <message>
        <source>大三元</source>
        <translation>Daisangen</translation>
    </message>
    <message>
        <source>天和</source>
        <translation>Tenhou</translation>
    </message>
    <message>
        <source>地和</source>
        <translation>Chiihou</translation>
    </message>
    <message>
        <source>人和</source>
        <translation>Renhou</translation>
    </message>
    <message>
        <source>緑一色</source>
        <translation>Ryuuiisou</translation>
    </message>
    <message>
        <source>清老頭</source>
        <translation>Chinroutou</translation>
    </message>
    <message>
        <source>字一色</source>
        <translation>Tsuuiisou</translation>
    </message>
    <message>
        <source>国士無双</source>
        <translation>Kokushi Musou</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White dragon</translation>
    </message>
    <message>
        <source>發</source>
        <translation>Green dragon</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Red dragon</translation>
    </message>
    <message>
        <source>役牌 %1</source>
        <translation>Yakuhai %1</translation>
    </message>
    <message>
        <source>場風 %1</source>
        <translation>Round wind %1</translation>
    </message>
    <message>
        <source>自風 %1</source>
        <translation>Seat wind %1</translation>
    </message>
    <message>
        <source>門前清自摸和</source>
        <translation>Menzen Tsumo</translation>
    </message>
    <message>
        <source>断幺九</source>
        <translation>Tanyao</translation>
    </message>
    <message>
        <source>混全帯幺九</source>
        <translation>Chanta</translation>
    </message>
    <message>
        <source>純全帯幺九</source>
        <translation>Junchan</translation>
    </message>
    <message>
        <source>ダブル立直</source>
        <translation>Double Riichi</translation>
    </message>
    <message>
        <source>裏ドラ</source>
        <translation>Ura-dora</translation>
    </message>
</context>
<context>
    <name>zenvale::DisplayScale</name>
    <message>
        <source>表示倍率を選んで下さい。
次に起動したときから、この大きさで表示します。</source>
        <translation>Choose the display scale.
It is used from the next start on.</translation>
    </message>
    <message>
        <source>
(環境変数 QT_SCALE_FACTOR が指定されているときは、そちらが優先されます。)</source>
        <translation>
(When the environment variable QT_SCALE_FACTOR is set, it takes precedence.)</translation>
    </message>
</context>
<context>
    <name>zenvale::GameController</name>
    <message>
        <source>現在の対局を放棄してタイトル画面に戻りますか？</source>
        <translation>Abandon the current game and return to the title window?</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>現在の対戦を放棄して、%1を終了しますか？</source>
        <translation>Abandon the current game and quit %1?</translation>
    </message>
    <message>
        <source>牌譜を保存できませんでした。
%1
%2</source>
        <translation>The game record could not be saved.
%1
%2</translation>
    </message>
</context>
<context>
    <name>zenvale::HelpViewer</name>
    <message>
        <source>Zenvale ヘルプ</source>
        <translation>Zenvale Help</translation>
    </message>
    <message>
        <source>◀ 戻る</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>前のページに戻る (Alt+←)</source>
        <translation>Back to the previous page (Alt+←)</translation>
    </message>
    <message>
        <source>進む ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>次のページに進む (Alt+→)</source>
        <translation>On to the next page (Alt+→)</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>このファイルの目次を表示する</source>
        <translation>Show the contents of this file</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ヘルプファイルが見つかりません&lt;/h2&gt;&lt;p&gt;ヘルプファイル「%1」が見つかりません。&lt;/p&gt;&lt;p&gt;探した場所:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file “%1” was not found.&lt;/p&gt;&lt;p&gt;Looked for in:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>&lt;/ul&gt;&lt;p&gt;ゲームを入れ直すと、ヘルプファイルも元に戻ります。&lt;/p&gt;</source>
        <translation>&lt;/ul&gt;&lt;p&gt;Installing the game again brings the help files back.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>zenvale::PlayerName</name>
    <message>
        <source>プレイヤー ネーム エントリー</source>
        <translation>Player Name Entry</translation>
    </message>
    <message>
        <source>プレイヤー ネーム 変更</source>
        <translation>Change Player Name</translation>
    </message>
    <message>
        <source>プレイヤーの名前を入力して下さい。</source>
        <translation>Please enter the player&apos;s name.</translation>
    </message>
    <message>
        <source>
この度は、 「%1」 for Windows95
をプレイして頂きまして、誠にありがとうございます。

あなたの名前を漢字５文字以内で入力して下さい。
個人成績の記録に用いられます。</source>
        <translation>
Thank you for playing
“%1” for Windows95.

Please enter your name (five kanji or ten letters at most).
It is used for your personal record.</translation>
    </message>
</context>
<context>
    <name>zenvale::frmData</name>
    <message>
        <source>総局数</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>勝局数</source>
        <translation>Hands won</translation>
    </message>
    <message>
        <source>総半荘数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>１位</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>２位</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>３位</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4位</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>個人データ</source>
        <translation>Personal Data</translation>
    </message>
    <message>
        <source>通常役 和了回数</source>
        <translation>Wins by yaku</translation>
    </message>
    <message>
        <source>役満 和了回数</source>
        <translation>Wins by yakuman</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>%1 さんの個人データ</source>
        <translation>Personal Data of %1</translation>
    </message>
</context>
<context>
    <name>zenvale::frmDisp</name>
    <message>
        <source>リーチ (&amp;R)</source>
        <translation>&amp;Riichi</translation>
    </message>
    <message>
        <source>カン (&amp;Z)</source>
        <translation>Kan (&amp;Z)</translation>
    </message>
    <message>
        <source>はい (&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ (&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>タイトルに戻る(&amp;T)</source>
        <translation>Return to &amp;Title</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>相手の手牌(&amp;T)</source>
        <translation>Opponents&apos; &amp;Tiles</translation>
    </message>
    <message>
        <source>相手の顔(&amp;F)</source>
        <translation>Opponents&apos; &amp;Faces</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>システム設定(&amp;S)</source>
        <translation>&amp;System Settings</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>麻雀用語(&amp;B)</source>
        <translation>Mahjong Terms (&amp;B)</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About Zenvale</translation>
    </message>
    <message>
        <source>（強い）</source>
        <translation> (strong)</translation>
    </message>
</context>
<context>
    <name>zenvale::frmHaifu</name>
    <message>
        <source>牌譜</source>
        <translation>Game Records</translation>
    </message>
    <message>
        <source>牌譜を開く</source>
        <translation>Open a Game Record</translation>
    </message>
    <message>
        <source>牌譜 (*.json);;すべてのファイル (*)</source>
        <translation>Game records (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>牌譜 (*.json)</source>
        <translation>Game records (*.json)</translation>
    </message>
    <message>
        <source>保存された半荘（新しい順）</source>
        <translation>Saved half-games (newest first)</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>持ち点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>局数</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>ファイルを開く(&amp;F)...</source>
        <translation>Open &amp;File...</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>最初へ (Home)</source>
        <translation>First (Home)</translation>
    </message>
    <message>
        <source>前の局 (↑)</source>
        <translation>Previous hand (↑)</translation>
    </message>
    <message>
        <source>一つ戻る (←)</source>
        <translation>Step back (←)</translation>
    </message>
    <message>
        <source>一つ進む (→)</source>
        <translation>Step forward (→)</translation>
    </message>
    <message>
        <source>次の局 (↓)</source>
        <translation>Next hand (↓)</translation>
    </message>
    <message>
        <source>最後へ (End)</source>
        <translation>Last (End)</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>自動で進める (Space)</source>
        <translation>Play on by itself (Space)</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>全員の手牌</source>
        <translation>All hands</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>牌譜をJSONでクリップボードへ</source>
        <translation>Copy the game record to the clipboard as JSON</translation>
    </message>
    <message>
        <source>名前を付けて保存...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>牌譜をJSONファイルに保存</source>
        <translation>Save the game record as a JSON file</translation>
    </message>
    <message>
        <source>一覧へ</source>
        <translation>To the List</translation>
    </message>
    <message>
        <source>保存された半荘の一覧に戻る (Esc)</source>
        <translation>Back to the list of saved half-games (Esc)</translation>
    </message>
    <message>
        <source>破損: %1</source>
        <translation>Damaged: %1</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>終局</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Abandoned</translation>
    </message>
    <message>
        <source>牌譜を開けませんでした。
%1
%2</source>
        <translation>The game record could not be opened.
%1
%2</translation>
    </message>
    <message>
        <source>牌譜の途中に誤りがあります。その前までを表示します。
%1</source>
        <translation>The game record has an error partway; it is shown up to there.
%1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>牌譜を保存できませんでした。
%1
%2</source>
        <translation>The game record could not be saved.
%1
%2</translation>
    </message>
</context>
<context>
    <name>zenvale::frmHand</name>
    <message>
        <source>牌の整列</source>
        <translation>Sort Tiles</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>zenvale::frmInfo</name>
    <message>
        <source>得点表</source>
        <translation>Standings</translation>
    </message>
</context>
<context>
    <name>zenvale::frmMain</name>
    <message>
        <source>              四人打ち              麻雀シミュレーション</source>
        <translation>              Four-Player              Mahjong&#xa0;Simulation</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>個人データ(&amp;D)</source>
        <translation>Personal &amp;Data</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>個人データを保存できませんでした。
%1
%2</source>
        <translation>The personal data could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>%1を終了しますか？</source>
        <translation>Quit %1?</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>牌譜(&amp;P)</source>
        <translation>Game &amp;Records</translation>
    </message>
</context>
<context>
    <name>zenvale::frmScore</name>
    <message>
        <source>点数計算</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>副底</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>組み</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>聴牌形</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>ﾊﾝ</source>
        <translation>han</translation>
    </message>
</context>
<context>
    <name>zenvale::frmSetup</name>
    <message>
        <source>設定メニュー</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>プレイヤー名 変更</source>
        <translation>Change Player Name</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Display Scale</translation>
    </message>
    <message>
        <source>（この画面に収まりません）</source>
        <translation>(too large for this screen)</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>デスクトップの言語に合わせる</source>
        <translation>Follow the desktop&apos;s language</translation>
    </message>
    <message>
        <source>表示する言語を選んで下さい。
次に起動したときから、この言語で表示します。
(起動時に --lang が指定されているときは、そちらが優先されます。)</source>
        <translation>Choose the language of the windows.
It is used from the next start on.
(When --lang is given on the command line, it takes precedence.)</translation>
    </message>
    <message>
        <source>相手の強さ</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>次の半荘から、コンピュータの相手の強さを選んで下さい。</source>
        <translation>Choose how well the computer opponents play,
from the next half-game on.</translation>
    </message>
</context>
<context>
    <name>zenvale::frmVer</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Zenvale</translation>
    </message>
</context>
<context>
    <name>zenvale::haifu</name>
    <message>
        <source>%1(役満)</source>
        <translation>%1 (yakuman)</translation>
    </message>
    <message>
        <source>%1(%2飜)</source>
        <translation>%1 (%2 han)</translation>
    </message>
    <message>
        <source>%1 ツモ</source>
        <translation>%1 tsumo</translation>
    </message>
    <message>
        <source>%1 ロン（放銃 %2）</source>
        <translation>%1 ron (dealt in by %2)</translation>
    </message>
    <message>
        <source>東</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>%1%2局 %3本場</source>
        <translation>%1 %2, %3 honba</translation>
    </message>
    <message>
        <source>流局</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>流局  聴牌: %1  不聴: %2</source>
        <translation>Draw  tenpai: %1  noten: %2</translation>
    </message>
    <message>
        <source>罰符  %1: %2</source>
        <translation>Penalty  %1: %2</translation>
    </message>
    <message>
        <source>振り聴のロン</source>
        <translation>ron in furiten</translation>
    </message>
    <message>
        <source>役なしの和了</source>
        <translation>win without yaku</translation>
    </message>
    <message>
        <source>流局  %1</source>
        <translation>Draw  %1</translation>
    </message>
    <message>
        <source>赤%1</source>
        <translation>red %1</translation>
    </message>
    <message>
        <source>配牌</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>%1 ツモ %2</source>
        <translation>%1 draws %2</translation>
    </message>
    <message>
        <source>%1 リーチ 打 %2</source>
        <translation>%1 riichi, discards %2</translation>
    </message>
    <message>
        <source>%1 打 %2</source>
        <translation>%1 discards %2</translation>
    </message>
    <message>
        <source>%1 チー %2</source>
        <translation>%1 chi %2</translation>
    </message>
    <message>
        <source>%1 ポン %2</source>
        <translation>%1 pon %2</translation>
    </message>
    <message>
        <source>%1 大明槓 %2</source>
        <translation>%1 open kan %2</translation>
    </message>
    <message>
        <source>%1 暗槓 %2</source>
        <translation>%1 concealed kan %2</translation>
    </message>
    <message>
        <source>%1 加槓 %2</source>
        <translation>%1 added kan %2</translation>
    </message>
    <message>
        <source>%1 ツモ和了</source>
        <translation>%1 wins by tsumo</translation>
    </message>
    <message>
        <source>%1 ロン</source>
        <translation>%1 ron</translation>
    </message>
    <message>
        <source>%1 罰符</source>
        <translation>%1 penalty</translation>
    </message>
    <message>
        <source>三倍満</source>
        <translation>Sanbaiman</translation>
    </message>
    <message>
        <source>倍満</source>
        <translation>Baiman</translation>
    </message>
    <message>
        <source>跳満</source>
        <translation>Haneman</translation>
    </message>
    <message>
        <source>満貫</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>役満</source>
        <translation>Yakuman</translation>
    </message>
    <message>
        <source>符</source>
        <translation> fu </translation>
    </message>
    <message>
        <source>飜</source>
        <translation> han </translation>
    </message>
    <message>
        <source>点∀</source>
        <translation> all</translation>
    </message>
    <message>
        <source>点</source>
        <translation> points</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
</TS>
