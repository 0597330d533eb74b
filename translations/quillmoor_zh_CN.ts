<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation>为了让你更方便地报告错误，也让我更方便地修复它们，这里有几条简单的建议：</translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation>- 发现错误后，请打开作弊模式（菜单：选项 / 作弊模式）。别担心，之后可以再关掉</translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation>- 同时按下 &apos;Alt&apos; 和 &apos;Prt Sc&apos; 截取窗口。</translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation>- 用 &apos;PaintShop Pro&apos; 之类的图像程序把截图保存为 GIF 或 JPEG 文件（请不要压缩得太厉害）。</translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation>- 把这个 GIF 或 JPEG 文件附上简短说明，用电子邮件发给我。</translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation>要把我的电子邮件地址（%1）复制到剪贴板吗？？</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation>背面朝上的牌</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the bug-report box.</extracomment>
        <translation>信息</translation>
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
        <translation>方块</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>红桃</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation>单张</translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation>对子</translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation>三条</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation>四条</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation>顺子</translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation>同花</translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation>葫芦</translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation>四带一</translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation>同花顺</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1、%2和%3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1、%2、%3和%4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation>%1、%2、%3、%4和%5</translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation>
            <numerusform>玩家 %1，%n 张牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>你的手牌，%n 张</numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation>桌面：空</translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation>桌面：单张，%1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>桌面：%1</translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation>轮到你了，你有牌权。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>轮到你了。</translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation>轮到你了，你有牌权。上一手牌：%1。</translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation>轮到你了。上一手牌：%1。</translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation>你出了%1。</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>你过牌了。</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation>提示：过牌</translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation>提示：单张，%1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation>玩家 %1 过牌</translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation>玩家 %1 有牌权，出了：</translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation>玩家 %1 出了：</translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation>这是上一手出的牌：</translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation>这是上一张出的牌：</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation>轮到你了，你有牌权</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>轮到你了</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation>轮到你了，你有牌权。这是上一手出的牌：</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation>轮到你了，你有牌权。这是上一张出的牌：</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation>轮到你了。这是上一手出的牌：</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation>轮到你了。这是上一张出的牌：</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation>玩家 %1 过牌；玩家 %2 过牌</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation>玩家 %1 过牌；玩家 %2 过牌；玩家 %3 过牌</translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation>出错了！你没有出你最大的牌</translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation>你不能过牌</translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation>玩家 %1 获胜。</translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation>选了超过五张牌</translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation>没有选牌</translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation>这些牌组不成牌型</translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation>第一手牌必须包含%1</translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation>它压不过%1</translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation>%1压不过%2</translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation>%1不能出在%2上</translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation>玩家 %1 只剩一张牌，所以出单张必须出你最大的牌：%2</translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation>你有牌权，必须出牌</translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation>玩家 %1 只剩一张牌，而你的%2能压过它和桌面，所以你不能过牌</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a game.</source>
        <translation>立即结束程序，牌局进行中也可以。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>作弊模式</translation>
    </message>
    <message>
        <source>Shows the computer seats&apos; cards face up, or hides them again. The setting lasts until the window is closed.</source>
        <translation>把电脑玩家的牌正面朝上显示，或再次盖上。此设置在窗口关闭前一直有效。</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>Chooses how the computer seats play: Level 1 (the default), Level 2, Level 3 or Expert. The choice applies from the next Start Play; a game under way keeps its opponents. It is kept for the next start.</source>
        <translation>选择电脑玩家的水平：等级 1（默认）、等级 2、等级 3 或专家。选择从下一次“开始游戏”起生效；进行中的牌局保持原来的对手。下次启动时仍会保留。</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>电脑玩家</translation>
    </message>
    <message>
        <source>Chooses whether the computer seats wait for Continue before each move (the default) or move on their own, Slow, Normal or Fast. Continue and C still move at once; no seat moves while a menu or a box is open, while the window is minimised or on your turn.</source>
        <translation>选择电脑玩家每次出牌前是否等待“继续”（默认），还是自动出牌：慢、中或快。“继续”和 C 仍会让它们立即出牌；当菜单或消息框打开、窗口最小化或轮到你时，没有一家会出牌。</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>牌面</translation>
    </message>
    <message>
        <source>Chooses how the cards are drawn: Designed (the default), or one of the SVG card decks installed on the computer, with its own faces and back.</source>
        <translation>选择牌的绘制方式：自带图案（默认），或电脑上安装的某副 SVG 纸牌，使用它自己的牌面和牌背。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Submitting bug reports</source>
        <translation>提交错误报告</translation>
    </message>
    <message>
        <source>Explains how to send a bug report and offers to copy the contact address to the clipboard. The button Help: Submitting Bug Reports on the title screen does the same.</source>
        <translation>说明如何发送错误报告，并可把联系地址复制到剪贴板。标题画面上的“帮助：提交错误报告”按钮作用相同。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>On your turn, picks in your hand the cards the Expert would lay, in place of the cards you had picked; you may change the picks before you play. When the Expert would pass, nothing is picked. On any other turn it does nothing.</source>
        <translation>轮到你时，在你的手牌中选出专家会出的牌，代替你已选的牌；出牌前你可以改变选择。如果专家会过牌，就不选任何牌。其他时候它不起作用。</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>游戏玩法</translation>
    </message>
    <message>
        <source>Opens this window, from the title screen and from the table, also while a computer seat is to move; not while a message box is open.</source>
        <translation>打开本窗口，在标题画面和牌桌上都可以，电脑玩家该出牌时也可以；消息框打开时不行。</translation>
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
        <translation>Quillmoor 是一款纸牌游戏，一个人在四人牌桌上对战三个电脑玩家。52 张牌每家发十三张，最先出完全部十三张牌的一家获胜。</translation>
    </message>
    <message>
        <source>Press %1 to close this window and go back to the game.</source>
        <extracomment>%1 is the name of the key that closes the window, Escape.</extracomment>
        <translation>按 %1 关闭本窗口，回到游戏。</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>一局游戏</translation>
    </message>
    <message>
        <source>On the title screen press Start Play. You hold the bottom hand (Player 4); Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The seat that holds the three of diamonds opens, and its first set must contain that card.</source>
        <translation>在标题画面按“开始游戏”。你拿下方的手牌（玩家 4）；玩家 1 坐在左边，玩家 2 在上方，玩家 3 在右边。持有方块3的一家先出，它的第一手牌必须包含这张牌。</translation>
    </message>
    <message>
        <source>In turn each seat either lays a set of one to five cards that beats the set on the table, or passes. When the three other seats have passed in a row, the seat that laid the last set has control: it may lead any set and may not pass.</source>
        <translation>各家轮流出一手一到五张、压过桌面上那手牌的牌，或者过牌。当其他三家连续过牌后，出最后一手牌的一家获得牌权：它可以任意出一手牌，并且不能过牌。</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>轮到你</translation>
    </message>
    <message>
        <source>Pick cards of your hand with the mouse or the keyboard; a picked card stands up out of the hand, and picking it again puts it back. Play lays the picked cards; Pass lets the turn go by. You cannot pass while you have control; then lead any set.</source>
        <translation>用鼠标或键盘选择手中的牌；选中的牌会从手牌中竖起，再选一次就放回去。“出牌”打出选中的牌；“过牌”让这一轮过去。你有牌权时不能过牌；这时可任意出一手牌。</translation>
    </message>
    <message>
        <source>Which set beats which</source>
        <translation>牌型大小</translation>
    </message>
    <message>
        <source>Cards rank by value from three up to ace and then two, and between cards of the same value by suit: diamonds, clubs, hearts, spades, from low to high.</source>
        <translation>牌按点数从 3 往上到 A，再到 2 排大小；点数相同的牌按花色比：方块、梅花、红桃、黑桃，从小到大。</translation>
    </message>
    <message>
        <source>The sets are the single card, the pair, the triple and the four (cards of one value), and five-card sets: straight (five values in sequence, not all of one suit; the highest is jack to two), flush (five of one suit), full house (a triple and a pair), four plus one, and straight flush, from low to high.</source>
        <translation>牌型有单张、对子、三条和四条（点数相同的牌），以及五张牌型：顺子（五个连续的点数，不全是同一花色；最大的是 J 到 2）、同花（五张同一花色）、葫芦（一个三条加一个对子）、四带一和同花顺，从小到大。</translation>
    </message>
    <message>
        <source>Without control a set must beat the set on the table: a set of the same kind that is higher, or a five-card set of a higher kind than the one on the table. Singles, pairs and straights compare their highest card, by value and then by suit; triples and fours their value; a full house its triple and a four plus one its four.</source>
        <translation>没有牌权时，出的牌必须压过桌面上的牌：同一牌型中更大的一手，或比桌面上的牌型更高的五张牌型。单张、对子和顺子比最大的一张牌，先比点数再比花色；三条和四条比点数；葫芦比其中的三条，四带一比其中的四条。</translation>
    </message>
    <message>
        <source>A flush beats a flush when any of its cards is higher in value than the table&apos;s card in the same place, both sets sorted. A straight flush beats a straight flush only with the same top value and a higher top suit, or the same top suit and a higher top value.</source>
        <translation>同花压同花：把两手牌都排好序，只要它有任何一张牌的点数比桌面上同一位置的牌大即可。同花顺只有在最大一张牌点数相同而花色更大，或花色相同而点数更大时，才能压过同花顺。</translation>
    </message>
    <message>
        <source>When the next seat holds only one card, a single you lay must be your highest card. A set that may not be laid is refused in a message box and changes nothing.</source>
        <translation>当下一家只剩一张牌时，你出的单张必须是你最大的牌。不能出的牌会在消息框中被拒绝，什么都不会改变。</translation>
    </message>
    <message>
        <source>The computer seats&apos; turns</source>
        <translation>电脑玩家出牌</translation>
    </message>
    <message>
        <source>A computer seat moves as soon as the turn reaches it. While it has the turn, press Continue to let the next seat move. The two lines above the centre of the table say what the seat to move has done and who has passed since the last set, and the name of the seat to move is written in bold.</source>
        <translation>轮到电脑玩家时，它会立即出牌。轮到它时，按“继续”让下一家出牌。牌桌中央上方的两行文字说明该出牌的一家做了什么、自上一手牌以来谁过了牌，该出牌的一家的名字以粗体显示。</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>一局的结束</translation>
    </message>
    <message>
        <source>When a seat has laid its last card the window names the winner and goes back to the title screen, where Start Play deals a new game.</source>
        <translation>当一家出完最后一张牌，窗口会宣布获胜者并回到标题画面，在那里按“开始游戏”发牌开始新的一局。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard; each button&apos;s tooltip names its keys.</source>
        <translation>整局游戏都可以用键盘来玩；每个按钮的提示会写出它的按键。</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Deal a new game (Enter)</source>
        <translation>发牌开始新的一局（Enter）</translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation>如何发送错误报告（Enter）</translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation>此版本中不可用</translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation>打出选中的牌（Enter）</translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation>让这一轮过去（P）</translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation>让下一家出牌（C）</translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation>选出专家会出的牌（H）</translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation>听取各家牌数、要压的牌、过牌、牌权和轮次（T）</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation>你</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>你赢了。</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation>
            <numerusform>玩家 %1 出了%2，这是它最后的牌。</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation>玩家 %1 只剩一张牌</translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation>玩家 %1 只剩两张牌</translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation>此后无人过牌</translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation>此后过牌的有：%1</translation>
    </message>
    <message>
        <source>You have control</source>
        <translation>你有牌权</translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation>玩家 %1 有牌权</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>轮到你了</translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation>玩家 %1 已出牌，下一个轮到你</translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation>玩家 %1 已出牌，下一个轮到玩家 %2</translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation>作弊模式已打开</translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation>作弊模式已关闭</translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation>已取消选牌</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>On the table: move between your hand and the enabled play buttons. On the title screen: move between the enabled buttons.</source>
        <translation>在牌桌上：在你的手牌和可用的出牌按钮之间移动。在标题画面：在可用的按钮之间移动。</translation>
    </message>
    <message>
        <source>In your hand: move the focus mark to the previous, next, first or last card still in your hand.</source>
        <translation>在你的手牌中：把焦点标记移到仍在手中的上一张、下一张、第一张或最后一张牌。</translation>
    </message>
    <message>
        <source>On a button: %1 and the left arrow move the focus back, %2 and the right arrow move it on.</source>
        <extracomment>%1 and %2 are the names of the keys Up and Down.</extracomment>
        <translation>在按钮上：%1 和左箭头把焦点向后移，%2 和右箭头把焦点向前移。</translation>
    </message>
    <message>
        <source>In your hand: pick or unpick the marked card, as a click on it does. On the title screen: press the focused button. It does not press the play buttons, so a stray press cannot move the game on.</source>
        <translation>在你的手牌中：选中或取消选中标记的牌，和点击它一样。在标题画面：按下有焦点的按钮。它不会按出牌按钮，所以误按不会让牌局往前走。</translation>
    </message>
    <message>
        <source>Press the focused button; in your hand, Play.</source>
        <translation>按下有焦点的按钮；在你的手牌中则是“出牌”。</translation>
    </message>
    <message>
        <source>Pass, when it is enabled; while you have control, a screen reader is told why you cannot pass.</source>
        <translation>“过牌”，在可用时；你有牌权时，会告诉屏幕阅读器你为什么不能过牌。</translation>
    </message>
    <message>
        <source>Continue, when it is enabled.</source>
        <translation>“继续”，在可用时。</translation>
    </message>
    <message>
        <source>Unpick every picked card.</source>
        <translation>取消所有选中的牌。</translation>
    </message>
    <message>
        <source>Hint: on your turn, pick the cards the Expert would lay.</source>
        <translation>提示：轮到你时，选出专家会出的牌。</translation>
    </message>
    <message>
        <source>Tell a screen reader the whole table: each seat&apos;s count, the set on the table, who has passed since, who has control and whose turn it is.</source>
        <translation>向屏幕阅读器读出整个牌桌：每家的牌数、桌面上的牌、此后谁过了牌、谁有牌权以及轮到谁。</translation>
    </message>
    <message>
        <source>Open the File, Options and Help menus.</source>
        <translation>打开“文件”、“选项”和“帮助”菜单。</translation>
    </message>
    <message>
        <source>Open this window, How to Play, from the title screen and from the table.</source>
        <translation>打开本窗口“游戏玩法”，在标题画面和牌桌上都可以。</translation>
    </message>
    <message>
        <source>Switch full screen on or off, anywhere in the window.</source>
        <translation>打开或关闭全屏，在窗口中任何地方都可以。</translation>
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
        <translation>牌面(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <extracomment>The cards as the game draws them itself, not from an installed deck.</extracomment>
        <translation>自带图案(&amp;D)</translation>
    </message>
</context>
<context>
    <name>quillmoor::ComputerPaceMenu</name>
    <message>
        <source>&amp;Computer seats</source>
        <extracomment>The submenu of Options that sets how the computer seats take their turns.</extracomment>
        <translation>电脑玩家(&amp;C)</translation>
    </message>
    <message>
        <source>How the computer seats take their turns: each at a press of Continue, or one after another on their own</source>
        <translation>电脑玩家如何出牌：每按一次“继续”出一家，或一家接一家自动出牌</translation>
    </message>
    <message>
        <source>&amp;Wait for Continue</source>
        <extracomment>A computer seat moves only when the player presses Continue.</extracomment>
        <translation>等待“继续”(&amp;W)</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Slow</source>
        <extracomment>The computer seats move without Continue, about 1.5 seconds apart.</extracomment>
        <translation>自动出牌：慢(&amp;S)</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Normal</source>
        <extracomment>The computer seats move without Continue, about 0.8 seconds apart.</extracomment>
        <translation>自动出牌：中(&amp;N)</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Fast</source>
        <extracomment>The computer seats move without Continue, about 0.3 seconds apart.</extracomment>
        <translation>自动出牌：快(&amp;F)</translation>
    </message>
</context>
<context>
    <name>quillmoor::HallOfFameDialog</name>
    <message>
        <source>Played</source>
        <translation>已玩</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>获胜</translation>
    </message>
    <message>
        <source>Win share</source>
        <extracomment>The share of the games played that were won, in per cent.</extracomment>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>The games won in a row since the last game lost.</extracomment>
        <translation>当前连胜</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>最长连胜</translation>
    </message>
    <message>
        <source>Fewest turns to a win</source>
        <extracomment>The person&apos;s own turns in the quickest game won.</extracomment>
        <translation>获胜最少轮数</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>等级 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>等级 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>等级 3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share won in per cent, as &quot;75%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>名人堂</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No game has been won yet at this level.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame? Every count starts again from zero.</source>
        <translation>清空名人堂？所有计数都将从零开始。</translation>
    </message>
</context>
<context>
    <name>quillmoor::HowToPlayDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation>等级 &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>等级 &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>等级 &amp;3</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation>专家(&amp;E)</translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation>电脑玩家的等级，从下一局开始生效；进行中的牌局保持原来的对手</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>对手(&amp;O)</translation>
    </message>
</context>
<context>
    <name>quillmoor::TableAccessibilityModel</name>
    <message>
        <source>Title</source>
        <extracomment>The panels of the window, as a screen reader names them.</extracomment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation>出牌按钮</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>你的手牌</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation>标题画面</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation>已选</translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation>%1 已选。</translation>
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
        <translation>Quillmoor（Win95 版）</translation>
    </message>
    <message>
        <source>Cheat Mode: On</source>
        <extracomment>Options menu item; says whether the computer seats&apos; cards are shown.</extracomment>
        <translation>作弊模式：开</translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation>作弊模式：关</translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation>（正式的标题图片即将推出！）</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation>帮助：提交错误报告</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>名人堂</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation>出牌</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation>过牌</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation>提交错误报告(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation>该出牌</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <extracomment>The Help menu&apos;s item that shows the rules, the keys and the menus.</extracomment>
        <translation>游戏玩法(&amp;P)</translation>
    </message>
    <message>
        <source>The results against each level of opponents (Enter)</source>
        <translation>对各等级对手的战绩（Enter）</translation>
    </message>
</context>
</TS>
