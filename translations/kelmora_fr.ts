<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation>Choix de la colonne</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation>Votre pion tombe dans la colonne %1.</translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation>L&apos;ordinateur fait tomber son pion dans la colonne %1.</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>colonne %1 ligne %2</translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation>Vous avez gagné&#xa0;: votre alignement occupe %1.</translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation>L&apos;ordinateur a gagné&#xa0;: son alignement occupe %1.</translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation>À vous de jouer&#xa0;: votre pion est au-dessus de la colonne %1.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Choisissez qui commence&#xa0;: H pour vous, C pour l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation>Le plateau est plein&#xa0;: personne n&apos;a gagné.</translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation>Au tour de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation> Dernier coup&#xa0;: %1, colonne %2, ligne %3.</translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation> %1 colonnes, %2 lignes.</translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation> Toutes les colonnes sont vides.</translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation> Colonne %1%2&#xa0;: %3.</translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation> en partant du bas</translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation> Les autres colonnes sont vides.</translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation>Votre pion est au-dessus de la colonne %1. Flèche gauche et Flèche droite le déplacent vers la colonne suivante qui a de la place, Origine et Fin vers la première et la dernière&#xa0;; Flèche bas, Entrée ou Espace le font tomber.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the cells of a winning line (&quot;column 2 row 1, column 3 row 2&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the winning lines (&quot;from ... to ...&quot;) of a win with more than one.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message numerus="yes">
        <source>You have won with %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Vous avez gagné avec %n alignement&#xa0;: %1.</numerusform>
            <numerusform>Vous avez gagné avec %n alignements&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has won with %n lines: %1.</source>
        <translation>
            <numerusform>L&apos;ordinateur a gagné avec %n alignement&#xa0;: %1.</numerusform>
            <numerusform>L&apos;ordinateur a gagné avec %n alignements&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation>Vous commencez.</translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation>L&apos;ordinateur commence.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de la %1 à la %2</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Choisissez qui commence&#xa0;: H pour vous, C pour l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation>Le plateau est plein&#xa0;: personne ne gagne.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>You: %1.</source>
        <translation>Vous&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Computer: %1.</source>
        <translation>Ordinateur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the winning lines (&quot;from ... to ...&quot;) of a win with more than one.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Vous gagnez&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The computer wins: %1.</source>
        <translation>L&apos;ordinateur gagne&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You win, %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Vous gagnez avec %n alignement&#xa0;: %1.</numerusform>
            <numerusform>Vous gagnez avec %n alignements&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer wins, %n lines: %1.</source>
        <translation>
            <numerusform>L&apos;ordinateur gagne avec %n alignement&#xa0;: %1.</numerusform>
            <numerusform>L&apos;ordinateur gagne avec %n alignements&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The owner of a piece in the marker&apos;s column: &quot;Column 3: you, computer; room for 4.&quot;</extracomment>
        <translation>vous</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the owners of a column&apos;s pieces, from the bottom up (&quot;you, computer&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Column %1: %2; room for %3.</source>
        <extracomment>%2 is &quot;empty&quot; or the owners of the column&apos;s pieces from the bottom up (&quot;you, computer&quot;); %3 the number of free cells in the column.</extracomment>
        <translation>Colonne %1&#xa0;: %2&#xa0;; place pour %3.</translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation>bleu, le vôtre</translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation>rouge, celui de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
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
        <translation>Humain  %1</translation>
    </message>
    <message>
        <source>Computer  %1</source>
        <extracomment>A status panel: the side and, after two spaces, its winning number %1.</extracomment>
        <translation>Ordinateur  %1</translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Kelmora     Options</source>
        <translation>Kelmora     Options</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation>Nombre gagnant</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation>Le nombre de lignes du plateau</translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation>Le nombre de colonnes du plateau</translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation>Le nombre de pions que vous devez aligner pour gagner</translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation>Le nombre de pions que l&apos;ordinateur doit aligner pour gagner</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation>Le niveau de jeu de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Icône de Kelmora</translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: il est absent ou illisible.

Emplacements examinés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: il est endommagé ou ce n&apos;est pas un fichier d&apos;aide.

Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation>L&apos;aide ne peut pas être affichée&#xa0;: le pilote SQLite de Qt, qui sert à lire les fichiers d&apos;aide, n&apos;est pas installé.

Il est fourni par le paquet Debian&#xa0;:</translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation>Le lien n&apos;a pas pu être ouvert&#xa0;: aucun programme n&apos;a été trouvé pour son adresse.

Adresse&#xa0;:
    </translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: it is missing or cannot be read.

Places searched:</source>
        <translation>Le visualiseur d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: il est absent ou illisible.

Emplacements examinés&#xa0;:</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: %2

File:</source>
        <extracomment>%2 is the system&apos;s own message on why the library could not be loaded.</extracomment>
        <translation>Le visualiseur d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2

Fichier&#xa0;:</translation>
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
        <translation>Comment jouer</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation>Aide de Kelmora</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation>&amp;Tapez les premières lettres du mot-clé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
</context>
<context>
    <name>HelpViewerAccess</name>
    <message>
        <source>Topics</source>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation>Rubriques et page</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Confirmé</translation>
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
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Extreme</source>
        <translation>&amp;Extrême</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation>Cliquez ou appuyez sur %1 pour commencer vous-même</translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation>Cliquez ou appuyez sur %1 pour laisser l&apos;ordinateur commencer</translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation>L&apos;humain commence</translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation>L&apos;ordinateur commence</translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation>%1&#xa0;: a commencé cette partie.</translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation>%1&#xa0;: peut être choisi avant la prochaine partie.</translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation>Qui commence</translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation>Avant une partie, appuyez sur %1 pour commencer vous-même ou sur %2 pour laisser l&apos;ordinateur commencer.</translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation>Vous avez commencé cette partie. Après Partie, Nouvelle, vous choisissez à nouveau.</translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation>L&apos;ordinateur a commencé cette partie. Après Partie, Nouvelle, vous choisissez à nouveau.</translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation>On choisit qui commence avant chaque partie.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;, %2 what a click on it does.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
</TS>
