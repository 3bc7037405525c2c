<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation>Kolomkiezer</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation>jij</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation>Je schijf valt in kolom %1.</translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation>De computer laat zijn schijf in kolom %1 vallen.</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>kolom %1 rij %2</translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation>Je hebt gewonnen: je lijn loopt over %1.</translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation>De computer heeft gewonnen: zijn lijn loopt over %1.</translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation>Jij bent aan de beurt: je schijf hangt boven kolom %1.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Kies wie begint: H voor jou, C voor de computer.</translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation>Het speelveld is vol: niemand heeft gewonnen.</translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation>De computer is aan de beurt.</translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation> Laatste zet: %1 in kolom %2, rij %3.</translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation> %1 kolommen, %2 rijen.</translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation> Alle kolommen leeg.</translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation> Kolom %1%2: %3.</translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation> van onderaf</translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation> Overige kolommen leeg.</translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation>Je schijf hangt boven kolom %1. Met Pijl-links en Pijl-rechts schuif je hem naar de volgende kolom waar nog plaats is, met Home en End naar de eerste en de laatste; met Pijl-omlaag, Enter of Spatiebalk laat je hem vallen.</translation>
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
            <numerusform>Je hebt gewonnen met %n lijn: %1.</numerusform>
            <numerusform>Je hebt gewonnen met %n lijnen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has won with %n lines: %1.</source>
        <translation>
            <numerusform>De computer heeft gewonnen met %n lijn: %1.</numerusform>
            <numerusform>De computer heeft gewonnen met %n lijnen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation>Jij begint.</translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation>De computer begint.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>van %1 tot %2</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Kies wie begint: H voor jou, C voor de computer.</translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation>Het speelveld is vol: niemand wint.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Jij bent aan de beurt.</translation>
    </message>
    <message>
        <source>You: %1.</source>
        <translation>Jij: %1.</translation>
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
        <translation>Jij wint: %1.</translation>
    </message>
    <message>
        <source>The computer wins: %1.</source>
        <translation>De computer wint: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You win, %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Jij wint met %n lijn: %1.</numerusform>
            <numerusform>Jij wint met %n lijnen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer wins, %n lines: %1.</source>
        <translation>
            <numerusform>De computer wint met %n lijn: %1.</numerusform>
            <numerusform>De computer wint met %n lijnen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The owner of a piece in the marker&apos;s column: &quot;Column 3: you, computer; room for 4.&quot;</extracomment>
        <translation>jij</translation>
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
        <translation>Kolom %1: %2; plaats voor %3.</translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation>blauw, van jou</translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation>rood, van de computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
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
        <translation>Mens  %1</translation>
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
        <translation>Kelmora     Opties</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation>Winnend aantal</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation>Het aantal rijen van het speelveld</translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation>Het aantal kolommen van het speelveld</translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation>Hoeveel schijven je op één lijn nodig hebt om te winnen</translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation>Hoeveel schijven de computer op één lijn nodig heeft om te winnen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation>Hoe sterk de computer speelt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FrmStart</name>
    <message>
        <source>Trevalk   Kelmora   Version %1</source>
        <extracomment>%1 is the game&apos;s version, such as 2.0.</extracomment>
        <translation>Trevalk   Kelmora   Versie %1</translation>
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
        <translation>Kelmora-pictogram</translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation>Het helpbestand “%1” kan niet worden geopend: het ontbreekt of kan niet worden gelezen.

Doorzochte mappen:</translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation>Het helpbestand “%1” kan niet worden geopend: het is beschadigd of geen helpbestand.

Bestand:</translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation>De help kan niet worden weergegeven: het SQLite-stuurprogramma van Qt, waarmee helpbestanden worden gelezen, is niet geïnstalleerd.

Het zit in het Debian-pakket:</translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation>De koppeling kan niet worden geopend: er is geen programma gevonden voor het adres.

Adres:
    </translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: it is missing or cannot be read.

Places searched:</source>
        <translation>De helpweergave “%1” kan niet worden geladen: ze ontbreekt of kan niet worden gelezen.

Doorzochte mappen:</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: %2

File:</source>
        <extracomment>%2 is the system&apos;s own message on why the library could not be loaded.</extracomment>
        <translation>De helpweergave “%1” kan niet worden geladen: %2

Bestand:</translation>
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
        <translation>Speluitleg</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation>Kelmora-help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation>Typ de eerste &amp;letters van het trefwoord:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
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
        <translation>Onderwerpen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation>Onderwerpen en pagina</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>S&amp;nelheid</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Laag</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Hoog</translation>
    </message>
    <message>
        <source>&amp;Extreme</source>
        <translation>&amp;Extreem</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation>&amp;Help gebruiken</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation>Klik of druk op %1 om zelf te beginnen</translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation>Klik of druk op %1 om de computer te laten beginnen</translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation>Mens begint</translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation>Computer begint</translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation>%1: is dit spel begonnen.</translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation>%1: kan vóór het volgende spel worden gekozen.</translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation>Wie begint</translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation>Druk vóór een spel op %1 om zelf te beginnen of op %2 om de computer te laten beginnen.</translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation>Jij bent dit spel begonnen. Na Spel, Nieuw kies je opnieuw.</translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation>De computer is dit spel begonnen. Na Spel, Nieuw kies je opnieuw.</translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation>Wie begint wordt vóór een spel gekozen.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;, %2 what a click on it does.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
