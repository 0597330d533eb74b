<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the bug-report box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Three</source>
        <extracomment>Card values, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>Card suits, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Deal a new game (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmoor::TableAccessibilityModel</name>
    <message>
        <source>Title</source>
        <extracomment>The panels of the window, as a screen reader names them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a computer seat&apos;s status line, then the set it laid</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A computer seat&apos;s move, then that it has one or two cards left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>what the person did, then the computer seat&apos;s move</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmoor::TfrmMain</name>
    <message>
        <source>Quillmoor for Win95</source>
        <extracomment>The program&apos;s name, in the window&apos;s title and on the title screen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat Mode: On</source>
        <extracomment>Options menu item; says whether the computer seats&apos; cards are shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
