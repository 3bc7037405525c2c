<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation>Selector de columna</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation>Tu ficha cae en la columna %1.</translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation>El ordenador deja caer su ficha en la columna %1.</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>columna %1 fila %2</translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation>Has ganado: tu línea ocupa %1.</translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation>El ordenador ha ganado: su línea ocupa %1.</translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation>Te toca: tu ficha está sobre la columna %1.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Elige quién empieza: H para ti, C para el ordenador.</translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation>El tablero está lleno: nadie ha ganado.</translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation>Le toca al ordenador.</translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation> Última jugada: %1, columna %2, fila %3.</translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation> %1 columnas, %2 filas.</translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation> Todas las columnas están vacías.</translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation> Columna %1%2: %3.</translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation> de abajo arriba</translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation> Las demás columnas están vacías.</translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation>Tu ficha está sobre la columna %1. Flecha izquierda y Flecha derecha la llevan a la siguiente columna con sitio; Inicio y Fin, a la primera y a la última; Flecha abajo, Intro o Espacio la sueltan.</translation>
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
            <numerusform>Has ganado con %n línea: %1.</numerusform>
            <numerusform>Has ganado con %n líneas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has won with %n lines: %1.</source>
        <translation>
            <numerusform>El ordenador ha ganado con %n línea: %1.</numerusform>
            <numerusform>El ordenador ha ganado con %n líneas: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation>Empiezas tú.</translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation>Empieza el ordenador.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>desde la %1 hasta la %2</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Elige quién empieza: H para ti, C para el ordenador.</translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation>El tablero está lleno: nadie gana.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>You: %1.</source>
        <translation>Tú: %1.</translation>
    </message>
    <message>
        <source>Computer: %1.</source>
        <translation>Ordenador: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the winning lines (&quot;from ... to ...&quot;) of a win with more than one.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Ganas tú: %1.</translation>
    </message>
    <message>
        <source>The computer wins: %1.</source>
        <translation>Gana el ordenador: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You win, %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Ganas tú con %n línea: %1.</numerusform>
            <numerusform>Ganas tú con %n líneas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer wins, %n lines: %1.</source>
        <translation>
            <numerusform>Gana el ordenador con %n línea: %1.</numerusform>
            <numerusform>Gana el ordenador con %n líneas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The owner of a piece in the marker&apos;s column: &quot;Column 3: you, computer; room for 4.&quot;</extracomment>
        <translation>tú</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the owners of a column&apos;s pieces, from the bottom up (&quot;you, computer&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Column %1: %2; room for %3.</source>
        <extracomment>%2 is &quot;empty&quot; or the owners of the column&apos;s pieces from the bottom up (&quot;you, computer&quot;); %3 the number of free cells in the column.</extracomment>
        <translation>Columna %1: %2; sitio para %3.</translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation>azul, tuya</translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation>roja, del ordenador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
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
        <translation>Humano  %1</translation>
    </message>
    <message>
        <source>Computer  %1</source>
        <extracomment>A status panel: the side and, after two spaces, its winning number %1.</extracomment>
        <translation>Ordenador  %1</translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Kelmora     Options</source>
        <translation>Kelmora     Opciones</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation>Número ganador</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation>El número de filas del tablero</translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation>El número de columnas del tablero</translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation>Cuántas fichas en línea necesitas para ganar</translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation>Cuántas fichas en línea necesita el ordenador para ganar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation>El nivel al que juega el ordenador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FrmStart</name>
    <message>
        <source>Trevalk   Kelmora   Version %1</source>
        <extracomment>%1 is the game&apos;s version, such as 2.0.</extracomment>
        <translation>Trevalk   Kelmora   Versión %1</translation>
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
        <translation>Icono de Kelmora</translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation>No se ha podido abrir el archivo de ayuda «%1»: no existe o no se puede leer.

Ubicaciones en las que se ha buscado:</translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation>No se ha podido abrir el archivo de ayuda «%1»: está dañado o no es un archivo de ayuda.

Archivo:</translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation>No se puede mostrar la ayuda: no está instalado el controlador SQLite de Qt, con el que se leen los archivos de ayuda.

Se incluye en el paquete de Debian:</translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation>No se ha podido abrir el enlace: no se ha encontrado ningún programa para su dirección.

Dirección:
    </translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: it is missing or cannot be read.

Places searched:</source>
        <translation>No se ha podido cargar el visor de ayuda «%1»: no existe o no se puede leer.

Ubicaciones en las que se ha buscado:</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: %2

File:</source>
        <extracomment>%2 is the system&apos;s own message on why the library could not be loaded.</extracomment>
        <translation>No se ha podido cargar el visor de ayuda «%1»: %2

Archivo:</translation>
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
        <translation>Cómo jugar</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation>Ayuda de Kelmora</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation>Escribe las &amp;primeras letras de la palabra clave:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>C&amp;ontenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índic&amp;e</translation>
    </message>
</context>
<context>
    <name>HelpViewerAccess</name>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation>Temas y página</translation>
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
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Baja</translation>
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
        <translation>&amp;Extrema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation>&amp;Cómo usar la ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>C&amp;ontenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índic&amp;e</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>Có&amp;mo jugar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation>Haz clic o pulsa %1 para empezar tú</translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation>Haz clic o pulsa %1 para que empiece el ordenador</translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation>Empieza el humano</translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation>Empieza el ordenador</translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation>%1: ha empezado esta partida.</translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation>%1: se puede elegir antes de la próxima partida.</translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation>Quién empieza</translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation>Antes de una partida, pulsa %1 para empezar tú o %2 para que empiece el ordenador.</translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation>Has empezado tú esta partida. Tras Partida, Nueva, vuelves a elegir.</translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation>El ordenador ha empezado esta partida. Tras Partida, Nueva, vuelves a elegir.</translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation>Quién empieza se elige antes de cada partida.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;, %2 what a click on it does.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
