<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BugReport</name>
    <message>
        <source>To make your job of submitting bug info easier, and to make my job of fixing those bugs easier here are a few simple ideas that will help:</source>
        <translation>Para facilitar o seu trabalho de relatar erros, e o meu de corrigi-los, aqui vão algumas ideias simples que ajudam:</translation>
    </message>
    <message>
        <source>- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don&apos;t worry you can switch it off afterwards</source>
        <translation>- Assim que achar um erro, ligue o modo trapaça (menu: Opções / Modo trapaça). Não se preocupe, você pode desligá-lo depois</translation>
    </message>
    <message>
        <source>- Capture the window by pressing &apos;Alt&apos; and &apos;Prt Sc&apos; together.</source>
        <translation>- Capture a janela apertando &apos;Alt&apos; e &apos;Print Screen&apos; juntos.</translation>
    </message>
    <message>
        <source>- Save this capture as a GIF or JPEG (not too much compression please) file using a graphics program like &apos;PaintShop Pro&apos;.</source>
        <translation>- Salve a captura como arquivo GIF ou JPEG (sem muita compressão, por favor) com um programa gráfico como o &apos;PaintShop Pro&apos;.</translation>
    </message>
    <message>
        <source>- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.</source>
        <translation>- Mande esse arquivo GIF ou JPEG para mim por e-mail, com uma pequena explicação.</translation>
    </message>
    <message>
        <source>Do you want to copy my email address is (%1) to the clipboard??</source>
        <extracomment>%1 is the e-mail address that Yes copies.</extracomment>
        <translation>Quer copiar o meu endereço de e-mail (%1) para a área de transferência??</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>Face-down card</source>
        <extracomment>A computer seat&apos;s card as a screen reader names it.</extracomment>
        <translation>Carta virada para baixo</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the bug-report box.</extracomment>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Three</source>
        <extracomment>Card values, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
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
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>Card suits, as in &quot;Three of diamonds&quot;.</extracomment>
        <translation>ouros</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A seat at the table, numbered 1 to 4.</extracomment>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its value, then its suit (&quot;Three of diamonds&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>single</source>
        <extracomment>A set of one card.</extracomment>
        <translation>carta única</translation>
    </message>
    <message>
        <source>pair</source>
        <extracomment>A set of two cards of one value.</extracomment>
        <translation>par</translation>
    </message>
    <message>
        <source>triple</source>
        <extracomment>A set of three cards of one value.</extracomment>
        <translation>trinca</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>A set of four cards of one value (four of a kind).</extracomment>
        <translation>quadra</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>Five cards of consecutive values.</extracomment>
        <translation>sequência</translation>
    </message>
    <message>
        <source>flush</source>
        <extracomment>Five cards of one suit.</extracomment>
        <translation>flush</translation>
    </message>
    <message>
        <source>full house</source>
        <extracomment>Three cards of one value and two of another.</extracomment>
        <translation>full house</translation>
    </message>
    <message>
        <source>four plus one</source>
        <extracomment>Four cards of one value and one other card.</extracomment>
        <translation>quadra mais uma</translation>
    </message>
    <message>
        <source>straight flush</source>
        <extracomment>Five cards of consecutive values in one suit.</extracomment>
        <translation>straight flush</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set: its kind, then its cards (&quot;pair, Five of hearts and Five of spades&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of two cards or seats.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 e %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5</source>
        <translation>%1, %2, %3, %4 e %5</translation>
    </message>
    <message numerus="yes">
        <source>Player %1, %n card(s)</source>
        <extracomment>A computer seat and the cards it holds: &quot;Player 2, 13 cards&quot;.</extracomment>
        <translation>
            <numerusform>Jogador %1, %n carta</numerusform>
            <numerusform>Jogador %1, %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Sua mão, %n carta</numerusform>
            <numerusform>Sua mão, %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>Table: empty</source>
        <extracomment>The centre of the table before the first set of a game.</extracomment>
        <translation>Mesa: vazia</translation>
    </message>
    <message>
        <source>Table: single, %1</source>
        <extracomment>The centre of the table holds one card.</extracomment>
        <translation>Mesa: carta única, %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Mesa: %1</translation>
    </message>
    <message>
        <source>Your turn, you have control.</source>
        <translation>Sua vez, você tem o controle.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>Your turn, you have control. The last set played: %1.</source>
        <translation>Sua vez, você tem o controle. Última combinação jogada: %1.</translation>
    </message>
    <message>
        <source>Your turn. The last set played: %1.</source>
        <translation>Sua vez. Última combinação jogada: %1.</translation>
    </message>
    <message>
        <source>You played the %1.</source>
        <translation>Você jogou: %1.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Você passou.</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <extracomment>The hint when the best move is to pass.</extracomment>
        <translation>Dica: passar</translation>
    </message>
    <message>
        <source>Hint: single, %1</source>
        <translation>Dica: carta única, %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>Player %1 passed</source>
        <translation>Jogador %1 passou</translation>
    </message>
    <message>
        <source>Player %1 has control and has played:</source>
        <extracomment>Status line: a computer seat has laid the set the centre shows.</extracomment>
        <translation>Jogador %1 tem o controle e jogou:</translation>
    </message>
    <message>
        <source>Player %1 has played:</source>
        <translation>Jogador %1 jogou:</translation>
    </message>
    <message>
        <source>This was the last set of cards played:</source>
        <extracomment>Status line: a computer seat has just passed on the set the centre shows.</extracomment>
        <translation>Esta foi a última combinação jogada:</translation>
    </message>
    <message>
        <source>This was the last card played:</source>
        <translation>Esta foi a última carta jogada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control</source>
        <translation>É a sua vez e você tem o controle</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>É a sua vez</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last set of cards played:</source>
        <translation>Sua vez e você tem o controle. Esta foi a última combinação jogada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn and you have control. This was the last card played:</source>
        <translation>Sua vez e você tem o controle. Esta foi a última carta jogada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last set of cards played:</source>
        <translation>É a sua vez. Esta foi a última combinação jogada:</translation>
    </message>
    <message>
        <source>It&apos;s your turn. This was the last card played:</source>
        <translation>É a sua vez. Esta foi a última carta jogada:</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed</source>
        <extracomment>Status line: the seats that passed since the last set, in order.</extracomment>
        <translation>Jogador %1 passou; Jogador %2 passou</translation>
    </message>
    <message>
        <source>Player %1 passed; Player %2 passed; Player %3 passed</source>
        <translation>Jogador %1 passou; Jogador %2 passou; Jogador %3 passou</translation>
    </message>
    <message>
        <source>Error encountered!</source>
        <extracomment>The box of a play the rules do not allow.</extracomment>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Error encountered!You did not play your highest card</source>
        <extracomment>The box of a single that is not the player&apos;s highest card, against a seat with one card left.</extracomment>
        <translation>Erro! Você não jogou a sua carta mais alta</translation>
    </message>
    <message>
        <source>You cannot pass</source>
        <translation>Você não pode passar</translation>
    </message>
    <message>
        <source>Player %1 wins.</source>
        <translation>Jogador %1 venceu.</translation>
    </message>
    <message>
        <source>More than five cards are picked</source>
        <translation>Há mais de cinco cartas escolhidas</translation>
    </message>
    <message>
        <source>No card is picked</source>
        <translation>Nenhuma carta escolhida</translation>
    </message>
    <message>
        <source>These cards do not make a set</source>
        <translation>Estas cartas não formam uma combinação</translation>
    </message>
    <message>
        <source>The first set must hold the %1</source>
        <translation>A primeira combinação deve ter: %1</translation>
    </message>
    <message>
        <source>It does not beat the %1</source>
        <translation>Esta combinação não vence: %1</translation>
    </message>
    <message>
        <source>A %1 does not beat a %2</source>
        <extracomment>Two kinds of five-card sets: &quot;A straight does not beat a flush&quot;.</extracomment>
        <translation>“%1” não vence “%2”</translation>
    </message>
    <message>
        <source>A %1 cannot be laid on a %2</source>
        <extracomment>Two kinds of sets: &quot;A pair cannot be laid on a single&quot;.</extracomment>
        <translation>Não dá para jogar “%1” sobre “%2”</translation>
    </message>
    <message>
        <source>Player %1 has one card left, so a single must be your highest card, the %2</source>
        <translation>Jogador %1 tem só uma carta, então uma carta única deve ser a sua carta mais alta: %2</translation>
    </message>
    <message>
        <source>You have control, so you must lay a set</source>
        <translation>Você tem o controle, então deve jogar uma combinação</translation>
    </message>
    <message>
        <source>Player %1 has one card left and your %2 beats it and the table, so you may not pass</source>
        <translation>Jogador %1 tem só uma carta e a sua carta %2 vence essa e a mesa, então você não pode passar</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a game.</source>
        <translation>Encerra o programa na hora, também durante um jogo.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Modo trapaça</translation>
    </message>
    <message>
        <source>Shows the computer seats&apos; cards face up, or hides them again. The setting lasts until the window is closed.</source>
        <translation>Mostra viradas para cima as cartas dos lugares do computador, ou as esconde de novo. A configuração vale até a janela ser fechada.</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversários</translation>
    </message>
    <message>
        <source>Chooses how the computer seats play: Level 1 (the default), Level 2, Level 3 or Expert. The choice applies from the next Start Play; a game under way keeps its opponents. It is kept for the next start.</source>
        <translation>Escolhe como os lugares do computador jogam: Nível 1 (o padrão), Nível 2, Nível 3 ou Especialista. A escolha vale a partir do próximo Começar o jogo; um jogo em andamento mantém seus adversários. Ela é mantida para o próximo início.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Lugares do computador</translation>
    </message>
    <message>
        <source>Chooses whether the computer seats wait for Continue before each move (the default) or move on their own, Slow, Normal or Fast. Continue and C still move at once; no seat moves while a menu or a box is open, while the window is minimised or on your turn.</source>
        <translation>Escolhe se os lugares do computador esperam por Continuar antes de cada jogada (o padrão) ou jogam sozinhos, lento, normal ou rápido. Continuar e C continuam fazendo jogar na hora; nenhum lugar joga enquanto um menu ou uma caixa de mensagem está aberta, enquanto a janela está minimizada ou na sua vez.</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Faces das cartas</translation>
    </message>
    <message>
        <source>Chooses how the cards are drawn: Designed (the default), or one of the SVG card decks installed on the computer, with its own faces and back.</source>
        <translation>Escolhe como as cartas são desenhadas: Design próprio (o padrão) ou um dos baralhos SVG instalados no computador, com as suas próprias faces e o seu próprio verso.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Submitting bug reports</source>
        <translation>Relatar erros</translation>
    </message>
    <message>
        <source>Explains how to send a bug report and offers to copy the contact address to the clipboard. The button Help: Submitting Bug Reports on the title screen does the same.</source>
        <translation>Explica como mandar um relatório de erros e oferece copiar o endereço de contato para a área de transferência. O botão Ajuda: relatar erros da tela de título faz o mesmo.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>On your turn, picks in your hand the cards the Expert would lay, in place of the cards you had picked; you may change the picks before you play. When the Expert would pass, nothing is picked. On any other turn it does nothing.</source>
        <translation>Na sua vez, escolhe na sua mão as cartas que o Especialista jogaria, no lugar das cartas que você tinha escolhido; você pode mudar as escolhas antes de jogar. Quando o Especialista passaria, nada é escolhido. Em qualquer outra vez, não faz nada.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Opens this window, from the title screen and from the table, also while a computer seat is to move; not while a message box is open.</source>
        <translation>Abre esta janela, da tela de título e da mesa, também quando é a vez de um lugar do computador; não enquanto uma caixa de mensagem está aberta.</translation>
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
        <translation>Quillmoor é um jogo de cartas para uma pessoa contra três jogadores do computador, numa mesa de quatro lugares. As 52 cartas são distribuídas, treze para cada lugar, e vence o primeiro lugar a jogar todas as suas treze cartas.</translation>
    </message>
    <message>
        <source>Press %1 to close this window and go back to the game.</source>
        <extracomment>%1 is the name of the key that closes the window, Escape.</extracomment>
        <translation>Pressione %1 para fechar esta janela e voltar ao jogo.</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Um jogo</translation>
    </message>
    <message>
        <source>On the title screen press Start Play. You hold the bottom hand (Player 4); Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The seat that holds the three of diamonds opens, and its first set must contain that card.</source>
        <translation>Na tela de título, pressione Começar o jogo. Você segura a mão de baixo (Jogador 4); o Jogador 1 senta à esquerda, o Jogador 2 em cima e o Jogador 3 à direita. O lugar que tem o três de ouros abre, e a sua primeira combinação deve ter essa carta.</translation>
    </message>
    <message>
        <source>In turn each seat either lays a set of one to five cards that beats the set on the table, or passes. When the three other seats have passed in a row, the seat that laid the last set has control: it may lead any set and may not pass.</source>
        <translation>Na sua vez, cada lugar joga uma combinação de uma a cinco cartas que vence a combinação da mesa, ou passa. Quando os outros três lugares passaram em seguida, o lugar que jogou a última combinação tem o controle: pode sair com qualquer combinação e não pode passar.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>Pick cards of your hand with the mouse or the keyboard; a picked card stands up out of the hand, and picking it again puts it back. Play lays the picked cards; Pass lets the turn go by. You cannot pass while you have control; then lead any set.</source>
        <translation>Escolha cartas da sua mão com o mouse ou o teclado; uma carta escolhida se ergue da mão, e escolhê-la de novo a põe de volta. Jogar joga as cartas escolhidas; Passar deixa a vez passar. Você não pode passar enquanto tem o controle; então saia com qualquer combinação.</translation>
    </message>
    <message>
        <source>Which set beats which</source>
        <translation>Qual combinação vence qual</translation>
    </message>
    <message>
        <source>Cards rank by value from three up to ace and then two, and between cards of the same value by suit: diamonds, clubs, hearts, spades, from low to high.</source>
        <translation>As cartas se ordenam pelo valor, do três até o ás e depois o dois, e entre cartas do mesmo valor pelo naipe: ouros, paus, copas, espadas, do menor ao maior.</translation>
    </message>
    <message>
        <source>The sets are the single card, the pair, the triple and the four (cards of one value), and five-card sets: straight (five values in sequence, not all of one suit; the highest is jack to two), flush (five of one suit), full house (a triple and a pair), four plus one, and straight flush, from low to high.</source>
        <translation>As combinações são a carta única, o par, a trinca e a quadra (cartas de um mesmo valor), e as de cinco cartas: sequência (cinco valores seguidos, não todos do mesmo naipe; a mais alta vai do valete ao dois), flush (cinco do mesmo naipe), full house (uma trinca e um par), quadra mais uma e straight flush, da menor à maior.</translation>
    </message>
    <message>
        <source>Without control a set must beat the set on the table: a set of the same kind that is higher, or a five-card set of a higher kind than the one on the table. Singles, pairs and straights compare their highest card, by value and then by suit; triples and fours their value; a full house its triple and a four plus one its four.</source>
        <translation>Sem o controle, uma combinação deve vencer a da mesa: uma combinação do mesmo tipo que seja mais alta, ou uma de cinco cartas de um tipo mais alto que a da mesa. Cartas únicas, pares e sequências comparam a sua carta mais alta, pelo valor e depois pelo naipe; trincas e quadras, o seu valor; um full house, a sua trinca, e uma quadra mais uma, a sua quadra.</translation>
    </message>
    <message>
        <source>A flush beats a flush when any of its cards is higher in value than the table&apos;s card in the same place, both sets sorted. A straight flush beats a straight flush only with the same top value and a higher top suit, or the same top suit and a higher top value.</source>
        <translation>Um flush vence um flush quando qualquer uma das suas cartas tem valor mais alto que a carta da mesa no mesmo lugar, com as duas combinações ordenadas. Um straight flush só vence um straight flush se a sua carta mais alta tiver o mesmo valor e um naipe mais alto, ou o mesmo naipe e um valor mais alto.</translation>
    </message>
    <message>
        <source>When the next seat holds only one card, a single you lay must be your highest card. A set that may not be laid is refused in a message box and changes nothing.</source>
        <translation>Quando o próximo lugar tem só uma carta, uma carta única que você jogar deve ser a sua carta mais alta. Uma combinação que não pode ser jogada é recusada numa caixa de mensagem e não muda nada.</translation>
    </message>
    <message>
        <source>The computer seats&apos; turns</source>
        <translation>A vez dos lugares do computador</translation>
    </message>
    <message>
        <source>A computer seat moves as soon as the turn reaches it. While it has the turn, press Continue to let the next seat move. The two lines above the centre of the table say what the seat to move has done and who has passed since the last set, and the name of the seat to move is written in bold.</source>
        <translation>Um lugar do computador joga assim que chega a sua vez. Enquanto é a vez dele, pressione Continuar para deixar o próximo lugar jogar. As duas linhas acima do centro da mesa dizem o que fez o lugar da vez e quem passou desde a última combinação, e o nome do lugar da vez fica em negrito.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>O fim de um jogo</translation>
    </message>
    <message>
        <source>When a seat has laid its last card the window names the winner and goes back to the title screen, where Start Play deals a new game.</source>
        <translation>Quando um lugar joga a sua última carta, a janela diz quem venceu e volta à tela de título, onde Começar o jogo dá as cartas de um novo jogo.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard; each button&apos;s tooltip names its keys.</source>
        <translation>O jogo inteiro pode ser jogado pelo teclado; a dica de cada botão mostra as suas teclas.</translation>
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
        <translation>Dar as cartas de um novo jogo (Enter)</translation>
    </message>
    <message>
        <source>How to send a bug report (Enter)</source>
        <translation>Como mandar um relatório de erros (Enter)</translation>
    </message>
    <message>
        <source>Not available in this version</source>
        <translation>Não disponível nesta versão</translation>
    </message>
    <message>
        <source>Play the picked cards (Enter)</source>
        <translation>Jogar as cartas escolhidas (Enter)</translation>
    </message>
    <message>
        <source>Let the turn go by (P)</source>
        <extracomment>P is the key that passes.</extracomment>
        <translation>Deixar a vez passar (P)</translation>
    </message>
    <message>
        <source>Let the next seat move (C)</source>
        <extracomment>C is the key that continues.</extracomment>
        <translation>Deixar o próximo lugar jogar (C)</translation>
    </message>
    <message>
        <source>Pick the cards the Expert would lay (H)</source>
        <extracomment>H is the key of the hint.</extracomment>
        <translation>Escolher as cartas que o Especialista jogaria (H)</translation>
    </message>
    <message>
        <source>Hear the counts, the set to beat, the passes, control and the turn (T)</source>
        <extracomment>T is the key that reads the whole table.</extracomment>
        <translation>Ouvir as cartas de cada um, a combinação a vencer, os passes, o controle e a vez (T)</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>you</source>
        <extracomment>The human in a list of the seats that passed: &quot;Player 1 and you&quot;.</extracomment>
        <translation>você</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends one sentence of the spoken table summary.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Você venceu.</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 laid the %2, its last card(s).</source>
        <extracomment>A computer seat&apos;s winning set: &quot;Player 3 laid the Ten of hearts, its last card.&quot;</extracomment>
        <translation>
            <numerusform>Jogador %1 jogou %2, a sua última carta.</numerusform>
            <numerusform>Jogador %1 jogou %2, as suas últimas cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1 has one card left</source>
        <translation>Jogador %1 tem só uma carta</translation>
    </message>
    <message>
        <source>Player %1 has two cards left</source>
        <translation>Jogador %1 tem só duas cartas</translation>
    </message>
    <message>
        <source>No one has passed since</source>
        <translation>Ninguém passou desde então</translation>
    </message>
    <message>
        <source>Passed since: %1</source>
        <translation>Passaram desde então: %1</translation>
    </message>
    <message>
        <source>You have control</source>
        <translation>Você tem o controle</translation>
    </message>
    <message>
        <source>Player %1 has control</source>
        <translation>Jogador %1 tem o controle</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>Player %1 has moved, your turn is next</source>
        <translation>Jogador %1 jogou, a próxima vez é sua</translation>
    </message>
    <message>
        <source>Player %1 has moved, Player %2 is next</source>
        <translation>Jogador %1 jogou, a próxima vez é do Jogador %2</translation>
    </message>
    <message>
        <source>Cheat mode on</source>
        <translation>Modo trapaça ligado</translation>
    </message>
    <message>
        <source>Cheat mode off</source>
        <translation>Modo trapaça desligado</translation>
    </message>
    <message>
        <source>Picks cleared</source>
        <extracomment>Said when Escape clears the picked cards.</extracomment>
        <translation>Escolhas desfeitas</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>On the table: move between your hand and the enabled play buttons. On the title screen: move between the enabled buttons.</source>
        <translation>Na mesa: mover-se entre a sua mão e os botões de jogo ativos. Na tela de título: mover-se entre os botões ativos.</translation>
    </message>
    <message>
        <source>In your hand: move the focus mark to the previous, next, first or last card still in your hand.</source>
        <translation>Na sua mão: mover a marca de foco para a carta anterior, seguinte, primeira ou última ainda na sua mão.</translation>
    </message>
    <message>
        <source>On a button: %1 and the left arrow move the focus back, %2 and the right arrow move it on.</source>
        <extracomment>%1 and %2 are the names of the keys Up and Down.</extracomment>
        <translation>Num botão: %1 e a seta para a esquerda levam o foco para trás, %2 e a seta para a direita o levam adiante.</translation>
    </message>
    <message>
        <source>In your hand: pick or unpick the marked card, as a click on it does. On the title screen: press the focused button. It does not press the play buttons, so a stray press cannot move the game on.</source>
        <translation>Na sua mão: escolher ou desfazer a escolha da carta marcada, como um clique nela. Na tela de título: pressionar o botão com o foco. Ela não pressiona os botões de jogo, para que um toque por engano não faça o jogo avançar.</translation>
    </message>
    <message>
        <source>Press the focused button; in your hand, Play.</source>
        <translation>Pressionar o botão com o foco; na sua mão, Jogar.</translation>
    </message>
    <message>
        <source>Pass, when it is enabled; while you have control, a screen reader is told why you cannot pass.</source>
        <translation>Passar, quando está ativo; enquanto você tem o controle, um leitor de tela é informado de por que você não pode passar.</translation>
    </message>
    <message>
        <source>Continue, when it is enabled.</source>
        <translation>Continuar, quando está ativo.</translation>
    </message>
    <message>
        <source>Unpick every picked card.</source>
        <translation>Desfazer a escolha de todas as cartas escolhidas.</translation>
    </message>
    <message>
        <source>Hint: on your turn, pick the cards the Expert would lay.</source>
        <translation>Dica: na sua vez, escolher as cartas que o Especialista jogaria.</translation>
    </message>
    <message>
        <source>Tell a screen reader the whole table: each seat&apos;s count, the set on the table, who has passed since, who has control and whose turn it is.</source>
        <translation>Dizer a um leitor de tela a mesa inteira: a contagem de cada lugar, a combinação da mesa, quem passou desde então, quem tem o controle e de quem é a vez.</translation>
    </message>
    <message>
        <source>Open the File, Options and Help menus.</source>
        <translation>Abrir os menus Arquivo, Opções e Ajuda.</translation>
    </message>
    <message>
        <source>Open this window, How to Play, from the title screen and from the table.</source>
        <translation>Abrir esta janela, Como jogar, da tela de título e da mesa.</translation>
    </message>
    <message>
        <source>Switch full screen on or off, anywhere in the window.</source>
        <translation>Ligar ou desligar a tela cheia, em qualquer parte da janela.</translation>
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
        <translation>&amp;Faces das cartas</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <extracomment>The cards as the game draws them itself, not from an installed deck.</extracomment>
        <translation>&amp;Design próprio</translation>
    </message>
</context>
<context>
    <name>quillmoor::ComputerPaceMenu</name>
    <message>
        <source>&amp;Computer seats</source>
        <extracomment>The submenu of Options that sets how the computer seats take their turns.</extracomment>
        <translation>&amp;Lugares do computador</translation>
    </message>
    <message>
        <source>How the computer seats take their turns: each at a press of Continue, or one after another on their own</source>
        <translation>Como os lugares do computador jogam a sua vez: cada um ao pressionar Continuar, ou um após o outro sozinhos</translation>
    </message>
    <message>
        <source>&amp;Wait for Continue</source>
        <extracomment>A computer seat moves only when the player presses Continue.</extracomment>
        <translation>&amp;Esperar por Continuar</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Slow</source>
        <extracomment>The computer seats move without Continue, about 1.5 seconds apart.</extracomment>
        <translation>Jogar sozinhos: &amp;lento</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Normal</source>
        <extracomment>The computer seats move without Continue, about 0.8 seconds apart.</extracomment>
        <translation>Jogar sozinhos: &amp;normal</translation>
    </message>
    <message>
        <source>Move on their own: &amp;Fast</source>
        <extracomment>The computer seats move without Continue, about 0.3 seconds apart.</extracomment>
        <translation>Jogar sozinhos: &amp;rápido</translation>
    </message>
</context>
<context>
    <name>quillmoor::HallOfFameDialog</name>
    <message>
        <source>Played</source>
        <translation>Jogados</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Win share</source>
        <extracomment>The share of the games played that were won, in per cent.</extracomment>
        <translation>Taxa de vitórias</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>The games won in a row since the last game lost.</extracomment>
        <translation>Sequência atual</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Maior sequência</translation>
    </message>
    <message>
        <source>Fewest turns to a win</source>
        <extracomment>The person&apos;s own turns in the quickest game won.</extracomment>
        <translation>Menos vezes até vencer</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nível 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nível 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nível 3</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share won in per cent, as &quot;75%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Hall da Fama</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No game has been won yet at this level.</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame? Every count starts again from zero.</source>
        <translation>Limpar o Hall da Fama? Todas as contagens recomeçam do zero.</translation>
    </message>
</context>
<context>
    <name>quillmoor::HowToPlayDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>quillmoor::OpponentsMenu</name>
    <message>
        <source>Level &amp;1</source>
        <extracomment>Options &gt; Opponents: the computer seats&apos; level of play.</extracomment>
        <translation>Nível &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Nível &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Nível &amp;3</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <extracomment>Options &gt; Opponents: the strongest computer player.</extracomment>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>The computer seats&apos; level, from the next Start Play; a game under way keeps its opponents</source>
        <translation>O nível dos lugares do computador, a partir do próximo jogo; um jogo em andamento mantém seus adversários</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Adversários</translation>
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
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Play buttons</source>
        <translation>Botões de jogo</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Sua mão</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>Title screen</source>
        <translation>Tela de título</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Said of a picked card of the hand; the second after the turn that is told with it.</extracomment>
        <translation>escolhida</translation>
    </message>
    <message>
        <source>%1 Picked.</source>
        <translation>%1 Escolhida.</translation>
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
        <translation>Modo trapaça: ligado</translation>
    </message>
    <message>
        <source>Cheat Mode: Off</source>
        <translation>Modo trapaça: desligado</translation>
    </message>
    <message>
        <source>(proper title graphics coming soon!)</source>
        <translation>(gráficos de título de verdade em breve!)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Help: Submitting Bug Reports</source>
        <translation>Ajuda: relatar erros</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Hall da Fama</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Começar o jogo</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Button: lay the picked cards.</extracomment>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Button: let the turn go by without laying a set.</extracomment>
        <translation>Passar</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: let the next computer seat move.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Submitting &amp;bug reports</source>
        <translation>Relatar &amp;erros</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>to move</source>
        <extracomment>Said of the name of the seat whose turn it is.</extracomment>
        <translation>da vez</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <extracomment>The Help menu&apos;s item that shows the rules, the keys and the menus.</extracomment>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>The results against each level of opponents (Enter)</source>
        <translation>Os resultados contra cada nível de adversários (Enter)</translation>
    </message>
</context>
</TS>
