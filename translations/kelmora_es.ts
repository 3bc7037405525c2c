<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have won with %1 lines: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer has won with %1 lines: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 lines: %3.</source>
        <extracomment>%1 is &quot;You win&quot; or &quot;The computer wins&quot;, %2 the number of lines, %3 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, %2, room for %3.</source>
        <extracomment>%2 is &quot;empty&quot;, &quot;1 piece&quot; or &quot;%1 pieces&quot;; %3 the number of free cells in the column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Kelmora  [%1]</source>
        <extracomment>The caption; %1 is the computer&apos;s level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human  %1</source>
        <extracomment>A status panel: the side and, after two spaces, its winning number %1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer  %1</source>
        <extracomment>A status panel: the side and, after two spaces, its winning number %1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Kelmora     Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmStart</name>
    <message>
        <source>Trevalk   Kelmora   Version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trevalk Kelmora, version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelmora icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help cannot be shown: the help viewer found no folder in which it can keep its working files.

Places tried:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewerAccess</name>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extreme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerHelpSink</name>
    <message>
        <source>Kelmora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
