<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation>Selettore di colonna</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation>tu</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation>La tua pedina cade nella colonna %1.</translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation>Il computer lascia cadere la sua pedina nella colonna %1.</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>colonna %1 riga %2</translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation>Hai vinto: la tua linea occupa %1.</translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation>Il computer ha vinto: la sua linea occupa %1.</translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation>Tocca a te: la tua pedina è sopra la colonna %1.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Scegli chi inizia: H per te, C per il computer.</translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation>La griglia è piena: nessuno ha vinto.</translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation>Tocca al computer.</translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation> Ultima mossa: %1, colonna %2, riga %3.</translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation> %1 colonne, %2 righe.</translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation> Tutte le colonne sono vuote.</translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation> Colonna %1%2: %3.</translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation> dal basso</translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation> Le altre colonne sono vuote.</translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation>La tua pedina è sopra la colonna %1. Freccia sinistra e Freccia destra la spostano alla colonna successiva che ha ancora posto, Home e Fine alla prima e all&apos;ultima; Freccia giù, Invio o Spazio la fanno cadere.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the cells of a winning line (&quot;column 2 row 1, column 3 row 2&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the winning lines (&quot;from ... to ...&quot;) of a win with more than one.</extracomment>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>You have won with %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Hai vinto con %n linea: %1.</numerusform>
            <numerusform>Hai vinto con %n linee: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has won with %n lines: %1.</source>
        <translation>
            <numerusform>Il computer ha vinto con %n linea: %1.</numerusform>
            <numerusform>Il computer ha vinto con %n linee: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation>Inizi tu.</translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation>Inizia il computer.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>dalla %1 alla %2</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Scegli chi inizia: H per te, C per il computer.</translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation>La griglia è piena: nessuno vince.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>You: %1.</source>
        <translation>Tu: %1.</translation>
    </message>
    <message>
        <source>Computer: %1.</source>
        <translation>Computer: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the winning lines (&quot;from ... to ...&quot;) of a win with more than one.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Hai vinto: %1.</translation>
    </message>
    <message>
        <source>The computer wins: %1.</source>
        <translation>Il computer ha vinto: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You win, %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Hai vinto con %n linea: %1.</numerusform>
            <numerusform>Hai vinto con %n linee: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer wins, %n lines: %1.</source>
        <translation>
            <numerusform>Il computer ha vinto con %n linea: %1.</numerusform>
            <numerusform>Il computer ha vinto con %n linee: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The owner of a piece in the marker&apos;s column: &quot;Column 3: you, computer; room for 4.&quot;</extracomment>
        <translation>tu</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the owners of a column&apos;s pieces, from the bottom up (&quot;you, computer&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Column %1: %2; room for %3.</source>
        <extracomment>%2 is &quot;empty&quot; or the owners of the column&apos;s pieces from the bottom up (&quot;you, computer&quot;); %3 the number of free cells in the column.</extracomment>
        <translation>Colonna %1: %2; posto per %3.</translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation>blu, la tua</translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation>rossa, del computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Kelmora  [%1]</source>
        <extracomment>The caption; %1 is the computer&apos;s level.</extracomment>
        <translation>Kelmora  [%1]</translation>
    </message>
    <message>
        <source>Human  %1</source>
        <extracomment>A status panel: the side and, after two spaces, its winning number %1.</extracomment>
        <translation>Umano  %1</translation>
    </message>
    <message>
        <source>Computer  %1</source>
        <extracomment>A status panel: the side and, after two spaces, its winning number %1.</extracomment>
        <translation>Computer  %1</translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Kelmora     Options</source>
        <translation>Kelmora     Opzioni</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation>Numero vincente</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation>Il numero di righe della griglia</translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation>Il numero di colonne della griglia</translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation>Quante pedine devi allineare per vincere</translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation>Quante pedine il computer deve allineare per vincere</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation>Il livello a cui gioca il computer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FrmStart</name>
    <message>
        <source>Trevalk   Kelmora   Version %1</source>
        <extracomment>%1 is the game&apos;s version, such as 2.0.</extracomment>
        <translation>Trevalk   Kelmora   Versione %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Kelmora icon</source>
        <translation>Icona di Kelmora</translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation>Impossibile aprire il file della guida «%1»: manca o non è leggibile.

Posizioni esaminate:</translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation>Impossibile aprire il file della guida «%1»: è danneggiato o non è un file della guida.

File:</translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation>Impossibile mostrare la guida: il driver SQLite di Qt, con cui si leggono i file della guida, non è installato.

È incluso nel pacchetto Debian:</translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation>Impossibile aprire il collegamento: non è stato trovato alcun programma per il suo indirizzo.

Indirizzo:
    </translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: it is missing or cannot be read.

Places searched:</source>
        <translation>Impossibile caricare il visualizzatore della guida «%1»: manca o non è leggibile.

Posizioni esaminate:</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: %2

File:</source>
        <extracomment>%2 is the system&apos;s own message on why the library could not be loaded.</extracomment>
        <translation>Impossibile caricare il visualizzatore della guida «%1»: %2

File:</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>How to play</source>
        <extracomment>The keyword of the page &quot;How to play&quot; in the index of this language&apos;s help file.</extracomment>
        <translation>Come giocare</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation>Guida di Kelmora</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation>&amp;Digita le prime lettere della parola chiave:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndice</translation>
    </message>
</context>
<context>
    <name>HelpViewerAccess</name>
    <message>
        <source>Topics</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation>Argomenti e pagina</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Bassa</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alta</translation>
    </message>
    <message>
        <source>&amp;Extreme</source>
        <translation>&amp;Estrema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation>&amp;Come usare la guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>Co&amp;me giocare</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Info&amp;rmazioni...</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation>Fai clic o premi %1 per iniziare tu</translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation>Fai clic o premi %1 per far iniziare il computer</translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation>Inizia l&apos;umano</translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation>Inizia il computer</translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation>%1: ha iniziato questa partita.</translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation>%1: si può scegliere prima della prossima partita.</translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation>Chi inizia</translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation>Prima di una partita, premi %1 per iniziare tu o %2 per far iniziare il computer.</translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation>Hai iniziato tu questa partita. Dopo Partita, Nuova, scegli di nuovo.</translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation>Il computer ha iniziato questa partita. Dopo Partita, Nuova, scegli di nuovo.</translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation>Chi inizia si sceglie prima di una partita.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;, %2 what a click on it does.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
