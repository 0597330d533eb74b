<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation>Para que te resulte más fácil informar de errores, y a mí corregirlos, aquí tienes unas ideas sencillas que ayudarán:</translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation>- En cuanto encuentres un error, activa el modo trampa (menú: Opciones / Modo trampa). No te preocupes, puedes desactivarlo después</translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation>- Captura la ventana pulsando &apos;Alt&apos; e &apos;Impr Pant&apos; a la vez.</translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation>- Guarda la captura como archivo GIF o JPEG (sin demasiada compresión, por favor) con un programa de gráficos como &apos;PaintShop Pro&apos;.</translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation>- Envíame ese archivo GIF o JPEG por correo electrónico, con una breve explicación.</translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation>¿¿Quieres copiar mi dirección de correo (%1) al portapapeles??</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation>Carta boca abajo</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the bug-report box.</extracomment>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Three</source>
        <extracomment>Card values, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>Card suits, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation>carta suelta</translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation>pareja</translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation>trío</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation>póquer</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation>escalera</translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation>color</translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation>full</translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation>póquer más una</translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation>escalera de color</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1, %2, %3 y %4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation>%1, %2, %3, %4 y %5</translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation>
            <numerusform>Jugador %1, %n carta</numerusform>
            <numerusform>Jugador %1, %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Tu mano, %n carta</numerusform>
            <numerusform>Tu mano, %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation>Mesa: vacía</translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation>Mesa: carta suelta, %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Mesa: %1</translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation>Te toca, tienes el control.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation>Te toca, tienes el control. Última combinación jugada: %1.</translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation>Te toca. Última combinación jugada: %1.</translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation>Has jugado: %1.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Has pasado.</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation>Pista: pasar</translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation>Pista: carta suelta, %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation>Jugador %1 ha pasado</translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation>Jugador %1 tiene el control y ha jugado:</translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation>Jugador %1 ha jugado:</translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation>Esta fue la última combinación jugada:</translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation>Esta fue la última carta jugada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation>Te toca y tienes el control</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>Te toca</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation>Te toca y tienes el control. Esta fue la última combinación jugada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation>Te toca y tienes el control. Esta fue la última carta jugada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation>Te toca. Esta fue la última combinación jugada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation>Te toca. Esta fue la última carta jugada:</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation>Jugador %1 ha pasado; Jugador %2 ha pasado</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation>Jugador %1 ha pasado; Jugador %2 ha pasado; Jugador %3 ha pasado</translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation>¡Error! No has jugado tu carta más alta</translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation>No puedes pasar</translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation>Gana el Jugador %1.</translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation>Hay más de cinco cartas elegidas</translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation>No hay ninguna carta elegida</translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation>Estas cartas no forman una combinación</translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation>La primera combinación debe incluir: %1</translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation>Esta combinación no gana a: %1</translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation>«%1» no gana a «%2»</translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation>«%1» no se puede poner sobre «%2»</translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation>Al Jugador %1 le queda una carta, así que una carta suelta debe ser tu carta más alta: %2</translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation>Tienes el control, así que debes poner una combinación</translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation>Al Jugador %1 le queda una carta y tu %2 gana a esa y a la mesa, así que no puedes pasar</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a game.</source>
        <translation>Cierra el programa en el acto, también durante una partida.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Modo trampa</translation>
    </message>
    <message>
        <source>Shows the computer seats&apos; cards face up, or hides them again. The setting lasts until the window is closed.</source>
        <translation>Muestra boca arriba las cartas de los puestos del ordenador, o las vuelve a ocultar. El ajuste dura hasta que se cierra la ventana.</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Rivales</translation>
    </message>
    <message>
        <source>Chooses how the computer seats play: Level 1 (the default), Level 2, Level 3 or Expert. The choice applies from the next Start Play; a game under way keeps its opponents. It is kept for the next start.</source>
        <translation>Elige cómo juegan los puestos del ordenador: Nivel 1 (el predeterminado), Nivel 2, Nivel 3 o Experto. La elección vale desde el próximo Empezar partida; una partida en curso conserva sus rivales. Se conserva para el próximo inicio.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Puestos del ordenador</translation>
    </message>
    <message>
        <source>Chooses whether the computer seats wait for Continue before each move (the default) or move on their own, Slow, Normal or Fast. Continue and C still move at once; no seat moves while a menu or a box is open, while the window is minimised or on your turn.</source>
        <translation>Elige si los puestos del ordenador esperan a Continuar antes de cada jugada (lo predeterminado) o juegan solos, lento, normal o rápido. Continuar y C siguen haciendo jugar en el acto; ningún puesto juega mientras hay un menú o un cuadro de mensaje abierto, mientras la ventana está minimizada ni cuando te toca.</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Caras de las cartas</translation>
    </message>
    <message>
        <source>Chooses how the cards are drawn: Designed (the default), or one of the SVG card decks installed on the computer, with its own faces and back.</source>
        <translation>Elige cómo se dibujan las cartas: Diseño propio (el predeterminado) o una de las barajas SVG instaladas en el ordenador, con sus propias caras y su propio reverso.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Submitting bug reports</source>
        <translation>Enviar informes de errores</translation>
    </message>
    <message>
        <source>Explains how to send a bug report and offers to copy the contact address to the clipboard. The button Help: Submitting Bug Reports on the title screen does the same.</source>
        <translation>Explica cómo enviar un informe de errores y ofrece copiar la dirección de contacto al portapapeles. El botón Ayuda: enviar informes de errores de la pantalla de título hace lo mismo.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>On your turn, picks in your hand the cards the Expert would lay, in place of the cards you had picked; you may change the picks before you play. When the Expert would pass, nothing is picked. On any other turn it does nothing.</source>
        <translation>En tu turno, elige en tu mano las cartas que pondría el Experto, en lugar de las que habías elegido; puedes cambiar la selección antes de jugar. Cuando el Experto pasaría, no se elige nada. En cualquier otro turno no hace nada.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Opens this window, from the title screen and from the table, also while a computer seat is to move; not while a message box is open.</source>
        <translation>Abre esta ventana, desde la pantalla de título y desde la mesa, también cuando le toca a un puesto del ordenador; no mientras hay un cuadro de mensaje abierto.</translation>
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
        <translation>Quillmoor es un juego de cartas para una persona contra tres jugadores del ordenador en una mesa de cuatro puestos. Se reparten las 52 cartas, trece a cada puesto, y gana el primer puesto que pone sus trece cartas.</translation>
    </message>
    <message>
        <source>Press %1 to close this window and go back to the game.</source>
        <extracomment>%1 is the name of the key that closes the window, Escape.</extracomment>
        <translation>Pulsa %1 para cerrar esta ventana y volver al juego.</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Una partida</translation>
    </message>
    <message>
        <source>On the title screen press Start Play. You hold the bottom hand (Player 4); Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The seat that holds the three of diamonds opens, and its first set must contain that card.</source>
        <translation>En la pantalla de título pulsa Empezar partida. Tú tienes la mano de abajo (Jugador 4); el Jugador 1 se sienta a la izquierda, el Jugador 2 arriba y el Jugador 3 a la derecha. El puesto que tiene el tres de diamantes abre, y su primera combinación debe incluir esa carta.</translation>
    </message>
    <message>
        <source>In turn each seat either lays a set of one to five cards that beats the set on the table, or passes. When the three other seats have passed in a row, the seat that laid the last set has control: it may lead any set and may not pass.</source>
        <translation>Por turnos, cada puesto pone una combinación de una a cinco cartas que gane a la combinación de la mesa, o pasa. Cuando los otros tres puestos han pasado seguidos, el puesto que puso la última combinación tiene el control: puede salir con cualquier combinación y no puede pasar.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>Pick cards of your hand with the mouse or the keyboard; a picked card stands up out of the hand, and picking it again puts it back. Play lays the picked cards; Pass lets the turn go by. You cannot pass while you have control; then lead any set.</source>
        <translation>Elige cartas de tu mano con el ratón o el teclado; una carta elegida sobresale de la mano, y elegirla de nuevo la devuelve a su sitio. Jugar pone las cartas elegidas; Pasar deja pasar el turno. No puedes pasar mientras tienes el control; entonces sal con cualquier combinación.</translation>
    </message>
    <message>
        <source>Which set beats which</source>
        <translation>Qué combinación gana a cuál</translation>
    </message>
    <message>
        <source>Cards rank by value from three up to ace and then two, and between cards of the same value by suit: diamonds, clubs, hearts, spades, from low to high.</source>
        <translation>Las cartas se ordenan por valor del tres al as y luego el dos, y entre cartas del mismo valor por palo: diamantes, tréboles, corazones, picas, de menor a mayor.</translation>
    </message>
    <message>
        <source>The sets are the single card, the pair, the triple and the four (cards of one value), and five-card sets: straight (five values in sequence, not all of one suit; the highest is jack to two), flush (five of one suit), full house (a triple and a pair), four plus one, and straight flush, from low to high.</source>
        <translation>Las combinaciones son la carta suelta, la pareja, el trío y el póquer (cartas de un mismo valor), y las de cinco cartas: escalera (cinco valores seguidos, no todos del mismo palo; la más alta va de la jota al dos), color (cinco del mismo palo), full (un trío y una pareja), póquer más una y escalera de color, de menor a mayor.</translation>
    </message>
    <message>
        <source>Without control a set must beat the set on the table: a set of the same kind that is higher, or a five-card set of a higher kind than the one on the table. Singles, pairs and straights compare their highest card, by value and then by suit; triples and fours their value; a full house its triple and a four plus one its four.</source>
        <translation>Sin el control, una combinación debe ganar a la de la mesa: una combinación del mismo tipo que sea más alta, o una de cinco cartas de un tipo más alto que la de la mesa. Las cartas sueltas, las parejas y las escaleras comparan su carta más alta, por valor y luego por palo; los tríos y los póqueres, su valor; un full, su trío, y un póquer más una, su póquer.</translation>
    </message>
    <message>
        <source>A flush beats a flush when any of its cards is higher in value than the table&apos;s card in the same place, both sets sorted. A straight flush beats a straight flush only with the same top value and a higher top suit, or the same top suit and a higher top value.</source>
        <translation>Un color gana a un color cuando cualquiera de sus cartas tiene más valor que la carta de la mesa en el mismo lugar, con ambas combinaciones ordenadas. Una escalera de color solo gana a una escalera de color si su carta más alta tiene el mismo valor y un palo más alto, o el mismo palo y un valor más alto.</translation>
    </message>
    <message>
        <source>When the next seat holds only one card, a single you lay must be your highest card. A set that may not be laid is refused in a message box and changes nothing.</source>
        <translation>Cuando al puesto siguiente solo le queda una carta, una carta suelta que pongas debe ser tu carta más alta. Una combinación que no se puede poner se rechaza en un cuadro de mensaje y no cambia nada.</translation>
    </message>
    <message>
        <source>The computer seats&apos; turns</source>
        <translation>Los turnos de los puestos del ordenador</translation>
    </message>
    <message>
        <source>A computer seat moves as soon as the turn reaches it. While it has the turn, press Continue to let the next seat move. The two lines above the centre of the table say what the seat to move has done and who has passed since the last set, and the name of the seat to move is written in bold.</source>
        <translation>Un puesto del ordenador juega en cuanto le llega el turno. Mientras tiene el turno, pulsa Continuar para dejar jugar al siguiente puesto. Las dos líneas sobre el centro de la mesa dicen qué ha hecho el puesto al que le toca y quién ha pasado desde la última combinación, y el nombre del puesto al que le toca se escribe en negrita.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>El final de una partida</translation>
    </message>
    <message>
        <source>When a seat has laid its last card the window names the winner and goes back to the title screen, where Start Play deals a new game.</source>
        <translation>Cuando un puesto ha puesto su última carta, la ventana nombra al ganador y vuelve a la pantalla de título, donde Empezar partida reparte una partida nueva.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard; each button&apos;s tooltip names its keys.</source>
        <translation>Toda la partida se puede jugar con el teclado; la descripción emergente de cada botón indica sus teclas.</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Deal a new game (Enter)</source>
        <translation>Repartir una partida nueva (Intro)</translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation>Cómo enviar un informe de errores (Intro)</translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation>No disponible en esta versión</translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation>Jugar las cartas elegidas (Intro)</translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation>Dejar pasar el turno (P)</translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation>Dejar jugar al siguiente puesto (C)</translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation>Elegir las cartas que pondría el Experto (H)</translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation>Oír las cartas de cada uno, la combinación a batir, los pases, el control y el turno (T)</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation>tú</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Has ganado.</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation>
            <numerusform>Jugador %1 ha puesto %2, su última carta.</numerusform>
            <numerusform>Jugador %1 ha puesto %2, sus últimas cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation>Al Jugador %1 le queda una carta</translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation>Al Jugador %1 le quedan dos cartas</translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation>Nadie ha pasado desde entonces</translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation>Han pasado desde entonces: %1</translation>
    </message>
    <message>
        <source>You have control</source>
        <translation>Tienes el control</translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation>Jugador %1 tiene el control</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Te toca</translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation>Jugador %1 ha jugado, ahora te toca a ti</translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation>Jugador %1 ha jugado, ahora le toca al Jugador %2</translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation>Modo trampa activado</translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation>Modo trampa desactivado</translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation>Selección borrada</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>On the table: move between your hand and the enabled play buttons. On the title screen: move between the enabled buttons.</source>
        <translation>En la mesa: moverse entre tu mano y los botones de juego activos. En la pantalla de título: moverse entre los botones activos.</translation>
    </message>
    <message>
        <source>In your hand: move the focus mark to the previous, next, first or last card still in your hand.</source>
        <translation>En tu mano: mover la marca de foco a la carta anterior, siguiente, primera o última que aún está en tu mano.</translation>
    </message>
    <message>
        <source>On a button: %1 and the left arrow move the focus back, %2 and the right arrow move it on.</source>
        <extracomment>%1 and %2 are the names of the keys Up and Down.</extracomment>
        <translation>En un botón: %1 y la flecha izquierda llevan el foco hacia atrás, %2 y la flecha derecha lo llevan hacia delante.</translation>
    </message>
    <message>
        <source>In your hand: pick or unpick the marked card, as a click on it does. On the title screen: press the focused button. It does not press the play buttons, so a stray press cannot move the game on.</source>
        <translation>En tu mano: elegir o dejar de elegir la carta marcada, como al hacer clic en ella. En la pantalla de título: pulsar el botón que tiene el foco. No pulsa los botones de juego, para que una pulsación por descuido no haga avanzar la partida.</translation>
    </message>
    <message>
        <source>Press the focused button; in your hand, Play.</source>
        <translation>Pulsar el botón que tiene el foco; en tu mano, Jugar.</translation>
    </message>
    <message>
        <source>Pass, when it is enabled; while you have control, a screen reader is told why you cannot pass.</source>
        <translation>Pasar, cuando está activo; mientras tienes el control, se le dice a un lector de pantalla por qué no puedes pasar.</translation>
    </message>
    <message>
        <source>Continue, when it is enabled.</source>
        <translation>Continuar, cuando está activo.</translation>
    </message>
    <message>
        <source>Unpick every picked card.</source>
        <translation>Dejar de elegir todas las cartas elegidas.</translation>
    </message>
    <message>
        <source>Hint: on your turn, pick the cards the Expert would lay.</source>
        <translation>Pista: en tu turno, elegir las cartas que pondría el Experto.</translation>
    </message>
    <message>
        <source>Tell a screen reader the whole table: each seat&apos;s count, the set on the table, who has passed since, who has control and whose turn it is.</source>
        <translation>Decir a un lector de pantalla toda la mesa: las cartas de cada puesto, la combinación de la mesa, quién ha pasado desde entonces, quién tiene el control y a quién le toca.</translation>
    </message>
    <message>
        <source>Open the File, Options and Help menus.</source>
        <translation>Abrir los menús Archivo, Opciones y Ayuda.</translation>
    </message>
    <message>
        <source>Open this window, How to Play, from the title screen and from the table.</source>
        <translation>Abrir esta ventana, Cómo jugar, desde la pantalla de título y desde la mesa.</translation>
    </message>
    <message>
        <source>Switch full screen on or off, anywhere in the window.</source>
        <translation>Activar o desactivar la pantalla completa, en cualquier parte de la ventana.</translation>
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
        <translation>&amp;Caras de las cartas</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <extracomment>The cards as the game draws them itself, not from an installed deck.</extracomment>
        <translation>&amp;Diseño propio</translation>
    </message>
</context>
<context>
    <name>quillmoor::ComputerPaceMenu</name>
    <message>
        <source>&amp;Computer seats</source>
        <extracomment>The submenu of Options that sets how the computer seats take their turns.</extracomment>
        <translation>&amp;Puestos del ordenador</translation>
    </message>
    <message>
        <source>How the computer seats take their turns: each at a press of Continue, or one after another on their own</source>
        <translation>Cómo juegan su turno los puestos del ordenador: cada uno al pulsar Continuar, o uno tras otro solos</translation>
    </message>
    <message>
        <source>&amp;Wait for Continue</source>
        <extracomment>A computer seat moves only when the player presses Continue.</extracomment>
        <translation>&amp;Esperar a Continuar</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Slow</source>
        <extracomment>The computer seats move without Continue, about 1.5 seconds apart.</extracomment>
        <translation>Jugar solos: &amp;lento</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Normal</source>
        <extracomment>The computer seats move without Continue, about 0.8 seconds apart.</extracomment>
        <translation>Jugar solos: &amp;normal</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Fast</source>
        <extracomment>The computer seats move without Continue, about 0.3 seconds apart.</extracomment>
        <translation>Jugar solos: &amp;rápido</translation>
    </message>
</context>
<context>
    <name>quillmoor::HallOfFameDialog</name>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win share</source>
        <extracomment>The share of the games played that were won, in per cent.</extracomment>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>The games won in a row since the last game lost.</extracomment>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Fewest turns to a win</source>
        <extracomment>The person&apos;s own turns in the quickest game won.</extracomment>
        <translation>Menos turnos para ganar</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share won in per cent, as &quot;75%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No game has been won yet at this level.</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame? Every count starts again from zero.</source>
        <translation>¿Vaciar el salón de la fama? Todas las cuentas vuelven a empezar desde cero.</translation>
    </message>
</context>
<context>
    <name>quillmoor::HowToPlayDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation>Nivel &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Nivel &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Nivel &amp;3</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation>El nivel de los puestos del ordenador, desde la próxima partida; una partida en curso conserva sus rivales</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Rivales</translation>
    </message>
</context>
<context>
    <name>quillmoor::TableAccessibilityModel</name>
    <message>
        <source>Title</source>
        <extracomment>The panels of the window, as a screen reader names them.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation>Botones de juego</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation>Pantalla de título</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation>elegida</translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation>%1 Elegida.</translation>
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
        <translation>Quillmoor para Win95</translation>
    </message>
    <message>
        <source>Cheat Mode: On</source>
        <extracomment>Options menu item; says whether the computer seats&apos; cards are shown.</extracomment>
        <translation>Modo trampa: activado</translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation>Modo trampa: desactivado</translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation>(¡pronto, gráficos de título de verdad!)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation>Ayuda: enviar informes de errores</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation>Enviar informes de &amp;errores</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation>le toca</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <extracomment>The Help menu&apos;s item that shows the rules, the keys and the menus.</extracomment>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>The results against each level of opponents (Enter)</source>
        <translation>Los resultados contra cada nivel de rivales (Intro)</translation>
    </message>
</context>
</TS>
