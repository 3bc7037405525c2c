<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Column chooser</source>
        <translation>Seletor de coluna</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>you</source>
        <translation>você</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computador</translation>
    </message>
    <message>
        <source>Your piece falls into column %1.</source>
        <translation>Sua peça cai na coluna %1.</translation>
    </message>
    <message>
        <source>The computer drops its piece into column %1.</source>
        <translation>O computador solta a peça na coluna %1.</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>coluna %1 linha %2</translation>
    </message>
    <message>
        <source>You have won: your line covers %1.</source>
        <translation>Você ganhou: sua sequência ocupa %1.</translation>
    </message>
    <message>
        <source>The computer has won: its line covers %1.</source>
        <translation>O computador ganhou: a sequência vencedora ocupa %1.</translation>
    </message>
    <message>
        <source>Your turn: your piece is over column %1.</source>
        <translation>Sua vez: sua peça está sobre a coluna %1.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Escolha quem começa: H para você, C para o computador.</translation>
    </message>
    <message>
        <source>The board is full: nobody has won.</source>
        <translation>O tabuleiro está cheio: ninguém ganhou.</translation>
    </message>
    <message>
        <source>The computer&apos;s turn.</source>
        <translation>Vez do computador.</translation>
    </message>
    <message>
        <source> Last move: %1 in column %2, row %3.</source>
        <extracomment>%1 is &quot;you&quot; or &quot;computer&quot; of this context. Keep the leading space.</extracomment>
        <translation> Última jogada: %1, coluna %2, linha %3.</translation>
    </message>
    <message>
        <source> %1 columns, %2 rows.</source>
        <translation> %1 colunas, %2 linhas.</translation>
    </message>
    <message>
        <source> All empty.</source>
        <translation> Todas as colunas estão vazias.</translation>
    </message>
    <message>
        <source> Column %1%2: %3.</source>
        <extracomment>%2 is &quot; from the bottom&quot; or nothing; %3 the players of the pieces from the bottom up. Keep the leading space.</extracomment>
        <translation> Coluna %1%2: %3.</translation>
    </message>
    <message>
        <source> from the bottom</source>
        <translation> de baixo para cima</translation>
    </message>
    <message>
        <source> Other columns empty.</source>
        <translation> As outras colunas estão vazias.</translation>
    </message>
    <message>
        <source>Your piece is over column %1. Left and Right move it to the next column with room, Home and End to the first and last; Down, Enter or Space drops it.</source>
        <translation>Sua peça está sobre a coluna %1. Seta para a esquerda e Seta para a direita a levam para a próxima coluna que ainda tem espaço; Home e End, para a primeira e a última; Seta para baixo, Enter ou Espaço a soltam.</translation>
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
            <numerusform>Você ganhou com %n sequência: %1.</numerusform>
            <numerusform>Você ganhou com %n sequências: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has won with %n lines: %1.</source>
        <translation>
            <numerusform>O computador ganhou com %n sequência: %1.</numerusform>
            <numerusform>O computador ganhou com %n sequências: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardNews</name>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>You begin.</source>
        <translation>Você começa.</translation>
    </message>
    <message>
        <source>The computer begins.</source>
        <translation>O computador começa.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>da %1 até a %2</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nova partida.</translation>
    </message>
    <message>
        <source>Choose who begins: H for you, C for the computer.</source>
        <extracomment>H and C are the keys, which stay as they are in every language.</extracomment>
        <translation>Escolha quem começa: H para você, C para o computador.</translation>
    </message>
    <message>
        <source>The board is full: nobody wins.</source>
        <translation>O tabuleiro está cheio: ninguém ganhou.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>You: %1.</source>
        <translation>Você: %1.</translation>
    </message>
    <message>
        <source>Computer: %1.</source>
        <translation>Computador: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the winning lines (&quot;from ... to ...&quot;) of a win with more than one.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Você ganhou: %1.</translation>
    </message>
    <message>
        <source>The computer wins: %1.</source>
        <translation>O computador ganhou: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You win, %n lines: %1.</source>
        <extracomment>%n is the number of lines (2 or more), %1 the lines (&quot;from ... to ...&quot;).</extracomment>
        <translation>
            <numerusform>Você ganhou com %n sequência: %1.</numerusform>
            <numerusform>Você ganhou com %n sequências: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer wins, %n lines: %1.</source>
        <translation>
            <numerusform>O computador ganhou com %n sequência: %1.</numerusform>
            <numerusform>O computador ganhou com %n sequências: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The owner of a piece in the marker&apos;s column: &quot;Column 3: you, computer; room for 4.&quot;</extracomment>
        <translation>você</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computador</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the owners of a column&apos;s pieces, from the bottom up (&quot;you, computer&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Column %1: %2; room for %3.</source>
        <extracomment>%2 is &quot;empty&quot; or the owners of the column&apos;s pieces from the bottom up (&quot;you, computer&quot;); %3 the number of free cells in the column.</extracomment>
        <translation>Coluna %1: %2; espaço para %3.</translation>
    </message>
</context>
<context>
    <name>BoardTable</name>
    <message>
        <source>blue, yours</source>
        <translation>azul, sua</translation>
    </message>
    <message>
        <source>red, computer&apos;s</source>
        <translation>vermelha, do computador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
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
        <translation>Computador  %1</translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Kelmora     Options</source>
        <translation>Kelmora     Opções</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Winning Number</source>
        <translation>Número vencedor</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>The number of rows of the board</source>
        <translation>O número de linhas do tabuleiro</translation>
    </message>
    <message>
        <source>The number of columns of the board</source>
        <translation>O número de colunas do tabuleiro</translation>
    </message>
    <message>
        <source>The pieces in a line with which you win</source>
        <translation>Quantas peças alinhadas são necessárias para você ganhar</translation>
    </message>
    <message>
        <source>The pieces in a line with which the computer wins</source>
        <translation>Quantas peças alinhadas são necessárias para o computador ganhar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>The level at which the computer plays</source>
        <translation>O nível em que o computador joga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Trevalk   Kelmora   Versão %1</translation>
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
        <translation>Ícone do Kelmora</translation>
    </message>
</context>
<context>
    <name>HelpFileLocator</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is missing or cannot be read.

Places searched:</source>
        <translation>Não foi possível abrir o arquivo de ajuda “%1”: ele não existe ou não pode ser lido.

Locais pesquisados:</translation>
    </message>
</context>
<context>
    <name>HelpProblem</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: it is damaged or is not a help file.

File:</source>
        <translation>Não foi possível abrir o arquivo de ajuda “%1”: ele está danificado ou não é um arquivo de ajuda.

Arquivo:</translation>
    </message>
    <message>
        <source>The help cannot be shown: the SQLite driver of Qt, through which help files are read, is not installed.

It comes with the Debian package:</source>
        <translation>Não é possível exibir a ajuda: o driver SQLite do Qt, com o qual os arquivos de ajuda são lidos, não está instalado.

Ele vem no pacote do Debian:</translation>
    </message>
    <message>
        <source>The link could not be opened: no program was found for its address.

Address:
    </source>
        <translation>Não foi possível abrir o link: nenhum programa foi encontrado para esse endereço.

Endereço:
    </translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: it is missing or cannot be read.

Places searched:</source>
        <translation>Não foi possível carregar o visualizador de ajuda “%1”: ele não existe ou não pode ser lido.

Locais pesquisados:</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be loaded: %2

File:</source>
        <extracomment>%2 is the system&apos;s own message on why the library could not be loaded.</extracomment>
        <translation>Não foi possível carregar o visualizador de ajuda “%1”: %2

Arquivo:</translation>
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
        <translation>Como jogar</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kelmora Help</source>
        <translation>Ajuda do Kelmora</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the keyword:</source>
        <translation>&amp;Digite as primeiras letras da palavra-chave:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>C&amp;onteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
</context>
<context>
    <name>HelpViewerAccess</name>
    <message>
        <source>Topics</source>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Topics and page</source>
        <translation>Tópicos e página</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>J&amp;ogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Baixa</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Média</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to use Help</source>
        <translation>&amp;Como usar a Ajuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>C&amp;onteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>Co&amp;mo jogar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Click or press %1 to begin yourself</source>
        <extracomment>%1 is the key H or C, which stays as it is in every language.</extracomment>
        <translation>Clique ou pressione %1 para você começar</translation>
    </message>
    <message>
        <source>Click or press %1 to let the computer begin</source>
        <translation>Clique ou pressione %1 para o computador começar</translation>
    </message>
</context>
<context>
    <name>StatusPanelsAccessible</name>
    <message>
        <source>Human begins</source>
        <translation>Humano começa</translation>
    </message>
    <message>
        <source>Computer begins</source>
        <translation>Computador começa</translation>
    </message>
    <message>
        <source>%1: began this game.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;.</extracomment>
        <translation>%1: começou esta partida.</translation>
    </message>
    <message>
        <source>%1: can be chosen before the next game.</source>
        <translation>%1: pode ser escolhido antes da próxima partida.</translation>
    </message>
    <message>
        <source>Who begins</source>
        <translation>Quem começa</translation>
    </message>
    <message>
        <source>Before a game, press %1 to begin yourself or %2 to let the computer begin.</source>
        <translation>Antes de uma partida, pressione %1 para você começar ou %2 para o computador começar.</translation>
    </message>
    <message>
        <source>You began this game. After Game, New you choose again.</source>
        <translation>Você começou esta partida. Depois de Jogo, Novo, você escolhe de novo.</translation>
    </message>
    <message>
        <source>The computer began this game. After Game, New you choose again.</source>
        <translation>O computador começou esta partida. Depois de Jogo, Novo, você escolhe de novo.</translation>
    </message>
    <message>
        <source>Who begins is chosen before a game.</source>
        <translation>Quem começa é escolhido antes de cada partida.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the panel&apos;s text, such as &quot;Human 4&quot;, %2 what a click on it does.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
