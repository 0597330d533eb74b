<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation>Pour vous faciliter l&apos;envoi des rapports de bogue, et me faciliter leur correction, voici quelques idées simples qui vous aideront :</translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation>- Dès que vous trouvez un bogue, activez le mode triche (menu : Options / Mode triche). Pas d&apos;inquiétude, vous pourrez le désactiver ensuite</translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation>- Capturez la fenêtre en appuyant à la fois sur &apos;Alt&apos; et &apos;Impr écran&apos;.</translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation>- Enregistrez cette capture en fichier GIF ou JPEG (sans trop de compression, s&apos;il vous plaît) avec un logiciel de dessin comme &apos;PaintShop Pro&apos;.</translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation>- Envoyez-moi ce fichier GIF ou JPEG par e-mail, avec une courte explication.</translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation>Voulez-vous copier mon adresse e-mail (%1) dans le presse-papiers ??</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation>Carte face cachée</translation>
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
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>Card suits, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation>carte seule</translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation>paire</translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation>brelan</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation>carré</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation>suite</translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation>couleur</translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation>full</translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation>carré plus une</translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation>quinte flush</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1, %2, %3 et %4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation>%1, %2, %3, %4 et %5</translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation>
            <numerusform>Joueur %1, %n carte</numerusform>
            <numerusform>Joueur %1, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Votre main, %n carte</numerusform>
            <numerusform>Votre main, %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation>Table : vide</translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation>Table : carte seule, %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Table : %1</translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation>À vous de jouer, vous avez la main.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation>À vous de jouer, vous avez la main. Dernière combinaison jouée : %1.</translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation>À vous de jouer. Dernière combinaison jouée : %1.</translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation>Vous avez joué : %1.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Vous avez passé.</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation>Conseil : passer</translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation>Conseil : carte seule, %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Conseil : %1</translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation>Joueur %1 a passé</translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation>Joueur %1 a la main et a joué :</translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation>Joueur %1 a joué :</translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation>Voici la dernière combinaison jouée :</translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation>Voici la dernière carte jouée :</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation>À vous de jouer, et vous avez la main</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation>À vous de jouer, vous avez la main. Dernière combinaison jouée :</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation>À vous de jouer, vous avez la main. Dernière carte jouée :</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation>À vous de jouer. Voici la dernière combinaison jouée :</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation>À vous de jouer. Voici la dernière carte jouée :</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation>Joueur %1 a passé ; Joueur %2 a passé</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation>Joueur %1 a passé ; Joueur %2 a passé ; Joueur %3 a passé</translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation>Erreur ! Vous n&apos;avez pas joué votre plus haute carte</translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation>Vous ne pouvez pas passer</translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation>Joueur %1 gagne.</translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation>Plus de cinq cartes sont choisies</translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation>Aucune carte n&apos;est choisie</translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation>Ces cartes ne forment pas une combinaison</translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation>La première combinaison doit contenir : %1</translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation>Cette combinaison ne bat pas : %1</translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation>« %1 » ne bat pas « %2 »</translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation>Impossible de poser « %1 » sur « %2 »</translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation>Joueur %1 n&apos;a plus qu&apos;une carte : une carte seule doit être votre plus haute carte : %2</translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation>Vous avez la main : vous devez poser une combinaison</translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation>Joueur %1 n&apos;a plus qu&apos;une carte et votre %2 la bat, ainsi que la table : vous ne pouvez pas passer</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the Keys or Menus section of How to Play: the keys or the menu item, then what it does.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a game.</source>
        <translation>Quitte le programme aussitôt, même pendant une partie.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Mode triche</translation>
    </message>
    <message>
        <source>Shows the computer seats&apos; cards face up, or hides them again. The setting lasts until the window is closed.</source>
        <translation>Montre face visible les cartes des places de l&apos;ordinateur, ou les cache de nouveau. Le réglage dure jusqu&apos;à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
    <message>
        <source>Chooses how the computer seats play: Level 1 (the default), Level 2, Level 3 or Expert. The choice applies from the next Start Play; a game under way keeps its opponents. It is kept for the next start.</source>
        <translation>Choisit comment jouent les places de l&apos;ordinateur : Niveau 1 (par défaut), Niveau 2, Niveau 3 ou Expert. Le choix vaut dès le prochain Commencer la partie ; une partie en cours garde ses adversaires. Il est conservé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Places de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Chooses whether the computer seats wait for Continue before each move (the default) or move on their own, Slow, Normal or Fast. Continue and C still move at once; no seat moves while a menu or a box is open, while the window is minimised or on your turn.</source>
        <translation>Choisit si les places de l&apos;ordinateur attendent Continuer avant chaque coup (par défaut) ou jouent d&apos;elles-mêmes, lent, normal ou rapide. Continuer et C font toujours jouer aussitôt ; aucune place ne joue tant qu&apos;un menu ou une boîte de message est ouvert, que la fenêtre est réduite ou que c&apos;est à vous de jouer.</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Faces des cartes</translation>
    </message>
    <message>
        <source>Chooses how the cards are drawn: Designed (the default), or one of the SVG card decks installed on the computer, with its own faces and back.</source>
        <translation>Choisit comment les cartes sont dessinées : Dessin du jeu (par défaut), ou l&apos;un des jeux de cartes SVG installés sur l&apos;ordinateur, avec ses propres faces et son propre dos.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Submitting bug reports</source>
        <translation>Envoyer un rapport de bogue</translation>
    </message>
    <message>
        <source>Explains how to send a bug report and offers to copy the contact address to the clipboard. The button Help: Submitting Bug Reports on the title screen does the same.</source>
        <translation>Explique comment envoyer un rapport de bogue et propose de copier l&apos;adresse de contact dans le presse-papiers. Le bouton Aide : envoyer un rapport de bogue de l&apos;écran titre fait de même.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>On your turn, picks in your hand the cards the Expert would lay, in place of the cards you had picked; you may change the picks before you play. When the Expert would pass, nothing is picked. On any other turn it does nothing.</source>
        <translation>À votre tour, choisit dans votre main les cartes que l&apos;Expert poserait, à la place des cartes que vous aviez choisies ; vous pouvez changer ces choix avant de jouer. Quand l&apos;Expert passerait, rien n&apos;est choisi. À tout autre tour, il ne fait rien.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Opens this window, from the title screen and from the table, also while a computer seat is to move; not while a message box is open.</source>
        <translation>Ouvre cette fenêtre, depuis l&apos;écran titre et depuis la table, même quand une place de l&apos;ordinateur doit jouer ; pas tant qu&apos;une boîte de message est ouverte.</translation>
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
        <translation>Quillmoor est un jeu de cartes pour une personne contre trois joueurs de l&apos;ordinateur, à une table de quatre places. Les 52 cartes sont distribuées, treize à chaque place, et la première place à poser ses treize cartes gagne.</translation>
    </message>
    <message>
        <source>Press %1 to close this window and go back to the game.</source>
        <extracomment>%1 is the name of the key that closes the window, Escape.</extracomment>
        <translation>Appuyez sur %1 pour fermer cette fenêtre et revenir au jeu.</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Une partie</translation>
    </message>
    <message>
        <source>On the title screen press Start Play. You hold the bottom hand (Player 4); Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The seat that holds the three of diamonds opens, and its first set must contain that card.</source>
        <translation>Sur l&apos;écran titre, appuyez sur Commencer la partie. Vous tenez la main du bas (Joueur 4) ; Joueur 1 est assis à gauche, Joueur 2 en haut et Joueur 3 à droite. La place qui tient le trois de carreau ouvre, et sa première combinaison doit contenir cette carte.</translation>
    </message>
    <message>
        <source>In turn each seat either lays a set of one to five cards that beats the set on the table, or passes. When the three other seats have passed in a row, the seat that laid the last set has control: it may lead any set and may not pass.</source>
        <translation>Chacune à son tour, chaque place pose une combinaison d&apos;une à cinq cartes qui bat la combinaison sur la table, ou passe. Quand les trois autres places ont passé à la suite, la place qui a posé la dernière combinaison a la main : elle peut entamer avec n&apos;importe quelle combinaison et ne peut pas passer.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Votre tour</translation>
    </message>
    <message>
        <source>Pick cards of your hand with the mouse or the keyboard; a picked card stands up out of the hand, and picking it again puts it back. Play lays the picked cards; Pass lets the turn go by. You cannot pass while you have control; then lead any set.</source>
        <translation>Choisissez des cartes de votre main avec la souris ou le clavier ; une carte choisie se lève hors de la main, et la choisir à nouveau la remet en place. Jouer pose les cartes choisies ; Passer laisse passer votre tour. Vous ne pouvez pas passer quand vous avez la main ; entamez alors avec n&apos;importe quelle combinaison.</translation>
    </message>
    <message>
        <source>Which set beats which</source>
        <translation>Quelle combinaison bat laquelle</translation>
    </message>
    <message>
        <source>Cards rank by value from three up to ace and then two, and between cards of the same value by suit: diamonds, clubs, hearts, spades, from low to high.</source>
        <translation>Les cartes se classent par valeur, du trois jusqu&apos;à l&apos;as puis le deux, et entre cartes de même valeur par couleur : carreau, trèfle, cœur, pique, de la plus basse à la plus haute.</translation>
    </message>
    <message>
        <source>The sets are the single card, the pair, the triple and the four (cards of one value), and five-card sets: straight (five values in sequence, not all of one suit; the highest is jack to two), flush (five of one suit), full house (a triple and a pair), four plus one, and straight flush, from low to high.</source>
        <translation>Les combinaisons sont la carte seule, la paire, le brelan et le carré (cartes d&apos;une même valeur), et les combinaisons de cinq cartes : suite (cinq valeurs qui se suivent, pas toutes de la même couleur ; la plus haute va du valet au deux), couleur (cinq d&apos;une même couleur), full (un brelan et une paire), carré plus une, et quinte flush, de la plus basse à la plus haute.</translation>
    </message>
    <message>
        <source>Without control a set must beat the set on the table: a set of the same kind that is higher, or a five-card set of a higher kind than the one on the table. Singles, pairs and straights compare their highest card, by value and then by suit; triples and fours their value; a full house its triple and a four plus one its four.</source>
        <translation>Sans la main, une combinaison doit battre celle de la table : une combinaison de la même sorte plus haute, ou une combinaison de cinq cartes d&apos;une sorte plus haute que celle de la table. Les cartes seules, les paires et les suites comparent leur plus haute carte, par valeur puis par couleur ; les brelans et les carrés leur valeur ; un full son brelan et un carré plus une son carré.</translation>
    </message>
    <message>
        <source>A flush beats a flush when any of its cards is higher in value than the table&apos;s card in the same place, both sets sorted. A straight flush beats a straight flush only with the same top value and a higher top suit, or the same top suit and a higher top value.</source>
        <translation>Une couleur bat une couleur quand l&apos;une quelconque de ses cartes a une valeur plus haute que la carte de la table à la même place, les deux combinaisons triées. Une quinte flush ne bat une quinte flush que si sa plus haute carte a la même valeur et une couleur plus haute, ou la même couleur et une valeur plus haute.</translation>
    </message>
    <message>
        <source>When the next seat holds only one card, a single you lay must be your highest card. A set that may not be laid is refused in a message box and changes nothing.</source>
        <translation>Quand la place suivante n&apos;a plus qu&apos;une carte, une carte seule que vous posez doit être votre plus haute carte. Une combinaison qui ne peut pas être posée est refusée dans une boîte de message et ne change rien.</translation>
    </message>
    <message>
        <source>The computer seats&apos; turns</source>
        <translation>Les tours des places de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>A computer seat moves as soon as the turn reaches it. While it has the turn, press Continue to let the next seat move. The two lines above the centre of the table say what the seat to move has done and who has passed since the last set, and the name of the seat to move is written in bold.</source>
        <translation>Une place de l&apos;ordinateur joue dès que son tour arrive. Pendant son tour, appuyez sur Continuer pour laisser jouer la place suivante. Les deux lignes au-dessus du centre de la table disent ce qu&apos;a fait la place qui doit jouer et qui a passé depuis la dernière combinaison, et le nom de la place qui doit jouer est écrit en gras.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>La fin d&apos;une partie</translation>
    </message>
    <message>
        <source>When a seat has laid its last card the window names the winner and goes back to the title screen, where Start Play deals a new game.</source>
        <translation>Quand une place a posé sa dernière carte, la fenêtre nomme le gagnant et revient à l&apos;écran titre, où Commencer la partie distribue une nouvelle partie.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard; each button&apos;s tooltip names its keys.</source>
        <translation>Toute la partie se joue au clavier ; l&apos;infobulle de chaque bouton indique ses touches.</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Deal a new game (Enter)</source>
        <translation>Distribuer une nouvelle partie (Entrée)</translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation>Comment envoyer un rapport de bogue (Entrée)</translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation>Pas disponible dans cette version</translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation>Jouer les cartes choisies (Entrée)</translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation>Laisser passer son tour (P)</translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation>Laisser jouer la place suivante (C)</translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation>Choisir les cartes que l&apos;Expert poserait (H)</translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation>Entendre les cartes restantes, la combinaison à battre, les passes, la main et le tour (T)</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation>vous</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Vous gagnez.</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation>
            <numerusform>Joueur %1 a posé : %2, sa dernière carte.</numerusform>
            <numerusform>Joueur %1 a posé : %2, ses dernières cartes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation>Joueur %1 n&apos;a plus qu&apos;une carte</translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation>Joueur %1 n&apos;a plus que deux cartes</translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation>Personne n&apos;a passé depuis</translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation>Ont passé depuis : %1</translation>
    </message>
    <message>
        <source>You have control</source>
        <translation>Vous avez la main</translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation>Joueur %1 a la main</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation>Joueur %1 a joué, c&apos;est ensuite à vous</translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation>Joueur %1 a joué, c&apos;est ensuite à Joueur %2</translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation>Mode triche activé</translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation>Mode triche désactivé</translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation>Choix effacés</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>On the table: move between your hand and the enabled play buttons. On the title screen: move between the enabled buttons.</source>
        <translation>À la table : passer de votre main aux boutons de jeu actifs et inversement. Sur l&apos;écran titre : passer d&apos;un bouton actif à l&apos;autre.</translation>
    </message>
    <message>
        <source>In your hand: move the focus mark to the previous, next, first or last card still in your hand.</source>
        <translation>Dans votre main : déplacer la marque de focus sur la carte précédente, suivante, première ou dernière encore dans votre main.</translation>
    </message>
    <message>
        <source>On a button: %1 and the left arrow move the focus back, %2 and the right arrow move it on.</source>
        <extracomment>%1 and %2 are the names of the keys Up and Down.</extracomment>
        <translation>Sur un bouton : %1 et la flèche gauche ramènent le focus en arrière, %2 et la flèche droite le font avancer.</translation>
    </message>
    <message>
        <source>In your hand: pick or unpick the marked card, as a click on it does. On the title screen: press the focused button. It does not press the play buttons, so a stray press cannot move the game on.</source>
        <translation>Dans votre main : choisir la carte marquée ou annuler son choix, comme un clic dessus. Sur l&apos;écran titre : appuyer sur le bouton qui a le focus. Elle n&apos;appuie pas sur les boutons de jeu, pour qu&apos;une pression par mégarde ne fasse pas avancer la partie.</translation>
    </message>
    <message>
        <source>Press the focused button; in your hand, Play.</source>
        <translation>Appuyer sur le bouton qui a le focus ; dans votre main, Jouer.</translation>
    </message>
    <message>
        <source>Pass, when it is enabled; while you have control, a screen reader is told why you cannot pass.</source>
        <translation>Passer, quand il est actif ; quand vous avez la main, un lecteur d&apos;écran apprend pourquoi vous ne pouvez pas passer.</translation>
    </message>
    <message>
        <source>Continue, when it is enabled.</source>
        <translation>Continuer, quand il est actif.</translation>
    </message>
    <message>
        <source>Unpick every picked card.</source>
        <translation>Annuler le choix de toutes les cartes choisies.</translation>
    </message>
    <message>
        <source>Hint: on your turn, pick the cards the Expert would lay.</source>
        <translation>Conseil : à votre tour, choisir les cartes que l&apos;Expert poserait.</translation>
    </message>
    <message>
        <source>Tell a screen reader the whole table: each seat&apos;s count, the set on the table, who has passed since, who has control and whose turn it is.</source>
        <translation>Dire toute la table à un lecteur d&apos;écran : le nombre de cartes de chaque place, la combinaison sur la table, qui a passé depuis, qui a la main et à qui c&apos;est de jouer.</translation>
    </message>
    <message>
        <source>Open the File, Options and Help menus.</source>
        <translation>Ouvrir les menus Fichier, Options et Aide.</translation>
    </message>
    <message>
        <source>Open this window, How to Play, from the title screen and from the table.</source>
        <translation>Ouvrir cette fenêtre, Comment jouer, depuis l&apos;écran titre et depuis la table.</translation>
    </message>
    <message>
        <source>Switch full screen on or off, anywhere in the window.</source>
        <translation>Activer ou désactiver le plein écran, partout dans la fenêtre.</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The Escape key, as the Keys section of How to Play names it.</extracomment>
        <translation>Échap</translation>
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
        <translation>&amp;Faces des cartes</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <extracomment>The cards as the game draws them itself, not from an installed deck.</extracomment>
        <translation>&amp;Dessin du jeu</translation>
    </message>
</context>
<context>
    <name>quillmoor::ComputerPaceMenu</name>
    <message>
        <source>&amp;Computer seats</source>
        <extracomment>The submenu of Options that sets how the computer seats take their turns.</extracomment>
        <translation>&amp;Places de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>How the computer seats take their turns: each at a press of Continue, or one after another on their own</source>
        <translation>Comment les places de l&apos;ordinateur jouent leur tour : chacune à une pression sur Continuer, ou l&apos;une après l&apos;autre d&apos;elles-mêmes</translation>
    </message>
    <message>
        <source>&amp;Wait for Continue</source>
        <extracomment>A computer seat moves only when the player presses Continue.</extracomment>
        <translation>&amp;Attendre Continuer</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Slow</source>
        <extracomment>The computer seats move without Continue, about 1.5 seconds apart.</extracomment>
        <translation>Jouer d&apos;elles-mêmes : &amp;lent</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Normal</source>
        <extracomment>The computer seats move without Continue, about 0.8 seconds apart.</extracomment>
        <translation>Jouer d&apos;elles-mêmes : &amp;normal</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Fast</source>
        <extracomment>The computer seats move without Continue, about 0.3 seconds apart.</extracomment>
        <translation>Jouer d&apos;elles-mêmes : &amp;rapide</translation>
    </message>
</context>
<context>
    <name>quillmoor::HallOfFameDialog</name>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win share</source>
        <extracomment>The share of the games played that were won, in per cent.</extracomment>
        <translation>Part de victoires</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>The games won in a row since the last game lost.</extracomment>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Fewest turns to a win</source>
        <extracomment>The person&apos;s own turns in the quickest game won.</extracomment>
        <translation>Moins de tours pour gagner</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share won in per cent, as &quot;75%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No game has been won yet at this level.</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame? Every count starts again from zero.</source>
        <translation>Vider le palmarès ? Chaque compte repart de zéro.</translation>
    </message>
</context>
<context>
    <name>quillmoor::HowToPlayDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation>Niveau &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Niveau &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Niveau &amp;3</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation>Le niveau des places de l&apos;ordinateur, dès la prochaine partie ; une partie en cours garde ses adversaires</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Adversaires</translation>
    </message>
</context>
<context>
    <name>quillmoor::TableAccessibilityModel</name>
    <message>
        <source>Title</source>
        <extracomment>The panels of the window, as a screen reader names them.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation>Boutons de jeu</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation>Écran titre</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation>choisie</translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation>%1 Choisie.</translation>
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
        <translation>Quillmoor pour Win95</translation>
    </message>
    <message>
        <source>Cheat Mode: On</source>
        <extracomment>Options menu item; says whether the computer seats&apos; cards are shown.</extracomment>
        <translation>Mode triche : activé</translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation>Mode triche : désactivé</translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation>(vrai graphisme du titre bientôt !)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation>Aide : envoyer un rapport de bogue</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation>Envoyer un rapport de &amp;bogue</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation>doit jouer</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <extracomment>The Help menu&apos;s item that shows the rules, the keys and the menus.</extracomment>
        <translation>Comment &amp;jouer</translation>
    </message>
    <message>
        <source>The results against each level of opponents (Enter)</source>
        <translation>Les résultats contre chaque niveau d&apos;adversaires (Entrée)</translation>
    </message>
</context>
</TS>
