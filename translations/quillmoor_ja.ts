<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation>バグの報告を楽にし、修正も楽にするために、役に立つ簡単なお願いをいくつか挙げます：</translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation>- バグを見つけたら、チートモードをオンにしてください（メニュー：オプション / チートモード）。後でオフに戻せるので心配いりません</translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation>- &apos;Alt&apos; と &apos;Prt Sc&apos; を同時に押してウィンドウをキャプチャします。</translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation>- &apos;PaintShop Pro&apos; などの画像ソフトで、キャプチャを GIF か JPEG のファイルに保存します（圧縮はほどほどに）。</translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation>- その GIF か JPEG のファイルを、簡単な説明を添えてメールで送ってください。</translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation>私のメールアドレス（%1）をクリップボードにコピーしますか？？</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation>裏向きのカード</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the bug-report box.</extracomment>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Three</source>
        <extracomment>Card values, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>King</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>Card suits, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation>プレイヤー %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation>%2の%1</translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation>シングル</translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation>ペア</translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation>ストレート</translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation>フォーカード＋1</translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation>ストレートフラッシュ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation>%1、%2、%3、%4、%5</translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation>
            <numerusform>プレイヤー %1、%n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>あなたの手札、%n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation>場：なし</translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation>場：シングル、%1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>場：%1</translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation>あなたの番です。親です。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>あなたの番です。</translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation>あなたの番です。親です。最後に出された組：%1。</translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation>あなたの番です。最後に出された組：%1。</translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation>%1を出しました。</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>パスしました。</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation>ヒント：パス</translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation>ヒント：シングル、%1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>ヒント：%1</translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation>プレイヤー %1 はパス</translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation>プレイヤー %1 が親で、出したのは：</translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation>プレイヤー %1 が出したのは：</translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation>最後に出された組はこれです：</translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation>最後に出されたカードはこれです：</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation>あなたの番です。あなたが親です</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>あなたの番です</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation>あなたの番で、親です。最後に出された組はこれです：</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation>あなたの番で、親です。最後に出されたカードはこれです：</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation>あなたの番です。最後に出された組はこれです：</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation>あなたの番です。最後に出されたカードはこれです：</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation>プレイヤー %1 はパス、プレイヤー %2 はパス</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation>プレイヤー %1 はパス、プレイヤー %2 はパス、プレイヤー %3 はパス</translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation>エラーです！</translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation>エラーです！一番強いカードを出していません</translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation>パスできません</translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation>プレイヤー %1 の勝ちです。</translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation>6 枚以上のカードが選ばれています</translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation>カードが選ばれていません</translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation>このカードでは組になりません</translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation>最初の組には%1を含めなければなりません</translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation>%1に勝てません</translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation>%1は%2に勝てません</translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation>%1は%2の上に出せません</translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation>プレイヤー %1 の残りは 1 枚なので、シングルは一番強いカード（%2）でなければなりません</translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation>あなたが親なので、組を出さなければなりません</translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation>プレイヤー %1 の残りは 1 枚で、あなたの%2はそれにも場にも勝つので、パスできません</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the Keys or Menus section of How to Play: the keys or the menu item, then what it does.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a game.</source>
        <translation>プログラムをすぐに終了します。ゲーム中でも終了します。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>チートモード</translation>
    </message>
    <message>
        <source>Shows the computer seats&apos; cards face up, or hides them again. The setting lasts until the window is closed.</source>
        <translation>コンピューターの席のカードを表向きに見せるか、また隠します。この設定はウィンドウを閉じるまで続きます。</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>対戦相手</translation>
    </message>
    <message>
        <source>Chooses how the computer seats play: Level 1 (the default), Level 2, Level 3 or Expert. The choice applies from the next Start Play; a game under way keeps its opponents. It is kept for the next start.</source>
        <translation>コンピューターの席の強さを選びます：レベル 1（既定）、レベル 2、レベル 3、エキスパート。選択は次の「ゲーム開始」から有効で、進行中のゲームの相手は変わりません。次回の起動時にも引き継がれます。</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>コンピューターの席</translation>
    </message>
    <message>
        <source>Chooses whether the computer seats wait for Continue before each move (the default) or move on their own, Slow, Normal or Fast. Continue and C still move at once; no seat moves while a menu or a box is open, while the window is minimised or on your turn.</source>
        <translation>コンピューターの席が手番ごとに「続ける」を待つ（既定）か、自動で進むか（遅い、普通、速い）を選びます。「続ける」と C は今までどおりすぐに進めます。メニューやメッセージボックスが開いている間、ウィンドウが最小化されている間、あなたの番の間は、どの席も進みません。</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>カードの絵柄</translation>
    </message>
    <message>
        <source>Chooses how the cards are drawn: Designed (the default), or one of the SVG card decks installed on the computer, with its own faces and back.</source>
        <translation>カードの描き方を選びます：標準デザイン（既定）か、コンピューターにインストールされた SVG カードデッキのいずれかで、デッキ独自の表面と裏面を使います。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Submitting bug reports</source>
        <translation>バグ報告の送り方</translation>
    </message>
    <message>
        <source>Explains how to send a bug report and offers to copy the contact address to the clipboard. The button Help: Submitting Bug Reports on the title screen does the same.</source>
        <translation>バグ報告の送り方を説明し、連絡先アドレスをクリップボードにコピーするかを尋ねます。タイトル画面の「ヘルプ：バグ報告の送り方」ボタンも同じです。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>On your turn, picks in your hand the cards the Expert would lay, in place of the cards you had picked; you may change the picks before you play. When the Expert would pass, nothing is picked. On any other turn it does nothing.</source>
        <translation>あなたの番のとき、エキスパートが出すカードを手札から選びます。それまで選んでいたカードは置き換えられます。出す前に選択を変えることもできます。エキスパートならパスする場面では、何も選ばれません。ほかの番では何もしません。</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Opens this window, from the title screen and from the table, also while a computer seat is to move; not while a message box is open.</source>
        <translation>このウィンドウを開きます。タイトル画面からもテーブルからも、コンピューターの席の手番中でも開けます。メッセージボックスが開いている間は開きません。</translation>
    </message>
    <message>
        <source>%1 &gt; %2</source>
        <extracomment>A menu and one of its items, as in &quot;Options &gt; Cheat Mode&quot;.</extracomment>
        <translation>%1 &gt; %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A menu item and its key, as in &quot;Help &gt; Hint (H)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Quillmoor is a card game for one person against three computer players at a four-seat table. The 52 cards are dealt thirteen to each seat, and the first seat to lay all thirteen of its cards wins.</source>
        <translation>Quillmoor は、4 席のテーブルで 1 人が 3 人のコンピューターのプレイヤーと戦うカードゲームです。52 枚のカードを各席に 13 枚ずつ配り、最初に 13 枚すべてを出し切った席が勝ちです。</translation>
    </message>
    <message>
        <source>Press %1 to close this window and go back to the game.</source>
        <extracomment>%1 is the name of the key that closes the window, Escape.</extracomment>
        <translation>%1 を押すとこのウィンドウを閉じてゲームに戻ります。</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>ゲームの進み方</translation>
    </message>
    <message>
        <source>On the title screen press Start Play. You hold the bottom hand (Player 4); Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The seat that holds the three of diamonds opens, and its first set must contain that card.</source>
        <translation>タイトル画面で「ゲーム開始」を押します。あなたは下の手札（プレイヤー 4）を持ちます。プレイヤー 1 は左、プレイヤー 2 は上、プレイヤー 3 は右に座ります。ダイヤの3を持つ席が最初に出し、その最初の組にはそのカードを含めなければなりません。</translation>
    </message>
    <message>
        <source>In turn each seat either lays a set of one to five cards that beats the set on the table, or passes. When the three other seats have passed in a row, the seat that laid the last set has control: it may lead any set and may not pass.</source>
        <translation>各席は順番に、場の組に勝つ 1～5 枚の組を出すか、パスします。ほかの 3 席が続けてパスすると、最後の組を出した席が親になります。親はどんな組でも出すことができ、パスはできません。</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>あなたの番</translation>
    </message>
    <message>
        <source>Pick cards of your hand with the mouse or the keyboard; a picked card stands up out of the hand, and picking it again puts it back. Play lays the picked cards; Pass lets the turn go by. You cannot pass while you have control; then lead any set.</source>
        <translation>マウスかキーボードで手札のカードを選びます。選んだカードは手札から浮き上がり、もう一度選ぶと元に戻ります。「出す」で選んだカードを出し、「パス」でこの番をパスします。親のときはパスできないので、どんな組でも出してください。</translation>
    </message>
    <message>
        <source>Which set beats which</source>
        <translation>組の強さ</translation>
    </message>
    <message>
        <source>Cards rank by value from three up to ace and then two, and between cards of the same value by suit: diamonds, clubs, hearts, spades, from low to high.</source>
        <translation>カードの強さは数字の順で、3 から A まで上がり、その上が 2 です。同じ数字のカードはスートの順で、弱い方からダイヤ、クラブ、ハート、スペードです。</translation>
    </message>
    <message>
        <source>The sets are the single card, the pair, the triple and the four (cards of one value), and five-card sets: straight (five values in sequence, not all of one suit; the highest is jack to two), flush (five of one suit), full house (a triple and a pair), four plus one, and straight flush, from low to high.</source>
        <translation>組には、シングル、ペア、スリーカード、フォーカード（同じ数字のカード）と、5 枚の組があります。5 枚の組は弱い方から、ストレート（連続する 5 つの数字で、すべて同じスートではないもの。最も強いのは J から 2）、フラッシュ（同じスート 5 枚）、フルハウス（スリーカードとペア）、フォーカード＋1、ストレートフラッシュです。</translation>
    </message>
    <message>
        <source>Without control a set must beat the set on the table: a set of the same kind that is higher, or a five-card set of a higher kind than the one on the table. Singles, pairs and straights compare their highest card, by value and then by suit; triples and fours their value; a full house its triple and a four plus one its four.</source>
        <translation>親でないときは、場の組に勝つ組を出さなければなりません。同じ種類でより強い組か、場の組より上の種類の 5 枚の組です。シングル、ペア、ストレートは一番強いカードを数字、次にスートで比べます。スリーカードとフォーカードは数字を、フルハウスはそのスリーカードを、フォーカード＋1 はそのフォーカードを比べます。</translation>
    </message>
    <message>
        <source>A flush beats a flush when any of its cards is higher in value than the table&apos;s card in the same place, both sets sorted. A straight flush beats a straight flush only with the same top value and a higher top suit, or the same top suit and a higher top value.</source>
        <translation>フラッシュがフラッシュに勝つのは、両方の組を並べたとき、どれか 1 枚が場の組の同じ位置のカードより数字が強い場合です。ストレートフラッシュがストレートフラッシュに勝つのは、一番強いカードの数字が同じでスートが強い場合か、スートが同じで数字が強い場合だけです。</translation>
    </message>
    <message>
        <source>When the next seat holds only one card, a single you lay must be your highest card. A set that may not be laid is refused in a message box and changes nothing.</source>
        <translation>次の席の残りが 1 枚のとき、あなたがシングルを出すなら一番強いカードでなければなりません。出せない組はメッセージボックスで断られ、何も変わりません。</translation>
    </message>
    <message>
        <source>The computer seats&apos; turns</source>
        <translation>コンピューターの席の番</translation>
    </message>
    <message>
        <source>A computer seat moves as soon as the turn reaches it. While it has the turn, press Continue to let the next seat move. The two lines above the centre of the table say what the seat to move has done and who has passed since the last set, and the name of the seat to move is written in bold.</source>
        <translation>コンピューターの席は、番が回ってくるとすぐに動きます。その席の番の間は、「続ける」を押すと次の席に進みます。テーブル中央の上の 2 行は、手番の席が何をしたかと、最後の組のあとに誰がパスしたかを示し、手番の席の名前は太字で書かれます。</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>ゲームの終わり</translation>
    </message>
    <message>
        <source>When a seat has laid its last card the window names the winner and goes back to the title screen, where Start Play deals a new game.</source>
        <translation>ある席が最後のカードを出すと、ウィンドウが勝者を告げてタイトル画面に戻ります。そこで「ゲーム開始」を押すと新しいゲームが配られます。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard; each button&apos;s tooltip names its keys.</source>
        <translation>ゲームはすべてキーボードで遊べます。各ボタンのツールチップにそのキーが書かれています。</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Deal a new game (Enter)</source>
        <translation>新しいゲームを配る（Enter）</translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation>バグ報告の送り方（Enter）</translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation>このバージョンでは使えません</translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation>選んだカードを出す（Enter）</translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation>この番をパスする（P）</translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation>次の席に進める（C）</translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation>エキスパートが出すカードを選ぶ（H）</translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation>枚数、勝つべき組、パス、親、手番を聞く（T）</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation>あなた</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>あなたの勝ちです。</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation>
            <numerusform>プレイヤー %1 が最後のカード、%2を出しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation>プレイヤー %1 の残りは 1 枚</translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation>プレイヤー %1 の残りは 2 枚</translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation>その後パスした人はいません</translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation>その後パスしたのは：%1</translation>
    </message>
    <message>
        <source>You have control</source>
        <translation>あなたが親です</translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation>プレイヤー %1 が親です</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>あなたの番です</translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation>プレイヤー %1 の手番が終わりました。次はあなたの番です</translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation>プレイヤー %1 の手番が終わりました。次はプレイヤー %2 の番です</translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation>チートモード オン</translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation>チートモード オフ</translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation>選択を解除しました</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>On the table: move between your hand and the enabled play buttons. On the title screen: move between the enabled buttons.</source>
        <translation>テーブルでは、手札と使えるプレイボタンの間を移動します。タイトル画面では、使えるボタンの間を移動します。</translation>
    </message>
    <message>
        <source>In your hand: move the focus mark to the previous, next, first or last card still in your hand.</source>
        <translation>手札では、フォーカスの印を、まだ手札にある前、次、最初、最後のカードに移します。</translation>
    </message>
    <message>
        <source>On a button: %1 and the left arrow move the focus back, %2 and the right arrow move it on.</source>
        <extracomment>%1 and %2 are the names of the keys Up and Down.</extracomment>
        <translation>ボタンでは、%1 と左矢印でフォーカスを前に戻し、%2 と右矢印で先に進めます。</translation>
    </message>
    <message>
        <source>In your hand: pick or unpick the marked card, as a click on it does. On the title screen: press the focused button. It does not press the play buttons, so a stray press cannot move the game on.</source>
        <translation>手札では、印の付いたカードを選ぶか選択を外します。クリックしたときと同じです。タイトル画面では、フォーカスのあるボタンを押します。プレイボタンは押さないので、うっかり押してもゲームは進みません。</translation>
    </message>
    <message>
        <source>Press the focused button; in your hand, Play.</source>
        <translation>フォーカスのあるボタンを押します。手札では「出す」です。</translation>
    </message>
    <message>
        <source>Pass, when it is enabled; while you have control, a screen reader is told why you cannot pass.</source>
        <translation>「パス」が使えるときはパスします。親のときは、パスできない理由をスクリーンリーダーに伝えます。</translation>
    </message>
    <message>
        <source>Continue, when it is enabled.</source>
        <translation>「続ける」が使えるときは押します。</translation>
    </message>
    <message>
        <source>Unpick every picked card.</source>
        <translation>選んだカードの選択をすべて外します。</translation>
    </message>
    <message>
        <source>Hint: on your turn, pick the cards the Expert would lay.</source>
        <translation>ヒント：あなたの番のとき、エキスパートが出すカードを選びます。</translation>
    </message>
    <message>
        <source>Tell a screen reader the whole table: each seat&apos;s count, the set on the table, who has passed since, who has control and whose turn it is.</source>
        <translation>スクリーンリーダーにテーブル全体を伝えます。各席の枚数、場の組、その後パスした人、親は誰か、誰の番か。</translation>
    </message>
    <message>
        <source>Open the File, Options and Help menus.</source>
        <translation>「ファイル」「オプション」「ヘルプ」メニューを開きます。</translation>
    </message>
    <message>
        <source>Open this window, How to Play, from the title screen and from the table.</source>
        <translation>このウィンドウ「遊び方」を開きます。タイトル画面からもテーブルからも開けます。</translation>
    </message>
    <message>
        <source>Switch full screen on or off, anywhere in the window.</source>
        <translation>全画面のオン・オフを切り替えます。ウィンドウのどこでも使えます。</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The Escape key, as the Keys section of How to Play names it.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of keys that do one thing, as in &quot;Tab, Shift+Tab&quot;.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>quillmoor::CardFacesMenu</name>
    <message>
        <source>Card &amp;faces</source>
        <translation>カードの絵柄(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <extracomment>The cards as the game draws them itself, not from an installed deck.</extracomment>
        <translation>標準デザイン(&amp;D)</translation>
    </message>
</context>
<context>
    <name>quillmoor::ComputerPaceMenu</name>
    <message>
        <source>&amp;Computer seats</source>
        <extracomment>The submenu of Options that sets how the computer seats take their turns.</extracomment>
        <translation>コンピューターの席(&amp;C)</translation>
    </message>
    <message>
        <source>How the computer seats take their turns: each at a press of Continue, or one after another on their own</source>
        <translation>コンピューターの席の進め方：「続ける」を押すたびに 1 席ずつか、自動で次々に</translation>
    </message>
    <message>
        <source>&amp;Wait for Continue</source>
        <extracomment>A computer seat moves only when the player presses Continue.</extracomment>
        <translation>「続ける」を待つ(&amp;W)</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Slow</source>
        <extracomment>The computer seats move without Continue, about 1.5 seconds apart.</extracomment>
        <translation>自動で進む：遅い(&amp;S)</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Normal</source>
        <extracomment>The computer seats move without Continue, about 0.8 seconds apart.</extracomment>
        <translation>自動で進む：普通(&amp;N)</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Fast</source>
        <extracomment>The computer seats move without Continue, about 0.3 seconds apart.</extracomment>
        <translation>自動で進む：速い(&amp;F)</translation>
    </message>
</context>
<context>
    <name>quillmoor::HallOfFameDialog</name>
    <message>
        <source>Played</source>
        <translation>プレイ数</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち数</translation>
    </message>
    <message>
        <source>Win share</source>
        <extracomment>The share of the games played that were won, in per cent.</extracomment>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>The games won in a row since the last game lost.</extracomment>
        <translation>現在の連勝</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>最長連勝</translation>
    </message>
    <message>
        <source>Fewest turns to a win</source>
        <extracomment>The person&apos;s own turns in the quickest game won.</extracomment>
        <translation>勝つまでの最少手番</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>レベル 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>レベル 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>レベル 3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share won in per cent, as &quot;75%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>殿堂</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No game has been won yet at this level.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame? Every count starts again from zero.</source>
        <translation>殿堂をクリアしますか？すべての記録が 0 からやり直しになります。</translation>
    </message>
</context>
<context>
    <name>quillmoor::HowToPlayDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation>レベル &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>レベル &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>レベル &amp;3</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation>エキスパート(&amp;E)</translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation>コンピューターの席のレベル。次のゲーム開始から有効で、進行中のゲームの相手は変わりません</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>対戦相手(&amp;O)</translation>
    </message>
</context>
<context>
    <name>quillmoor::TableAccessibilityModel</name>
    <message>
        <source>Title</source>
        <extracomment>The panels of the window, as a screen reader names them.</extracomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation>プレイボタン</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>あなたの手札</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>カードテーブル</translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation>タイトル画面</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation>選択中</translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation>%1 選択中。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a computer seat&apos;s status line, then the set it laid</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A computer seat&apos;s move, then that it has one or two cards left.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>what the person did, then the computer seat&apos;s move</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>quillmoor::TfrmMain</name>
    <message>
        <source>Quillmoor for Win95</source>
        <extracomment>The program&apos;s name, in the window&apos;s title and on the title screen.</extracomment>
        <translation>Quillmoor for Win95</translation>
    </message>
    <message>
        <source>Cheat Mode: On</source>
        <extracomment>Options menu item; says whether the computer seats&apos; cards are shown.</extracomment>
        <translation>チートモード：オン</translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation>チートモード：オフ</translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation>（ちゃんとしたタイトル画像は近日公開！）</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation>ヘルプ：バグ報告の送り方</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>殿堂</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation>出す</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation>続ける</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation>バグ報告の送り方(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation>手番</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <extracomment>The Help menu&apos;s item that shows the rules, the keys and the menus.</extracomment>
        <translation>遊び方(&amp;P)</translation>
    </message>
    <message>
        <source>The results against each level of opponents (Enter)</source>
        <translation>対戦相手のレベルごとの成績（Enter）</translation>
    </message>
</context>
</TS>
