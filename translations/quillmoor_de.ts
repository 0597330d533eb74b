<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation>Damit du Fehler leichter melden und ich sie leichter beheben kann, hier ein paar einfache Tipps:</translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation>- Sobald du einen Fehler findest, schalte den Schummelmodus ein (Menü: Optionen / Schummelmodus). Keine Sorge, du kannst ihn danach wieder ausschalten</translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation>- Nimm das Fenster auf, indem du &apos;Alt&apos; und &apos;Druck&apos; zusammen drückst.</translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation>- Speichere die Aufnahme mit einem Grafikprogramm wie &apos;PaintShop Pro&apos; als GIF- oder JPEG-Datei (bitte nicht zu stark komprimiert).</translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation>- Schick mir diese GIF- oder JPEG-Datei per E-Mail, mit einer kurzen Erklärung.</translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation>Möchtest du meine E-Mail-Adresse (%1) in die Zwischenablage kopieren??</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation>Verdeckte Karte</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the bug-report box.</extracomment>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Three</source>
        <extracomment>Card values, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>Card suits, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation>Einzelkarte</translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation>Paar</translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation>Straße</translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation>Flush</translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation>Vierling plus eins</translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation>%1, %2, %3, %4 und %5</translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation>
            <numerusform>Spieler %1, %n Karte</numerusform>
            <numerusform>Spieler %1, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Deine Hand, %n Karte</numerusform>
            <numerusform>Deine Hand, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation>Tisch: leer</translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation>Tisch: Einzelkarte, %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Tisch: %1</translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation>Du bist dran und hast die Kontrolle.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Du bist dran.</translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation>Du bist dran und hast die Kontrolle. Zuletzt gespielt: %1.</translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation>Du bist dran. Zuletzt gespielt: %1.</translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation>Du hast gespielt: %1.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Du hast gepasst.</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation>Tipp: passen</translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation>Tipp: Einzelkarte, %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation>Spieler %1 hat gepasst</translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation>Spieler %1 hat die Kontrolle und hat gespielt:</translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation>Spieler %1 hat gespielt:</translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation>Das war die zuletzt gespielte Kombination:</translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation>Das war die zuletzt gespielte Karte:</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation>Du bist dran und hast die Kontrolle</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation>Du bist dran und hast die Kontrolle. Zuletzt gespielte Kombination:</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation>Du bist dran und hast die Kontrolle. Zuletzt gespielte Karte:</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation>Du bist dran. Das war die zuletzt gespielte Kombination:</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation>Du bist dran. Das war die zuletzt gespielte Karte:</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation>Spieler %1 hat gepasst; Spieler %2 hat gepasst</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation>Spieler %1 hat gepasst; Spieler %2 hat gepasst; Spieler %3 hat gepasst</translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation>Fehler! Du hast nicht deine höchste Karte gespielt</translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation>Du kannst nicht passen</translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation>Spieler %1 gewinnt.</translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation>Mehr als fünf Karten sind gewählt</translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation>Keine Karte ist gewählt</translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation>Diese Karten ergeben keine Kombination</translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation>Die erste Kombination muss diese Karte enthalten: %1</translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation>Die Kombination schlägt nicht: %1</translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation>„%1“ schlägt nicht „%2“</translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation>„%1“ kann nicht auf „%2“ gelegt werden</translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation>Spieler %1 hat nur noch eine Karte, also muss eine Einzelkarte deine höchste Karte sein: %2</translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation>Du hast die Kontrolle und musst eine Kombination legen</translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation>Spieler %1 hat nur noch eine Karte, und deine Karte %2 schlägt sie und den Tisch, also darfst du nicht passen</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the Keys or Menus section of How to Play: the keys or the menu item, then what it does.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a game.</source>
        <translation>Beendet das Programm sofort, auch während eines Spiels.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Schummelmodus</translation>
    </message>
    <message>
        <source>Shows the computer seats&apos; cards face up, or hides them again. The setting lasts until the window is closed.</source>
        <translation>Zeigt die Karten der Computerplätze offen oder verdeckt sie wieder. Die Einstellung gilt, bis das Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Chooses how the computer seats play: Level 1 (the default), Level 2, Level 3 or Expert. The choice applies from the next Start Play; a game under way keeps its opponents. It is kept for the next start.</source>
        <translation>Wählt, wie die Computerplätze spielen: Stufe 1 (die Voreinstellung), Stufe 2, Stufe 3 oder Experte. Die Wahl gilt ab dem nächsten Druck auf Spiel starten; ein laufendes Spiel behält seine Gegner. Sie bleibt auch beim nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computerplätze</translation>
    </message>
    <message>
        <source>Chooses whether the computer seats wait for Continue before each move (the default) or move on their own, Slow, Normal or Fast. Continue and C still move at once; no seat moves while a menu or a box is open, while the window is minimised or on your turn.</source>
        <translation>Wählt, ob die Computerplätze vor jedem Zug auf Weiter warten (die Voreinstellung) oder von selbst ziehen, Langsam, Normal oder Schnell. Weiter und C ziehen weiterhin sofort; kein Platz zieht, solange ein Menü oder ein Meldungsfenster offen ist, solange das Fenster minimiert ist oder wenn du dran bist.</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Kartenbilder</translation>
    </message>
    <message>
        <source>Chooses how the cards are drawn: Designed (the default), or one of the SVG card decks installed on the computer, with its own faces and back.</source>
        <translation>Wählt, wie die Karten gezeichnet werden: Eigenes Design (die Voreinstellung) oder eines der auf dem Computer installierten SVG-Kartendecks, mit seinen eigenen Kartenbildern und seiner eigenen Rückseite.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Submitting bug reports</source>
        <translation>Fehlerberichte senden</translation>
    </message>
    <message>
        <source>Explains how to send a bug report and offers to copy the contact address to the clipboard. The button Help: Submitting Bug Reports on the title screen does the same.</source>
        <translation>Erklärt, wie man einen Fehlerbericht schickt, und bietet an, die Kontaktadresse in die Zwischenablage zu kopieren. Der Knopf Hilfe: Fehlerberichte senden auf dem Titelbildschirm tut dasselbe.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>On your turn, picks in your hand the cards the Expert would lay, in place of the cards you had picked; you may change the picks before you play. When the Expert would pass, nothing is picked. On any other turn it does nothing.</source>
        <translation>Wählt, wenn du dran bist, in deiner Hand die Karten, die der Experte legen würde, anstelle der Karten, die du gewählt hattest; du kannst die Auswahl vor dem Spielen ändern. Würde der Experte passen, wird nichts gewählt. Wenn ein anderer Platz dran ist, tut es nichts.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Opens this window, from the title screen and from the table, also while a computer seat is to move; not while a message box is open.</source>
        <translation>Öffnet dieses Fenster, vom Titelbildschirm und vom Tisch aus, auch wenn ein Computerplatz am Zug ist; nicht, solange ein Meldungsfenster offen ist.</translation>
    </message>
    <message>
        <source>%1 &gt; %2</source>
        <extracomment>A menu and one of its items, as in &quot;Options &gt; Cheat Mode&quot;.</extracomment>
        <translation>%1 &gt; %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A menu item and its key, as in &quot;Help &gt; Hint (H)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Quillmoor is a card game for one person against three computer players at a four-seat table. The 52 cards are dealt thirteen to each seat, and the first seat to lay all thirteen of its cards wins.</source>
        <translation>Quillmoor ist ein Kartenspiel für eine Person gegen drei Computerspieler an einem Tisch mit vier Plätzen. Die 52 Karten werden zu je dreizehn an jeden Platz gegeben, und der Platz, der als erster alle dreizehn Karten gelegt hat, gewinnt.</translation>
    </message>
    <message>
        <source>Press %1 to close this window and go back to the game.</source>
        <extracomment>%1 is the name of the key that closes the window, Escape.</extracomment>
        <translation>Drücke %1, um dieses Fenster zu schließen und zum Spiel zurückzukehren.</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Ein Spiel</translation>
    </message>
    <message>
        <source>On the title screen press Start Play. You hold the bottom hand (Player 4); Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The seat that holds the three of diamonds opens, and its first set must contain that card.</source>
        <translation>Drücke auf dem Titelbildschirm Spiel starten. Du hältst die untere Hand (Spieler 4); Spieler 1 sitzt links, Spieler 2 oben und Spieler 3 rechts. Der Platz mit der Karo-Drei beginnt, und seine erste Kombination muss diese Karte enthalten.</translation>
    </message>
    <message>
        <source>In turn each seat either lays a set of one to five cards that beats the set on the table, or passes. When the three other seats have passed in a row, the seat that laid the last set has control: it may lead any set and may not pass.</source>
        <translation>Reihum legt jeder Platz entweder eine Kombination aus einer bis fünf Karten, die die Kombination auf dem Tisch schlägt, oder passt. Haben die drei anderen Plätze nacheinander gepasst, hat der Platz, der die letzte Kombination gelegt hat, die Kontrolle: Er darf eine beliebige Kombination ausspielen und darf nicht passen.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Dein Zug</translation>
    </message>
    <message>
        <source>Pick cards of your hand with the mouse or the keyboard; a picked card stands up out of the hand, and picking it again puts it back. Play lays the picked cards; Pass lets the turn go by. You cannot pass while you have control; then lead any set.</source>
        <translation>Wähle Karten deiner Hand mit der Maus oder der Tastatur; eine gewählte Karte steht aus der Hand hervor, und erneutes Wählen steckt sie zurück. Spielen legt die gewählten Karten; Passen lässt den Zug vorbeigehen. Solange du die Kontrolle hast, kannst du nicht passen; spiele dann eine beliebige Kombination aus.</translation>
    </message>
    <message>
        <source>Which set beats which</source>
        <translation>Welche Kombination welche schlägt</translation>
    </message>
    <message>
        <source>Cards rank by value from three up to ace and then two, and between cards of the same value by suit: diamonds, clubs, hearts, spades, from low to high.</source>
        <translation>Die Karten ordnen sich nach dem Wert von der Drei aufwärts bis zum Ass und dann der Zwei, und unter Karten gleichen Werts nach der Farbe: Karo, Kreuz, Herz, Pik, von niedrig nach hoch.</translation>
    </message>
    <message>
        <source>The sets are the single card, the pair, the triple and the four (cards of one value), and five-card sets: straight (five values in sequence, not all of one suit; the highest is jack to two), flush (five of one suit), full house (a triple and a pair), four plus one, and straight flush, from low to high.</source>
        <translation>Die Kombinationen sind die Einzelkarte, das Paar, der Drilling und der Vierling (Karten eines Werts) und die Fünf-Karten-Kombinationen: Straße (fünf Werte in Folge, nicht alle in einer Farbe; die höchste ist Bube bis Zwei), Flush (fünf einer Farbe), Full House (ein Drilling und ein Paar), Vierling plus eins und Straight Flush, von niedrig nach hoch.</translation>
    </message>
    <message>
        <source>Without control a set must beat the set on the table: a set of the same kind that is higher, or a five-card set of a higher kind than the one on the table. Singles, pairs and straights compare their highest card, by value and then by suit; triples and fours their value; a full house its triple and a four plus one its four.</source>
        <translation>Ohne Kontrolle muss eine Kombination die Kombination auf dem Tisch schlagen: eine höhere Kombination derselben Art oder eine Fünf-Karten-Kombination einer höheren Art als die auf dem Tisch. Einzelkarten, Paare und Straßen vergleichen ihre höchste Karte, nach Wert und dann nach Farbe; Drillinge und Vierlinge ihren Wert; ein Full House seinen Drilling und ein Vierling plus eins seinen Vierling.</translation>
    </message>
    <message>
        <source>A flush beats a flush when any of its cards is higher in value than the table&apos;s card in the same place, both sets sorted. A straight flush beats a straight flush only with the same top value and a higher top suit, or the same top suit and a higher top value.</source>
        <translation>Ein Flush schlägt einen Flush, wenn irgendeine seiner Karten im Wert höher ist als die Karte des Tisches an derselben Stelle, beide Kombinationen sortiert. Ein Straight Flush schlägt einen Straight Flush nur, wenn seine höchste Karte denselben Wert und eine höhere Farbe hat oder dieselbe Farbe und einen höheren Wert.</translation>
    </message>
    <message>
        <source>When the next seat holds only one card, a single you lay must be your highest card. A set that may not be laid is refused in a message box and changes nothing.</source>
        <translation>Hält der nächste Platz nur noch eine Karte, muss eine Einzelkarte, die du legst, deine höchste Karte sein. Eine Kombination, die nicht gelegt werden darf, wird in einem Meldungsfenster abgelehnt und ändert nichts.</translation>
    </message>
    <message>
        <source>The computer seats&apos; turns</source>
        <translation>Die Züge der Computerplätze</translation>
    </message>
    <message>
        <source>A computer seat moves as soon as the turn reaches it. While it has the turn, press Continue to let the next seat move. The two lines above the centre of the table say what the seat to move has done and who has passed since the last set, and the name of the seat to move is written in bold.</source>
        <translation>Ein Computerplatz zieht, sobald er an der Reihe ist. Solange er dran ist, drücke Weiter, um den nächsten Platz ziehen zu lassen. Die zwei Zeilen über der Mitte des Tisches sagen, was der Platz am Zug getan hat und wer seit der letzten Kombination gepasst hat, und der Name des Platzes am Zug steht in Fettschrift.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>Das Ende eines Spiels</translation>
    </message>
    <message>
        <source>When a seat has laid its last card the window names the winner and goes back to the title screen, where Start Play deals a new game.</source>
        <translation>Hat ein Platz seine letzte Karte gelegt, nennt das Fenster den Gewinner und kehrt zum Titelbildschirm zurück, wo Spiel starten ein neues Spiel gibt.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard; each button&apos;s tooltip names its keys.</source>
        <translation>Das ganze Spiel lässt sich mit der Tastatur spielen; der Tooltip jedes Knopfs nennt seine Tasten.</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Deal a new game (Enter)</source>
        <translation>Ein neues Spiel geben (Enter)</translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation>Wie man einen Fehlerbericht schickt (Enter)</translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation>In dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation>Die gewählten Karten spielen (Enter)</translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation>Den Zug vorbeigehen lassen (P)</translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation>Den nächsten Platz ziehen lassen (C)</translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation>Die Karten wählen, die der Experte legen würde (H)</translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation>Kartenzahlen, zu schlagende Kombination, Passen, Kontrolle und Zug hören (T)</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation>du</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Du gewinnst.</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation>
            <numerusform>Spieler %1 hat %2 gelegt, seine letzte Karte.</numerusform>
            <numerusform>Spieler %1 hat %2 gelegt, seine letzten Karten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation>Spieler %1 hat nur noch eine Karte</translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation>Spieler %1 hat nur noch zwei Karten</translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation>Seitdem hat niemand gepasst</translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation>Seitdem gepasst: %1</translation>
    </message>
    <message>
        <source>You have control</source>
        <translation>Du hast die Kontrolle</translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation>Spieler %1 hat die Kontrolle</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation>Spieler %1 hat gezogen, als Nächstes bist du dran</translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation>Spieler %1 hat gezogen, als Nächstes ist Spieler %2 dran</translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation>Schummelmodus an</translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation>Schummelmodus aus</translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation>Auswahl aufgehoben</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>On the table: move between your hand and the enabled play buttons. On the title screen: move between the enabled buttons.</source>
        <translation>Am Tisch: zwischen deiner Hand und den aktiven Spielknöpfen wechseln. Auf dem Titelbildschirm: zwischen den aktiven Knöpfen wechseln.</translation>
    </message>
    <message>
        <source>In your hand: move the focus mark to the previous, next, first or last card still in your hand.</source>
        <translation>In deiner Hand: die Fokusmarke auf die vorige, nächste, erste oder letzte Karte setzen, die noch in deiner Hand ist.</translation>
    </message>
    <message>
        <source>On a button: %1 and the left arrow move the focus back, %2 and the right arrow move it on.</source>
        <extracomment>%1 and %2 are the names of the keys Up and Down.</extracomment>
        <translation>Auf einem Knopf: %1 und der Pfeil nach links setzen den Fokus zurück, %2 und der Pfeil nach rechts setzen ihn weiter.</translation>
    </message>
    <message>
        <source>In your hand: pick or unpick the marked card, as a click on it does. On the title screen: press the focused button. It does not press the play buttons, so a stray press cannot move the game on.</source>
        <translation>In deiner Hand: die markierte Karte wählen oder abwählen, wie ein Klick darauf. Auf dem Titelbildschirm: den Knopf mit dem Fokus drücken. Die Spielknöpfe drückt sie nicht, damit ein versehentlicher Druck das Spiel nicht weiterbringt.</translation>
    </message>
    <message>
        <source>Press the focused button; in your hand, Play.</source>
        <translation>Den Knopf mit dem Fokus drücken; in deiner Hand: Spielen.</translation>
    </message>
    <message>
        <source>Pass, when it is enabled; while you have control, a screen reader is told why you cannot pass.</source>
        <translation>Passen, wenn es aktiv ist; solange du die Kontrolle hast, erfährt ein Bildschirmleser, warum du nicht passen kannst.</translation>
    </message>
    <message>
        <source>Continue, when it is enabled.</source>
        <translation>Weiter, wenn es aktiv ist.</translation>
    </message>
    <message>
        <source>Unpick every picked card.</source>
        <translation>Alle gewählten Karten abwählen.</translation>
    </message>
    <message>
        <source>Hint: on your turn, pick the cards the Expert would lay.</source>
        <translation>Tipp: wenn du dran bist, die Karten wählen, die der Experte legen würde.</translation>
    </message>
    <message>
        <source>Tell a screen reader the whole table: each seat&apos;s count, the set on the table, who has passed since, who has control and whose turn it is.</source>
        <translation>Einem Bildschirmleser den ganzen Tisch sagen: die Kartenzahl jedes Platzes, die Kombination auf dem Tisch, wer seitdem gepasst hat, wer die Kontrolle hat und wer dran ist.</translation>
    </message>
    <message>
        <source>Open the File, Options and Help menus.</source>
        <translation>Die Menüs Datei, Optionen und Hilfe öffnen.</translation>
    </message>
    <message>
        <source>Open this window, How to Play, from the title screen and from the table.</source>
        <translation>Dieses Fenster, Spielanleitung, öffnen, vom Titelbildschirm und vom Tisch aus.</translation>
    </message>
    <message>
        <source>Switch full screen on or off, anywhere in the window.</source>
        <translation>Vollbild ein- oder ausschalten, überall im Fenster.</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The Escape key, as the Keys section of How to Play names it.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of keys that do one thing, as in &quot;Tab, Shift+Tab&quot;.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>quillmoor::CardFacesMenu</name>
    <message>
        <source>Card &amp;faces</source>
        <translation>&amp;Kartenbilder</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <extracomment>The cards as the game draws them itself, not from an installed deck.</extracomment>
        <translation>&amp;Eigenes Design</translation>
    </message>
</context>
<context>
    <name>quillmoor::ComputerPaceMenu</name>
    <message>
        <source>&amp;Computer seats</source>
        <extracomment>The submenu of Options that sets how the computer seats take their turns.</extracomment>
        <translation>&amp;Computerplätze</translation>
    </message>
    <message>
        <source>How the computer seats take their turns: each at a press of Continue, or one after another on their own</source>
        <translation>Wie die Computerplätze ihre Züge machen: jeder auf einen Druck auf Weiter oder einer nach dem anderen von selbst</translation>
    </message>
    <message>
        <source>&amp;Wait for Continue</source>
        <extracomment>A computer seat moves only when the player presses Continue.</extracomment>
        <translation>Auf &amp;Weiter warten</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Slow</source>
        <extracomment>The computer seats move without Continue, about 1.5 seconds apart.</extracomment>
        <translation>Von selbst ziehen: &amp;Langsam</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Normal</source>
        <extracomment>The computer seats move without Continue, about 0.8 seconds apart.</extracomment>
        <translation>Von selbst ziehen: &amp;Normal</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Fast</source>
        <extracomment>The computer seats move without Continue, about 0.3 seconds apart.</extracomment>
        <translation>Von selbst ziehen: &amp;Schnell</translation>
    </message>
</context>
<context>
    <name>quillmoor::HallOfFameDialog</name>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win share</source>
        <extracomment>The share of the games played that were won, in per cent.</extracomment>
        <translation>Gewinnanteil</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>The games won in a row since the last game lost.</extracomment>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Fewest turns to a win</source>
        <extracomment>The person&apos;s own turns in the quickest game won.</extracomment>
        <translation>Wenigste Züge bis zum Sieg</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share won in per cent, as &quot;75%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No game has been won yet at this level.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame? Every count starts again from zero.</source>
        <translation>Die Ruhmeshalle leeren? Jede Zählung beginnt wieder bei null.</translation>
    </message>
</context>
<context>
    <name>quillmoor::HowToPlayDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation>Stufe &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Stufe &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Stufe &amp;3</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation>Die Stufe der Computerplätze, ab dem nächsten Spielbeginn; ein laufendes Spiel behält seine Gegner</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Gegner</translation>
    </message>
</context>
<context>
    <name>quillmoor::TableAccessibilityModel</name>
    <message>
        <source>Title</source>
        <extracomment>The panels of the window, as a screen reader names them.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation>Spielknöpfe</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation>Titelbildschirm</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation>%1 Gewählt.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a computer seat&apos;s status line, then the set it laid</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A computer seat&apos;s move, then that it has one or two cards left.</extracomment>
        <translation>%1. %2</translation>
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
        <translation>Quillmoor für Win95</translation>
    </message>
    <message>
        <source>Cheat Mode: On</source>
        <extracomment>Options menu item; says whether the computer seats&apos; cards are shown.</extracomment>
        <translation>Schummelmodus: An</translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation>Schummelmodus: Aus</translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation>(richtige Titelgrafik folgt bald!)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation>Hilfe: Fehlerberichte senden</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation>&amp;Fehlerberichte senden</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation>am Zug</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <extracomment>The Help menu&apos;s item that shows the rules, the keys and the menus.</extracomment>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>The results against each level of opponents (Enter)</source>
        <translation>Die Ergebnisse gegen jede Gegnerstufe (Enter)</translation>
    </message>
</context>
</TS>
