<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation>Spaltenauswahl</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation>Dein Spielstein fällt in Spalte %1.</translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation>Der Computer wirft seinen Spielstein in Spalte %1 ein.</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>Spalte %1 Zeile %2</translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation>Du hast gewonnen: Deine Reihe umfasst %1.</translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation>Der Computer hat gewonnen: Seine Reihe umfasst %1.</translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation>Du bist dran: Dein Spielstein steht über Spalte %1.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Wähle, wer beginnt: H für dich, C für den Computer.</translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation>Das Spielfeld ist voll: Niemand hat gewonnen.</translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation>Der Computer ist dran.</translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation> Letzter Zug: %1 in Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation> %1 Spalten, %2 Zeilen.</translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation> Alle Spalten leer.</translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation> Spalte %1%2: %3.</translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation> von unten</translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation> Übrige Spalten leer.</translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation>Dein Spielstein steht über Spalte %1. Mit Pfeil links und Pfeil rechts ziehst du ihn zur nächsten Spalte mit Platz, mit Pos1 und Ende zur ersten und letzten; mit Pfeil unten, Eingabetaste oder Leertaste wirfst du ihn ein.</translation>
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
            <numerusform>Du hast mit %n Reihe gewonnen: %1.</numerusform>
            <numerusform>Du hast mit %n Reihen gewonnen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has won with %n lines: %1.</source>
        <translation>
            <numerusform>Der Computer hat mit %n Reihe gewonnen: %1.</numerusform>
            <numerusform>Der Computer hat mit %n Reihen gewonnen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation>Du beginnst.</translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation>Der Computer beginnt.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Wähle, wer beginnt: H für dich, C für den Computer.</translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation>Das Spielfeld ist voll: Niemand gewinnt.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Du bist dran.</translation>
    </message>
    <message>
        <source>You: %1.</source>
        <translation>Du: %1.</translation>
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
        <translation>Du gewinnst: %1.</translation>
    </message>
    <message>
        <source>The computer wins: %1.</source>
        <translation>Der Computer gewinnt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You win, %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Du gewinnst mit %n Reihe: %1.</numerusform>
            <numerusform>Du gewinnst mit %n Reihen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer wins, %n lines: %1.</source>
        <translation>
            <numerusform>Der Computer gewinnt mit %n Reihe: %1.</numerusform>
            <numerusform>Der Computer gewinnt mit %n Reihen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The owner of a piece in the marker&apos;s column: &quot;Column 3: you, computer; room for 4.&quot;</extracomment>
        <translation>du</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the owners of a column&apos;s pieces, from the bottom up (&quot;you, computer&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Column %1: %2; room for %3.</source>
        <extracomment>%2 is &quot;empty&quot; or the owners of the column&apos;s pieces from the bottom up (&quot;you, computer&quot;); %3 the number of free cells in the column.</extracomment>
        <translation>Spalte %1: %2; Platz für %3.</translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation>blau, deiner</translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation>rot, vom Computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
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
        <translation>Mensch  %1</translation>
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
        <translation>Kelmora     Optionen</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation>Gewinnzahl</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation>Die Anzahl der Zeilen des Spielfelds</translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation>Die Anzahl der Spalten des Spielfelds</translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation>Wie viele Spielsteine in einer Reihe du zum Gewinnen brauchst</translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation>Wie viele Spielsteine in einer Reihe der Computer zum Gewinnen braucht</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation>Wie stark der Computer spielt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FrmStart</name>
    <message>
        <source>Trevalk   Kelmora   Version %1</source>
        <extracomment>%1 is the game&apos;s version, such as 2.0.</extracomment>
        <translation>Trevalk   Kelmora   Version %1</translation>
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
        <translation>Kelmora-Symbol</translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden: Sie fehlt oder kann nicht gelesen werden.

Durchsuchte Ordner:</translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden: Sie ist beschädigt oder keine Hilfedatei.

Datei:</translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Der SQLite-Treiber von Qt, über den Hilfedateien gelesen werden, ist nicht installiert.

Er ist im Debian-Paket enthalten:</translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation>Der Link konnte nicht geöffnet werden: Für seine Adresse wurde kein Programm gefunden.

Adresse:
    </translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: it is missing or cannot be read.

Places searched:</source>
        <translation>Die Hilfeanzeige „%1“ konnte nicht geladen werden: Sie fehlt oder kann nicht gelesen werden.

Durchsuchte Ordner:</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: %2

File:</source>
        <extracomment>%2 is the system&apos;s own message on why the library could not be loaded.</extracomment>
        <translation>Die Hilfeanzeige „%1“ konnte nicht geladen werden: %2

Datei:</translation>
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
        <translation>Spielanleitung</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation>Kelmora-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation>&amp;Gib die ersten Buchstaben des Stichworts ein:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
</context>
<context>
    <name>HelpViewerAccess</name>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation>Themen und Seite</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Extreme</source>
        <translation>&amp;Extrem</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation>Klicke oder drücke %1, um selbst zu beginnen</translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation>Klicke oder drücke %1, um den Computer beginnen zu lassen</translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation>Mensch beginnt</translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation>Computer beginnt</translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation>%1: hat dieses Spiel begonnen.</translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation>%1: kann vor dem nächsten Spiel gewählt werden.</translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation>Wer beginnt</translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation>Drücke vor einem Spiel %1, um selbst zu beginnen, oder %2, um den Computer beginnen zu lassen.</translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation>Du hast dieses Spiel begonnen. Nach Spiel, Neu wählst du erneut.</translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation>Der Computer hat dieses Spiel begonnen. Nach Spiel, Neu wählst du erneut.</translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation>Wer beginnt, wird vor einem Spiel gewählt.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;, %2 what a click on it does.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
